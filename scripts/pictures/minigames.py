"""The mini games' pictures: dice, Bau Cua's faces, the mini games' chips, badges, hands, symbols,
chests and wheels, and the copies each mini game's bundle carries under the names its window loads."""
import math

import cairo

from draw import *  # noqa: F401,F403  the shared helpers and colours


PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def die_face(cr, x, y, s, n):
    rounded(cr, x, y, s, s, s * 0.18)
    cr.set_source_rgba(1, 1, 1, 1)
    cr.fill_preserve()
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.set_line_width(max(1, s / 40))
    cr.stroke()
    cr.set_source_rgba(*rgb(CARD_RED if n == 1 else CARD_BLACK))
    for dx, dy in PIPS[n]:
        circle(cr, x + s / 2 + dx * s * 0.26, y + s / 2 + dy * s * 0.26, s * (0.12 if n == 1 else 0.085))
        cr.fill()


def die(n):
    p = Picture(64, 64, None, f"die showing {n}")
    die_face(p.cr, 2, 2, 60, n)
    return p


# Bau Cua's six faces: a simple drawing each, with its name written under it.
BAUCUA = [("nai", "Nai", (0xB9, 0x77, 0x3E)), ("bau", "Bau", (0x4C, 0xAF, 0x50)), ("ga", "Ga", (0xE5, 0x39, 0x35)),
          ("ca", "Ca", (0x1E, 0x88, 0xE5)), ("cua", "Cua", (0xF4, 0x51, 0x1E)), ("tom", "Tom", (0xFF, 0x8A, 0x65))]


def baucua_face(key, title, color):
    p = Picture(96, 96, None, f"Bau Cua face \"{title}\"")
    cr = p.cr
    frame(p, rgb((0xFF, 0xF8, 0xE7)), rgb((0x8D, 0x6E, 0x63)), radius=14, line=2)
    cr.set_source_rgba(*rgb(color))
    cx, cy = 48, 40
    if key == "nai":  # deer: head with antlers
        circle(cr, cx, cy + 6, 14); cr.fill()
        cr.set_line_width(4); cr.set_line_cap(cairo.LINE_CAP_ROUND)
        for sx in (-1, 1):
            cr.move_to(cx + sx * 8, cy - 6); cr.line_to(cx + sx * 18, cy - 24); cr.stroke()
            cr.move_to(cx + sx * 13, cy - 15); cr.line_to(cx + sx * 24, cy - 14); cr.stroke()
    elif key == "bau":  # gourd
        circle(cr, cx, cy + 10, 16); cr.fill()
        circle(cr, cx, cy - 10, 10); cr.fill()
        cr.set_source_rgba(*rgb(shade(color, 0.5)))
        cr.rectangle(cx - 2, cy - 26, 4, 8); cr.fill()
    elif key == "ga":  # rooster: body, comb, beak
        circle(cr, cx - 4, cy + 8, 16); cr.fill()
        circle(cr, cx + 10, cy - 10, 9); cr.fill()
        polygon(cr, [(cx + 18, cy - 12), (cx + 28, cy - 8), (cx + 18, cy - 5)])
        cr.set_source_rgba(*rgb(GOLD)); cr.fill()
        cr.set_source_rgba(*rgb(shade(color, 0.6)))
        star(cr, cx + 9, cy - 21, 7, 3, 3); cr.fill()
    elif key == "ca":  # fish
        fish_shape(cr, cx, cy, 60, 30); cr.fill()
    elif key == "cua":  # crab: body and claws
        cr.save(); cr.translate(cx, cy + 4); cr.scale(1.4, 1); circle(cr, 0, 0, 13); cr.restore(); cr.fill()
        for sx in (-1, 1):
            circle(cr, cx + sx * 26, cy - 12, 7); cr.fill()
            cr.set_line_width(4)
            cr.move_to(cx + sx * 14, cy); cr.line_to(cx + sx * 24, cy - 8); cr.stroke()
            for k in range(3):
                cr.move_to(cx + sx * 14, cy + 6 + k * 4); cr.line_to(cx + sx * 26, cy + 10 + k * 6); cr.stroke()
    else:  # shrimp: curled body of segments
        for k in range(6):
            a = math.pi * (0.15 + k * 0.22)
            circle(cr, cx + 14 * math.cos(a), cy + 14 * math.sin(a) - 4, 9 - k); cr.fill()
        cr.set_line_width(2)
        cr.move_to(cx + 14, cy - 4); cr.curve_to(cx + 30, cy - 20, cx + 10, cy - 30, cx - 6, cy - 26); cr.stroke()
    text(cr, title, 48, 80, 16, rgb(INK), bold=True)
    return p



