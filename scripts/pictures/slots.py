"""The slots' pictures: reel symbols."""
import math

import cairo

from draw import *  # noqa: F401,F403  the shared helpers and colours


# Slot symbols: one shape and colour each, readable at 96x96.
SLOTS = [("seven", RED), ("bar", (0x34, 0x49, 0x5E)), ("bell", GOLD), ("cherry", (0xC0, 0x1C, 0x4A)),
         ("star", (0xF1, 0xC4, 0x0F)), ("diamond", (0x3D, 0xC1, 0xD3)), ("clover", GREEN),
         ("crown", (0xE6, 0x7E, 0x22)), ("wild", (0x9B, 0x59, 0xB6)), ("scatter", BLUE), ("bonus", (0x1A, 0xBC, 0x9C)),
         ("jackpot", GOLD)]


def slot_symbol(key, color):
    p = Picture(96, 96, None, f"slot symbol \"{key}\"")
    cr = p.cr
    frame(p, rgb((0x1C, 0x12, 0x33), 0.9), rgb(color, 0.8), radius=14, line=2)
    cr.set_source_rgba(*rgb(color))
    c = 48
    if key == "seven":
        text(cr, "7", c, c, 70, rgb(color), bold=True)
    elif key == "bar":
        rounded(cr, 14, 32, 68, 32, 6); cr.fill()
        text(cr, "BAR", c, c, 22, (1, 1, 1, 1), bold=True)
    elif key == "bell":
        cr.move_to(24, 66); cr.curve_to(26, 20, 70, 20, 72, 66); cr.close_path(); cr.fill()
        circle(cr, c, 70, 7); cr.fill()
    elif key == "cherry":
        circle(cr, 34, 62, 14); circle(cr, 62, 62, 14); cr.fill()
        cr.set_source_rgba(*rgb(GREEN)); cr.set_line_width(4)
        cr.move_to(34, 50); cr.curve_to(40, 30, 50, 22, 60, 18); cr.stroke()
        cr.move_to(62, 50); cr.curve_to(62, 36, 62, 26, 60, 18); cr.stroke()
    elif key == "star":
        star(cr, c, 50, 36, 15); cr.fill()
    elif key == "diamond":
        polygon(cr, [(c, 14), (80, 40), (c, 82), (16, 40)]); cr.fill()
        cr.set_source_rgba(1, 1, 1, 0.45)
        polygon(cr, [(c, 14), (62, 40), (c, 82), (34, 40)]); cr.fill()
    elif key == "clover":
        for dx, dy in ((0, -14), (-14, 0), (14, 0), (0, 14)):
            circle(cr, c + dx, 44 + dy, 12); cr.fill()
        cr.set_line_width(5); cr.move_to(c, 50); cr.line_to(58, 82); cr.stroke()
    elif key == "crown":
        polygon(cr, [(16, 70), (18, 28), (34, 48), (c, 18), (62, 48), (78, 28), (80, 70)]); cr.fill()
    else:
        label = {"wild": "WILD", "scatter": "FREE", "bonus": "BONUS", "jackpot": "JACKPOT"}[key]
        star(cr, c, c, 40, 30, 12) if key != "scatter" else circle(cr, c, c, 36)
        cr.fill()
        text(cr, label, c, c, 20, (1, 1, 1, 1), bold=True, max_w=78)
    return p


def pictures():
    return {f"slots/{key}": slot_symbol(key, color) for key, color in SLOTS}


def bundles(pics):
    """{bundle folder under the demo's Android folder: [(resource path, PNG bytes)]}: the copies of
    these pictures that a bundle carries under the names its screens load."""
    return {}
