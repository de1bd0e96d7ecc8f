#!/usr/bin/env bash
# The resources that Windows reads from the built lesson.exe: the icon group, the version
# with no company or product names, the same that lesson.exe --version prints, and the
# manifest (common controls 6.0.0.0, asInvoker). Arguments: lesson.exe, the version.
set -euo pipefail
exe=$1
expected=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
listing=$(wrestool -l "$exe")
echo "$listing"
grep -q -- '--type=14 ' <<<"$listing" || fail "no icon group"
grep -q -- '--type=16 ' <<<"$listing" || fail "no version"
grep -q -- '--type=24 ' <<<"$listing" || fail "no manifest"
((${#listing} > 0))

manifest=$(wrestool -x --raw -t 24 "$exe")
grep -q 'name="Microsoft.Windows.Common-Controls"' <<<"$manifest" || fail "no common controls"
grep -q 'version="6.0.0.0"' <<<"$manifest" || fail "not common controls 6.0.0.0"
grep -q 'level="asInvoker"' <<<"$manifest" || fail "not asInvoker"

version=$(wrestool -x --raw -t 16 "$exe" | strings -e l)
grep -qx 'FileVersion' <<<"$version" || fail "no FileVersion"
grep -qxF "$expected" <<<"$version" || fail "the version is not $expected"
! grep -qx 'CompanyName' <<<"$version" || fail "a company name is set"
! grep -qx 'ProductName' <<<"$version" || fail "a product name is set"
# The binary version: VS_FIXEDFILEINFO's file version after its signature, four 16-bit
# numbers as two little-endian words, the more significant word first.
IFS=. read -r major minor patch tweak <<<"$expected"
word() { printf '%02x%02x%02x%02x' $(($2 & 255)) $(($2 >> 8)) $(($1 & 255)) $(($1 >> 8)); }
fixed=$(wrestool -x --raw -t 16 "$exe" | od -An -tx1 -v | tr -d ' \n')
[[ $fixed == *bd04effe00000100"$(word "$major" "$minor")$(word "$patch" "$tweak")"* ]] ||
    fail "the fixed file version is not $expected"
printed=$(wine "$exe" --version | tr -d '\r')
[[ $printed == "lesson $expected" ]] || fail "lesson.exe --version says '$printed'"
echo "exe resources: ok"