# ---------------------------------------------------------------------------------------------
# Small pieces the mini-game windows share

CHIP_COLOURS = [GREY, RED, BLUE, GREEN, (0x22, 0x22, 0x28)]


def window_ground():
    """A floating mini-game window's ground: the lighter panel's slate, opaque, so the lobby does
    not show through it."""
    p = Picture(48, 48, (16, 16, 16, 16), "mini-game window ground: opaque slate, light border, 12 px corners")
    frame(p, rgb((0x2A, 0x34, 0x46)), (1, 1, 1, 0x40 / 255))
    return p


def plain_chip(n):
    """A chip without a value: the window writes the value of its room over it."""
    p = Picture(64, 64, None, f"mini-game chip {n} (no value; the window writes it)")
    from casino import chip_shape
    chip_shape(p.cr, 32, 32, 30, CHIP_COLOURS[n - 1])
    return p


def badge(label, base, w=64, h=40, ink=None, note=None):
    """A rounded badge with a word on it."""
    p = Picture(w, h, None, note or f"badge \"{label}\"")
    frame(p, rgb(base), rgb(shade(base, 0.6)), radius=min(w, h) * 0.3, line=2)
    text(p.cr, label, w / 2, h / 2, h * 0.55, ink or (rgb(INK) if base in (GOLD, SILVER, WHITE) else (1, 1, 1, 1)),
         bold=True, max_w=w - 8)
    return p


def disc(base, note, w=24, label=None):
    p = Picture(w, w, None, note)
    cr = p.cr
    circle(cr, w / 2, w / 2, w / 2 - 1.5)
    cr.set_source_rgba(*rgb(base))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(shade(base, 0.55) if base != BLACK else GREY))
    cr.set_line_width(1.5)
    cr.stroke()
    if label:
        text(cr, label, w / 2, w / 2, w * 0.55, rgb(INK) if base in (WHITE, GOLD, SILVER) else (1, 1, 1, 1), bold=True)
    return p


def chest(level):
    """A treasure chest: closed and grey when empty, else in the colour of its level."""
    base = [(0x8A, 0x90, 0x9A), (0xB9, 0x77, 0x3E), SILVER, GOLD, (0x8E, 0x44, 0xAD)][level]
    p = Picture(48, 48, None, "empty chest" if level == 0 else f"chest of level {level}")
    cr = p.cr
    rounded(cr, 6, 20, 36, 22, 3)
    cr.set_source_rgba(*rgb(base)); cr.fill()
    cr.move_to(6, 22); cr.curve_to(6, 6, 42, 6, 42, 22); cr.close_path()
    cr.set_source_rgba(*rgb(shade(base, 0.8))); cr.fill()
    cr.set_source_rgba(*rgb(shade(base, 0.5)))
    cr.set_line_width(2)
    cr.rectangle(6, 20, 36, 3); cr.fill()
    cr.rectangle(21, 18, 6, 10); cr.fill()
    if level:
        cr.set_source_rgba(1, 1, 1, 0.8)
        star(cr, 24, 34, 5, 2); cr.fill()
    return p


def gift(n):
    base = [RED, BLUE][n - 1]
    p = Picture(40, 40, None, f"gift {n}")
    cr = p.cr
    cr.rectangle(6, 16, 28, 20); cr.set_source_rgba(*rgb(base)); cr.fill()
    cr.rectangle(4, 11, 32, 7); cr.set_source_rgba(*rgb(shade(base, 1.3))); cr.fill()
    cr.rectangle(17, 11, 6, 25); cr.set_source_rgba(*rgb(GOLD)); cr.fill()
    for sx in (-1, 1):
        cr.save(); cr.translate(20 + sx * 6, 8); cr.scale(6, 4); circle(cr, 0, 0, 1); cr.restore()
        cr.set_source_rgba(*rgb(GOLD)); cr.fill()
    return p


def blur_strip(w, h, note, base=(0xFA, 0xFA, 0xF5)):
    """A reel or card seen moving: soft streaks on a light ground."""
    p = Picture(w, h, None, note)
    cr = p.cr
    frame(p, rgb(base), rgb((0xB0, 0xB4, 0xBC)), radius=6, line=1)
    for k in range(9):
        y = 6 + k * (h - 12) / 8
        cr.set_source_rgba(*rgb(hue(k / 9), 0.35))
        rounded(cr, w * 0.2, y, w * 0.6, (h - 12) / 14, 3)
        cr.fill()
    return p


