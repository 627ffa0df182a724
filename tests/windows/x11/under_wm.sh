#!/usr/bin/env bash
# Runs a command on a private X display with a window manager, for what the
# offscreen platform cannot show: what the window manager is told and does.
# Usage: under_wm.sh [--wm openbox|xfwm4|mutter] COMMAND [ARGS...]
# (mutter, for trying by hand, is not among the packages the scripts install.)
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../x11_display.sh"
wm_name=openbox
if [ "${1:-}" = --wm ]; then
  wm_name="$2"
  shift 2
fi
wm=""
stop() {
  # The window manager leads a process group of its own: xfwm4 runs with a
  # private session bus, which goes with it.
  [ -n "$wm" ] && kill -- "-$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  x11_display_stop
}
trap stop EXIT
x11_display_start || exit 1

case "$wm_name" in
  openbox) setsid openbox --sm-disable >"$x11_dir/wm.log" 2>&1 & ;;
  xfwm4) setsid dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$x11_dir/wm.log" 2>&1 & ;;
  mutter) setsid dbus-run-session -- mutter --x11 --replace >"$x11_dir/wm.log" 2>&1 & ;;
  *) echo "unknown window manager: $wm_name"; exit 1 ;;
esac
wm=$!
for i in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "the window manager did not start:"
  cat "$x11_dir/wm.log"
  exit 1
fi

PELLORIC_TEST_WM="$wm_name" QT_QPA_PLATFORM=xcb "$@"
