#!/usr/bin/env bash
# Draws the renderer's test scene in landscape and portrait, on the software renderer and on
# OpenGL where the display has it, and checks the colours of known pixels in the screenshots.
set -euo pipefail
BIN="$1"
OUT="$2"
COUNT="$(dirname "$BIN")/skyfling_pngcount"
mkdir -p "$OUT"
failures=0

# expect FILE X Y R G B TOLERANCE: the pixel's colour lies within the tolerance on every channel.
expect() {
    local file="$1" x="$2" y="$3" r="$4" g="$5" b="$6" tol="$7"
    local got
    got=$("$COUNT" "$file" "$x" "$y")
    read -r gr gg gb _ <<<"$got"
    for pair in "$gr $r" "$gg $g" "$gb $b"; do
        read -r have want <<<"$pair"
        if [ $((have > want ? have - want : want - have)) -gt "$tol" ]; then
            echo "FAIL $(basename "$file") pixel $x,$y is $got, expected about $r $g $b"
            failures=$((failures + 1))
            return
        fi
    done
}

shoot() {
    local name="$1" scene="$2" driver="$3" width="$4" height="$5"
    "$BIN" --test-scene "$scene" --render-driver "$driver" --size "${width}x${height}" \
        --screenshot "$OUT/$name.png" --frames 30 2>"$OUT/$name.log"
}

drivers=(software)
if shoot probe_gl render opengl 320 200 && grep -q "Renderer: opengl" "$OUT/probe_gl.log"; then
    drivers+=(opengl)
else
    echo "OpenGL renderer unavailable here; checking the software renderer only"
fi

for driver in "${drivers[@]}"; do
    land="$OUT/land_$driver.png"
    shoot "land_$driver" render "$driver" 1280 720
    expect "$land" 496 360 255 0 0 24      # red circle
    expect "$land" 640 360 0 255 0 24      # green square
    expect "$land" 784 370 0 0 255 24      # blue triangle
    expect "$land" 400 576 255 255 0 24    # yellow line
    expect "$land" 640 144 255 0 255 24    # magenta particles
    expect "$land" 50 50 255 255 255 24    # solid text
    expect "$land" 1160 650 255 128 0 24   # orange panel, bottom-right
    expect "$land" 1200 300 26 31 46 12    # background

    port="$OUT/port_$driver.png"
    shoot "port_$driver" render "$driver" 720 1280
    expect "$port" 104 640 255 0 0 24
    expect "$port" 360 640 0 255 0 24
    expect "$port" 616 660 0 0 255 24
    expect "$port" 200 1024 255 255 0 24
    expect "$port" 360 256 255 0 255 24
    expect "$port" 50 50 255 255 255 24
    expect "$port" 600 1210 255 128 0 24

    # Post-processing: the middle keeps its colour, the corners darken, the interface is untouched;
    # a sprite near a corner fringes red outside and blue inside, while the middle stays sharp.
    post="$OUT/post_$driver.png"
    shoot "post_$driver" render-post "$driver" 1280 720
    expect "$post" 640 360 40 255 40 48
    expect "$post" 3 3 0 0 0 20
    expect "$post" 1160 650 255 128 0 24
    expect "$post" 1240 115 140 35 35 40   # red ghost beyond the corner square's outer edge
    expect "$post" 1131 115 35 70 170 40   # blue ghost inside its inner edge
    expect "$post" 694 360 26 40 46 24     # just right of the green square: no red ghost
done

if [ "$failures" -ne 0 ]; then
    echo "$failures pixel checks failed"
    exit 1
fi
echo "render scene: all pixel checks passed (${drivers[*]})"