# ---------------------------------------------------------------------------------------------
# Slot symbols of the two mini slots, drawn as simple emblems on a round tile

def symbol_tile(kind, base, note, w=96):
    p = Picture(w, w, None, note)
    cr = p.cr
    frame(p, rgb(shade(base, 1.6)), rgb(shade(base, 0.6)), radius=16, line=3)
    c = w / 2
    cr.set_source_rgba(*rgb(base))
    if kind == "seven":
        text(cr, "7", c, c, w * 0.7, rgb(base), bold=True)
    elif kind == "bar":
        rounded(cr, w * 0.15, w * 0.34, w * 0.7, w * 0.32, 6); cr.fill()
        text(cr, "BAR", c, c, w * 0.24, (1, 1, 1, 1), bold=True)
    elif kind == "star":
        star(cr, c, c, w * 0.36, w * 0.15); cr.fill()
    elif kind == "diamond":
        polygon(cr, [(c, w * 0.14), (w * 0.82, w * 0.4), (c, w * 0.86), (w * 0.18, w * 0.4)]); cr.fill()
    elif kind == "bell":
        cr.move_to(w * 0.22, w * 0.72); cr.curve_to(w * 0.26, w * 0.2, w * 0.74, w * 0.2, w * 0.78, w * 0.72)
        cr.close_path(); cr.fill()
        circle(cr, c, w * 0.78, w * 0.07); cr.fill()
    elif kind == "cherry":
        circle(cr, w * 0.36, w * 0.64, w * 0.14); cr.fill()
        circle(cr, w * 0.64, w * 0.68, w * 0.14); cr.fill()
        cr.set_source_rgba(*rgb(GREEN)); cr.set_line_width(w * 0.04)
        cr.move_to(w * 0.36, w * 0.5); cr.curve_to(w * 0.4, w * 0.3, w * 0.5, w * 0.22, w * 0.6, w * 0.2); cr.stroke()
        cr.move_to(w * 0.64, w * 0.54); cr.curve_to(w * 0.62, w * 0.36, w * 0.6, w * 0.3, w * 0.6, w * 0.2); cr.stroke()
    elif kind == "crown":
        polygon(cr, [(w * 0.18, w * 0.72), (w * 0.18, w * 0.32), (w * 0.36, w * 0.5), (c, w * 0.24),
                     (w * 0.64, w * 0.5), (w * 0.82, w * 0.32), (w * 0.82, w * 0.72)]); cr.fill()
    elif kind == "clover":
        for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
            circle(cr, c + dx * w * 0.14, c + dy * w * 0.14, w * 0.15); cr.fill()
    elif kind == "egg":
        cr.save(); cr.translate(c, c + w * 0.04); cr.scale(w * 0.26, w * 0.34); circle(cr, 0, 0, 1); cr.restore(); cr.fill()
        cr.set_source_rgba(1, 1, 1, 0.8); cr.set_line_width(w * 0.04)
        cr.move_to(w * 0.28, c); cr.line_to(w * 0.4, w * 0.44); cr.line_to(c, c); cr.line_to(w * 0.6, w * 0.44)
        cr.line_to(w * 0.72, c); cr.stroke()
    elif kind == "rabbit":
        circle(cr, c, w * 0.6, w * 0.2); cr.fill()
        for sx in (-1, 1):
            cr.save(); cr.translate(c + sx * w * 0.1, w * 0.3); cr.scale(w * 0.06, w * 0.16); circle(cr, 0, 0, 1)
            cr.restore(); cr.fill()
    return p


LW_SYMBOLS = [("cherry", RED), ("bell", GOLD), ("bar", (0x22, 0x22, 0x28)), ("diamond", BLUE), ("crown", (0x8E, 0x44, 0xAD)),
              ("star", (0xF3, 0x9C, 0x12)), ("seven", RED)]
PS_SYMBOLS = [("egg", (0xF3, 0x9C, 0x12)), ("rabbit", (0x8E, 0x44, 0xAD)), ("clover", GREEN), ("bell", GOLD),
              ("diamond", BLUE), ("star", RED)]


def wild(m):
    p = Picture(96, 96, None, f"Lucky Wild's wild, times {m}")
    frame(p, rgb((0x6A, 0x1B, 0x9A)), rgb(GOLD), radius=16, line=3)
    text(p.cr, "WILD", 48, 36, 26, rgb(GOLD), bold=True, max_w=84)
    text(p.cr, f"x{m}", 48, 68, 28, (1, 1, 1, 1), bold=True)
    return p


