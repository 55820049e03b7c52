#!/usr/bin/env bash
# What a screen reader finds through AT-SPI, on a real X server with its own
# session and accessibility buses: the "New for a City..." box with its field
# and its list of matches under the frame, the properties dialog's controls
# by their own names, and the working hours' fields by the times they show.
# $1 is the Pendulor executable.
set -uo pipefail
exe="${1:?usage: e2e_accessibility.sh /path/to/Pendulor}"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/lib.bash"
e2e_start dbus-daemon
e2e_accessibility_bus

find_all() { /usr/bin/python3 "$here/atspi_find.py" Pendulor 20 "$@"; }

e2e_launch
xdotool windowactivate --sync "$win" >/dev/null 2>&1

# The city box, its field named by its label, and the matches while they show.
xdotool key --clearmodifiers ctrl+shift+n
find_all "frame:Pendulor > panel:New for a City > text:New clock for" >/dev/null || fail "no city box"
xdotool type --delay 50 "delhi"
find_all "frame:Pendulor > panel:New for a City > text:New clock for" \
  "frame:Pendulor > panel:New for a City > list:*" || fail "the city box is not under the frame"
xdotool key Escape

# The properties dialog of a new clock (a double click on its name line).
xdotool key --window "$win" ctrl+n
find_all "frame:Pendulor > layered pane:* > frame:(new)*" >/dev/null || fail "no clock was made"
xdotool windowactivate --sync "$win" >/dev/null 2>&1
xdotool mousemove --window "$win" 50 70 click --repeat 2 --delay 80 1
dlg="$(e2e_window '^\(new\)$')"
[ -n "$dlg" ] || fail "the properties dialog did not open"
find_all "dialog:(new) > text:Name" "dialog:(new) > combo box:Display locale" \
  "dialog:(new) > combo box:Date format" "dialog:(new) > combo box:Time format" \
  "dialog:(new) > push button:Name font" "dialog:(new) > push button:Date font" \
  "dialog:(new) > push button:Time font" "dialog:(new) > radio button:Custom date format" \
  "dialog:(new) > radio button:Custom time format" "dialog:(new) > text:Time zone" \
  "dialog:(new) > spin button:Time difference, hours" || fail "a control of the dialog lacks its name"

# The working hours (Alt+W): their fields say the time they show.
xdotool key alt+w
hours="$(find_all "dialog:Working Hours > spin button:Start of working hours" \
  "dialog:Working Hours > spin button:End of working hours")" || fail "no working hours fields: $hours"
echo "$hours"
grep -Eq 'Start of working hours value [0-9]+ of 0\.\.1439 \([0-9]{2}:[0-9]{2}\)' <<<"$hours" \
  || fail "the start field does not read its time"
xdotool key Escape # the working hours
xdotool key Escape # the dialog
wait_gone '^\(new\)$' || fail "Escape did not close the dialog"

# Ctrl+Tab gives the keyboard to the clock it brings to the front.
xdotool windowactivate --sync "$win" >/dev/null 2>&1
xdotool key ctrl+n
find_all "frame:Pendulor > layered pane:* > frame:(new)*" >/dev/null || fail "no clock was made"
xdotool mousemove --window "$win" 50 70 click 1 # a clock takes the keyboard
xdotool key ctrl+Tab
find_all "frame:Pendulor > layered pane:* > frame:(new)*[focused]" >/dev/null \
  || fail "no clock has the keyboard after Ctrl+Tab"

# The time slider reads as the moment it shows.
xdotool key ctrl+t
slider="$(find_all "frame:Pendulor > slider:Time slider")" || fail "no time slider: $slider"
grep -q '(Now)' <<<"$slider" || fail "the slider at now reads: $slider"
xdotool key Page_Up
for _ in $(seq 50); do # the frame's title now ends in the moment shown
  slider="$(find_all "frame:Pendulor* > slider:Time slider")"
  grep -Eq '\([A-Z][a-z]{2} [0-9]+ [A-Z][a-z]{2} [0-9]{4} [0-9]{2}:[0-9]{2}, in [0-9]' <<<"$slider" && break
  sleep 0.1
done
grep -Eq ', in [0-9]' <<<"$slider" || fail "the slider an hour on reads: $slider"
echo "$slider"
xdotool key ctrl+t # the strip goes, and with it the moment

e2e_close
echo "ok: the city box, the properties dialog, the working hours, a Ctrl+Tab clock and the slider read by their names and values"
