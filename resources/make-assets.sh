#!/usr/bin/env bash
# Regenerates every sound and picture of La Cifrolia from scratch.
# Needs only Debian packages: sox, imagemagick, fonts-dejavu-core (and awk).
# Run it from anywhere; it rewrites resources/sounds and resources/images.
set -euo pipefail

# Another "convert" may shadow ImageMagick's on PATH.
IM=/usr/bin/convert
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
export LC_ALL=C   # awk must print "1.5", not "1,5"

for tool in sox "$IM" awk; do
    command -v "$tool" >/dev/null || { echo "falta $tool" >&2; exit 1; }
done
[[ -r $FONT ]] || { echo "falta $FONT (fonts-dejavu-core)" >&2; exit 1; }

cd "$(dirname "$0")"
SND=sounds
IMG=images
mkdir -p "$SND" "$IMG"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# ---------------------------------------------------------------- sounds
# -R: repeatable noise, -D: no dither, so the bytes do not change per run.
SOX=(sox -R -D -n -r 22050 -b 16 -c 1)

note() { # out seconds freq [fade-out]
    "${SOX[@]}" "$1" synth "$2" sine "$3" sine mix "$(awk -v f="$3" 'BEGIN{print 2*f}')" \
        fade q 0.004 "$2" "${4:-0.05}"
}
# Rising C major arpeggio, last note held a little longer.
note "$TMP/a1.wav" 0.12 523.25
note "$TMP/a2.wav" 0.12 659.26
note "$TMP/a3.wav" 0.12 783.99
note "$TMP/a4.wav" 0.28 1046.50 0.20
sox -D "$TMP"/a[1-4].wav "$SND/acierto_cuenta.wav" gain -n -3

# Two falling square tones, low-passed so the buzz is not harsh.
"${SOX[@]}" "$TMP/f1.wav" synth 0.2 square 196 fade q 0.005 0.2 0.03
"${SOX[@]}" "$TMP/f2.wav" synth 0.2 square 147 fade q 0.005 0.2 0.08
sox -D "$TMP"/f[12].wav "$SND/fallo_numero.wav" lowpass 1800 gain -n -4

# Key click: a tick of noise over a high blip, gone in 40 ms.
"${SOX[@]}" "$SND/tecla.wav" synth 0.04 whitenoise sine mix 1800 \
    fade q 0.001 0.04 0.036 gain -6 highpass 700 gain -n -6

# ---------------------------------------------------------------- drawing helpers
# Frames are described in MVG, written by small awk programs; LIB holds
# the shapes they share. (Reading MVG from files is blocked by Debian's
# ImageMagick policy, so it goes on the command line.)
LIB=$(cat <<'EOF'
BEGIN { PI = atan2(0, -1) }
function star(cx, cy, R, r, a, np,   k, s, ang, rr) {
    s = "polygon"
    for (k = 0; k < 2 * np; k++) {
        ang = (a - 90 + 180 / np * k) * PI / 180
        rr = (k % 2) ? r : R
        s = s sprintf(" %.2f,%.2f", cx + rr * cos(ang), cy + rr * sin(ang))
    }
    return s
}
function circ(cx, cy, r) { return sprintf("circle %.2f,%.2f %.2f,%.2f", cx, cy, cx + r, cy) }
function ell(cx, cy, rx, ry) { return sprintf("ellipse %.2f,%.2f %.2f,%.2f 0,360", cx, cy, rx, ry) }
function line(x1, y1, x2, y2) { return sprintf("line %.2f,%.2f %.2f,%.2f", x1, y1, x2, y2) }
function label(x, y, size, t) {
    return sprintf("push graphic-context font '%s' font-size %d text-anchor middle stroke none text %.2f,%.2f '%s' pop graphic-context", FONT, size, x, y + size * 0.36, t)
}
function fmod1(x) { x = x - int(x); return x < 0 ? x + 1 : x }
EOF
)

mvg() { # prog frame nframes width height [extra awk -v ...]
    local prog=$1 i=$2 n=$3 w=$4 h=$5
    shift 5
    awk -v i="$i" -v n="$n" -v W="$w" -v H="$h" -v FONT="$FONT" "$@" "$LIB
$prog"
}

frames() { # name width height nframes prog [extra awk -v ...]
    local name=$1 w=$2 h=$3 n=$4 prog=$5 i
    shift 5
    for ((i = 0; i < n; i++)); do
        "$IM" -size "${w}x${h}" xc:none -draw "$(mvg "$prog" "$i" "$n" "$w" "$h" "$@")" \
            "$TMP/$name-$(printf %02d "$i").png"
    done
}

