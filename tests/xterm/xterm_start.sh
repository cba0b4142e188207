#!/usr/bin/env bash
# The game in a real xterm on a virtual X display, as a player meets it:
#
#   xterm_start.sh window DIR COMMAND...   an 80x24 xterm that allows window
#       operations, as desktop terminals do: the title is on screen within two
#       seconds without a resize by hand, the window is 80x25 meanwhile, and
#       after menu "c" it is 80x24 again.
#   xterm_start.sh eight-bit DIR COMMAND...  an 80x25 xterm in its 8-bit mode
#       and no locale at all: the title is drawn in ASCII look-alikes, without
#       a byte of UTF-8 garbage.
#
# COMMAND runs in DIR. The screen is read back through xterm's own
# print-immediate (a key bound to it); with XTERM_SCREENSHOT=FILE.png a
# picture of the display is kept as well. Exits 77 (a skip) where Xvfb,
# xterm or xdotool are missing.
set -euo pipefail
mode=$1 dir=$2
shift 2
for tool in Xvfb xterm xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed (packages xvfb, xterm, xdotool)"; exit 77; }
done

scratch=$(mktemp -d)
xvfb_pid='' xterm_pid=''
cleanup() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null || true
  # Waited for: an Xvfb still shutting down removes its socket after the
  # next check's Xvfb, given the same display number, has made its own.
  if [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; then
    for ((i = 0; i < 50; i++)); do kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "xterm_start $mode: $*" >&2
  [ -f "$scratch/screen" ] && { echo "the xterm showed:" >&2; cat "$scratch/screen" >&2; }
  exit 1
}
# Waits up to $1 tenths of a second for the command in $2 to succeed.
await() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A display of our own: Xvfb picks a free number and writes it on fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
await 100 test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$(head -n 1 "$scratch/display")"
# The display answers before any client starts: on a loaded machine an
# xterm started at once has been refused ("Can't open display").
await 100 xdotool getdisplaygeometry >/dev/null 2>&1 ||
  fail "the display $DISPLAY does not answer: $(cat "$scratch/xvfb.log")"

# What runs in the xterm: the command, with the window's size before and
# after it and its exit status.
cat >"$scratch/run" <<RUN
#!/bin/sh
cd "\$1" || exit 1
shift
tty >"$scratch/tty"
stty size >"$scratch/size.start"
"\$@"
echo \$? >"$scratch/status.new"
sleep 0.5
stty size >"$scratch/size.end"
mv "$scratch/status.new" "$scratch/status"
RUN
chmod +x "$scratch/run"

resources=(-xrm "XTerm*printFileImmediate: $scratch/print"
  -xrm 'XTerm*VT100.translations: #override <Key>F12: print-immediate()')
case $mode in
  window)
    # Stock xterm refuses window operations (allowWindowOps); VTE-based
    # terminals and xterm set up for a desktop take them.
    xterm "${resources[@]}" -xrm 'XTerm*allowWindowOps: true' -geometry 80x24+0+0 \
      -e "$scratch/run" "$dir" "$@" &
    ;;
  eight-bit)
    env -u LANG -u LC_ALL -u LC_CTYPE -u LC_MESSAGES xterm +u8 "${resources[@]}" -geometry 80x25+0+0 \
      -e "$scratch/run" "$dir" "$@" &
    ;;
  *) fail "no such check: $mode" ;;
esac
xterm_pid=$!
# The window once it is mapped: focus cannot go to it before.
window_shown() { window=$(xdotool search --onlyvisible --pid "$xterm_pid" 2>/dev/null | head -n 1) && [ -n "$window" ]; }
await 100 window_shown || fail "no xterm window came (Xvfb said: $(cat "$scratch/xvfb.log"))"
started=$(date +%s%N)

# What the window shows, read until the title is there, for two seconds
# after the window came.
focused() { xdotool windowfocus --sync "$window" 2>/dev/null; }
await 30 focused || fail "the xterm window takes no focus"
printed() { ls "$scratch"/print* >/dev/null 2>&1 && [ -s "$(ls "$scratch"/print* | head -n 1)" ]; }
title_shown=no
while :; do
  rm -f "$scratch"/print*
  xdotool key F12
  await 30 printed || fail "xterm printed no screen"
  sleep 0.1
  mv "$(ls "$scratch"/print* | head -n 1)" "$scratch/screen"
  if sed -n 11p "$scratch/screen" | grep -q "P R E S S  A N Y  K E Y"; then
    title_shown=yes
    break
  fi
  [ $(($(date +%s%N) - started)) -lt 2000000000 ] || break
  sleep 0.2
done
echo "title after $((($(date +%s%N) - started) / 1000000)) ms"
if [ -n "${XTERM_SCREENSHOT:-}" ] && command -v import >/dev/null 2>&1; then
  import -window root -crop 700x450+0+0 "$XTERM_SCREENSHOT"
  echo "screenshot: $XTERM_SCREENSHOT"
fi
[ $title_shown = yes ] || fail "no title two seconds after the window came"
case $mode in
  window)
    [ "$(cat "$scratch/size.start")" = "24 80" ] || fail "the xterm did not start at 80x24: $(cat "$scratch/size.start")"
    size=$(stty -F "$(cat "$scratch/tty")" size)
    [ "$size" = "25 80" ] || fail "the window is $size while the title shows"
    ;;
  eight-bit)
    border=$(printf '~_%.0s' $(seq 40))
    [ "$(sed -n 1p "$scratch/screen")" = "$border" ] || fail "row 1 is not the border in look-alikes"
    LC_ALL=C grep -q -P '[\x80-\xFF]' "$scratch/screen" && fail "the screen holds bytes that are not ASCII"
    ;;
esac

# Any key, then menu "c": the program ends, and gives the window back.
xdotool type --delay 150 " c"
await 50 test -f "$scratch/status" || fail "the game did not end on menu c"
[ "$(cat "$scratch/status")" = 0 ] || fail "the game ended with status $(cat "$scratch/status")"
if [ "$mode" = window ]; then
  [ "$(cat "$scratch/size.end")" = "24 80" ] || fail "the window was not given back its size: $(cat "$scratch/size.end")"
fi
echo "xterm_start $mode: the title came within two seconds"
