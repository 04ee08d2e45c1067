#!/usr/bin/env python3
"""Draws the program's pictures into assets/program/pictures/.

Every picture is drawn here from simple shapes and text with ImageMagick's
`convert` (vector drawing commands); nothing is traced or copied. Each one is
drawn at four times its size and scaled down, which gives smooth edges.
The results are committed and the build only copies them, except the splash,
which shows the program's version: the build draws it (assets/CMakeLists.txt).

    python3 tools/assets/make_pictures.py [NAME.png ...]   (needs ImageMagick)
    python3 tools/assets/make_pictures.py --version 1.2.3 --out DIR splash.png

"desktop" as a name draws the icon for the desktop at the icon theme's sizes into
assets/desktop/.
"""

import argparse

import math
import os
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "program", "pictures")
DESKTOP = os.path.join(ROOT, "assets", "desktop")
SS = 4  # supersampling factor

# The house palette: ice, navy and red, with a few helpers.
WHITE = "#ffffff"
ICE = "#eef5fb"
ICE2 = "#d6e6f3"
ICE3 = "#b9d2e8"
NAVY = "#14285a"
NAVY2 = "#23407f"
RED = "#c8102e"
RED2 = "#e23a4f"
STEEL = "#8d9bab"
PUCK = "#1b1d22"
PUCK2 = "#3a3e47"
TAPE = "#f4f4f0"
WOOD = "#c99a5b"
WOOD2 = "#a87a40"
GLASS = "#cfe6f5"

# DejaVu only (Debian's fonts-dejavu-core and fonts-dejavu-extra): the build draws the
# splash, and another face standing in would silently give another picture.
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONTS = {
    "bold": "DejaVuSans-Bold.ttf",
    "boldoblique": "DejaVuSans-BoldOblique.ttf",
    "regular": "DejaVuSans.ttf",
    "serifbold": "DejaVuSerif-Bold.ttf",
    "condbold": "DejaVuSansCondensed-Bold.ttf",
}

# The version the splash shows (--version); None where no picture asked for shows it.
VERSION = None


def font(kind):
    path = os.path.join(FONT_DIR, FONTS[kind])
    if not os.path.exists(path):
        sys.exit("make_pictures: the font %s is missing (fonts-dejavu-core, fonts-dejavu-extra)" % path)
    return path


# ---------------------------------------------------------------- drawing kit
# Shapes are MVG text in the picture's own pixel coordinates; render() scales
# them up for supersampling.

def pts(points):
    return " ".join("%.2f,%.2f" % p for p in points)


def with_alpha(color, opacity):
    """'#rrggbb' with an alpha byte added (MVG's own opacity setting is not
    reliable on a transparent canvas, so translucency lives in the colour)."""
    if opacity is None or color == "none":
        return color
    return "%s%02x" % (color[:7], int(round(opacity * 255)))


def shape(fill="none", stroke="none", width=1.0, body="", opacity=None, join="round", cap="round"):
    fill, stroke = with_alpha(fill, opacity), with_alpha(stroke, opacity)
    s = ["push graphic-context",
         "fill '%s'" % fill, "stroke '%s'" % stroke, "stroke-width %.2f" % width,
         "stroke-linejoin %s" % join, "stroke-linecap %s" % cap]
    s.append(body)
    s.append("pop graphic-context")
    return "\n".join(s)


