#!/usr/bin/env bash
# Starts QZ2018 under a virtual X display (Xvfb) in a fresh working folder,
# works it with the keyboard and the mouse as a clerk would (xdotool) and
# takes screenshots (ImageMagick's import), once without a window manager at
# 1600 x 1000 and once under Debian's openbox at 1366 x 768:
#
#   scripts/screenshots.sh [build folder] [output folder]
#
# Defaults: build, screenshots. Needs xvfb, xdotool, imagemagick and openbox
# (scripts/setup.sh installs them). QZ_SCREENSHOT_LAEUFE chooses the runs
# (default "ohne-wm:1600x1000 openbox:1366x768"). Each run writes into a
# folder of its own (ohne-wm-1600x1000/, openbox-1366x768/):
#   1-hauptfenster.png   the main window
#   2-dienstgeber.png    the employer dialog just opened (closed with Escape)
#   3-optionen-dz.png    the report options after the DZ hint (closed with Escape)
#   4-bericht.png        a report viewer (closed with Escape)
#   5-abrechnung.png     the payroll screen with the special-payment box
#   5-lohnsteuer.png     the payroll screen's tab "Lohnsteuer"
#   6-lohnarten.png      the wage-type list
#   7-meldung.png        the notice panel with its coloured lists
#   bildschirm-*.png     the whole screen at the same moments
# Look at the PNGs it writes. Set QZ_SCREENSHOT_DEBUG=1 to see every step.
#
# Without a window manager the program's newest window has the keyboard
# focus; under openbox the windows are framed, stacked and activated by it.
# Every wait has a time limit; when a window does not come, the script names
# the windows that are there, keeps a picture of the screen as fehler.png in
# the output folder and exits with status 1. The program is always ended.
set -euo pipefail

hier="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$hier/build}" && pwd)"
mkdir -p "${2:-$hier/screenshots}"
aus="$(cd "${2:-$hier/screenshots}" && pwd)"
programm="$build/QZ2018"
[ -x "$programm" ] || { echo "fehlt: $programm (zuerst bauen)" >&2; exit 1; }
for werkzeug in xvfb-run xdotool xwininfo import; do
  command -v "$werkzeug" >/dev/null || { echo "fehlt: $werkzeug (scripts/setup.sh)" >&2; exit 1; }
done

if [ -z "${QZ_SCREENSHOT_DISPLAY:-}" ]; then
  # Each run inside a virtual display of its size, with or without openbox.
  status=0
  for lauf in ${QZ_SCREENSHOT_LAEUFE:-ohne-wm:1600x1000 openbox:1366x768}; do
    wm="${lauf%%:*}"
    groesse="${lauf#*:}"
    if [ "$wm" = openbox ] && ! command -v openbox >/dev/null; then
      echo "fehlt: openbox (scripts/setup.sh)" >&2
      status=1
      continue
    fi
    mkdir -p "$aus/$wm-$groesse"
    echo "# $wm, $groesse" >&2
    env QZ_SCREENSHOT_DISPLAY=1 QZ_SCREENSHOT_WM="$wm" xvfb-run -a -s "-screen 0 ${groesse}x24" \
      "$0" "$build" "$aus/$wm-$groesse" || status=1
  done
  exit "$status"
fi

MIT_WM=""
[ "${QZ_SCREENSHOT_WM:-}" = openbox ] && MIT_WM=1

HAUPTTITEL="Lohnverrechnung - Version"

schritt() { [ -z "${QZ_SCREENSHOT_DEBUG:-}" ] || echo "# $*" >&2; }

# Lists the visible named windows: id, size and title.
sichtbare_fenster() {
  local id name
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    name="$(xdotool getwindowname "$id" 2>/dev/null || true)"
    [ -n "$name" ] || continue
    echo "  $id $(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: //p') \"$name\""
  done
}

# Stops with a clear message, the list of windows and a picture of the screen.
abbruch() {
  echo "screenshots.sh: $1" >&2
  echo "sichtbare Fenster:" >&2
  sichtbare_fenster >&2
  import -window root "$aus/fehler.png" 2>/dev/null && echo "Bildschirm: $aus/fehler.png" >&2
  if [ -s "$ordner/ausgabe.txt" ]; then
    echo "Ausgabe des Programms:" >&2
    sed 's/^/  /' "$ordner/ausgabe.txt" >&2
  fi
  exit 1
}

ordner="$(mktemp -d)"
mkdir -p "$ordner/laufzeit"
chmod 700 "$ordner/laufzeit"
rm -f "$aus/fehler.png"
cd "$ordner"

wm_pid=""
if [ -n "$MIT_WM" ]; then
  openbox --sm-disable >"$ordner/openbox.txt" 2>&1 &
  wm_pid=$!
  sleep 1
