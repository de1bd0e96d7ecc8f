#!/usr/bin/env bash
# The Windows resources, checked here without Windows: the resource script compiles
# with MinGW's resource compiler and holds the icon, the version without company or
# product strings, and the manifest; the manifest is well-formed and declares the
# common controls 6.0.0.0 and the execution level asInvoker.
# Arguments: the build's app folder, where the script and the manifest are made; the version.
set -euo pipefail
app=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

windres=x86_64-w64-mingw32-windres
# The script needs only the C preprocessor, not MinGW's compiler.
"$windres" --preprocessor=cpp -I "$app" -i "$app/lesson.rc" -o "$work/lesson.res" -O res
"$windres" -i "$work/lesson.res" -o "$work/decompiled.rc"
grep -q 'RT_GROUP_ICON' "$work/decompiled.rc" || fail "no icon"
grep -q '^1 24 /\* RT_MANIFEST \*/' "$work/decompiled.rc" || fail "no manifest"
numbers=${version//./, }
grep -qF "FILEVERSION $numbers" "$work/decompiled.rc" || fail "file version"
grep -qF "PRODUCTVERSION $numbers" "$work/decompiled.rc" || fail "product version"
grep -qF "VALUE \"FileVersion\", \"$version\"" "$work/decompiled.rc" || fail "file version string"
grep -qF "VALUE \"ProductVersion\", \"$version\"" "$work/decompiled.rc" ||
    fail "product version string"
! grep -qE 'CompanyName|ProductName' "$work/decompiled.rc" || fail "company or product string"

manifest=$app/lesson.manifest
xmllint --noout "$manifest" || fail "the manifest is not well-formed"
controls=$(xmllint --xpath 'string(//*[local-name()="dependentAssembly"]/*[local-name()="assemblyIdentity"][@name="Microsoft.Windows.Common-Controls"]/@version)' "$manifest")
[[ $controls == 6.0.0.0 ]] || fail "common controls version is '$controls'"
level=$(xmllint --xpath 'string(//*[local-name()="requestedExecutionLevel"]/@level)' "$manifest")
[[ $level == asInvoker ]] || fail "execution level is '$level'"
echo "windows resources: ok"
