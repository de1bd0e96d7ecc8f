#!/usr/bin/env bash
# Installs the Debian package into a clean Debian 12 (a debootstrap folder) with
# apt-get, then starts the program there as its menu entry says, on an Xvfb display of
# the host, and closes it. Run as root after a build, with debootstrap installed; takes a
# few minutes and the network.
#   tools/check_clean_install.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-/tmp/clean-debian12}
id=org.stepbystep.Lesson

(cd build && cpack >/dev/null)
deb=$(ls build/lesson_*.deb)
if [[ ! -x $root/usr/bin/apt-get ]]; then
    mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
    debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
chroot "$root" apt-get update -qq
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$deb")" >/dev/null 2>&1
echo "installed: $(chroot "$root" dpkg-query -W -f='${Package} ${Version}' lesson)"

source tests/e2e/display.sh
work=$(mktemp -d)
xvfb_pid=
mkdir -p "$root/tmp/.X11-unix"
cleanup() {
    umount "$root/tmp/.X11-unix" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" 1280x1024x24
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
mkdir -p -m 700 "$root/tmp/runtime"
chroot "$root" env DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime sh -c "$command" &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Ввод и вывод" | head -n 1)
echo "started from the menu entry ($command): window $window"
build/bin/xhelper close "$window"
wait "$app"
echo "closed with exit code $?"