def round_button(label, base, note, w=120):
    p = Picture(w, w, None, note)
    cr = p.cr
    circle(cr, w / 2, w / 2, w / 2 - 3)
    cr.set_source(vgradient(0, w, rgb(shade(base, 1.3)), rgb(shade(base, 0.75))))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(shade(base, 0.5))); cr.set_line_width(3); cr.stroke()
    text(cr, label, w / 2, w / 2, w * 0.24, rgb(INK) if base in (GOLD, SILVER, GREY) else (1, 1, 1, 1), bold=True,
         max_w=w * 0.8)
    return p


# ---------------------------------------------------------------------------------------------
# Oan Tu Ti's hands: a fist, an open hand, two fingers

def hand(kind, base, w=80, note=None):
    p = Picture(w, w, None, note or f"hand: {kind}")
    cr = p.cr
    s = w / 80
    skin = (0xF6, 0xC9, 0x9F)
    circle(cr, 40 * s, 40 * s, 38 * s)
    cr.set_source_rgba(*rgb(base)); cr.fill()
    cr.set_source_rgba(*rgb(skin))
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    if kind == "rock":
        rounded(cr, 20 * s, 26 * s, 40 * s, 32 * s, 12 * s); cr.fill()
        cr.set_source_rgba(*rgb(shade(skin, 0.7))); cr.set_line_width(2 * s)
        for k in range(1, 4):
            cr.move_to((20 + k * 10) * s, 28 * s); cr.line_to((20 + k * 10) * s, 40 * s); cr.stroke()
    elif kind == "paper":
        rounded(cr, 24 * s, 36 * s, 32 * s, 28 * s, 8 * s); cr.fill()
        cr.set_line_width(7 * s)
        cr.set_source_rgba(*rgb(skin))
        for k, top in enumerate((18, 12, 12, 16)):
            x = (28 + k * 8) * s
            cr.move_to(x, 40 * s); cr.line_to(x, top * s); cr.stroke()
        cr.move_to(26 * s, 50 * s); cr.line_to(16 * s, 40 * s); cr.stroke()
    else:
        rounded(cr, 24 * s, 40 * s, 32 * s, 24 * s, 8 * s); cr.fill()
        cr.set_line_width(8 * s)
        cr.move_to(34 * s, 42 * s); cr.line_to(26 * s, 12 * s); cr.stroke()
        cr.move_to(44 * s, 42 * s); cr.line_to(54 * s, 12 * s); cr.stroke()
    return p


def face(n, w=40):
    """A small face for the emotion buttons: cool, crying, charmed, angry, smiling."""
    p = Picture(w, w, None, ["cool face", "crying face", "charmed face", "angry face", "smiling face"][n - 1])
    cr = p.cr
    s = w / 40
    circle(cr, 20 * s, 20 * s, 18 * s)
    cr.set_source_rgba(*rgb((0xFF, 0xCA, 0x28))); cr.fill()
    cr.set_source_rgba(*rgb(INK)); cr.set_line_width(2 * s); cr.set_line_cap(cairo.LINE_CAP_ROUND)
    if n == 1:
        rounded(cr, 8 * s, 13 * s, 11 * s, 6 * s, 2 * s); cr.fill()
        rounded(cr, 21 * s, 13 * s, 11 * s, 6 * s, 2 * s); cr.fill()
    else:
        for x in (14, 26):
            circle(cr, x * s, 16 * s, 2.2 * s); cr.fill()
    if n == 2:
        cr.set_source_rgba(*rgb(BLUE)); circle(cr, 13 * s, 22 * s, 2.5 * s); cr.fill()
        cr.set_source_rgba(*rgb(INK)); cr.arc(20 * s, 32 * s, 6 * s, math.pi * 1.15, math.pi * 1.85); cr.stroke()
    elif n == 3:
        cr.set_source_rgba(*rgb(RED))
        for x in (14, 26):
            suit(cr, "H", x * s, 16 * s, 7 * s); cr.fill()
        cr.set_source_rgba(*rgb(INK)); cr.arc(20 * s, 22 * s, 7 * s, 0.2 * math.pi, 0.8 * math.pi); cr.stroke()
    elif n == 4:
        cr.move_to(10 * s, 10 * s); cr.line_to(17 * s, 13 * s); cr.stroke()
        cr.move_to(30 * s, 10 * s); cr.line_to(23 * s, 13 * s); cr.stroke()
        cr.arc(20 * s, 32 * s, 6 * s, math.pi * 1.15, math.pi * 1.85); cr.stroke()
    else:
        cr.arc(20 * s, 22 * s, 8 * s, 0.15 * math.pi, 0.85 * math.pi); cr.stroke()
    return p


