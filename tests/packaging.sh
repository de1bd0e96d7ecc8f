#!/usr/bin/env bash
# The installed files and the Debian package: the desktop entry and the AppStream data
# validate, cmake --install lays out the program, entry, metadata and icons, and the
# package carries them with its library dependencies resolved.
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
id=org.stepbystep.Lesson

desktop-file-validate "$source_dir/resources/desktop/$id.desktop"
appstreamcli validate --no-net "$build/$id.metainfo.xml" >"$work/appstream" ||
    fail "appstream: $(cat "$work/appstream")"

cmake --install "$build" --prefix "$work/usr" >/dev/null
for file in bin/lesson share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/24x24/apps/$id.png \
    share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/48x48/apps/$id.png \
    share/icons/hicolor/scalable/apps/$id.svg; do
    [[ -f $work/usr/$file ]] || fail "cmake --install did not put $file"
done
[[ -x $work/usr/bin/lesson ]] || fail "the program is not executable"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/lesson_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libc6; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
dpkg-deb -c "$deb" >"$work/contents"
for file in ./usr/bin/lesson ./usr/share/applications/$id.desktop \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg; do
    grep -q " $file\$" "$work/contents" || fail "the package lacks $file"
done
echo "packaging: ok ($(basename "$deb"))"