# Unknown background: hard alpha edge, so no dark fringe shows on any colour.
gif_clear() { # out delay frames...
    local out=$1 delay=$2
    shift 2
    "$IM" -delay "$delay" -dispose Background "$@" \
        -channel A -threshold 50% +channel +dither -loop 0 "$out"
}
# Known plain background: smooth edges blended onto it, then keyed out.
gif_on() { # out delay background frames...
    local out=$1 delay=$2 bg=$3
    shift 3
    "$IM" -delay "$delay" -dispose Background "$@" \
        -background "$bg" -alpha remove -transparent "$bg" +dither -loop 0 "$out"
}

png_out() { "$IM" -define png:exclude-chunks=date,time "$@"; }

# ---------------------------------------------------------------- cursor
# Drawn pixel by pixel so the outline stays crisp. Hot spot: x=9, y=1.
HAND=$(cat <<'EOF'
................................
........XXXX....................
.......XooooX...................
.......XooooX...................
.......XooooX...................
.......XooooX...................
.......XooooX...................
.......XooooX...................
.......XooooX...................
.......XooooXXXX................
.......XooooXoooXXXX............
.......XooooXoooXoooX...........
.......XooooXoooXoooXXX.........
.......XooooXoooXoooXooX........
...XX..XooooXoooXoooXooX........
..XooX.XooooXoooXoooXooX........
..XoooXXooooXoooXoooXooX........
..XooooXoooooooooooooooX........
...XooooXooooooooooooooX........
...XoooooXoooooooooooooX........
....XooooooooooooooooooX........
....XoooooooooooooooooX.........
.....XooooooooooooooooX.........
.....XoooooooooooooooX..........
......XooooooooooooooX..........
......XooooooooooooooX..........
......XXXXXXXXXXXXXXXX..........
................................
................................
................................
................................
................................
EOF
)
png_out -size 32x32 xc:none +antialias -draw "$(awk '{
    for (x = 1; x <= length($0); x++) {
        c = substr($0, x, 1)
        if (c == "X") printf "fill #000000 point %d,%d\n", x - 1, NR - 1
        if (c == "o") printf "fill #FFFFFF point %d,%d\n", x - 1, NR - 1
    }}' <<<"$HAND")" "PNG32:$IMG/cursor_mano.png"

# ---------------------------------------------------------------- icon
# Blue tile with a multicoloured "2x3".
png_out -size 64x64 gradient:'#4fc3f7-#1565c0' -alpha set \
    \( -size 64x64 xc:none -fill white -draw 'roundrectangle 2,2 61,61 13,13' \) \
    -compose DstIn -composite -compose Over \
    -draw "fill none stroke #0d3c80 stroke-width 2 roundrectangle 2,2 61,61 13,13" \
    -draw "fill #ffffff60 stroke none roundrectangle 7,6 56,20 8,8" \
    -draw "$(mvg '
BEGIN {
    print "stroke #10255a stroke-width 3 stroke-linejoin round"
    print "fill #ffeb3b " label(15, 34, 27, "2")
    print "fill #ff5252 " label(32, 34, 24, "×")
    print "fill #76ff03 " label(49, 34, 27, "3")
    print "stroke none"
    print "fill #ffeb3b " label(15, 34, 27, "2")
    print "fill #ff5252 " label(32, 34, 24, "×")
    print "fill #76ff03 " label(49, 34, 27, "3")
}' 0 1 64 64)" "PNG32:$IMG/cifrolia.png"

# ---------------------------------------------------------------- main menu
# A little fellow juggling three numbered balls (shower pattern: over the
# top left to right, back along the bottom hidden behind his head).
MENU=$(cat <<'EOF'
function ball(k, x, y,   c, d) {
    split("#e53935 #43a047 #1e88e5", c, " "); split("#7f0000 #1b5e20 #0d47a1", d, " ")
    print "stroke " d[k + 1] " stroke-width 1.5 fill " c[k + 1] " " circ(x, y, 9)
    print "fill #ffffff " label(x, y, 12, substr("236", k + 1, 1))
}
BEGIN {
    for (k = 0; k < 3; k++) {
        p = fmod1(i / n + k / 3)
        if (p < 0.75) { t = p / 0.75; bx[k] = 34 + 52 * t; by[k] = 72 - 240 * t * (1 - t); up[k] = 1 }
        else { s = (p - 0.75) / 0.25; bx[k] = 86 - 52 * s; by[k] = 76; up[k] = 0 }
    }
    for (k = 0; k < 3; k++) if (!up[k]) ball(k, bx[k], by[k])
    hx = 60; hy = 71
    lhy = 79 - 4 * (i % 4 == 0); rhy = 79 + 3 * (i % 4 == 1)
    print "stroke #6d4c41 stroke-width 3 fill none stroke-linecap round"
    print line(hx - 12, hy + 6, 34, lhy) " " line(hx + 12, hy + 6, 86, rhy)
    print "stroke-width 1.5 fill #ffcc80 " circ(34, lhy, 5) " " circ(86, rhy, 5)
    print "stroke #6d4c41 stroke-width 2 fill #ffd54f " circ(hx, hy, 15)
    print "stroke none fill #ff8a65 " circ(hx - 9, hy + 5, 2.5) " " circ(hx + 9, hy + 5, 2.5)
    print "stroke #3e2723 stroke-width 1 fill #ffffff " ell(hx - 5, hy - 4, 3.5, 4.5) " " ell(hx + 5, hy - 4, 3.5, 4.5)
    ex = 1.5 * cos(2 * PI * i / n)
    print "stroke none fill #3e2723 " circ(hx - 5 + ex, hy - 6, 1.8) " " circ(hx + 5 + ex, hy - 6, 1.8)
    printf "stroke #3e2723 stroke-width 2 fill none path 'M %d,%d Q %d,%d %d,%d'\n", hx - 7, hy + 4, hx, hy + 11, hx + 7, hy + 4
    for (k = 0; k < 3; k++) if (up[k]) ball(k, bx[k], by[k])
}
EOF
)
frames menu 120 90 12 "$MENU"
gif_clear "$IMG/menu_principal.gif" 9 "$TMP"/menu-*.png

