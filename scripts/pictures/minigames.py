"""The mini games' pictures: dice and Bau Cua's faces."""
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


def pictures():
    out = {f"dice/dice_{n}": die(n) for n in range(1, 7)}
    for key, title, color in BAUCUA:
        out[f"dice/baucua_{key}"] = baucua_face(key, title, color)
    return out


def bundles(pics):
    """{bundle folder under the demo's Android folder: [(resource path, PNG bytes)]}: the copies of
    these pictures that a bundle carries under the names its screens load."""
    return {}