fi

XDG_RUNTIME_DIR="$ordner/laufzeit" "$programm" >"$ordner/ausgabe.txt" 2>&1 &
pid=$!

# Ends the program (politely, then by force) and removes the working folder.
ende() {
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 25); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
    kill -9 "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
  if [ -n "$wm_pid" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  rm -rf "$ordner"
}
trap ende EXIT

lebt() { kill -0 "$pid" 2>/dev/null || abbruch "das Programm hat sich beendet"; }

# The newest visible window whose title contains $1 (a pattern), or nothing.
suche() { xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true; }

# Waits up to 10 seconds until the window $1 is gone, answering messages;
# a window whose title contains $3 is the one that comes next (the report
# options open their viewer before they close) and is no message.
weg() {
  local grenze=$((SECONDS + 10))
  while [ "$SECONDS" -lt "$grenze" ]; do
    xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1" || return 0
    # A question on the way (e.g. about employees without a payroll) gets Escape.
    [ "$(fokus)" = "$haupt" ] || meldung_beantworten "$1" "${3:-}"
    sleep 0.2
  done
  abbruch "Fenster $1 ($2) schließt sich nicht"
}

# The window that has the keyboard focus if it is a visible window with a
# title (not the root window, not a menu), or nothing.
fokus() {
  local id
  id="$(xdotool getwindowfocus 2>/dev/null || true)"
  [ -n "$id" ] || return 0
  xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$id" || return 0
  [ -n "$(xdotool getwindowname "$id" 2>/dev/null || true)" ] || return 0
  echo "$id"
}

# Answers a message box that has the focus with Escape: OK on a message,
# "Nein" or "Abbrechen" on a question (no update search, no changes). The
# window $1 and windows whose title contains $2 are not message boxes.
meldung_beantworten() {
  local id name
  id="$(fokus)"
  [ -n "$id" ] && [ "$id" != "$1" ] || return 0
  name="$(xdotool getwindowname "$id" 2>/dev/null || true)"
  [ -n "${2:-}" ] && grep -q -- "$2" <<<"$name" && return 0
  schritt "Meldung \"$name\" mit Escape beantwortet"
  xdotool key --clearmodifiers Escape
}

# Waits up to $2 seconds (default 15) for a visible window whose title
# contains $1, answering the messages that come first (the program tells
# and asks a few things on its way); prints the window's id or stops.
fenster() {
  local id grenze=$((SECONDS + ${2:-15}))
  while [ "$SECONDS" -lt "$grenze" ]; do
    lebt
    id="$(suche "$1")"
    [ -n "$id" ] && { schritt "Fenster \"$1\": $id"; echo "$id"; return 0; }
    meldung_beantworten "$haupt" "$1"
    sleep 0.5
  done
  abbruch "Fenster \"$1\" erscheint nicht (nach ${2:-15} s)"
}

# Answers messages until no other window than $1 has had the focus for two
# seconds (a message may follow shortly after a window opens or closes; when
# a window closes, the focus may go nowhere). Stops after 30 s.
ruhe() {
  local grenze=$((SECONDS + 30)) ruhig=0 id
  while [ "$SECONDS" -lt "$grenze" ]; do
    lebt
    id="$(fokus)"
    if [ -z "$id" ] || [ "$id" = "$1" ]; then
      ruhig=$((ruhig + 1))
      [ "$ruhig" -ge 4 ] && return 0
    else
      ruhig=0
      meldung_beantworten "$haupt"
    fi
    sleep 0.5
  done
  abbruch "Meldungen vor Fenster $1 hören nicht auf"
}

# Takes a picture of the window $2 (its client area) and one of the whole
# screen (which shows what lies in front of what).
foto() {
  sleep 1
  import -window "$2" "$aus/$1.png"
  import -window root "$aus/bildschirm-$1.png"
  echo "$aus/$1.png"
}

