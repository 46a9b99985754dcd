"""Drawing helpers and the look's colours shared by every family of pictures."""
import io
import math
import os
import re

import cairo

FONT = "DejaVu Sans"

# The look's colours, by the names the layouts' theme gives them: assets/layouts/Theme.layout is
# the one table of them, read here and by every layout that imports the theme.
THEME = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                     "assets/layouts/Theme.layout")


def read_palette(path=THEME):
    """The theme's "color NAME #RRGGBB" lines as {name: (r, g, b)}."""
    palette = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"color\s+(\S+)\s+#([0-9A-Fa-f]{6})(?:\s|$)", line)
            if m:
                h = m.group(2)
                palette[m.group(1)] = tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))
    return palette


PALETTE = read_palette()
NAVY = PALETTE["navy"]
FELT = PALETTE["felt"]
SEA = PALETTE["sea"]
NIGHT = PALETTE["night"]
GOLD = PALETTE["gold"]
SILVER = PALETTE["silver"]
GREEN = PALETTE["green"]
RED = PALETTE["red"]
BLUE = PALETTE["blue"]
GREY = PALETTE["grey"]
WHITE = PALETTE["white"]
BLACK = PALETTE["black"]
INK = PALETTE["ink"]
CARD_RED = PALETTE["card-red"]
CARD_BLACK = PALETTE["card-black"]


def rgb(c, a=1.0):
    return (c[0] / 255, c[1] / 255, c[2] / 255, a)


def shade(c, f):
    """The colour darkened (f < 1) or lightened towards white (f > 1)."""
    if f <= 1:
        return tuple(round(v * f) for v in c)
    return tuple(round(v + (255 - v) * (f - 1)) for v in c)


# ---------------------------------------------------------------------------------------------
# Drawing helpers

class Picture:
    """One picture under construction: a cairo context on an ARGB surface, with its name's slice."""

    def __init__(self, w, h, slice_=None, note=""):
        self.w, self.h = w, h
        self.slice = slice_
        self.note = note
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        self.cr = cairo.Context(self.surface)
        opts = cairo.FontOptions()
        opts.set_antialias(cairo.ANTIALIAS_GRAY)
        opts.set_hint_style(cairo.HINT_STYLE_NONE)
        opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
        self.cr.set_font_options(opts)

    def png(self):
        self.surface.flush()
        out = io.BytesIO()
        self.surface.write_to_png(out)
        return out.getvalue()


