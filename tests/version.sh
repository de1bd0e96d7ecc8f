#!/usr/bin/env bash
# One version, named once by project() in CMakeLists.txt: no other file of the sources
# spells it; the program's --version, the Debian package, the Windows resource script and
# manifest, the AppStream release and the Windows package's README all name it; and the
# sources with another version in that one line name the other one everywhere.
# Arguments: the source folder, the build folder.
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

version=$(sed -n 's/^project(lesson VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
[[ -n $version ]] || fail "project() names no version"
others=$(cd "$source_dir" && git ls-files -z | xargs -0 grep -IlF "$version" | grep -vx CMakeLists.txt) &&
    fail "the version is spelt out in $others"

# What a build made names it: the files generated from the one line.
names_version() {
    local folder=$1 expected=$2
    grep -qF "VALUE \"FileVersion\", \"$expected\"" "$folder/app/lesson.rc" ||
        fail "lesson.rc does not name $expected"
    grep -qF "FILEVERSION ${expected//./,}" "$folder/app/lesson.rc" || fail "lesson.rc's numbers"
    grep -qF "name=\"lesson\" version=\"$expected\"" "$folder/app/lesson.manifest" ||
        fail "the manifest does not name $expected"
    grep -qF "<release version=\"$expected\"" "$folder/$id.metainfo.xml" ||
        fail "the AppStream release is not $expected"
    grep -qF "Массив по шагам $expected для 64-разрядной Windows" "$folder/windows-package-readme.txt" ||
        fail "the Windows README does not name $expected"
    grep -qF "lessonVersion[] = \"$expected\";" "$folder/app/Version.h" ||
        fail "Version.h does not name $expected"
    grep -qF "set(CPACK_PACKAGE_VERSION \"$expected\")" "$folder/CPackConfig.cmake" ||
        fail "the packages are not named $expected"
}
names_version "$build" "$version"

# The built program and the Debian package agree with them.
[[ $("$build/bin/lesson" --version) == "lesson $version" ]] ||
    fail "lesson --version says '$("$build/bin/lesson" --version)'"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb_version=$(dpkg-deb -f "$work"/package/lesson_*.deb Version)
[[ $deb_version == "$version" ]] || fail "the Debian package's version is $deb_version"

# Another version in the one line: the sources configured afresh name it everywhere.
mkdir "$work/source"
(cd "$source_dir" && git ls-files -z | xargs -0 tar -cf - --) | tar -xf - -C "$work/source"
sed -i "s/^project(lesson VERSION $version /project(lesson VERSION 9.8.7.6 /" \
    "$work/source/CMakeLists.txt"
cmake -S "$work/source" -B "$work/other" -DBUILD_TESTING=OFF >/dev/null
names_version "$work/other" 9.8.7.6
echo "version: ok ($version, and 9.8.7.6 from one line)"