# ---------------------------------------------------------------- success fireworks
EXITO=$(cat <<'EOF'
function burst(cx, cy, start, c1, c2,   age, R, s, j, a, px, py, fr, ry) {
    age = i - start
    if (age < -2 || age >= 6) return
    if (age < 0) {
        fr = (age + 3) / 3; ry = H - (H - cy) * fr
        print "stroke #ffb74d stroke-width 2 " line(cx, ry + 3, cx, ry + 12)
        print "stroke none fill #ffffff " circ(cx, ry, 2.5)
        return
    }
    R = 6 + 9.5 * age; s = 3.8 - 0.5 * age; droop = 0.7 * age * age
    if (age == 0) print "stroke none fill #ffffff " star(cx, cy, 10, 3, 0, 4)
    for (j = 0; j < 12; j++) {
        a = (j * 30 + 15 * (start % 4 == 0)) * PI / 180
        px = cx + R * cos(a); py = cy + R * sin(a) + droop
        col = (j % 2) ? c2 : c1
        if (age >= 1 && age <= 3)
            print "stroke " col " stroke-width 1.6 " line(cx + 0.6 * R * cos(a), cy + 0.6 * R * sin(a) + droop * 0.6, px, py)
        print "stroke none fill " col " " circ(px, py, s)
    }
    if (age >= 1) for (j = 0; j < 8; j++) {
        a = (j * 45 + 22.5) * PI / 180
        print "stroke none fill #fffde7 " circ(cx + 0.5 * R * cos(a), cy + 0.5 * R * sin(a) + droop, s * 0.6)
    }
}
BEGIN {
    burst(58, 54, 0, "#ffd600", "#ff6d00")
    burst(156, 44, 2, "#ff4081", "#e040fb")
    burst(104, 94, 4, "#18ffff", "#76ff03")
    burst(170, 104, 6, "#ffff00", "#ff4081")
}
EOF
)
frames exito 212 142 12 "$EXITO"
gif_clear "$IMG/menu_exito.gif" 9 "$TMP"/exito-*.png

# ---------------------------------------------------------------- reward 1: trophy
TROFEO=$(cat <<'EOF'
BEGIN {
    if (part == "cup") {
        print "stroke-linecap round fill none stroke #8a5a00 stroke-width 8"
        print "path 'M 38,30 C 14,28 16,60 46,58' path 'M 82,30 C 106,28 104,60 74,58'"
        print "stroke #ffc107 stroke-width 4"
        print "path 'M 38,30 C 14,28 16,60 46,58' path 'M 82,30 C 106,28 104,60 74,58'"
        print "stroke #8a5a00 stroke-width 2 fill #ffca28"
        print "path 'M 32,20 L 88,20 C 88,50 76,70 60,72 C 44,70 32,50 32,20 Z'"
        print "rectangle 55,71 65,82 roundrectangle 48,80 72,86 2,2"
        print "fill #ffb300 roundrectangle 30,15 90,23 3,3"
        print "fill #8d6e63 stroke #4e342e roundrectangle 38,86 82,94 2,2 roundrectangle 32,94 88,106 3,3"
        print "fill #ffd54f stroke #8a5a00 stroke-width 1 rectangle 50,97 70,103"
        print "fill #fff59d stroke #e65100 stroke-width 1.5 " star(60, 42, 12, 5, 0, 5)
        print "stroke none fill #fff8e1 path 'M 38,26 C 38,44 44,56 50,62 C 42,58 36,46 36,26 Z'"
    } else if (part == "shine") {
        bx = -20 + 26 * i
        if (i < 7) printf "stroke none fill #ffffffb0 polygon %d,10 %d,10 %d,110 %d,110\n", bx + 12, bx + 24, bx - 6, bx - 18
        else print "fill none point 0,0"
    } else {
        split("22,22 98,26 18,78 102,84 60,8 88,58", P, " ")
        for (k = 1; k <= 6; k++) {
            split(P[k], xy, ",")
            s = sin(PI * fmod1(i / n + k * 0.37)); s = s * s
            if (s > 0.2) print "stroke none fill #fffde7 " star(xy[1], xy[2], 8 * s, 1.6 * s, 0, 4)
        }
    }
}
EOF
)
for ((i = 0; i < 10; i++)); do
    f=$(printf %02d "$i")
    "$IM" -size 120x120 xc:none -draw "$(mvg "$TROFEO" "$i" 10 120 120 -v part=cup)" \
        \( -size 120x120 xc:none -draw "$(mvg "$TROFEO" "$i" 10 120 120 -v part=shine)" \) \
        -compose Atop -composite -compose Over \
        -draw "$(mvg "$TROFEO" "$i" 10 120 120 -v part=sparks)" "$TMP/trofeo-$f.png"