def bubble():
    p = Picture(160, 64, (24, 24, 24, 24), "speech bubble (sliced)")
    cr = p.cr
    rounded(cr, 2, 2, 156, 50, 14)
    cr.move_to(30, 50); cr.line_to(24, 62); cr.line_to(44, 50); cr.close_path()
    cr.set_source_rgba(1, 1, 1, 1); cr.fill()
    return p


def clock(w=48):
    p = Picture(w, w, None, "clock")
    cr = p.cr
    circle(cr, w / 2, w / 2, w / 2 - 2); cr.set_source_rgba(1, 1, 1, 1); cr.fill_preserve()
    cr.set_source_rgba(*rgb(INK)); cr.set_line_width(3); cr.stroke()
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.move_to(w / 2, w / 2); cr.line_to(w / 2, w * 0.2); cr.stroke()
    cr.move_to(w / 2, w / 2); cr.line_to(w * 0.7, w / 2); cr.stroke()
    return p


def coin_face(up, w=80):
    p = Picture(w, w, None, "coin, heads up" if up else "coin, tails up")
    coin(p, GOLD if up else SILVER, "▲" if up else "▼")
    return p


def trophy(w=96):
    p = Picture(w, w, None, "trophy")
    cr = p.cr
    cr.set_source_rgba(*rgb(GOLD))
    cr.move_to(w * 0.25, w * 0.18); cr.line_to(w * 0.75, w * 0.18); cr.curve_to(w * 0.75, w * 0.6, w * 0.25, w * 0.6, w * 0.25, w * 0.18)
    cr.fill()
    cr.rectangle(w * 0.45, w * 0.5, w * 0.1, w * 0.2); cr.fill()
    rounded(cr, w * 0.3, w * 0.7, w * 0.4, w * 0.12, 3); cr.fill()
    cr.set_line_width(w * 0.05)
    cr.arc(w * 0.25, w * 0.3, w * 0.1, math.pi * 0.5, math.pi * 1.5); cr.stroke()
    cr.arc(w * 0.75, w * 0.3, w * 0.1, -math.pi * 0.5, math.pi * 0.5); cr.stroke()
    return p


# ---------------------------------------------------------------------------------------------
# The lucky wheels: a wheel of coloured segments (the window writes the prizes over them) and
# its pointer

def ring(labels, r_in, r_out, rim, note, w=480, seed=0.0):
    """One turning ring of a wheel: a segment a label, each centred `angle` degrees clockwise from
    the top (the angle the window turns the ring to so that the segment stops under the pointer at
    the top), its label written along the radius. Clear inside r_in and outside r_out (fractions of
    the half width), so that rings of one size stack into one wheel."""
    p = Picture(w, w, None, note)
    cr = p.cr
    c = w / 2
    R, r0 = c * r_out, c * r_in
    n = len(labels)
    half = math.pi / n
    for k, (angle, label) in enumerate(labels):
        a = math.radians(angle) - math.pi / 2  # cairo: clockwise from the x axis
        cr.new_path()
        cr.arc(c, c, R - 2, a - half, a + half)
        cr.arc_negative(c, c, r0, a + half, a - half)
        cr.close_path()
        base = hue((k / n + seed) % 1, 0.55, 0.92)
        cr.set_source_rgba(*rgb(base)); cr.fill_preserve()
        cr.set_source_rgba(*rgb(rim)); cr.set_line_width(2); cr.stroke()
        cr.save()
        cr.translate(c + (r0 + R) / 2 * math.cos(a), c + (r0 + R) / 2 * math.sin(a))
        cr.rotate(a + math.pi / 2)
        width = 2 * (r0 + R) / 2 * math.sin(half) * 0.9
        for i, part in enumerate(label.split("\n")):
            lines = len(label.split("\n"))
            cr.save(); cr.rotate(math.pi / 2 if (R - r0) > width * 1.2 else 0)
            text(cr, part, 0, (i - (lines - 1) / 2) * 16, 15, rgb(INK), bold=True,
                 max_w=(R - r0) * 0.92 if (R - r0) > width * 1.2 else width)
            cr.restore()
        cr.restore()
    circle(cr, c, c, R - 1); cr.set_source_rgba(*rgb(rim)); cr.set_line_width(3); cr.stroke()
    return p


