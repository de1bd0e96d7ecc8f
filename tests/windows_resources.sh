#!/usr/bin/env bash
# The Windows resources, checked here without Windows: the resource script compiles
# with MinGW's resource compiler and holds the icon, the version 1.0.0.0 without company
# or product strings, and the manifest; the manifest is well-formed and declares the
# common controls 6.0.0.0 and the execution level asInvoker.
set -euo pipefail
app=$1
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
grep -q 'FILEVERSION 1, 0, 0, 0' "$work/decompiled.rc" || fail "file version"
grep -q 'PRODUCTVERSION 1, 0, 0, 0' "$work/decompiled.rc" || fail "product version"
grep -q 'VALUE "FileVersion", "1.0.0.0"' "$work/decompiled.rc" || fail "file version string"
grep -q 'VALUE "ProductVersion", "1.0.0.0"' "$work/decompiled.rc" || fail "product version string"
! grep -qE 'CompanyName|ProductName' "$work/decompiled.rc" || fail "company or product string"

manifest=$app/lesson.manifest
xmllint --noout "$manifest" || fail "the manifest is not well-formed"
controls=$(xmllint --xpath 'string(//*[local-name()="dependentAssembly"]/*[local-name()="assemblyIdentity"][@name="Microsoft.Windows.Common-Controls"]/@version)' "$manifest")
[[ $controls == 6.0.0.0 ]] || fail "common controls version is '$controls'"
level=$(xmllint --xpath 'string(//*[local-name()="requestedExecutionLevel"]/@level)' "$manifest")
[[ $level == asInvoker ]] || fail "execution level is '$level'"
echo "windows resources: ok"