done
gif_on "$IMG/acierto1.gif" 10 '#000080' "$TMP"/trofeo-*.png

# ---------------------------------------------------------------- reward 2: spinning star
# The star turns one fifth of a turn per loop, which looks the same, so the
# loop is seamless; rays and orbiting sparks follow their own symmetry.
ESTRELLA=$(cat <<'EOF'
BEGIN {
    cx = 60; cy = 60
    print "stroke none fill #2626b0"
    for (m = 0; m < 10; m++) {
        a = (m * 36 - 3.6 * i) * PI / 180; d = 7 * PI / 180
        printf "polygon %d,%d %.2f,%.2f %.2f,%.2f\n", cx, cy, cx + 56 * cos(a - d), cy + 56 * sin(a - d), cx + 56 * cos(a + d), cy + 56 * sin(a + d)
    }
    rot = 72 * i / n
    print "stroke #ff8f00 stroke-width 3 stroke-linejoin round fill #ffd740 " star(cx, cy, 38, 16, rot, 5)
    print "stroke none fill #fff59d " star(cx, cy, 22, 9, rot, 5)
    for (k = 0; k < 3; k++) {
        a = (k * 120 - 360 * i / n) * PI / 180
        print "fill #ffffff " star(cx + 48 * cos(a), cy + 48 * sin(a), 6, 1.5, 0, 4)
    }
}
EOF
)
frames estrella 120 120 10 "$ESTRELLA"
gif_on "$IMG/acierto2.gif" 9 '#000080' "$TMP"/estrella-*.png

# ---------------------------------------------------------------- wrong answer
# A worried face shaking its head "no"; the features move further than the
# head so it reads as turning.
AVISO=$(cat <<'EOF'
BEGIN {
    sh = sin(2 * PI * i / n); dx = 9 * sh
    cx = 45 + dx; cy = 47; fx = cx + 0.5 * dx
    if (sh > 0.9 || sh < -0.9) {
        sd = (sh > 0) ? -1 : 1; ox = cx + sd * 38
        print "stroke #ffffff stroke-width 2.5 stroke-linecap round"
        print line(ox, 32, ox + sd * 4, 30) " " line(ox + sd * 1, 47, ox + sd * 6, 47) " " line(ox, 62, ox + sd * 4, 64)
    }
    print "stroke #3e2723 stroke-width 2.5 fill #ffe082 " circ(cx, cy, 30)
    print "stroke #3e2723 stroke-width 1 fill #ffffff " ell(fx - 10, 42, 4.5, 5.5) " " ell(fx + 10, 42, 4.5, 5.5)
    px = (sh > 0) ? 1.5 : -1.5
    print "stroke none fill #3e2723 " circ(fx - 10 + px, 43, 2.3) " " circ(fx + 10 + px, 43, 2.3)
    print "stroke #3e2723 stroke-width 2.5 stroke-linecap round fill none"
    print line(fx - 16, 34, fx - 6, 30) " " line(fx + 16, 34, fx + 6, 30)
    printf "stroke-width 3 path 'M %.1f,66 Q %.1f,55 %.1f,66'\n", fx - 11, fx, fx + 11
    print "stroke #1565c0 stroke-width 1 fill #81d4fa path '" sprintf("M %.1f,20 Q %.1f,28 %.1f,28 Q %.1f,28 %.1f,20 Z", cx + 22, cx + 27, cx + 25, cx + 23, cx + 22) "'"
}
EOF
)
frames aviso 90 90 8 "$AVISO"
gif_clear "$IMG/aviso_error.gif" 8 "$TMP"/aviso-*.png