# The lucky wheel's three rings (the coin prizes outside, the free turns, the gold prizes inside)
# and the VIP wheel, each segment at the angle the window stops it at.
LUCKY_COIN = ["2.000.000", "300.000", "3.000.000", "500.000", "1.000.000", "100.000", "5.000.000", "200.000"]
LUCKY_FREE = ["1 free", "2 free", "3 free", "5 free", "10 free", "+1", "+2", "+3", "+5", "+10", "ticket", "-"]
LUCKY_PRIZE = ["100K", "lose", "20K", "2K", "50K", "5K", "10K", "1K"]
VIP_PRIZES = [("100.000", 337.5), ("200.000", 247.5), ("300.000", 157.5), ("500.000", 67.5), ("1.000.000", 202.5),
              ("2.000.000", 22.5), ("5.000.000", 112.5), ("10.000.000", 292.5)]


def lucky_rings():
    coin = [((340 - 45 * p) % 360, t) for p, t in enumerate(LUCKY_COIN, 1)]
    free = [(15 + 30 * (p - 1), t) for p, t in enumerate(LUCKY_FREE, 1)]
    prize = [(25 + 45 * (p - 1), t) for p, t in enumerate(LUCKY_PRIZE, 1)]
    return {"wheel_coin": ring(coin, 0.70, 1.0, (0x8E, 0x1B, 0x1B), "lucky wheel: the coin ring"),
            "wheel_free": ring(free, 0.44, 0.70, (0x8E, 0x1B, 0x1B), "lucky wheel: the free-turn ring", seed=0.3),
            "wheel_prize": ring(prize, 0.14, 0.44, (0x8E, 0x1B, 0x1B), "lucky wheel: the gold ring", seed=0.6)}


def wheel_frame(rim, note, w=500):
    """A wheel window's ground with the pointer at the top centre, over the ring's top edge (the
    window lays its 400-wide wheel 14 px above its centre, so the ring begins 36 px down)."""
    p = Picture(w, w, None, note)
    frame(p, vgradient(0, w, rgb(shade(rim, 1.25)), rgb(shade(rim, 0.7))), rgb(GOLD), radius=24, line=4)
    cr = p.cr
    cr.save(); cr.translate(w / 2, w / 2 - 14)
    circle(cr, 0, 0, 206); cr.set_source_rgba(*rgb(GOLD)); cr.fill()
    for k in range(24):
        a = k * math.pi / 12
        circle(cr, 203 * math.cos(a), 203 * math.sin(a), 3); cr.set_source_rgba(1, 1, 0.85, 1); cr.fill()
    cr.restore()
    polygon(cr, [(w / 2 - 18, 4), (w / 2 + 18, 4), (w / 2, 50)])
    cr.set_source_rgba(*rgb(RED)); cr.fill_preserve()
    cr.set_source_rgba(1, 1, 1, 1); cr.set_line_width(3); cr.stroke()
    return p

ANIMALS = ["Deer", "Gourd", "Rooster", "Fish", "Crab", "Shrimp"]  # the Bau Cua window's gate order


