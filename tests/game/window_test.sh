#!/usr/bin/env bash
# Plays the real game in its real window, with a real pointer: window_test.sh BUILD_FOLDER, under an X server.
set -euo pipefail
build=$1
work=$(mktemp -d)
game=
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$work/log"
    exit 1
}

# eventually WHAT COMMAND...: tries until it holds, for as long as the game lives.
eventually() {
    until "${@:2}"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before $1"
        sleep 0.1
    done
}

# within SECONDS WHAT COMMAND...: tries until it holds, for at most that long.
within() {
    local tries=$(($1 * 10))
    until "${@:3}"; do
        ((--tries > 0)) || fail "$2 took more than $1 seconds"
        sleep 0.1
    done
}

saved() { sed -n "s/.*\"$1\": \"\{0,1\}\([^\",]*\).*/\1/p" "$work/data/prefs/UserDataKey" 2>/dev/null | head -n 1; }
find_window() { window=$(xdotool search --onlyvisible --name '^Dogear$'); }
shows_a_line() { [[ -n $(saved analyticsLevelName) ]]; }
is_second_launch() { [[ $(saved sessionNumber) == 2 ]]; }
# The start story opens on its consent, whose button lies there; on a line, a click anywhere leads on.
click_leads_on_from() {
    xdotool mousemove --window "$window" 180 466 click 1
    [[ $(saved nodeId) != "$1" ]]
}

# find_message_box PID: the box of the game that can't start, while that game waits for it to be closed.
find_message_box() {
    kill -0 "$1" 2>/dev/null || fail "a game that can't start ended without a message box"
    # A message box has a title and no class, which xdotool does not search by.
    box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Dogear cannot start".*/\1/p')
    [[ -n $box ]]
}
close_message_box() { xdotool windowfocus --sync "$box" key Return; }

# has_size WIDTH HEIGHT: of the window's inside, as the window manager has it now.
has_size() { [[ $(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p') == "$1x$2" ]]; }

launch() { exec "$build/dogear" --content "$work/content" --data "$work/data" --size 360x720; }
# As when another window takes the keyboard.
take_focus_away() {
    xdotool windowfocus --sync "$window"
    sleep 0.5
    xdotool windowfocus "$(xdotool search --maxdepth 0 --name '' | head -n 1)"
}
quit_by() {
    kill "-$1" "$game"
    wait "$game" || fail "SIG$1 did not end the game cleanly"
}

# The bundled stories, with no time server to ask.
cp -r "$build/content" "$work/content"
sed -i '/^timeServer:/d' "$work/content/settings.yaml"

(unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR && launch) 2>"$work/log" && fail "the game ran without a display"
[[ $(<"$work/log") == "There is no display"* ]] || fail "the game did not say at once that there is no display"

launch 2>"$work/log" &
game=$!
eventually "its window opened" find_window
take_focus_away
eventually "its first line" shows_a_line
# A player drags its edge to make it taller; once the drag rests, the game takes back its shape, and its button lies
# where it is drawn on that shape, not where it would lie on the taller one.
xdotool windowsize --sync "$window" 360 900
within 10 "the taller window taking back its shape" has_size 360 720
within 30 "a click leading to the next line" click_leads_on_from "$(saved nodeId)"

# A player who started it from a menu sees no terminal: the second game says it in a message box too.
launch 2>"$work/second" &
second=$!
eventually "the second game showed why it stops" find_message_box "$second"
close_message_box
wait "$second" && fail "a second game was let into the same data folder"
grep -q "$work/data" "$work/second" || fail "the second game did not say which folder is taken"

quit_by TERM
line=$(saved nodeId)

launch 2>>"$work/log" &
game=$!
eventually "its second launch" is_second_launch
quit_by TERM
[[ $(saved nodeId) == "$line" ]] || fail "the place in the story was lost"

! grep -E ' (warning|error): ' "$work/log" || fail "the log has complaints"

# Nor does a writer who starts it from a menu on stories with a mistake that stops it.
cp -r "$work/content" "$work/spoiled"
sed -i '0,/priceKeys: 1/s//priceKeys: -1/' "$work/spoiled/catalogue.yaml"
spoiled() { "$build/dogear" --content "$work/spoiled" --data "$work/data" --size 360x720 2>"$work/log" & game=$!; }
says_where() { grep -q "catalogue.yaml:[0-9]*: 'priceKeys' must be" "$work/log"; }
spoiled
eventually "the spoiled stories showed why they stop it" find_message_box "$game"
close_message_box
wait "$game" && fail "the game started on stories with a mistake that stops it"
says_where || fail "the game did not say where the mistake is"

has_ended() { ! kill -0 "$game" 2>/dev/null; }
box_is_gone() { ! xwininfo -root -tree | grep -q '"Dogear cannot start"'; }

# Logging out of the desktop, or a player at the terminal, stops the game while its box waits for somebody to close it.
for signal in TERM INT; do
    spoiled
    eventually "the spoiled stories showed why they stop it" find_message_box "$game"
    says_where || fail "the game did not say where the mistake is before its box opened"
    kill "-$signal" "$game"
    within 10 "ending by SIG$signal with the box open" has_ended
    status=0
    wait "$game" || status=$?
    ((status == 128 + $(kill -l "$signal"))) || fail "SIG$signal ended the game with status $status"
    within 10 "closing the box of a game ended by SIG$signal" box_is_gone
done