# ---------------------------------------------------------------- board strips
# A spinning star crosses the strip and leaves a trail of small stars, so the
# last frame (where a played-once animation stops) is a finished garland.
TIRA=$(cat <<'EOF'
BEGIN {
    split("#ff5252 #40c4ff #69f0ae #ffab40 #e040fb", C, " ")
    if (bounce) { R = H * 0.3; amp = H - 2 * R - 2 } else { R = H * 0.42; amp = 0 }
    t = i / (n - 1)
    lx = R + 1 + (W - 2 * R - 2) * t
    ly = bounce ? H - R - 1 - amp * sqrt(sin(PI * fmod1(3 * t))^2) : H / 2
    sp = 2.6 * R; r = R * 0.45
    for (k = 0; ; k++) {
        x = R + 1 + k * sp
        if (x > lx - 1.4 * R) break
        off = (k % 2 ? 1 : -1) * (bounce ? amp * 0.3 : R * 0.3)
        rr = (lx - x < sp * 1.5) ? r * 1.3 : r
        print "stroke none fill " C[k % 5 + 1] " " star(x, H / 2 + off, rr, rr * 0.45, 36 * (i + k), 5)
    }
    sw = (R > 8) ? 1.5 : 0.8
    print "stroke #e65100 stroke-width " sw " fill #ffd600 " star(lx, ly, R, R * 0.45, 36 * i, 5)
}
EOF
)
frames m1 145 25 12 "$TIRA" -v bounce=0
gif_clear "$IMG/multip1.gif" 9 "$TMP"/m1-*.png
frames m1d 251 52 12 "$TIRA" -v bounce=1
gif_clear "$IMG/multip1_dif.gif" 9 "$TMP"/m1d-*.png
frames m1c 567 16 16 "$TIRA" -v bounce=0
gif_clear "$IMG/multip1_con.gif" 8 "$TMP"/m1c-*.png
frames m1cd 604 47 16 "$TIRA" -v bounce=1
gif_clear "$IMG/multip1_con_dif.gif" 8 "$TMP"/m1cd-*.png

# ---------------------------------------------------------------- runner
CORRE=$(cat <<'EOF'
BEGIN {
    h = n / 2
    x = (i <= h) ? 8 + (W - 16) * i / h : W - 8 - (W - 16) * (i - h) / h
    d = (i < h) ? 1 : -1
    s = (i % 2) ? 1 : -1
    print "stroke-linecap round stroke-linejoin round fill none"
    print "stroke #37474f stroke-width 2"
    printf "polyline %.1f,13 %.1f,16 %.1f,19\n", x - d, x + s * 3 + d, x + s * 5 + d
    printf "polyline %.1f,13 %.1f,16.5 %.1f,17.5\n", x - d, x - s * 2, x - s * 5 - d
    print "stroke #ffb74d stroke-width 1.6"
    printf "polyline %.1f,8.5 %.1f,11 %.1f,10\n", x, x - s * 3, x - s * 4 + d
    printf "polyline %.1f,8.5 %.1f,11 %.1f,9.5\n", x, x + s * 3, x + s * 4 + d
    print "stroke #e53935 stroke-width 3.2 " line(x, 8, x - d, 12.5)
    print "stroke #5d4037 stroke-width 1 fill #ffcc80 " circ(x + d, 4, 3.2)
    print "stroke none fill #3e2723 " circ(x + d * 2.3, 3.6, 0.7)
}
EOF
)
frames corre 424 20 24 "$CORRE"
gif_clear "$IMG/multip2_corre.gif" 8 "$TMP"/corre-*.png

# ---------------------------------------------------------------- ground with a tree
SUELO=$(cat <<'EOF'
BEGIN {
    print "stroke none fill #8d6e63 rectangle 0,17 " W ",22"
    print "fill #6d4c41 rectangle 0,17 " W ",17.8"
    for (k = 0; k < 45; k++)
        print "fill " (k % 2 ? "#5d4037" : "#bcaaa4") " " ell((k * 53 + 17) % W, 19.5 + (k * 7) % 2, 1.5, 0.9)
    print "fill #43a047 rectangle 0,15 " W ",17"
    print "fill #66bb6a"
    for (x = 0; x < W; x += 6) printf "polygon %d,15 %d,12.5 %d,15\n", x, x + 3, x + 6
    for (k = 0; k < 14; k++) print "fill " (k % 2 ? "#ffeb3b" : "#ff80ab") " " circ((k * 97 + 40) % 420, 14.5, 1.2)
    # Only the crown moves: two frames are enough for leaves in the wind.
    sw = i ? 0.8 : -0.8
    print "fill #6d4c41 rectangle 444,6 448,15 polygon 443,15 446,12 449,15"
    print "fill #2e7d32 " circ(446 + sw, 5.5, 5.5) " " circ(440.5 + sw * 0.7, 8, 3.8) " " circ(451.5 + sw * 0.7, 8, 3.8)
    print "fill #66bb6a " circ(444 + sw * 1.6, 3.8, 2.2) " " circ(449.5 + sw * 1.3, 7, 1.6)
}
EOF
)
frames suelo 477 22 2 "$SUELO"
gif_clear "$IMG/multip2_suelo.gif" 40 "$TMP"/suelo-*.png