def pictures():
    out = {f"dice/dice_{n}": die(n) for n in range(1, 7)}
    for key, title, color in BAUCUA:
        out[f"dice/baucua_{key}"] = baucua_face(key, title, color)
    m = {}
    for n in range(1, 6):
        m[f"chip_{n}"] = plain_chip(n)
    for x in (2, 3, 4, 6, 9):
        m[f"badge_x{x}"] = badge(f"x{x}", RED, 48, 30)
    m["history_tai"] = disc(BLACK, "history mark: Tai", label="T")
    m["history_xiu"] = disc(WHITE, "history mark: Xiu", label="X")
    for level in range(5):
        m["chest_empty" if level == 0 else f"chest_{level}"] = chest(level)
    for n in (1, 2):
        m[f"gift_{n}"] = gift(n)
    m["card_blur"] = blur_strip(100, 140, "a card turning over quickly")
    m["reel_blur"] = blur_strip(96, 288, "a reel spinning")
    for s, (kind, base) in enumerate(LW_SYMBOLS, 1):
        m[f"lw_symbol_{s}"] = symbol_tile(kind, base, f"Lucky Wild symbol {s}: {kind}")
    for x in range(1, 11):
        m[f"lw_wild_x{x}"] = wild(x)
    for s, (kind, base) in enumerate(PS_SYMBOLS, 1):
        m[f"ps_symbol_{s}"] = symbol_tile(kind, base, f"Phuc Sinh symbol {s}: {kind}")
    m["spin_on"] = round_button("SPIN", GOLD, "round spin button")
    m["spin_off"] = round_button("SPIN", GREY, "round spin button, disabled")
    m["window"] = window_ground()
    m["room_on"] = badge("", GOLD, 80, 40, note="room tab, chosen")
    m["room_off"] = badge("", GREY, 80, 40, note="room tab")
    m["line_small_on"] = disc(GOLD, "pay-line marker, on")
    m["line_small_off"] = disc(GREY, "pay-line marker, off")
    m["line_big_on"] = disc(GOLD, "pay-line button, on", w=48)
    m["line_big_off"] = disc(GREY, "pay-line button, off", w=48)
    for k, (kind, base) in enumerate((("rock", RED), ("paper", BLUE), ("scissors", GREEN))):
        m[f"hand_{kind}"] = hand(kind, base)
        m[f"hand_{kind}_small"] = hand(kind, base, 40)
    m["hand_shake"] = hand("rock", GREY, note="hand shaking before the throw")
    m["coin_up"] = coin_face(True)
    m["coin_down"] = coin_face(False)
    m["coin_up_small"] = coin_face(True, 40)
    m["coin_down_small"] = coin_face(False, 40)
    for n in range(1, 6):
        m[f"face_{n}"] = face(n)
    m["bubble"] = bubble()
    m["clock"] = clock()
    m["trophy"] = trophy()
    m["mark_chosen"] = disc(GREEN, "round mark: a hand chosen")
    m["mark_auto"] = disc(GOLD, "round mark: a hand chosen for the player", label="A")
    for word, base in (("START", GREEN), ("SOLO", BLUE), ("ARENA", (0x8E, 0x44, 0xAD)), ("WIN", GOLD), ("LOSE", GREY),
                       ("PASS", (0xF3, 0x9C, 0x12)), ("AUTO", GOLD), ("OPEN", GREEN), ("CLOSED", GREY)):
        m[f"word_{word.lower()}"] = badge(word, base, 160, 56)
    m.update(lucky_rings())
    m["wheel_vip"] = ring([(a, t) for t, a in VIP_PRIZES], 0.16, 1.0, (0x22, 0x22, 0x28), "the VIP wheel", seed=0.1)
    m["wheel_frame"] = wheel_frame((0x8E, 0x1B, 0x1B), "the lucky wheel's window with its pointer")
    m["wheel_frame_vip"] = wheel_frame((0x22, 0x22, 0x28), "the VIP wheel's window with its pointer")
    for name, pic in m.items():
        out["minigames/" + name] = pic
    return out


