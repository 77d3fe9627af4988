#!/usr/bin/env bash
# Makes the README's screenshots again: starts the program on a virtual display of its own
# (1600x1000, with the Openbox window manager) in a scratch home folder, opens the example page
# and photographs the main window, the text box dialog, the Text Editor with a box's text, the
# Box Preview, the Page View beside the canvas and the canvas with Rendered Text, as PNG files
# in docs/screenshots/.
#
#   tools/screenshots.sh [PROGRAM]      (default: build/bin/vellumo-dtp; ./run.sh builds it)
#
# Installs what it needs when missing: Xvfb, xdotool, ImageMagick and Openbox.
# The clicks land on the example page's "welcome" box where the page view puts it on this
# screen; after a change to the example page or the window layout, check the pictures.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$(realpath "${1:-$root/build/bin/vellumo-dtp}")
out="$root/docs/screenshots"
[ -x "$program" ] || { echo "no program at $program: run ./run.sh first" >&2; exit 1; }

# shellcheck source=scripts/setup.sh
source "$root/scripts/setup.sh"
# shellcheck disable=SC2034 # the list install_packages reads
PACKAGES=(xvfb xauth xdotool imagemagick openbox)
install_packages

scratch=$(mktemp -d)
pids=()
cleanup()
{
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" LANG=C.UTF-8
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
"$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
timeout 30 xdotool search --sync --onlyvisible --name '^Vellumo DTP V4' >/dev/null
sleep 2

# shot NAME [CROP]: the screen as docs/screenshots/NAME.png, cropped to WxH+X+Y when given. 256
# colours, dithered, keep each file small enough for the README.
shot()
{
    if ! kill -0 "$program_pid" 2>/dev/null; then
        cat "$scratch/program.log" >&2
        echo "the program ended before the picture $1" >&2
        exit 1
    fi
    import -window root "$scratch/screen.png"
    local crop=()
    [ -n "${2:-}" ] && crop=(-crop "$2" +repage)
    convert "$scratch/screen.png" "${crop[@]}" -dither FloydSteinberg -colors 256 -strip \
        "PNG8:$out/$1.png"
    echo "$out/$1.png: $(identify -format '%wx%h' "$out/$1.png"), $(du -k "$out/$1.png" | cut -f1) KB"
}

mkdir -p "$out"
# Help > Example page: Alt+F opens the File menu, Left wraps round to Help, the second entry.
xdotool key alt+f sleep 0.5 key Left sleep 0.5 key Down sleep 0.3 key Return
sleep 2
shot main-window

# The page sits at the right of the window (its left edge at x 822, its top at y 42 here); the
# welcome box is at 20,242 of the page, 470 by 400. One click selects it and opens its dialog.
welcome_x=1000
welcome_y=420
xdotool mousemove "$welcome_x" "$welcome_y" click 1
sleep 1.5
shot text-box-dialog 1600x720+0+0

# A double click opens the box's text in the Text Editor; a click on the editor's title bar
# brings it to the front.
xdotool mousemove "$welcome_x" "$welcome_y" click --repeat 2 --delay 80 1
sleep 1.5
xdotool mousemove 236 62 click 1
sleep 1
shot text-editor 1600x720+0+0

# Box Preview (Alt+X) shows the selected box in the browser engine, which starts on first use.
xdotool key alt+x
sleep 5
shot box-preview 1600x720+0+0

# Page View (F10) opens beside the canvas with the whole page as the browser shows it.
xdotool key F10
sleep 4
shot page-view

# Rendered Text (Ctrl+M) draws the boxes on the canvas from their markup, borders and all.
xdotool key ctrl+m
sleep 2
shot rendered-text
