#!/usr/bin/env bash
# Clocks are on disk while the program runs, not only when it closes: a clock
# made for a city reaches its data file and the settings' list of files, so a
# kill -9 loses nothing; a renamed clock is listed under its new file, and a
# closed one leaves the list the same way and does not come back after the
# next kill -9. Real X server; what is shown is read through AT-SPI. $1 is
# the Pendulor executable.
set -uo pipefail
exe="${1:?usage: e2e_kept.sh /path/to/Pendulor}"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/lib.bash"
e2e_start dbus-daemon
e2e_accessibility_bus

# Generous: the write is due about a second after the change, and a busy
# machine must not fail the test. The old behaviour never writes before exit.
patience=10

shown() { /usr/bin/python3 "$here/atspi_find.py" Pendulor "$patience" "$@" >/dev/null; }
clock_shown() { shown "frame:Pendulor > layered pane:* > frame:$1, *"; }

# DATAFILE values in key order, without their CR.
datafile() { [ -f "$ini" ] && sed -n '/^\[DATAFILE\]/,/^\r\?$/p' "$ini" | tr -d '\r' | sed -n 's/^FileName[0-9]*=//p'; }
listed() { datafile | grep -qxF "$folder/$1.dat"; }

# Waits until the command succeeds; false after $patience seconds.
wait_until() {
  local tries=$((patience * 10))
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
  "$@"
}
kept() { [ -f "$folder/$1.dat" ] && listed "$1"; }
dropped() { ! listed "$1"; }

# Ctrl+Shift+N, the city typed, Enter once its match is listed.
new_for_city() { # typed, its match's first words, the clock's name
  xdotool windowactivate --sync "$win" >/dev/null 2>&1
  xdotool key --clearmodifiers ctrl+shift+n
  xdotool type --delay 50 "$1"
  shown "frame:Pendulor > panel:New for a City > list:* > list item:$2*" || fail "no match listed for '$1'"
  xdotool key Return
  clock_shown "$3" || fail "no $3 clock appeared"
}

kill_hard() {
  kill -9 "$app"
  wait "$app" 2>/dev/null
}

# Started with an empty data folder: a city's clock is written while it runs.
e2e_launch
new_for_city tokyo "(UTC+09:00) Tokyo, Japan " Tokyo
wait_until kept Tokyo || fail "Tokyo is not on disk while running: $(ls "$folder" 2>/dev/null | tr '\n' ' ')| list: $(datafile | tr '\n' ' ')"
grep -qx 'TimeZone=Asia/Tokyo' <(tr -d '\r' <"$folder/Tokyo.dat") || fail "Tokyo.dat lacks its zone"
kill_hard

# It comes back; a second clock is kept beside it.
e2e_launch
clock_shown Tokyo || fail "the Tokyo clock did not come back after kill -9"
new_for_city delhi "(UTC+05:30) Delhi, " Delhi
wait_until kept Delhi || fail "Delhi is not on disk while running: list: $(datafile | tr '\n' ' ')"
listed Tokyo || fail "adding Delhi dropped Tokyo from the list"

# The new clock has the keyboard. Enter edits it: renamed in its properties
# dialog, it is kept under its new name once the dialog closes.
xdotool key Return
dlg="$(e2e_window '^Delhi$')"
[ -n "$dlg" ] || fail "Enter opened no properties dialog"
xdotool key ctrl+a
xdotool type --delay 30 "Mumbai"
xdotool key Return
wait_until kept Mumbai || fail "the renamed clock is not on disk: list: $(datafile | tr '\n' ' ')"
dropped Delhi || fail "the list still names the clock's old file"
grep -qx 'TimeZone=Asia/Kolkata' <(tr -d '\r' <"$folder/Mumbai.dat") || fail "Mumbai.dat lost the zone"

# Its menu (Shift+F10), Close. Qt hands the next key to the menu it opened,
# whenever that key arrives.
xdotool key shift+F10 c
wait_until dropped Mumbai || fail "the closed Mumbai clock stays in the list: $(datafile | tr '\n' ' ')"
listed Tokyo || fail "closing Mumbai dropped Tokyo from the list"
kill_hard

# Tokyo alone comes back; a clean close records just it.
e2e_launch
clock_shown Tokyo || fail "the Tokyo clock did not come back after the second kill -9"
e2e_close
[ "$(datafile)" = "$folder/Tokyo.dat" ] || fail "the reopened set was not Tokyo alone: $(datafile | tr '\n' ' ')"
echo "ok: Tokyo, Delhi and its rename to Mumbai on disk while running, the close kept too; all survived kill -9 as they were"