def rounded(cr, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    cr.close_path()


def vgradient(y0, y1, top, bottom):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgba(0, *top)
    g.add_color_stop_rgba(1, *bottom)
    return g


def frame(p, fill, border, radius=12, line=2, inset=0):
    """A rounded frame: `fill` inside, a `line`-wide `border` just inside the picture's edge."""
    cr = p.cr
    x, y, w, h = inset, inset, p.w - 2 * inset, p.h - 2 * inset
    rounded(cr, x, y, w, h, radius)
    cr.set_source(fill) if isinstance(fill, cairo.Pattern) else cr.set_source_rgba(*fill)
    cr.fill()
    if border:
        rounded(cr, x + line / 2, y + line / 2, w - line, h - line, radius - line / 2)
        cr.set_source_rgba(*border)
        cr.set_line_width(line)
        cr.stroke()


def text(cr, s, cx, cy, size, color, bold=False, max_w=None, italic=False):
    """Text centred at (cx, cy), shrunk until it is at most max_w wide."""
    cr.select_font_face(FONT, cairo.FONT_SLANT_OBLIQUE if italic else cairo.FONT_SLANT_NORMAL,
                        cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    while True:
        cr.set_font_size(size)
        ext = cr.text_extents(s)
        if max_w is None or ext.width <= max_w or size <= 8:
            break
        size -= 1
    fe = cr.font_extents()
    cr.move_to(cx - ext.width / 2 - ext.x_bearing, cy + (fe[0] - fe[1]) / 2)
    cr.set_source_rgba(*color)
    cr.show_text(s)
    return size


def polygon(cr, pts):
    cr.move_to(*pts[0])
    for pt in pts[1:]:
        cr.line_to(*pt)
    cr.close_path()


def circle(cr, cx, cy, r):
    cr.new_sub_path()
    cr.arc(cx, cy, r, 0, 2 * math.pi)


def suit(cr, name, cx, cy, s):
    """A suit symbol about s high centred at (cx, cy): S, C, D or H; the caller fills it."""
    if name == "D":
        polygon(cr, [(cx, cy - s / 2), (cx + s * 0.38, cy), (cx, cy + s / 2), (cx - s * 0.38, cy)])
    elif name == "H":
        cr.move_to(cx, cy + s * 0.45)
        cr.curve_to(cx - s * 0.6, cy, cx - s * 0.5, cy - s * 0.55, cx, cy - s * 0.22)
        cr.curve_to(cx + s * 0.5, cy - s * 0.55, cx + s * 0.6, cy, cx, cy + s * 0.45)
        cr.close_path()
    elif name == "S":
        cr.move_to(cx, cy - s * 0.48)
        cr.curve_to(cx + s * 0.6, cy - s * 0.05, cx + s * 0.45, cy + s * 0.4, cx + s * 0.05, cy + s * 0.15)
        cr.line_to(cx + s * 0.16, cy + s * 0.48)
        cr.line_to(cx - s * 0.16, cy + s * 0.48)
        cr.line_to(cx - s * 0.05, cy + s * 0.15)
        cr.curve_to(cx - s * 0.45, cy + s * 0.4, cx - s * 0.6, cy - s * 0.05, cx, cy - s * 0.48)
        cr.close_path()
    else:
        for dx, dy in ((0, -0.22), (-0.24, 0.08), (0.24, 0.08)):
            circle(cr, cx + s * dx, cy + s * dy, s * 0.21)
        polygon(cr, [(cx, cy), (cx + s * 0.16, cy + s * 0.48), (cx - s * 0.16, cy + s * 0.48)])


def star(cr, cx, cy, r_out, r_in, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon(cr, pts)


def hue(h, s=0.65, v=0.85):
    i, f = int(h * 6) % 6, h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return round(r * 255), round(g * 255), round(b * 255)




# A 48x48 white line drawing on clear ground, tinted by a colour where it is used.
def icon(note, draw):
    p = Picture(48, 48, None, note)
    cr = p.cr
    cr.set_source_rgba(1, 1, 1, 1)
    cr.set_line_width(4)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    draw(cr)
    return p



def coin(p, base, letter, r=None):
    cr = p.cr
    cx, cy = p.w / 2, p.h / 2
    r = r or p.w / 2 - 2
    circle(cr, cx, cy, r)
    g = cairo.RadialGradient(cx - r / 3, cy - r / 3, r / 6, cx, cy, r)
    g.add_color_stop_rgba(0, *rgb(shade(base, 1.35)))
    g.add_color_stop_rgba(1, *rgb(shade(base, 0.8)))
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(shade(base, 0.55)))
    cr.set_line_width(max(1.5, r / 10))
    cr.stroke()
    circle(cr, cx, cy, r * 0.72)
    cr.set_source_rgba(*rgb(shade(base, 0.65), 0.7))
    cr.set_line_width(max(1, r / 16))
    cr.stroke()
    text(cr, letter, cx, cy, r * 1.0, rgb(shade(base, 0.45)), bold=True)


# A fish's outline, used by the fish games and Bau Cua's fish face.
def fish_shape(cr, cx, cy, length, height):
    """A fish silhouette facing right, centred at (cx, cy); the caller fills it."""
    l, h = length, height
    cr.move_to(cx + l * 0.5, cy)
    cr.curve_to(cx + l * 0.3, cy - h * 0.6, cx - l * 0.2, cy - h * 0.6, cx - l * 0.3, cy)
    cr.curve_to(cx - l * 0.2, cy + h * 0.6, cx + l * 0.3, cy + h * 0.6, cx + l * 0.5, cy)
    cr.close_path()
    polygon(cr, [(cx - l * 0.26, cy), (cx - l * 0.5, cy - h * 0.45), (cx - l * 0.44, cy), (cx - l * 0.5, cy + h * 0.45)])