# ---------------------------------------------------------------- cheering smiley
SALTO=$(cat <<'EOF'
BEGIN {
    split("#ff5252 #40c4ff #69f0ae #ffd740 #e040fb #ff9100", C, " ")
    for (k = 0; k < 14; k++) {
        x = (k * 37 + 11) % 99 + 3; y = (k * 29 + i * 11) % 110 - 6
        printf "push graphic-context fill %s translate %.1f,%.1f rotate %d rectangle -2.5,-1.3 2.5,1.3 pop graphic-context\n", C[k % 6 + 1], x, y, k * 40 + i * 35
    }
    t = i / n; h = 38 * sin(PI * t); r = 22; g = 97; cx = 52
    sx = 1; sy = 1
    if (i == 0) { sx = 1.18; sy = 0.82 } else if (i == 1 || i == n - 1) { sx = 0.93; sy = 1.07 }
    cy = g - r * sy - h
    print "stroke none fill #9e9e9e " ell(cx, g + 1, r * (1 - h / 70), 2.5)
    w = 8 * sin(4 * PI * t)
    print "stroke #5d4037 stroke-width 5 stroke-linecap round fill none"
    print line(cx - r * 0.7, cy, cx - r - 11, cy - r + w) " " line(cx + r * 0.7, cy, cx + r + 11, cy - r - w)
    print "stroke #ffd54f stroke-width 2.5"
    print line(cx - r * 0.7, cy, cx - r - 11, cy - r + w) " " line(cx + r * 0.7, cy, cx + r + 11, cy - r - w)
    print "stroke #5d4037 stroke-width 1.5 fill #ffd54f " circ(cx - r - 11, cy - r + w, 4.5) " " circ(cx + r + 11, cy - r - w, 4.5)
    print "stroke #5d4037 stroke-width 2.5 fill #ffd54f " ell(cx, cy, r * sx, r * sy)
    print "stroke none fill #ff8a65 " circ(cx - 14 * sx, cy + 3, 3) " " circ(cx + 14 * sx, cy + 3, 3)
    print "stroke #3e2723 stroke-width 2.5 fill none stroke-linecap round"
    printf "path 'M %.1f,%.1f Q %.1f,%.1f %.1f,%.1f'\n", cx - 12, cy - 4, cx - 7.5, cy - 11, cx - 3, cy - 4
    printf "path 'M %.1f,%.1f Q %.1f,%.1f %.1f,%.1f'\n", cx + 3, cy - 4, cx + 7.5, cy - 11, cx + 12, cy - 4
    printf "stroke-width 2 fill #d84315 path 'M %.1f,%.1f Q %.1f,%.1f %.1f,%.1f Z'\n", cx - 11, cy + 4, cx, cy + 4 + 16 * sy, cx + 11, cy + 4
}
EOF
)
frames salto 105 101 10 "$SALTO"
gif_clear "$IMG/multip3.gif" 9 "$TMP"/salto-*.png

# ---------------------------------------------------------------- clapping hands
APLAUSO=$(cat <<'EOF'
function hand(wx, rot, m) {
    printf "push graphic-context translate %.1f,64 rotate %d scale %d,1\n", wx, rot, m
    print "stroke #0d47a1 stroke-width 1.5 fill #1e88e5 rectangle -9,0 9,12"
    print "stroke #8d5524 stroke-width 2 fill #ffcc80"
    print "push graphic-context translate -7,-18 rotate -25 ellipse 0,0 3.5,9 0,360 pop graphic-context"
    print "roundrectangle -8,-46 8,1 7,7"
    print "stroke-width 1.2 " line(-2.7, -42, -2.7, -29) " " line(2.7, -42, 2.7, -29)
    print "pop graphic-context"
}
BEGIN {
    split("20 12 4 0 4 12", G, " "); g = G[i + 1]
    hand(20 - g / 2, 10, 1)
    hand(50 + g / 2, -10, -1)
    if (i == 3 || i == 4) {
        L = (i == 3) ? 5 : 8; o = (i == 3) ? 4 : 8
        print "stroke #ff9800 stroke-width 2.5 stroke-linecap round"
        for (k = 0; k < 5; k++) {
            a = (-160 + k * 35) * PI / 180
            print line(35 + o * cos(a), 16 + o * sin(a), 35 + (o + L) * cos(a), 16 + (o + L) * sin(a))
        }
    }
}
EOF
)
frames aplauso 70 80 6 "$APLAUSO"
gif_clear "$IMG/multip4.gif" 9 "$TMP"/aplauso-*.png

