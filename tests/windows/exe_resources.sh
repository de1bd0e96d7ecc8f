#!/usr/bin/env bash
# The resources that Windows reads from the built lesson.exe: the icon group, the version
# 1.0.0.0 with no company or product names, and the manifest (common controls 6.0.0.0,
# asInvoker). Argument: lesson.exe.
set -euo pipefail
exe=$1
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
grep -qx '1.0.0.0' <<<"$version" || fail "the version is not 1.0.0.0"
! grep -qx 'CompanyName' <<<"$version" || fail "a company name is set"
! grep -qx 'ProductName' <<<"$version" || fail "a product name is set"
# The binary version: VS_FIXEDFILEINFO's file version 1.0.0.0 after its signature.
fixed=$(wrestool -x --raw -t 16 "$exe" | od -An -tx1 -v | tr -d ' \n')
[[ $fixed == *bd04effe000001000000010000000000* ]] || fail "the fixed file version is not 1.0.0.0"
echo "exe resources: ok"
