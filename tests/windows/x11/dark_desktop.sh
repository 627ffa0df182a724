#!/usr/bin/env bash
# GNOME's dark style through Qt's gtk3 platform theme: the windows drawn under
# it match their light twins, drawn first on the same X display under GNOME's
# light style. Usage: dark_desktop.sh SCHEME_TEST_PROGRAM
set -u
program="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../../x11_display.sh"
twins=""
stop() {
  [ -n "$twins" ] && rm -rf "$twins"
  x11_display_stop
}
trap stop EXIT
x11_display_start || exit 1
twins="$(mktemp -d)"
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 PELLORIC_TWINS="$twins"
GTK_THEME=Adwaita PELLORIC_WRITE_TWINS=1 "$program" || { echo "FAIL: the light run"; exit 1; }
GTK_THEME=Adwaita:dark "$program"