# Clicks at $2,$3 inside the window $1. Its place on the screen comes from
# xwininfo: under openbox "xdotool getwindowgeometry" adds the frame's
# offset once more (20 pixels lower, 1 to the right), so a click meant for
# "Neu" would hit the payroll screen's "Schließen" below it.
klick() {
  local X Y
  X="$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *//p')"
  Y="$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left Y: *//p')"
  [ -n "$X" ] && [ -n "$Y" ] || abbruch "Fenster $1 hat keine Lage"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

# Gives the window $1 the keyboard focus (after a message box closed, the
# focus goes nowhere) and presses the keys $2...
taste() {
  local id="$1"
  shift
  if [ -n "$MIT_WM" ]; then
    xdotool windowactivate --sync "$id" 2>/dev/null || true
  else
    xdotool windowfocus --sync "$id" 2>/dev/null || true
  fi
  xdotool key --clearmodifiers "$@"
}

# Opens a menu command of the main window with its access keys: Alt+$1, $2.
menue() {
  taste "$haupt" "alt+$1"
  sleep 0.5
  xdotool key --clearmodifiers "$2"
}

# 1. The main window. The first start in an empty folder creates a demo
# employer and tells and asks a few things first (message boxes).
schritt "Start: $programm in $ordner"
haupt=""
haupt="$(fenster "$HAUPTTITEL" 60)"
ruhe "$haupt"
foto 1-hauptfenster "$haupt"

# 2. The employer dialog just opened (Dienstgeber / Dienstgeber auswählen,
# Ctrl+F): nothing chosen. Escape closes it as "Abbrechen" does.
taste "$haupt" ctrl+f
dialog="$(fenster "Dienstgeber ausw")"
ruhe "$dialog"
foto 2-dienstgeber "$dialog"
taste "$dialog" Escape
weg "$dialog" "Dienstgeber auswählen"
ruhe "$haupt"

# 3. Berichte / Lohnsteuer DB DZ Kommunalsteuer: the DZ hint first, then the
# options dialog, which stays in front of the main window.
menue r d
optionen="$(fenster "Optionen")"
ruhe "$optionen"
foto 3-optionen-dz "$optionen"

# Escape closes it as "Abbrechen" does.
taste "$optionen" Escape
weg "$optionen" "Optionen"
ruhe "$haupt"
jahr="$(xdotool getwindowname "$haupt" | sed -n 's/.*Version \([0-9]\{4\}\).*/\1/p')"
[ -n "$jahr" ] || abbruch "kein Jahr im Titel des Hauptfensters"

# 4. A viewer: the same report for December of the program's year (the
# options propose today's year), OK. This report has columns and totals
# even without employees. The year box: AbfrageJahrEdit, 226,84 44x21.
menue r d
optionen="$(fenster "Optionen")"
ruhe "$optionen"
klick "$optionen" 248 94
taste "$optionen" ctrl+a
xdotool type --delay 50 "$jahr"
taste "$optionen" Tab
sleep 0.5
# Alt+O presses its "OK" button.
taste "$optionen" alt+o
weg "$optionen" "Optionen" "^Bericht$"
bericht="$(fenster "^Bericht$")"
ruhe "$bericht"
foto 4-bericht "$bericht"
taste "$bericht" Escape
weg "$bericht" "Bericht"
ruhe "$haupt"

# 5. The payroll screen: Bearbeiten / Dienstnehmer und Abrechnung (with the
# demo employer a tip comes first).
menue b a
pers="$(fenster "Dienstnehmer und Abrechnungsdaten")"
ruhe "$pers"
# A new employee: "Neu" (664,3 56x24 in the form), a family name into
# "Familienname" (84,28 92x21 on the page "Person", which starts at 4,80),
# "Speichern" (724,3 66x24).
klick "$pers" 692 15
sleep 0.5
ruhe "$pers"
klick "$pers" 134 118
taste "$pers" ctrl+a
xdotool type --delay 50 "Muster"
taste "$pers" Tab
sleep 0.3
klick "$pers" 757 15
sleep 0.5
ruhe "$pers"
# The period: December of the program's year into "Monat" (40,30 44x21) and
# "Jahr" (118,30 56x21), each completed with Tab.
klick "$pers" 62 40
taste "$pers" ctrl+a
xdotool type --delay 50 "12"
taste "$pers" Tab
sleep 0.3
ruhe "$pers"
klick "$pers" 146 40
taste "$pers" ctrl+a
xdotool type --delay 50 "$jahr"
taste "$pers" Tab
sleep 0.5
ruhe "$pers"
foto 5-abrechnung "$pers"
# The tab "Lohnsteuer" of the results (its tab at 470,306 in the form) with
# "Lohnsteuer autom. berechnen".
klick "$pers" 418 316
sleep 0.3
foto 5-lohnsteuer "$pers"

# 6. The wage-type list: "..." (SpeedButton25, 594,522 24x24); its
# "Schließen" (470,362 80x25) closes it.
klick "$pers" 606 534
lohnarten="$(fenster "mehr Lohnarten")"
ruhe "$lohnarten"
foto 6-lohnarten "$lohnarten"
klick "$lohnarten" 510 374
weg "$lohnarten" "mehr Lohnarten"
ruhe "$pers"

# 7. The notice panel: "An-/Abmelden ..." (BitBtn1, 128,522 120x24).
klick "$pers" 188 534
sleep 0.5
ruhe "$pers"
foto 7-meldung "$pers"