def circle(cx, cy, r, **kw):
    return shape(body="circle %.2f,%.2f %.2f,%.2f" % (cx, cy, cx + r, cy), **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return shape(body="ellipse %.2f,%.2f %.2f,%.2f 0,360" % (cx, cy, rx, ry), **kw)


def arc(cx, cy, rx, ry, a0, a1, **kw):
    return shape(body="ellipse %.2f,%.2f %.2f,%.2f %.2f,%.2f" % (cx, cy, rx, ry, a0, a1), **kw)


def rect(x0, y0, x1, y1, **kw):
    return shape(body="rectangle %.2f,%.2f %.2f,%.2f" % (x0, y0, x1, y1), **kw)


def rrect(x0, y0, x1, y1, r, **kw):
    return shape(body="roundrectangle %.2f,%.2f %.2f,%.2f %.2f,%.2f" % (x0, y0, x1, y1, r, r), **kw)


def line(x0, y0, x1, y1, **kw):
    return shape(body="line %.2f,%.2f %.2f,%.2f" % (x0, y0, x1, y1), **kw)


def poly(points, **kw):
    return shape(body="polygon " + pts(points), **kw)


def polyline(points, **kw):
    return shape(body="polyline " + pts(points), **kw)


def path(d, **kw):
    return shape(body="path '%s'" % d, **kw)


def text(x, y, s, size, fill=NAVY, kind="bold", anchor="middle", stroke="none", width=0.0, spacing=0.0):
    s = s.replace("\\", "\\\\").replace("'", "\\'")
    body = ["push graphic-context", "font '%s'" % font(kind), "font-size %.2f" % size,
            "fill '%s'" % fill, "stroke '%s'" % stroke, "stroke-width %.2f" % width,
            "text-anchor %s" % {"middle": "middle", "start": "start", "end": "end"}[anchor]]
    if spacing:
        body.append("kerning %.2f" % spacing)
    body.append("text %.2f,%.2f '%s'" % (x, y, s))
    body.append("pop graphic-context")
    return "\n".join(body)


def group(items, tx=0.0, ty=0.0, rot=0.0, sx=1.0, sy=1.0):
    s = ["push graphic-context", "translate %.3f,%.3f" % (tx, ty)]
    if rot:
        s.append("rotate %.3f" % rot)
    if sx != 1.0 or sy != 1.0:
        s.append("scale %.4f,%.4f" % (sx, sy))
    s.extend(items)
    s.append("pop graphic-context")
    return "\n".join(s)


def soft(items, blur, color, opacity=1.0):
    """A layer of one colour with blurred edges (glows, plates): items are
    drawn in white as a mask, the mask is blurred and fills it with color."""
    return ("soft", items, blur, color, opacity)


def render(name, w, h, layers, bg="none", out=None, unit=1):
    """layers: list of (mvg_items, blur_px) or soft(...) layers, drawn over
    each other on bg (a plain blur suits dark shadows only). With unit the
    drawing comes out that many pixels to each of its units (a larger icon)."""
    out = out or OUT
    w, h = round(w * unit), round(h * unit)
    W, H = w * SS, h * SS
    size = "%dx%d" % (W, H)
    cmd = ["convert", "-size", size, "xc:%s" % bg]
    for layer in layers:
        if layer[0] == "soft":
            _, items, blur, color, opacity = layer
            mvg = "scale %g,%g\n" % (SS * unit, SS * unit) + "\n".join(items)
            cmd += ["(", "-size", size, "xc:%s" % color,
                    "(", "-size", size, "xc:black", "-draw", mvg, "-blur", "0x%.1f" % (blur * SS * unit),
                    "-evaluate", "multiply", "%.3f" % opacity, ")",
                    "-alpha", "off", "-compose", "CopyOpacity", "-composite", "-compose", "Over", ")",
                    "-composite"]
            continue
        items, blur = layer
        mvg = "scale %g,%g\n" % (SS * unit, SS * unit) + "\n".join(items)
        cmd += ["(", "-size", size, "xc:none", "-draw", mvg]
        if blur:
            cmd += ["-channel", "RGBA", "-blur", "0x%.1f" % (blur * SS * unit), "+channel"]
        cmd += [")", "-composite"]
    # Rows stored unfiltered: here the files come out smaller than with adaptive filtering,
    # and decode in about 60 per cent of the time, which a window showing them opens faster by.
    cmd += ["-filter", "Lanczos", "-resize", "%dx%d!" % (w, h), "-strip",
            "-define", "png:exclude-chunks=date,time",
            "-define", "png:compression-filter=1", "-define", "png:compression-level=9",
            "-define", "png:compression-strategy=0"]
    if bg != "none":
        cmd += ["-background", bg, "-alpha", "remove", "-alpha", "off"]
    cmd.append("PNG32:" + os.path.join(out, name) if bg == "none" else "PNG24:" + os.path.join(out, name))
    subprocess.run(cmd, check=True)
    print("  %-14s %4d x %-4d" % (name, w, h))


# ---------------------------------------------------------------- motifs

def stick(x, y, length, angle, width=None, blade=None, mirror=False, shaft=WOOD, edge=WOOD2, tape=TAPE):
    """A hockey stick whose butt end is at (x, y), its foot swung right by
    angle degrees from the vertical and the blade pointing right; mirrored,
    the foot swings left and the blade points left."""
    w = width or length * 0.045
    bl = blade or length * 0.30
    items = [
        # shaft
        poly([(-w / 2, 0), (w / 2, 0), (w / 2, length), (-w / 2, length)], fill=shaft, stroke=edge, width=w * 0.12),
        # knob of tape at the top
        rrect(-w * 0.62, -w * 0.15, w * 0.62, w * 1.9, w * 0.3, fill=tape, stroke=STEEL, width=w * 0.08),
        # blade: a gentle hook forward from the heel
        path("M %.2f %.2f L %.2f %.2f Q %.2f %.2f %.2f %.2f Q %.2f %.2f %.2f %.2f L %.2f %.2f Z" % (
            -w / 2, length * 0.93,
            -w / 2, length + w * 0.75,
            bl * 0.1, length + w * 1.25, bl * 0.55, length + w * 1.2,
            bl * 1.04, length + w * 1.15, bl, length + w * 0.45,
            w / 2, length * 0.93), fill=shaft, stroke=edge, width=w * 0.12),
        # black tape on the blade
        path("M %.2f %.2f Q %.2f %.2f %.2f %.2f L %.2f %.2f Q %.2f %.2f %.2f %.2f Z" % (
            bl * 0.25, length + w * 1.08,
            bl * 0.6, length + w * 1.28, bl * 0.98, length + w * 1.02,
            bl * 0.985, length + w * 0.52,
            bl * 0.6, length + w * 0.6, bl * 0.22, length + w * 0.35),
            fill=PUCK2, stroke="none"),
    ]
    return group(items, x, y, angle if mirror else -angle, -1.0 if mirror else 1.0, 1.0)


def puck(cx, cy, rx, ry, t, top=PUCK2, side=PUCK, shine=True):
    """A puck seen from above at an angle: top face centred at (cx, cy)."""
    items = [
        ellipse(cx, cy + t, rx, ry, fill=side),
        rect(cx - rx, cy, cx + rx, cy + t, fill=side),
        ellipse(cx, cy, rx, ry, fill=top),
        # knurled edge hint
        arc(cx, cy + t * 0.5, rx * 0.995, ry * 1.0, 10, 170, stroke="#4b505a", width=max(0.6, t * 0.08)),
    ]
    if shine:
        items.append(arc(cx - rx * 0.05, cy - ry * 0.05, rx * 0.72, ry * 0.58, 200, 300,
                         stroke="#8a909c", width=max(0.8, ry * 0.09)))
    return items


def rink(x0, y0, x1, y1, line_w=1.0, board=NAVY, ice=ICE, detail=True):
    """Overhead view of a rink filling the box (boards, lines, circles, creases)."""
    w, h = x1 - x0, y1 - y0
    r = h * 0.28
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    items = [rrect(x0, y0, x1, y1, r, fill=ice, stroke=board, width=line_w * 2.2)]
    gl = w * 0.055            # goal lines from the ends
    bl = w * 0.33             # blue lines from the ends
    fr = h * 0.16             # faceoff circle radius
    items += [
        line(cx, y0 + line_w, cx, y1 - line_w, stroke=RED, width=line_w * 2.0),
        line(x0 + bl, y0 + line_w, x0 + bl, y1 - line_w, stroke="#2c5fb3", width=line_w * 2.0),
        line(x1 - bl, y0 + line_w, x1 - bl, y1 - line_w, stroke="#2c5fb3", width=line_w * 2.0),
    ]
    # goal lines stop where the rounded corners begin
    inset = r - math.sqrt(max(r * r - (r - gl) ** 2, 0))
    items += [
        line(x0 + gl, y0 + inset, x0 + gl, y1 - inset, stroke=RED, width=line_w * 0.8),
        line(x1 - gl, y0 + inset, x1 - gl, y1 - inset, stroke=RED, width=line_w * 0.8),
        circle(cx, cy, fr, stroke="#2c5fb3", width=line_w * 0.8),
        circle(cx, cy, line_w * 1.3, fill="#2c5fb3"),
    ]
    if detail:
        for sx in (x0 + w * 0.16, x1 - w * 0.16):
            for sy in (y0 + h * 0.28, y1 - h * 0.28):
                items.append(circle(sx, sy, fr, stroke=RED, width=line_w * 0.8))
                items.append(circle(sx, sy, line_w * 1.4, fill=RED))
        for sx in (x0 + bl + w * 0.05, x1 - bl - w * 0.05):
            for sy in (y0 + h * 0.28, y1 - h * 0.28):
                items.append(circle(sx, sy, line_w * 1.2, fill=RED))
    # creases and nets
    cr = h * 0.09
    items += [
        arc(x0 + gl, cy, cr, cr, -90, 90, fill="#9cc8ee", stroke=RED, width=line_w * 0.7),
        arc(x1 - gl, cy, cr, cr, 90, 270, fill="#9cc8ee", stroke=RED, width=line_w * 0.7),
        rect(x0 + gl - h * 0.06, cy - h * 0.055, x0 + gl, cy + h * 0.055, fill="none", stroke=NAVY, width=line_w * 0.8),
        rect(x1 - gl, cy - h * 0.055, x1 - gl + h * 0.06, cy + h * 0.055, fill="none", stroke=NAVY, width=line_w * 0.8),
    ]
    return items


def skater(x=0.0, y=0.0, s=1.0, body=NAVY, accent=RED, blade=STEEL):
    """A player skating to the left, drawn in a 113 x 58 box, stick on the ice."""
    limb = dict(stroke=body, join="round", cap="round")
    items = [
        # stick: from the hands down to the ice ahead of him
        polyline([(30, 27), (8, 52)], stroke=PUCK2, width=2.4, cap="round"),
        path("M 9.5 50.5 Q 6 54.5 1 54.6 L 1.2 52.8 Q 5 52.6 7.5 49.2 Z", fill=PUCK2, stroke=PUCK2, width=1.0),
        # back leg, pushing off behind him
        polyline([(60, 30), (73, 38), (88, 41)], width=7.2, **limb),
        # front leg, bent over the gliding skate
        polyline([(57, 31), (45, 38), (44, 49)], width=7.6, **limb),
        # torso leaning into the stride
        polyline([(41, 17), (58, 29)], width=14.0, **limb),
        # back arm swinging behind
        polyline([(48, 18), (60, 22), (71, 22)], width=5.0, **limb),
        circle(72, 22, 2.6, fill=body),
        # front arm reaching for the stick
        polyline([(40, 18), (34, 24), (29, 27)], width=5.2, **limb),
        circle(28.5, 27.5, 2.8, fill=body),
        # helmet and visor
        circle(34.5, 10.5, 6.0, fill=body),
        path("M 28.6 10 Q 28.6 14 31 15.6 L 33 13 Z", fill=ICE3),
        # jersey stripe across the arm and hem
        polyline([(37.0, 21.5), (33.4, 25.2)], stroke=accent, width=1.6, cap="butt"),
        polyline([(52.5, 32.5), (62.5, 25.5)], stroke=accent, width=1.8, cap="butt"),
        # skates: boots and blades
        path("M 39.5 47 L 48.5 47 L 49 52.5 L 37 52.5 Q 37 49 39.5 47 Z", fill=body),
        line(35.5, 54.5, 51, 54.5, stroke=blade, width=1.6, cap="round"),
        line(38, 52.5, 38, 54.5, stroke=blade, width=1.0), line(48, 52.5, 48, 54.5, stroke=blade, width=1.0),
        group([path("M -2 -4 L 7 -4 L 7.5 1.5 L -3.5 1.5 Q -3.5 -2 -2 -4 Z", fill=body),
               line(-5, 3.5, 9.5, 3.5, stroke=blade, width=1.6, cap="round")], 90.5, 41.5, -18),
        # motion streaks behind him
        line(96, 24, 111, 24, stroke=ICE3, width=1.4), line(100, 31, 112, 31, stroke=ICE3, width=1.4),
        line(94, 52, 108, 52, stroke=ICE3, width=1.2),
    ]
    return [group(items, x, y, 0, s, s)]


def jersey(cx, cy, s, body=NAVY, stripe=RED, trim=WHITE):
    """A hockey sweater, front view, centred at (cx, cy), about 56*s wide."""
    outline = [(-11, -22), (-24, -17), (-29, 6), (-20, 8), (-17, -6), (-16, 24),
               (16, 24), (17, -6), (20, 8), (29, 6), (24, -17), (11, -22), (6, -17), (-6, -17)]
    items = [
        poly(outline, fill=body, stroke=trim, width=1.2),
        # collar
        path("M -11 -22 Q 0 -8 11 -22 L 6 -17 Q 0 -12 -6 -17 Z", fill=trim),
        # sleeve stripes
        poly([(-27.3, -2.0), (-19.0, 0.5), (-18.4, -2.4), (-26.8, -4.8)], fill=stripe),
        poly([(27.3, -2.0), (19.0, 0.5), (18.4, -2.4), (26.8, -4.8)], fill=stripe),
        # hem stripes
        rect(-16.2, 14.5, 16.2, 17.5, fill=stripe),
        rect(-16.2, 18.6, 16.2, 19.8, fill=trim),
    ]
    return [group(items, cx, cy, 0, s, s)]


# ---------------------------------------------------------------- pictures

def splash():
    w, h = 906, 433
    back = [
        # a faint rink behind everything
        group(rink(0, 0, 860, 366, line_w=1.6, board=ICE3, ice="#f6fafd"), 23, 34),
    ]
    wash = [rect(0, 0, w, h, fill="#ffffffa0")]
    shade = [ellipse(222, 357, 120, 12, fill="#5a6b80", opacity=0.45)]
    # a soft white plate under the lettering keeps the rink lines out of it
    plate = [rrect(372, 84, 868, 346, 30, fill=WHITE)]
    motif = [
        stick(172, 70, 250, 22, width=12, blade=80),
        stick(272, 70, 250, 22, width=12, blade=80, mirror=True, shaft="#d7ab6c"),
    ] + puck(222, 318, 44, 20, 14)
    title = [
        text(600, 118, "VELQUARD PRESENTS", 20, fill=RED, kind="bold", spacing=6),
        text(604, 231, "Rinkora", 124, fill=NAVY2, kind="boldoblique"),
        text(600, 227, "Rinkora", 124, fill=NAVY, kind="boldoblique", stroke=WHITE, width=1.5),
        # the red swoosh under the title
        path("M 380 252 Q 600 226 850 246 Q 610 240 386 264 Z", fill=RED),
        text(612, 300, "CARD HOCKEY AT YOUR TABLE", 22, fill=NAVY, kind="bold", spacing=4),
        text(612, 332, "deal the cards \u2022 click the ratings \u2022 run the league", 15, fill=STEEL, kind="regular"),
    ]
    bottom = [
        rect(0, 392, w, 433, fill=NAVY),
        rect(0, 397, w, 401, fill=WHITE),
        rect(0, 401, w, 407, fill=RED),
        rect(0, 407, w, 411, fill=WHITE),
        text(880, 426, "Version " + VERSION, 12, fill=ICE2, kind="regular", anchor="end"),
        text(26, 426, "\u00a9 Velquard Games", 12, fill=ICE2, kind="regular", anchor="start"),
    ]
    render("splash.png", w, h, [(back, 0), (wash, 0), soft(plate, 8, WHITE, 0.85), (shade, 5), (motif, 0), (title, 0), (bottom, 0)], bg=WHITE)


def crest_items(w, h):
    """The product crest used by the logo: a shield with sticks, puck and name."""
    cx = w / 2
    top, bot = h * 0.05, h * 0.96
    sh = [(cx, top), (w * 0.93, top + h * 0.07), (w * 0.93, h * 0.52),
          (cx, bot), (w * 0.07, h * 0.52), (w * 0.07, top + h * 0.07)]

    def shield(inset):
        k = inset
        return [(cx, top + k), (w * 0.93 - k, top + h * 0.07 + k * 0.6), (w * 0.93 - k, h * 0.52),
                (cx, bot - k * 1.3), (w * 0.07 + k, h * 0.52), (w * 0.07 + k, top + h * 0.07 + k * 0.6)]

    items = [
        poly(sh, fill=NAVY, stroke=NAVY, width=4),
        poly(shield(8), fill=WHITE),
        poly(shield(14), fill=NAVY),
        # the red band carrying the name
        poly([(w * 0.04, h * 0.36), (w * 0.96, h * 0.36), (w * 0.96, h * 0.52), (w * 0.04, h * 0.52)],
             fill=RED, stroke=WHITE, width=3),
        text(cx, h * 0.485, "RINKORA", h * 0.125, fill=WHITE, kind="bold", spacing=1),
        # crossed sticks and a puck in the lower field
        stick(cx - 28, h * 0.55, 94, 33, width=8, blade=20, shaft="#e9c48d"),
        stick(cx + 28, h * 0.55, 94, 33, width=8, blade=20, mirror=True, shaft="#e9c48d"),
    ]
    items += puck(cx, h * 0.765, 11, 4.8, 4.5, top="#3a3e47", side="#0c0d10")
    # three stars over the band
    for i, dx in enumerate((-54, 0, 54)):
        items.append(star(cx + dx, h * (0.22 if dx == 0 else 0.26), 17 if dx == 0 else 12, fill=WHITE))
    return items


def star(cx, cy, r, fill=WHITE, **kw):
    p = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.42
        p.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    return poly(p, fill=fill, **kw)


def logo():
    w, h = 288, 300
    shadow = [poly([(w / 2 + 4, h * 0.06 + 5), (w * 0.93 + 4, h * 0.12 + 5), (w * 0.93 + 4, h * 0.52 + 5),
                    (w / 2 + 4, h * 0.96 + 5), (w * 0.07 + 4, h * 0.52 + 5), (w * 0.07 + 4, h * 0.12 + 5)],
                   fill="#000000", opacity=0.28)]
    render("logo.png", w, h, [(shadow, 4), (crest_items(w, h), 0)])


def puck_picture():
    w, h = 141, 85
    shadow = [ellipse(72, 62, 62, 15, fill="#000000", opacity=0.35)]
    body = puck(70, 34, 64, 26, 20)
    render("puck.png", w, h, [(shadow, 3), (body, 0)])


def glass_picture():
    w, h = 120, 120
    pane = [rrect(4, 4, 116, 116, 8, fill=GLASS, stroke=STEEL, width=3, opacity=0.9),
            # reflections
            line(16, 40, 40, 14, stroke=WHITE, width=4), line(16, 56, 56, 16, stroke=WHITE, width=2)]
    cx, cy = 66, 64
    cracks = []
    for i, (a, ln) in enumerate([(8, 50), (52, 44), (95, 48), (140, 52), (186, 46), (228, 50), (272, 44), (318, 52)]):
        r = math.radians(a)
        mid = (cx + math.cos(r) * ln * 0.45 + math.sin(r) * 3, cy + math.sin(r) * ln * 0.45 - math.cos(r) * 3)
        end = (cx + math.cos(r) * ln, cy + math.sin(r) * ln)
        cracks.append(polyline([(cx, cy), mid, end], stroke=WHITE, width=1.6))
        cracks.append(polyline([(cx, cy), mid, end], stroke="#6f8fa8", width=0.7))
    for rr in (13, 27):
        cracks.append(circle(cx, cy, rr, stroke="#7f9db5", width=0.8))
    # the puck meeting the glass, a little tilted, with impact flashes
    hit = puck(cx, cy - 4, 19, 12, 9)
    flash = [line(cx + math.cos(math.radians(a)) * 24, cy + math.sin(math.radians(a)) * 24,
                  cx + math.cos(math.radians(a)) * 33, cy + math.sin(math.radians(a)) * 33,
                  stroke=RED, width=2.4) for a in (200, 245, 290, 335)]
    shards = [poly([(14, 96), (20, 93), (18, 101)], fill=WHITE, stroke=STEEL, width=0.6),
              poly([(100, 22), (107, 19), (104, 27)], fill=WHITE, stroke=STEEL, width=0.6),
              poly([(102, 100), (108, 104), (101, 107)], fill=WHITE, stroke=STEEL, width=0.6)]
    render("glass.png", w, h, [(pane, 0), (cracks, 0), (flash, 0), (hit, 0), (shards, 0)])


def skater_picture():
    w, h = 113, 58
    shadow = [ellipse(60, 55.5, 42, 2.2, fill="#000000", opacity=0.22)]
    render("skater.png", w, h, [(shadow, 1), (skater(), 0)])


def glowpuck_picture():
    w, h = 75, 74
    glow = [circle(37.5, 37, 24, fill=WHITE)]
    core = [circle(37.5, 37, 15, fill=WHITE)]
    ring = [circle(37.5, 37, 22, stroke=WHITE, width=3)]
    body = puck(37.5, 33, 19, 10, 8, top="#30343c", side="#0d0e11")
    sparks = []
    for a in range(0, 360, 45):
        r = math.radians(a + 22.5)
        sparks.append(line(37.5 + math.cos(r) * 27, 37 + math.sin(r) * 27,
                           37.5 + math.cos(r) * 33, 37 + math.sin(r) * 33, stroke="#ffb347", width=1.6))
    render("glowpuck.png", w, h, [soft(glow, 7, "#ff7a2a"), soft(core, 5, "#ffd24a"), soft(ring, 2, RED2, 0.8),
                                          (sparks, 0), (body, 0)])


def card(x, y, w, h, rot, lines, head=NAVY):
    """An action card: header bar and three instruction lines."""
    items = [rrect(0, 0, w, h, 4, fill=WHITE, stroke=NAVY, width=1.4),
             rrect(3, 3, w - 3, h * 0.26, 3, fill=head),
             text(w / 2, h * 0.21, "FAC", h * 0.16, fill=WHITE, kind="bold", spacing=1)]
    for i, (txt, col) in enumerate(lines):
        items.append(text(w * 0.12, h * (0.45 + i * 0.18), txt, h * 0.12, fill=col, kind="condbold", anchor="start"))
    return group(items, x, y, rot)


def about_picture():
    w, h = 130, 91
    scene = [rrect(0.5, 0.5, w - 0.5, h - 0.5, 6, fill=ICE, stroke=ICE3, width=1)]
    scene += rink(5, 50, 125, 87, line_w=0.6, board=NAVY2, detail=False)
    shadow = [rrect(40, 14, 84, 72, 4, fill="#000000", opacity=0.3)]
    cards = [
        card(28, 18, 42, 58, -14, [("PASS", NAVY), ("SHOT 3", RED), ("LD", NAVY)], head=RED),
        card(52, 8, 42, 58, 8, [("PASS", NAVY), ("C \u2192 RW", NAVY), ("FO", RED)]),
    ]
    pk = puck(98, 70, 13, 5.5, 4.5)
    render("about.png", w, h, [(scene, 0), (shadow, 2), (cards, 0), (pk, 0)], bg=WHITE)


def credits_picture():
    w, h = 400, 206
    back = rink(8, 8, 392, 172, line_w=1.2)
    cap = [text(200, 197, "THANKS FOR PLAYING", 16, fill=NAVY, kind="bold", spacing=2),
           line(14, 191, 66, 191, stroke=RED, width=2), line(334, 191, 386, 191, stroke=RED, width=2)]
    # a player skating up the ice, the puck sliding ahead of his stick
    pk = puck(168, 110, 8, 3.6, 3.2)
    streaks = [line(182, 107, 204, 107, stroke="#7fa6c9", width=1.2),
               line(184, 113, 214, 113, stroke="#7fa6c9", width=1.2)]
    shadow = [ellipse(290, 112.5, 44, 2.4, fill="#000000", opacity=0.2)]
    render("credits.png", w, h, [(back, 0), (shadow, 1), (streaks, 0), (pk, 0), (skater(230, 57, 1.0), 0), (cap, 0)],
           bg=WHITE)


def team_picture():
    w, h = 64, 64
    shadow = [group([poly([(-11, -22), (-24, -17), (-29, 6), (-20, 8), (-17, -6), (-16, 24),
                          (16, 24), (17, -6), (20, 8), (29, 6), (24, -17), (11, -22)], fill="#000000", opacity=0.3)],
                    33.5, 34.5, 0, 1.02, 1.05)]
    shirt = jersey(32, 32.5, 1.0) + [star(32, 36, 7, fill=WHITE)]
    render("team.png", w, h, [(shadow, 1.2), (shirt, 0)])


def lines_picture():
    # The game screen's change-lines notice, laid over the instruction lines.
    w, h = 217, 100
    panel = [rect(0, 0, w, h, fill=RED), rect(3, 3, w - 3, h - 3, stroke=WHITE, width=1.5)]
    words = [text(w / 2, 44, "CHANGE LINES", 27, fill=WHITE, kind="condbold"),
             text(w / 2, 65, "CLICK HERE TO CHANGE BOTH", 9, fill=WHITE, kind="condbold"),
             text(w / 2, 77, "TEAMS' LINES AUTOMATICALLY,", 9, fill=WHITE, kind="condbold"),
             text(w / 2, 89, "OR CHANGE THEM BY HAND", 9, fill=WHITE, kind="condbold")]
    render("lines.png", w, h, [(panel, 0), (words, 0)], bg=RED)


def vacant_picture():
    # A plain white panel over the card of a position left empty while short-handed.
    w, h = 155, 235
    render("vacant.png", w, h, [([rect(0, 0, w, h, fill=WHITE)], 0)], bg=WHITE)


def icon_picture(name="icon.png", out=None, unit=1):
    w, h = 64, 64
    tile = [rrect(2, 2, 62, 62, 12, fill=NAVY, stroke=RED, width=2.5),
            rrect(6, 6, 58, 58, 9, stroke=WHITE, width=1.0, opacity=0.8)]
    mark = [text(27, 45, "R", 38, fill=WHITE, kind="bold"),
            # ice streaks behind the puck
            line(35, 48, 44, 48, stroke=ICE3, width=1.4), line(37, 52.5, 44, 52.5, stroke=ICE3, width=1.4)]
    pk = puck(49, 47, 8.5, 4.0, 3.6, top="#3a3e47", side="#0c0d10", shine=False)
    pk.append(circle(49, 47, 1.2, fill=RED))
    render(name, w, h, [(tile, 0), (mark, 0), (pk, 0)], out=out, unit=unit)


def desktop_icons():
    """The program's icon for the desktop's menus and task bar, drawn afresh at each size
    the icon theme holds (assets/desktop/icon-<size>.png)."""
    for px in (48, 128, 256):
        icon_picture("icon-%d.png" % px, DESKTOP, px / 64)


def lineup_picture():
    """The lineup sheet's backdrop, at the sheet's size (1 px = 15 twips): the column
    groups' titles and notes under the grid, the rank headings over the rank columns and
    the headings of the goalie rows."""
    w, h = 774, 660
    px = lambda twips: twips / 15.0
    back = [rect(0, 0, w, h, fill=WHITE),
            # the grid's band, rows 1 to 24
            rect(0, px(280) - 1, w, px(280 + 270 * 24) + 1, fill=ICE2)]
    marks = []
    groups = [(3130, 5750, "EVEN", "PICK 4 FOR LINES, 3 DEF"),
              (5760, 8380, "POWER PLAY", "PICK 2 EACH"),
              (8390, 10470, "SHORT HAND", "PICK 2 EACH")]
    top = px(6790)
    for x0, x1, title, note in groups:
        back.append(rrect(px(x0) + 1, top, px(x1) - 1, top + 31, 4, fill=NAVY))
        marks.append(text((px(x0) + px(x1)) / 2, top + 13, title, 11, fill=WHITE, kind="bold"))
        marks.append(text((px(x0) + px(x1)) / 2, top + 26, note, 8.5, fill=ICE3, kind="bold"))
        # a bracket up to the column group it names
        back.append(line(px(x0) + 2, px(6760) + 1, px(x1) - 2, px(6760) + 1, stroke=NAVY, width=2))
    for x0, label in [(10480, "PP"), (11010, "PK")]:
        back.append(rect(px(x0), px(20), px(x0 + 510), px(275), fill=NAVY))
        marks.append(text(px(x0 + 255), px(20) + 13, label, 10, fill=WHITE, kind="bold"))
    # the goalie rows' headings and the note beside the goalie button
    back.append(rect(px(20), px(7290), px(3660), px(7520), fill=NAVY))
    marks.append(text(px(20 + 1200), px(7290) + 12, "GOALIES", 10, fill=WHITE, kind="bold"))
    marks.append(text(px(2530 + 292), px(7290) + 12, "POS", 10, fill=WHITE, kind="bold"))
    back.append(rect(px(20), px(7530), px(3660), px(8295), fill=ICE2))
    marks.append(text(px(2260), px(8640) + 16, "CLICK FOR STARTER", 9, fill=RED, kind="bold", anchor="start"))
    render("lineup.png", w, h, [(back, 0), (marks, 0)], bg=WHITE)


def rating_card(name, w, h, cells, headings):
    """A blank rating card at the card window's size (1 px = 15 twips): a navy frame, a
    light band behind the headings, and a thin box around every cell the window lays a
    label over. cells: (left, top, width, height) in twips; headings: (left, top, width,
    text) in twips, drawn centred in a cell-high box."""
    px = lambda twips: twips / 15.0
    back = [rect(0, 0, w, h, fill=WHITE),
            rrect(2, 2, w - 2, h - 2, 6, fill=ICE, stroke=NAVY, width=2.5)]
    grid, marks = [], []
    for left, top, width, height in cells:
        grid.append(rect(px(left) - 0.5, px(top) - 0.5, px(left + width) + 0.5, px(top + height) + 0.5,
                         fill=WHITE, stroke=STEEL, width=1))
    for left, top, width, label in headings:
        back.append(rect(px(left), px(top), px(left + width), px(top + 315), fill=NAVY))
        marks.append(text(px(left + width / 2.0), px(top) + 15, label, 10.5, fill=WHITE, kind="condbold"))
    render(name, w, h, [(back, 0), (grid, 0), (marks, 0)], bg=WHITE)


def skatercard_picture():
    """The skater card: two header rows, the assist and shot columns 5 to 0 by strength
    with the rows' headings in the middle column, and the block of single ratings on the
    right."""
    rows = [0, 345, 660, 1000, 1335, 1660, 2000, 2320, 2650, 2990, 3310, 3640, 3970, 4310, 4620]
    ast, even, mid, pp, sh, right, rhead = 315, 1060, 1820, 2560, 3310, 4800, 4050
    cw = 735
    cells = [(315, rows[1], 3720, 315), (4050, rows[1], cw, 315), (4880, rows[1], cw, 315),
             (315, rows[2], 2220, 315), (2550, rows[2], cw, 315), (3300, rows[2], 1455, 315), (4760, rows[2], cw, 315),
             (mid, rows[3], cw, 315), (right, rows[3], cw, 315)]
    for r in range(4, 10):
        cells += [(x, rows[r], cw, 315) for x in (ast, even, pp, sh)]
    for r in range(5, 15):
        cells.append((right, rows[r], cw, 315))
    for r in (10, 11, 12):
        cells += [(x, rows[r], cw, 315) for x in (even, pp, sh)]
    cells += [(sh, rows[13], cw, 315), (ast, rows[14], sh + cw - ast, 315)]
    headings = [(ast, rows[3], cw, "AST"), (even, rows[3], cw, "EVEN"), (pp, rows[3], cw, "PP"),
                (sh, rows[3], cw, "SH"), (rhead, rows[3], cw, "LP")]
    headings += [(mid, rows[4 + k], cw, "SH%d" % (5 - k)) for k in range(6)]
    headings += [(rhead, rows[5 + k], cw, t) for k, t in enumerate(["DEF", "TAKE", "HIT", "BLK", "BRK",
                                                                  "AST", "PEN", "MAJ", "MIN", "MIS"])]
    headings += [(mid, rows[10 + k], cw, t) for k, t in enumerate(["GIVE", "PASS", "AST", "ICE"])]
    rating_card("skatercard.png", 389, 351, cells, headings)


def goaliecard_picture():
    """The goalie card: the header rows, the penalty row, and the save grid with the shot
    columns 5, 4, 3 and 2, 1, 0 either side of the band of the nine row headings."""
    cells = [(315, 345, 3720, 315), (4035, 345, 750, 315), (4790, 345, 750, 315),
             (315, 660, 2280, 315), (2600, 660, 750, 315), (3350, 660, 1470, 315), (4815, 660, 720, 315),
             (315, 1005, 5220, 315), (310, 4630, 5220, 300)]
    lefts = {5: 315, 4: 1060, 3: 1820, 2: 3320, 1: 4060, 0: 4810}
    tops = [1670, 2000, 2320, 2650, 2990, 3320, 3640, 3970, 4310]
    for top in tops:
        cells += [(lefts[c], top, 720 if c == 0 else 735, 315) for c in range(6)]
    headings = [(lefts[c], 1335, 720 if c == 0 else 735, str(c)) for c in range(6)]
    headings += [(2560, top, 755, t) for top, t in zip(tops, ["GOAL", "REB", "HELD", "DLD", "DRD",
                                                             "DLW", "DRW", "DC", "OOP"])]
    rating_card("goaliecard.png", 388, 351, cells, headings)


def tradeteam_picture():
    """The panel behind each side of the trade window, at the panel's size (1 px = 15
    twips): an ice plate in a navy frame with the "PLAYERS" band over the 24 skater names
    and the "GOALIES" band over the 3 goalie names."""
    w, h = 168, 560
    px = lambda twips: (twips - 120) / 15.0  # the panel stands 120 twips down the window
    back = [rect(0, 0, w, h, fill=WHITE),
            rrect(1.5, 1.5, w - 1.5, h - 1.5, 6, fill=ICE2, stroke=NAVY, width=2.5)]
    marks = []
    for top, label in [(900, "PLAYERS"), (7380, "GOALIES")]:
        back.append(rect(8, px(top), w - 8, px(top + 240), fill=NAVY))
        marks.append(text(w / 2.0, px(top) + 12.5, label, 10, fill=WHITE, kind="bold"))
    render("tradeteam.png", w, h, [(back, 0), (marks, 0)], bg=WHITE)


def division_picture():
    """A division block of the standings, drawn at twice the window's size (1 px = 7.5
    twips): the heading row on the report's header blue with the nine column words, and six
    rows, odd ones grey, in a grid whose lines show between the cells laid over it."""
    k = 1 / 7.5
    columns = [0, 2160, 2580, 3000, 3420, 3840, 4320, 4800, 5520, 6240]
    words = ["TEAM", "GP", "W", "L", "T", "GF", "GA", "HOME", "ROAD"]
    head, row = 255 * k, 240 * k
    w, h = round(6240 * k), round((255 + 6 * 240 + 15) * k)
    back = [rect(0, 0, w, head, fill="#0099ff")]
    for r in range(6):
        back.append(rect(0, head + r * row, w, head + (r + 1) * row, fill="#c0c0c0" if r % 2 == 0 else WHITE))
    grid = [line(x * k, 0, x * k, h, stroke="#606060", width=2) for x in columns[1:-1]]
    grid += [line(0, head + r * row, w, head + r * row, stroke="#606060", width=2) for r in range(7)]
    grid.append(rect(1, 1, w - 1, h - 1, stroke="#606060", width=2))
    marks = [text((columns[c] + columns[c + 1]) / 2 * k, head - 9, word, 17, fill=WHITE, kind="bold")
             for c, word in enumerate(words)]
    render("division.png", w, h, [(back, 0), (grid, 0), (marks, 0)], bg=WHITE)


PICTURES = {
    "splash.png": splash, "logo.png": logo, "puck.png": puck_picture, "glass.png": glass_picture,
    "skater.png": skater_picture, "glowpuck.png": glowpuck_picture, "about.png": about_picture,
    "credits.png": credits_picture, "team.png": team_picture, "icon.png": icon_picture,
    "lineup.png": lineup_picture, "lines.png": lines_picture, "vacant.png": vacant_picture,
    "skatercard.png": skatercard_picture, "goaliecard.png": goaliecard_picture,
    "tradeteam.png": tradeteam_picture, "division.png": division_picture,
    "desktop": desktop_icons,
}


# Drawn by the build with the project's version, never committed.
BUILT = {"splash.png"}


def main():
    global OUT, VERSION
    parser = argparse.ArgumentParser(description="Draws the program's pictures.")
    parser.add_argument("--version", help="the version the splash shows (the project's)")
    parser.add_argument("--out", help="the folder the pictures go to (default: %s)" % OUT)
    parser.add_argument("names", nargs="*", metavar="NAME",
                        help="pictures to draw (default: every committed one): " + ", ".join(PICTURES))
    args = parser.parse_args()
    names = args.names or [n for n in PICTURES if n not in BUILT]
    for name in names:
        if name not in PICTURES:
            parser.error("no picture is named " + name)
    if args.version is None and BUILT & set(names):
        parser.error("the splash shows the version: give --version")
    VERSION = args.version
    OUT = os.path.abspath(args.out) if args.out else OUT
    os.makedirs(OUT, exist_ok=True)
    print("drawing pictures into " + OUT)
    for name in names:
        PICTURES[name]()


if __name__ == "__main__":
    main()
