# Sourced by script/windows and script/web: where a cross Qt lives, and building it once.
# Each is built from Debian's own qt6-base source, of the version that the host's moc, uic
# and rcc come from, into a folder under ~/.cache/lesson that a preset names. It is stamped
# with the source version, the configure options and the compiler, and built again only
# when one of them changes.

# The folder that a configure preset gives in its environment variable VARIABLE:
# CMakePresets.json is the one place that says where each cross Qt lives.
#   preset_folder PRESET VARIABLE
preset_folder() {
    /usr/bin/python3 - "$1" "$2" <<'PYTHON'
import json, os, sys
name, variable = sys.argv[1:]
presets = json.load(open("CMakePresets.json"))["configurePresets"]
folder = next(p for p in presets if p["name"] == name)["environment"][variable]
print(folder.replace("$env{HOME}", os.environ["HOME"]))
PYTHON
}

# What the stamp of a cross Qt says: the source version, the configure options, the compiler.
#   qt_stamp COMPILER OPTION...
qt_stamp() {
    local compiler=$1
    shift
    echo "qt6-base $(qt_source_version) | $* | $compiler"
}

qt_source_version() { dpkg-query -W -f='${source:Version}' qt6-base-dev-tools; }

# The libraries of Qt's src/3rdparty whose licences go with a package, besides Qt's own.
bundled_libraries=()

# Builds the cross Qt into FOLDER with the mkspec XPLATFORM and the configure options given,
# then CMake's after "--", unless FOLDER's stamp says that it is built so already. The
# licences go into FOLDER/licences.
#   cross_qt TARGET FOLDER XPLATFORM COMPILER OPTION... [-- CMAKE_OPTION...]
cross_qt() {
    local target=$1 folder=$2 xplatform=$3 compiler=$4
    shift 4
    local options=()
    while (($#)) && [[ $1 != -- ]]; do
        options+=("$1")
        shift
    done
    (($# == 0)) || shift
    local stamp version work=$folder-work
    stamp=$(qt_stamp "$compiler" "${options[@]}")
    if [[ "$(cat "$folder/lesson-stamp" 2>/dev/null)" == "$stamp" ]]; then
        return 0
    fi
    version=$(qt_source_version)
    rm -rf "$work" "$folder"
    mkdir -p "$work/build"
    echo "$target: building Qt $version ($xplatform) into $folder"
    (
        cd "$work"
        apt-get source --download-only -qq "qt6-base=$version" >/dev/null
        dpkg-source -x qt6-base_*.dsc source >/dev/null
        cd build
        ../source/configure -prefix "$folder" -xplatform "$xplatform" -qt-host-path /usr \
            "${options[@]}" -- "$@" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            >configure.log
        cmake --build . --parallel "$(nproc)"
        cmake --install . >/dev/null
    )
    local notices=$folder/licences library file
    mkdir -p "$notices"
    cp "$work/source/LICENSES/LGPL-3.0-only.txt" "$work/source/LICENSES/GPL-3.0-only.txt" "$notices/"
    for library in "${bundled_libraries[@]}"; do
        for file in "$work/source/src/3rdparty/$library"/{LICENSE,LICENCE,COPYING}*; do
            [[ -f $file ]] || continue
            mkdir -p "$notices/3rdparty/$library"
            cp "$file" "$notices/3rdparty/$library/"
        done
    done
    echo "$stamp" >"$folder/lesson-stamp"
    # The build tree and the source take over a gigabyte and are not needed again.
    rm -rf "$work"
}