# ---------------------------------------------------------------- times-table drill
# Squared paper, pale enough that every digit on it reads well.
CUADROS=$(cat <<'EOF'
BEGIN {
    print "stroke #d2e5f9 stroke-width 1"
    for (x = 8; x < W; x += 16) print line(x + 0.5, 0, x + 0.5, H)
    for (y = 8; y < H; y += 16) print line(0, y + 0.5, W, y + 0.5)
    print "stroke #f3b6b6 stroke-width 1.5 " line(28.5, 0, 28.5, H)
}
EOF
)
png_out -size 513x313 gradient:'#f6faff-#dcecff' -draw "$(mvg "$CUADROS" 0 1 513 313)" -depth 8 "$IMG/tablas_fondo.png"

# Three balloons with stars rise up the strip, one after another; the first
# and the last frames are empty, so the strip is bare once it stops.
GLOBOS=$(cat <<'EOF'
BEGIN {
    split("#e53935 #fdd835 #43a047", C, " "); split("#8e0000 #a08800 #1b5e20", D, " ")
    print "fill none point 0,0"
    for (k = 0; k < 3; k++) {
        t = i - (1 + 4 * k)
        if (t < 0) continue
        cy = 345 - 34 * t; cx = 20.5 + 4 * sin(PI * (t / 3 + k))
        if (cy < -60) continue
        print "stroke #5d4037 stroke-width 1 fill none"
        printf "path 'M %.1f,%.1f Q %.1f,%.1f %.1f,%.1f T %.1f,%.1f'\n", cx, cy + 19, cx - 4, cy + 27, cx, cy + 35, cx, cy + 50
        print "stroke " D[k + 1] " stroke-width 1.5 fill " C[k + 1] " " ell(cx, cy, 14, 17)
        printf "polygon %.1f,%.1f %.1f,%.1f %.1f,%.1f\n", cx, cy + 16, cx - 3, cy + 21, cx + 3, cy + 21
        print "stroke none fill #ffffff " star(cx, cy + 1, 8, 3.5, 0, 5)
        print "fill #ffffff80 " ell(cx - 6, cy - 8, 2.5, 4)
    }
}
EOF
)
frames globos 41 400 22 "$GLOBOS"
gif_on "$IMG/tablas.gif" 8 '#bbddff' "$TMP"/globos-*.png