def bundles(pics):
    """{bundle folder under the demo's Android folder: [(resource path, PNG bytes)]}: the copies of
    these pictures that a bundle carries under the names its screens load."""
    def mg(name):
        return pics["minigames/" + name].png()
    gold, coin_ = pics["icons/coin_zul"].png(), pics["icons/coin_xu"].png()
    currency = [("Sprites/currency_gold", gold), ("Sprites/currency_coin", coin_)]
    dice = [(f"Sprites/dice_{n}", pics[f"dice/dice_{n}"].png()) for n in range(1, 7)]
    taixiu = dice + currency + [("Sprites/history_tai", mg("history_tai")), ("Sprites/history_xiu", mg("history_xiu")),
                                ("Sprites/chest_empty", mg("chest_empty"))]
    taixiu += [(f"Sprites/chest_{k}", mg(f"chest_{k}")) for k in range(1, 5)]
    taixiu += [(f"Sprites/gift_{k}", mg(f"gift_{k}")) for k in (1, 2)]
    faces = [pics[f"dice/baucua_{key}"].png() for key, _, _ in BAUCUA]
    baucua = currency + [(f"Sprites/baucua_{a}", f) for a, f in zip(ANIMALS, faces)]
    baucua += [(f"Sprites/baucua_face_{n}", f) for n, f in enumerate(faces, 1)]
    suits = {"♠": "S", "♣": "C", "♦": "D", "♥": "H"}
    ranks = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]
    minipoker = [(f"Sprites/card_{r}{sym}", pics[f"cards/{r}{s}"].png()) for sym, s in suits.items() for r in ranks]
    words = {"bich": "S", "tep": "C", "ro": "D", "co": "H"}
    hilo = [(f"Sprites/card_{r}{word}", pics[f"cards/{r}{s}"].png()) for word, s in words.items() for r in ranks]
    hilo += [(f"Sprites/card_blur{k}", mg("card_blur")) for k in range(4)]
    hilo += [("Sprites/hilo_gold", gold), ("Sprites/hilo_coin", coin_), ("Sprites/hilo_play", pics["cards/back"].png())]
    for word, s in words.items():
        p = Picture(20, 20, None, "suit")
        p.cr.set_source_rgba(*rgb(CARD_RED if s in "DH" else CARD_BLACK))
        suit(p.cr, s, 10, 10, 18)
        p.cr.fill()
        hilo.append((f"Sprites/{word}", p.png()))
    luckywild = [(f"Sprites/lw_symbol_{s}", mg(f"lw_symbol_{s}")) for s in range(1, len(LW_SYMBOLS) + 1)]
    luckywild += [(f"Sprites/lw_wild_x{x}", mg(f"lw_wild_x{x}")) for x in range(1, 11)]
    luckywild.append(("Sprites/lw_blur", mg("reel_blur")))
    phucsinh = [(f"Sprites/ps_symbol_{s}", mg(f"ps_symbol_{s}")) for s in range(1, len(PS_SYMBOLS) + 1)]
    phucsinh += [(f"Sprites/ps_blur_{b}", mg("reel_blur")) for b in (1, 2, 3)]
    phucsinh += [("Sprites/ps_gold", gold), ("Sprites/ps_coin", coin_)]
    for a, b in (("ps_room_on", "room_on"), ("ps_room_off", "room_off"), ("ps_spin_on", "spin_on"),
                 ("ps_spin_off", "spin_off"), ("ps_line_small_on", "line_small_on"),
                 ("ps_line_small_off", "line_small_off"), ("ps_line_big_on", "line_big_on"),
                 ("ps_line_big_off", "line_big_off")):
        phucsinh.append((f"Sprites/{a}", mg(b)))
    ott = currency + [("Sprites/ott_clock", mg("clock")), ("Sprites/ott_arena_open", mg("word_open")),
                      ("Sprites/ott_arena_closed", mg("word_closed")), ("Sprites/ott_auto", mg("word_auto")),
                      ("Sprites/ott_shake", mg("hand_shake")), ("Sprites/ott_mark_auto", mg("mark_auto")),
                      ("Sprites/ott_mark_chosen", mg("mark_chosen")), ("Sprites/ott_bubble", mg("bubble")),
                      ("Sprites/ott_start", mg("word_start")), ("Sprites/ott_mode_solo", mg("word_solo")),
                      ("Sprites/ott_mode_arena", mg("word_arena")),
                      ("Sprites/ott_coin_up", mg("coin_up")), ("Sprites/ott_coin_down", mg("coin_down")),
                      ("Sprites/ott_coin_toss", mg("coin_up")), ("Sprites/ott_win_glow", mg("word_win")),
                      ("Sprites/ott_win", mg("word_win")), ("Sprites/ott_lose", mg("word_lose")),
                      ("Sprites/ott_prize_bar", pics["ui/panel"].png()), ("Sprites/ott_arena_win", mg("trophy")),
                      ("Sprites/ott_pass_turn", mg("word_pass")), ("Sprites/ott_stats_panel", pics["ui/panel"].png())]
    for kind in ("rock", "paper", "scissors"):
        ott += [(f"Sprites/ott_my_{kind}", mg(f"hand_{kind}")), (f"Sprites/ott_enemy_{kind}", mg(f"hand_{kind}")),
                (f"Sprites/ott_current_{kind}", mg(f"hand_{kind}_small")),
                (f"Sprites/ott_latest_{kind}", mg(f"hand_{kind}_small"))]
    for side in ("up", "down"):
        ott += [(f"Sprites/ott_current_coin_{side}", mg(f"coin_{side}_small")),
                (f"Sprites/ott_latest_coin_{side}", mg(f"coin_{side}_small"))]
    ott += [(f"Sprites/ott_emo_{n}", mg(f"face_{n}")) for n in range(1, 6)]
    return {"minigames/taixiu": taixiu, "minigames/baucua": baucua, "minigames/minipoker": minipoker,
            "minigames/hilo": hilo, "minigames/luckywild": luckywild, "minigames/phucsinh": phucsinh,
            "minigames/oantuti": ott}
