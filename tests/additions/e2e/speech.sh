#!/usr/bin/env bash
# What a blind pupil hears of the real program: Orca, listening on the test's accessibility
# bus, speaks each step's sentence whatever has the focus: line 6 after F5, line 7 after F8;
# ten quick F8 leave one sentence, the last step's, and nothing queued; Stop is said, and an
# automatic run says the step it is at whenever the sentence before has been said. Orca's
# own log holds the same sentences.
source "$(dirname "$0")/../../e2e/lib.sh"
start_display
start_window_manager
start_accessibility_bus
start_screen_reader
start_lesson --values 3,5,2,5,4

# Waits until Orca has spoken `count` of the program's sentences, the last of them
# `sentence`.
expect_spoken() {
    local count=$1 sentence=$2
    for _ in $(seq 150); do
        (($(spoken | wc -l) >= count)) && break
        sleep 0.1
    done
    [[ $(spoken | sed -n "${count}p") == "$sentence" ]] ||
        fail "sentence $count is not '$sentence'; Orca said: $(spoken)"
}

xdotool key F5
expect_spoken 1 "Строка 6: randomize."
xdotool key F8
expect_spoken 2 "Строка 7: for x := 1 to 5 do. x = 1."

# Eleven steps in all: the filling loop's last test.
xdotool key --delay 40 F8 F8 F8 F8 F8 F8 F8 F8 F8 F8
expect_spoken 3 "Строка 7: for x := 1 to 5 do. x = 6. Цикл закончен."
sleep 2
(($(spoken | wc -l) == 3)) || fail "ten quick F8 left more than their last sentence: $(spoken)"

xdotool key F6
expect_spoken 4 "Программа закончена."

# An automatic run, a step a second: its first step at once, then, each time the sentence
# before has been said, the step the run has come to, in the run's order.
run=("Строка 6: randomize." "Строка 7: for x := 1 to 5 do. x = 1."
     "Строка 8: m[x] := random(4)+2. m[1] = 3." "Строка 7: for x := 1 to 5 do. x = 2."
     "Строка 8: m[x] := random(4)+2. m[2] = 5." "Строка 7: for x := 1 to 5 do. x = 3."
     "Строка 8: m[x] := random(4)+2. m[3] = 2." "Строка 7: for x := 1 to 5 do. x = 4."
     "Строка 8: m[x] := random(4)+2. m[4] = 5." "Строка 7: for x := 1 to 5 do. x = 5."
     "Строка 8: m[x] := random(4)+2. m[5] = 4."
     "Строка 7: for x := 1 to 5 do. x = 6. Цикл закончен."
     "Строка 9: for x := 1 to 5 do. x = 1." "Строка 10: write(m[x]:5). На экран: 3."
     "Строка 9: for x := 1 to 5 do. x = 2." "Строка 10: write(m[x]:5). На экран: 5."
     "Строка 9: for x := 1 to 5 do. x = 3.")
sleep 4
xdotool key F7
expect_spoken 5 "${run[0]}"
sleep 13
xdotool key F6
said=$(spoken | wc -l)
((said >= 7)) || fail "13 seconds of an automatic run said: $(spoken | tail -n +5)"
expect_spoken $((said + 1)) "Программа закончена."
last=0
while IFS= read -r sentence; do
    for k in "${!run[@]}"; do [[ ${run[k]} == "$sentence" ]] && break; done
    ((k > last)) || fail "the automatic run said, out of its order: $(spoken | tail -n +5)"
    last=$k
done < <(spoken | sed -n "6,${said}p")

stop_screen_reader
logged=$(sed -n "s/.*SPEECH OUTPUT: 'notification \(.*\)'{.*/\1/p" "$work/orca.log")
[[ $logged == "$(spoken)" ]] || fail "Orca's log has: $logged"
"$xhelper" close "$window"
expect_clean_exit
# Qt's bridge gives the screen reader 100 ms to answer each key, and says so on standard
# error when it is late, as Orca is now and then on a busy machine; nothing else goes there.
if grep -v "^QSpiApplication::keyEventError" "$work/stderr" | grep -q .; then
    fail "the program wrote to stderr: $(cat "$work/stderr")"
fi
echo "speech: ok"