# ---------------------------------------------------------------- thinking child
# Bubbles rise from a thinking face, a cloud opens with the signs of the sum,
# and a bulb lights up: the last frame, where the played-once picture stops.
PIENSA=$(cat <<'EOF'
function cloud(cx, cy, w, h, col,   k) {
    print "stroke #5c6bc0 stroke-width 2 fill " col
    print ell(cx - w * 0.28, cy + h * 0.12, w * 0.26, h * 0.34) " " ell(cx + w * 0.28, cy + h * 0.12, w * 0.26, h * 0.34)
    print ell(cx - w * 0.12, cy - h * 0.16, w * 0.26, h * 0.36) " " ell(cx + w * 0.14, cy - h * 0.18, w * 0.24, h * 0.34)
    print ell(cx, cy + h * 0.2, w * 0.3, h * 0.3)
    print "stroke none"
    print ell(cx - w * 0.28, cy + h * 0.12, w * 0.26 - 2, h * 0.34 - 2) " " ell(cx + w * 0.28, cy + h * 0.12, w * 0.26 - 2, h * 0.34 - 2)
    print ell(cx - w * 0.12, cy - h * 0.16, w * 0.26 - 2, h * 0.36 - 2) " " ell(cx + w * 0.14, cy - h * 0.18, w * 0.24 - 2, h * 0.34 - 2)
    print ell(cx, cy + h * 0.2, w * 0.3 - 2, h * 0.3 - 2)
}
BEGIN {
    R = W * 0.3; fx = W / 2; fy = H - R - 3
    ccx = W / 2; ccy = H * 0.27; cw = W * 0.9; chh = H * 0.3
    # Bubbles, one more at each early frame.
    for (k = 0; k < 3; k++) if (i >= 1 + k) {
        t = (k + 1) / 4
        print "stroke #5c6bc0 stroke-width 1.5 fill #ffffff " circ(fx + R * 0.6 - t * R * 0.5, fy - R - t * (fy - R - ccy - chh * 0.45), W * (0.025 + 0.02 * k))
    }
    if (i >= 4) {
        g = (i == 4) ? 0.6 : 1
        cloud(ccx, ccy, cw * g, chh * g, "#ffffff")
    }
    # The signs of the sum, one by one, then the bulb in their place.
    ns = split(SIGNOS, S, " ")
    if (i >= 5 && i < 10) {
        for (k = 1; k <= ns && k <= i - 4; k++) {
            x = ccx + (k - (ns + 1) / 2) * cw * 0.32
            print "stroke none fill " (k % 2 ? "#e53935" : "#1e88e5") " " label(x, ccy, int(W * 0.2), S[k])
        }
        print "fill #3949ab " label(ccx + cw * 0.3, ccy - chh * 0.22, int(W * 0.14), "?")
    }
    if (i >= 10) {
        br = W * 0.12; lit = (i >= 12)
        if (lit) {
            print "stroke #ffb300 stroke-width 2.5 stroke-linecap round"
            L = (i % 2) ? 0.9 : 1.2
            for (k = 0; k < 8; k++) {
                a = k * 45 * PI / 180
                print line(ccx + (br + 3) * cos(a), ccy - 3 + (br + 3) * sin(a), ccx + (br + 3 + br * 0.5 * L) * cos(a), ccy - 3 + (br + 3 + br * 0.5 * L) * sin(a))
            }
        }
        print "stroke #795548 stroke-width 1.5 fill " (lit ? "#ffeb3b" : "#fff9c4") " " circ(ccx, ccy - 3, br)
        print "fill #90a4ae rectangle " (ccx - br * 0.45) "," (ccy - 3 + br * 0.8) " " (ccx + br * 0.45) "," (ccy - 3 + br * 1.4)
        print "stroke #5d4037 stroke-width 1 " line(ccx - br * 0.45, ccy - 3 + br * 1.05, ccx + br * 0.45, ccy - 3 + br * 1.05)
    }
    # The face: eyes up while it thinks, a smile once the bulb is lit.
    print "stroke #5d4037 stroke-width 2.5 fill #ffd54f " circ(fx, fy, R)
    print "stroke #4e342e stroke-width 3 fill none stroke-linecap round"
    printf "path 'M %.1f,%.1f Q %.1f,%.1f %.1f,%.1f'\n", fx - R * 0.75, fy - R * 0.55, fx, fy - R * 1.25, fx + R * 0.75, fy - R * 0.55
    up = (i < 12) ? -1 : 0
    print "stroke #3e2723 stroke-width 1 fill #ffffff " ell(fx - R * 0.35, fy - R * 0.15, R * 0.16, R * 0.2) " " ell(fx + R * 0.35, fy - R * 0.15, R * 0.16, R * 0.2)
    print "stroke none fill #3e2723 " circ(fx - R * 0.33, fy - R * 0.15 + up * R * 0.08, R * 0.08) " " circ(fx + R * 0.37, fy - R * 0.15 + up * R * 0.08, R * 0.08)
    print "fill #ff8a65 " circ(fx - R * 0.6, fy + R * 0.25, R * 0.1) " " circ(fx + R * 0.6, fy + R * 0.25, R * 0.1)
    print "stroke #3e2723 stroke-width 2.5 fill none stroke-linecap round"
    if (i < 12) printf "path 'M %.1f,%.1f Q %.1f,%.1f %.1f,%.1f'\n", fx - R * 0.2, fy + R * 0.5, fx + R * 0.05, fy + R * 0.42, fx + R * 0.3, fy + R * 0.45
    else printf "fill #d84315 path 'M %.1f,%.1f Q %.1f,%.1f %.1f,%.1f Z'\n", fx - R * 0.45, fy + R * 0.3, fx, fy + R * 0.95, fx + R * 0.45, fy + R * 0.3
}
EOF
)
frames cm1 151 226 16 "$PIENSA" -v SIGNOS="× ="
gif_clear "$IMG/cmental1.gif" 12 "$TMP"/cm1-*.png
frames cm2 106 196 16 "$PIENSA" -v SIGNOS="× + ="
gif_clear "$IMG/cmental2.gif" 12 "$TMP"/cm2-*.png

# ---------------------------------------------------------------- check mark
# Beside the caption of the mental boards' check buttons.
png_out -size 28x28 xc:none -draw "stroke #1b5e20 stroke-width 1.5 fill #ffffff circle 14,14 14,1.5" \
    -draw "stroke #2e7d32 stroke-width 4 stroke-linecap round stroke-linejoin round fill none polyline 7.5,14.5 12,19.5 20.5,8.5" \
    "PNG32:$IMG/comprobar.png"

echo "sonidos e imágenes regenerados en $(pwd)"
