#!/usr/bin/env bash
# Closing the window in every run state ends the program at once with exit code 0 and
# nothing on stderr (nor a sanitizer's report, in the sanitizer build).
source "$(dirname "$0")/lib.sh"
start_display

for state in idle stepping auto-running tick-due; do
    start_lesson
    case $state in
    stepping) xdotool key F5 F8 F8 && expect FFFF00 line_colour 8 ;;
    auto-running) xdotool key F7 && expect FFFF00 line_colour 6 ;;
    # The first tick falls due one second after Auto: close right then.
    tick-due) xdotool key F7 && sleep 1 ;;
    esac
    close_and_check_exit
    rm -rf "$work/runtime"
    echo "closed while $state: ok"
done
