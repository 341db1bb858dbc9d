#!/usr/bin/env bash
# Starts QZ2018 under a virtual X display (Xvfb) in a fresh working folder,
# works it with the keyboard and the mouse as a clerk would (xdotool) and
# takes screenshots (ImageMagick's import) of the main window, the payroll
# screen, the report options dialog and a report viewer.
#
#   scripts/screenshots.sh [build folder] [output folder]
#
# Defaults: build, screenshots. Needs xvfb, xdotool and imagemagick
# (scripts/setup.sh installs them). Look at the PNGs it writes.
set -euo pipefail

hier="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$hier/build}" && pwd)"
mkdir -p "${2:-$hier/screenshots}"
aus="$(cd "${2:-$hier/screenshots}" && pwd)"
programm="$build/QZ2018"
[ -x "$programm" ] || { echo "fehlt: $programm (zuerst bauen)" >&2; exit 1; }
for werkzeug in xvfb-run xdotool import; do
  command -v "$werkzeug" >/dev/null || { echo "fehlt: $werkzeug (scripts/setup.sh)" >&2; exit 1; }
done

if [ -z "${QZ_SCREENSHOT_DISPLAY:-}" ]; then
  # Run again inside a virtual display of 1280 x 1024.
  exec env QZ_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$aus"
fi

ordner="$(mktemp -d)"
mkdir -p "$ordner/laufzeit"
chmod 700 "$ordner/laufzeit"

cd "$ordner"

XDG_RUNTIME_DIR="$ordner/laufzeit" "$programm" >"$ordner/ausgabe.txt" 2>&1 &
pid=$!
ende() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$ordner"
}
trap ende EXIT

# Waits for a visible window whose title contains $1; prints its id.
fenster() {
  local id=""
  for _ in $(seq 1 100); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  echo "Fenster \"$1\" erscheint nicht" >&2
  return 1
}

# Closes message boxes the start may show (Enter on the active one).
meldungen_schliessen() {
  for _ in 1 2 3 4 5; do
    local aktiv
    aktiv="$(xdotool getactivewindow getwindowname 2>/dev/null || true)"
    case "$aktiv" in
      *Lohnverrechnung\ -\ Version*|"") return 0 ;;
    esac
    xdotool key --clearmodifiers Return
    sleep 0.5
  done
}

foto() {
  sleep 0.8
  import -window root "$aus/$1.png"
  echo "$aus/$1.png"
}

# The first start in an empty folder may ask or tell something first (a
# message box): Enter answers it, until the main window is there.
haupt=""
for _ in $(seq 1 40); do
  haupt="$(xdotool search --onlyvisible --name "Lohnverrechnung - Version" 2>/dev/null | tail -1 || true)"
  [ -n "$haupt" ] && break
  modal="$(xdotool search --onlyvisible --name "QZ2018" 2>/dev/null | tail -1 || true)"
  if [ -n "$modal" ]; then
    xdotool windowfocus --sync "$modal" 2>/dev/null || true
    xdotool key --clearmodifiers Return
  fi
  sleep 0.5
done
[ -n "$haupt" ] || { echo "Hauptfenster erscheint nicht" >&2; exit 1; }
sleep 1.5
meldungen_schliessen
xdotool windowfocus --sync "$haupt" 2>/dev/null || true
foto 1-hauptfenster

# The payroll screen: Bearbeiten / Dienstnehmer und Abrechnung.
xdotool key --clearmodifiers alt+b
sleep 0.4
xdotool key --clearmodifiers a
pers="$(fenster "Dienstnehmer und Abrechnungsdaten")"
foto 2-abrechnung
# Its "Ende" tool button (right-hand tool column) closes it.
eval "$(xdotool getwindowgeometry --shell "$pers")"
xdotool mousemove $((X + 771)) $((Y + 261)) click 1
sleep 0.8

# The report options of the pay slip: Berichte / Lohn- Gehaltszettel.
xdotool windowfocus --sync "$haupt" 2>/dev/null || true
xdotool key --clearmodifiers alt+r
sleep 0.4
xdotool key --clearmodifiers l
fenster "Optionen" >/dev/null
foto 3-optionen
xdotool key --clearmodifiers Escape
sleep 0.8

# A viewer: Berichte / Dienstnehmer-Daten gesamt, OK.
xdotool windowfocus --sync "$haupt" 2>/dev/null || true
xdotool key --clearmodifiers alt+r
sleep 0.4
xdotool key --clearmodifiers t
sleep 1
xdotool key --clearmodifiers Return
sleep 2
meldungen_schliessen
foto 4-bericht
