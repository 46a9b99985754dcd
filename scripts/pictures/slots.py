"""The slots' pictures: each theme's reel symbols (shape, colour and name), the reels' frames and
blurred strips, the pay-line markers and segments, and the pieces of the bonus and double-up games."""
import math

import cairo

from draw import *  # noqa: F401,F403  the shared helpers and colours


# Slot symbols of the app package: one shape and colour each, readable at 96x96.
SLOTS = [("seven", RED), ("bar", (0x34, 0x49, 0x5E)), ("bell", GOLD), ("cherry", (0xC0, 0x1C, 0x4A)),
         ("star", (0xF1, 0xC4, 0x0F)), ("diamond", (0x3D, 0xC1, 0xD3)), ("clover", GREEN),
         ("crown", (0xE6, 0x7E, 0x22)), ("wild", (0x9B, 0x59, 0xB6)), ("scatter", BLUE), ("bonus", (0x1A, 0xBC, 0x9C)),
         ("jackpot", GOLD)]

BADGES = {"wild": "WILD", "scatter": "FREE", "bonus": "BONUS", "jackpot": "JACKPOT"}


def shape(cr, key, cx, cy, s, color):
    """The symbol `key`'s shape filled in `color`, centred at (cx, cy), s wide (drawn on a 96-wide
    grid)."""
    k = s / 96.0
    cr.save()
    cr.translate(cx - 48 * k, cy - 48 * k)
    cr.scale(k, k)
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
    elif key == "heart":
        suit(cr, "H", c, 50, 64); cr.fill()
    elif key == "spade":
        suit(cr, "S", c, 48, 62); cr.fill()
    elif key == "moon":
        cr.save(); circle(cr, c, c, 34); cr.clip()
        circle(cr, c, c, 34); circle(cr, c + 18, c - 12, 28)
        cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD); cr.fill(); cr.restore()
    elif key == "sun":
        circle(cr, c, c, 20); cr.fill()
        cr.set_line_width(6); cr.set_line_cap(cairo.LINE_CAP_ROUND)
        for i in range(8):
            a = i * math.pi / 4
            cr.move_to(c + 27 * math.cos(a), c + 27 * math.sin(a)); cr.line_to(c + 38 * math.cos(a), c + 38 * math.sin(a))
            cr.stroke()
    elif key == "shield":
        cr.move_to(20, 18); cr.line_to(76, 18); cr.curve_to(76, 56, 64, 72, c, 84); cr.curve_to(32, 72, 20, 56, 20, 18)
        cr.close_path(); cr.fill()
    elif key == "sword":
        polygon(cr, [(c, 8), (56, 20), (54, 62), (42, 62), (40, 20)]); cr.fill()
        cr.rectangle(26, 62, 44, 8); cr.fill()
        cr.rectangle(44, 70, 8, 18); cr.fill()
    elif key == "castle":
        polygon(cr, [(16, 84), (16, 30), (26, 30), (26, 40), (36, 40), (36, 30), (46, 30), (46, 40), (56, 40), (56, 30),
                     (66, 30), (66, 40), (76, 40), (76, 30), (86, 30), (86, 84)]); cr.fill()
        cr.set_source_rgba(0, 0, 0, 0.45); rounded(cr, 42, 58, 18, 26, 8); cr.fill()
    elif key == "goblet":
        cr.move_to(24, 16); cr.line_to(72, 16); cr.curve_to(72, 50, 56, 56, 52, 58); cr.line_to(52, 74)
        cr.line_to(66, 84); cr.line_to(30, 84); cr.line_to(44, 74); cr.line_to(44, 58); cr.curve_to(40, 56, 24, 50, 24, 16)
        cr.close_path(); cr.fill()
    elif key == "ring":
        cr.set_line_width(10); circle(cr, c, 56, 24); cr.stroke()
        polygon(cr, [(c, 14), (60, 26), (c, 38), (36, 26)]); cr.set_source_rgba(*rgb((0x3D, 0xC1, 0xD3))); cr.fill()
    elif key == "fish":
        fish_shape(cr, c, c, 78, 40); cr.fill()
        cr.set_source_rgba(0, 0, 0, 0.7); circle(cr, 70, 42, 4); cr.fill()
    elif key == "shell":
        cr.move_to(14, 66); cr.curve_to(14, 14, 82, 14, 82, 66); cr.close_path(); cr.fill()
        cr.set_source_rgba(1, 1, 1, 0.55); cr.set_line_width(3)
        for x in (26, 37, 48, 59, 70):
            cr.move_to(c, 72); cr.line_to(x, 28); cr.stroke()
        cr.set_source_rgba(*rgb(color)); rounded(cr, 38, 64, 20, 16, 4); cr.fill()
    elif key == "octopus":
        circle(cr, c, 38, 24); cr.fill()
        cr.set_line_width(7); cr.set_line_cap(cairo.LINE_CAP_ROUND)
        for x in (28, 40, 56, 68):
            cr.move_to(x, 54); cr.curve_to(x - 8, 70, x + 8, 76, x, 86); cr.stroke()
        cr.set_source_rgba(1, 1, 1, 1); circle(cr, 40, 36, 5); circle(cr, 56, 36, 5); cr.fill()
    elif key == "anchor":
        cr.set_line_width(8); cr.set_line_cap(cairo.LINE_CAP_ROUND)
        circle(cr, c, 20, 8); cr.stroke()
        cr.move_to(c, 28); cr.line_to(c, 82); cr.stroke()
        cr.move_to(30, 40); cr.line_to(66, 40); cr.stroke()
        cr.arc_negative(c, 56, 28, math.pi, 0); cr.stroke()
    elif key == "turtle":
        cr.save(); cr.translate(c, 52); cr.scale(1.3, 1); circle(cr, 0, 0, 22); cr.restore(); cr.fill()
        circle(cr, 84, 50, 9); cr.fill()
        for x, y in ((24, 36), (24, 68), (68, 36), (68, 68)):
            circle(cr, x, y, 7); cr.fill()
        cr.set_source_rgba(0, 0, 0, 0.35); star(cr, c, 52, 14, 8, 6); cr.fill()
    elif key == "pearl":
        circle(cr, c, c, 30)
        g = cairo.RadialGradient(38, 38, 4, c, c, 30)
        g.add_color_stop_rgba(0, 1, 1, 1, 1); g.add_color_stop_rgba(1, *rgb(color))
        cr.set_source(g); cr.fill()
    elif key == "note":
        cr.set_line_width(6); cr.move_to(36, 70); cr.line_to(36, 20); cr.line_to(72, 12); cr.line_to(72, 62); cr.stroke()
        circle(cr, 28, 70, 11); circle(cr, 64, 62, 11); cr.fill()
    elif key == "mask":
        cr.move_to(12, 34); cr.curve_to(30, 22, 66, 22, 84, 34); cr.curve_to(84, 66, 60, 70, c, 56)
        cr.curve_to(36, 70, 12, 66, 12, 34); cr.close_path(); cr.fill()
        cr.set_source_rgba(0, 0, 0, 0.7); circle(cr, 32, 42, 8); circle(cr, 64, 42, 8); cr.fill()
    elif key == "shoe":
        cr.move_to(14, 70); cr.line_to(14, 52); cr.curve_to(30, 50, 46, 40, 56, 30); cr.line_to(70, 40)
        cr.line_to(70, 70); cr.close_path(); cr.fill()
        cr.rectangle(62, 70, 8, 16); cr.fill()
    elif key == "disco":
        circle(cr, c, c, 32); cr.fill()
        cr.set_source_rgba(1, 1, 1, 0.6); cr.set_line_width(2)
        for y in (30, 42, 54, 66):
            cr.move_to(18, y); cr.line_to(78, y); cr.stroke()
        for x in (32, 48, 64):
            cr.move_to(x, 18); cr.line_to(x, 78); cr.stroke()
    elif key == "lips":
        cr.move_to(12, 48); cr.curve_to(30, 26, 44, 30, c, 38); cr.curve_to(52, 30, 66, 26, 84, 48)
        cr.curve_to(66, 74, 30, 74, 12, 48); cr.close_path(); cr.fill()
        cr.set_source_rgba(0, 0, 0, 0.5); cr.set_line_width(3); cr.move_to(16, 48); cr.line_to(80, 48); cr.stroke()
    elif key == "scorpion":
        cr.save(); cr.translate(c, 60); cr.scale(1.5, 1); circle(cr, 0, 0, 12); cr.restore(); cr.fill()
        cr.set_line_width(7); cr.set_line_cap(cairo.LINE_CAP_ROUND)
        cr.move_to(64, 58); cr.curve_to(84, 50, 84, 20, 64, 18); cr.stroke()
        polygon(cr, [(58, 12), (68, 20), (58, 24)]); cr.fill()
        for sx in (-1, 1):
            cr.move_to(c + sx * 10, 52); cr.line_to(c + sx * 30, 40); cr.stroke()
    elif key == "pyramid":
        polygon(cr, [(c, 14), (86, 80), (10, 80)]); cr.fill()
        cr.set_source_rgba(0, 0, 0, 0.3); polygon(cr, [(c, 14), (86, 80), (56, 80)]); cr.fill()
    elif key == "eye":
        cr.move_to(10, 48); cr.curve_to(30, 18, 66, 18, 86, 48); cr.curve_to(66, 78, 30, 78, 10, 48); cr.close_path(); cr.fill()
        cr.set_source_rgba(1, 1, 1, 1); circle(cr, c, 48, 14); cr.fill()
        cr.set_source_rgba(0, 0, 0, 1); circle(cr, c, 48, 7); cr.fill()
    elif key == "ankh":
        cr.set_line_width(9); cr.set_line_cap(cairo.LINE_CAP_ROUND)
        cr.save(); cr.translate(c, 28); cr.scale(0.8, 1); circle(cr, 0, 0, 16); cr.restore(); cr.stroke()
        cr.move_to(c, 44); cr.line_to(c, 86); cr.stroke(); cr.move_to(24, 52); cr.line_to(72, 52); cr.stroke()
    elif key == "scarab":
        cr.save(); cr.translate(c, 54); cr.scale(0.8, 1); circle(cr, 0, 0, 26); cr.restore(); cr.fill()
        circle(cr, c, 22, 10); cr.fill()
        cr.set_line_width(4)
        for y in (44, 56, 68):
            for sx in (-1, 1):
                cr.move_to(c + sx * 20, y); cr.line_to(c + sx * 34, y - 6); cr.stroke()
        cr.set_source_rgba(0, 0, 0, 0.4); cr.move_to(c, 34); cr.line_to(c, 80); cr.stroke()
    elif key == "letter":
        pass
    else:
        label = BADGES[key]
        if key == "scatter":
            circle(cr, c, c, 36)
        else:
            star(cr, c, c, 40, 30, 12)
        cr.fill()
        text(cr, label, c, c, 20, (1, 1, 1, 1), bold=True, max_w=78)
    cr.restore()


def slot_symbol(key, color):
    p = Picture(96, 96, None, f"slot symbol \"{key}\"")
    frame(p, rgb((0x1C, 0x12, 0x33), 0.9), rgb(color, 0.8), radius=14, line=2)
    shape(p.cr, key, 48, 48, 96, color)
    return p


def reel_symbol(theme, sid, key, title, color, back=(0x1C, 0x12, 0x33), size=150, blur=False):
    """A theme's reel symbol at the reels' cell size: its shape in its colour on a framed ground,
    with its name underneath (told apart at a glance, and named for the reader of a screenshot)."""
    p = Picture(size, size, None, f"{theme} symbol {sid}: {title}" + (" (blurred, spinning)" if blur else ""))
    cr = p.cr
    frame(p, vgradient(0, size, rgb(shade(back, 1.25)), rgb(shade(back, 0.8))), rgb(color, 0.9), radius=18, line=4)
    shape(cr, key, size / 2, size * 0.42, size * 0.68, color)
    text(cr, title.upper(), size / 2, size * 0.86, size * 0.13, (1, 1, 1, 1), bold=True, max_w=size - 16)
    if blur:
        # Motion streaks over the symbol: it is passing by.
        for i in range(0, size, 6):
            cr.rectangle(0, i, size, 3)
        cr.set_source_rgba(*rgb(back, 0.55)); cr.fill()
    return p


def letter_symbol(theme, sid, letter, title, color, size=150):
    p = Picture(size, size, None, f"{theme} symbol {sid}: {title}")
    frame(p, vgradient(0, size, rgb(shade(color, 1.3)), rgb(shade(color, 0.7))), rgb(GOLD), radius=18, line=4)
    text(p.cr, letter, size / 2, size * 0.42, size * 0.52, (1, 1, 1, 1), bold=True)
    text(p.cr, title.upper(), size / 2, size * 0.86, size * 0.13, (1, 1, 1, 1), bold=True, max_w=size - 16)
    return p


# Each theme's symbols, by id from 1: (shape, name, colour).
DIZUZAD = [("wild", "wild", (0x9B, 0x59, 0xB6)), ("bonus", "bonus", (0x1A, 0xBC, 0x9C)),
           ("scatter", "free", BLUE), ("jackpot", "jackpot", GOLD), ("scorpion", "scorpion", (0xE6, 0x7E, 0x22)),
           ("pyramid", "pyramid", (0xF1, 0xC4, 0x0F)), ("eye", "eye", (0x3D, 0xC1, 0xD3)),
           ("ankh", "ankh", GREEN), ("scarab", "scarab", (0x27, 0xAE, 0x60)), ("sun", "sun", RED),
           ("moon", "moon", SILVER)]


# The second family: seven symbols a room, each room's set on its own ground (bronze, silver, gold
# for the kingdom; shallows, reef, deep for the ocean), so that one id looks different per room.
KINGDOM = [("jackpot", "jackpot", GOLD), ("bonus", "bonus", (0x1A, 0xBC, 0x9C)), ("scatter", "free", BLUE),
           ("crown", "crown", (0xE6, 0x7E, 0x22)), ("sword", "sword", SILVER), ("shield", "shield", RED),
           ("goblet", "goblet", (0xF1, 0xC4, 0x0F))]
KINGDOM_ROOMS = [(0x5A, 0x34, 0x1A), (0x3A, 0x40, 0x4C), (0x5C, 0x48, 0x08)]
OCEAN = [("jackpot", "jackpot", GOLD), ("bonus", "bonus", (0x1A, 0xBC, 0x9C)), ("scatter", "free", (0x9B, 0x59, 0xB6)),
         ("fish", "fish", (0xE6, 0x7E, 0x22)), ("shell", "shell", (0xF7, 0x9F, 0xB5)), ("octopus", "octopus", RED),
         ("turtle", "turtle", GREEN)]
OCEAN_ROOMS = [(0x0E, 0x5A, 0x7A), (0x0B, 0x4A, 0x4A), (0x0A, 0x1E, 0x4A)]


DANCING_GOLD = (0x5C, 0x48, 0x08)


def tile(note, letter, base, w=96, h=96, size=None):
    p = Picture(w, h, None, note)
    frame(p, vgradient(0, h, rgb(shade(base, 1.3)), rgb(shade(base, 0.75))), rgb(WHITE, 0.8), radius=16, line=3)
    text(p.cr, letter, w / 2, h / 2, size or h * 0.55, (1, 1, 1, 1), bold=True, max_w=w - 12)
    return p


def figure(note, color, w, h):
    """A dancing figure: head, arms up, a flared dress."""
    p = Picture(w, h, None, note)
    cr = p.cr
    cx = w / 2
    cr.set_source_rgba(*rgb(color))
    circle(cr, cx, h * 0.12, w * 0.12); cr.fill()
    polygon(cr, [(cx - w * 0.1, h * 0.2), (cx + w * 0.1, h * 0.2), (cx + w * 0.4, h * 0.75), (cx - w * 0.4, h * 0.75)])
    cr.fill()
    cr.set_line_width(w * 0.06); cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.move_to(cx - w * 0.08, h * 0.24); cr.line_to(cx - w * 0.38, h * 0.05); cr.stroke()
    cr.move_to(cx + w * 0.08, h * 0.24); cr.line_to(cx + w * 0.4, h * 0.16); cr.stroke()
    cr.move_to(cx - w * 0.1, h * 0.75); cr.line_to(cx - w * 0.16, h * 0.97); cr.stroke()
    cr.move_to(cx + w * 0.1, h * 0.75); cr.line_to(cx + w * 0.2, h * 0.95); cr.stroke()
    return p


def predict_number(n, base):
    p = Picture(40, 40, None, f"Predict number {n}")
    coin(p, base, str(n))
    return p


def predict_mark(lit):
    p = Picture(24, 24, None, "Predict colour mark, lit" if lit else "Predict colour mark, unlit")
    circle(p.cr, 12, 12, 10); p.cr.set_source_rgba(*rgb(GOLD if lit else GREY, 1 if lit else 0.5)); p.cr.fill()
    return p


def predict_load(name, c):
    """A cart with its load of one colour."""
    p = Picture(90, 60, None, f"Predict cart loaded {name}")
    cr = p.cr
    polygon(cr, [(6, 18), (84, 18), (76, 46), (14, 46)]); cr.set_source_rgba(*rgb((0x5D, 0x40, 0x37))); cr.fill()
    for x in (24, 66):
        circle(cr, x, 50, 8); cr.set_source_rgba(*rgb(INK)); cr.fill()
    for x, y in ((24, 14), (40, 10), (56, 13), (70, 15), (32, 6), (50, 4)):
        circle(cr, x, y + 4, 8); cr.set_source_rgba(*rgb(c)); cr.fill()
    return p


def predict_gate(label, base, arrow):
    """A Predict gate button: its colour, its name in the upper half (the stake goes under it) and an
    arrow for up or down."""
    p = Picture(160, 70, None, f"Predict gate \"{label}\"")
    frame(p, vgradient(0, 70, rgb(shade(base, 1.25)), rgb(shade(base, 0.75))), rgb(WHITE, 0.85), radius=14, line=3)
    cr = p.cr
    # Between the arrows when there are any, so that no arrow lies over the name.
    text(cr, label, 80, 20, 18, (1, 1, 1, 1), bold=True, max_w=92 if arrow else 140)
    if arrow:
        cr.set_source_rgba(1, 1, 1, 0.9)
        y0, y1 = (10, 30) if arrow == "up" else (30, 10)  # the tip, then the base
        polygon(cr, [(140, y0), (152, y1), (128, y1)]); cr.fill()
        polygon(cr, [(20, y0), (32, y1), (8, y1)]); cr.fill()
    return p


def line_choice(theme, n, on, w=60, h=40):
    """The line picker's toggle of line n: lit (chosen) or dark."""
    p = Picture(w, h, None, f"{theme} line picker: line {n}, " + ("chosen" if on else "not chosen"))
    frame(p, rgb(GOLD if on else (0x2A, 0x22, 0x3A)), rgb(WHITE if on else GREY), radius=10, line=2)
    text(p.cr, str(n), w / 2, h / 2, h * 0.55, rgb(INK if on else WHITE), bold=True)
    return p


def room_segment(theme, room, color, h):
    p = Picture(16, h, None, f"{theme} pay line segment in room {room}")
    rounded(p.cr, 0, 2, 16, h - 4, (h - 4) / 2); p.cr.set_source_rgba(*rgb(color)); p.cr.fill()
    return p


def chest(theme, base, lid):
    p = Picture(140, 110, None, f"{theme} bonus pick, closed")
    cr = p.cr
    rounded(cr, 10, 40, 120, 62, 8); cr.set_source_rgba(*rgb(base)); cr.fill()
    rounded(cr, 10, 14, 120, 34, 14); cr.set_source_rgba(*rgb(lid)); cr.fill()
    cr.rectangle(62, 34, 16, 22); cr.set_source_rgba(*rgb(GOLD)); cr.fill()
    return p


def strip(theme, color, back, size=150):
    """A reel's blurred strip while it spins: streaks of the theme's colours, three cells high."""
    p = Picture(size, size * 3, None, f"{theme} reel strip while spinning")
    cr = p.cr
    cr.set_source_rgba(*rgb(back)); cr.paint()
    for i in range(0, size * 3, 10):
        cr.rectangle(size * 0.15, i, size * 0.7, 5)
        cr.set_source_rgba(*rgb(color if (i // 10) % 3 else GOLD, 0.5)); cr.fill()
    return p


def reel_frame():
    p = Picture(64, 64, (24, 24, 24, 24), "the reels' window: a dark ground in a gold frame")
    frame(p, rgb((0x0E, 0x0A, 0x1C), 0.92), rgb(GOLD), radius=20, line=4)
    return p


def line_marker(n):
    """Pay line n's marker beside the reels: white, so that the line's own colour tints it."""
    p = Picture(40, 40, None, f"pay line {n}'s marker (tinted with the line's colour)")
    cr = p.cr
    circle(cr, 20, 20, 18); cr.set_source_rgba(1, 1, 1, 1); cr.fill()
    circle(cr, 20, 20, 18); cr.set_source_rgba(0, 0, 0, 0.6); cr.set_line_width(2); cr.stroke()
    text(cr, str(n), 20, 20, 20, rgb(INK), bold=True)
    return p


def line_segment():
    p = Picture(32, 16, (8, 0, 8, 0), "a pay line's segment (white, tinted with the line's colour)")
    rounded(p.cr, 0, 2, 32, 12, 6); p.cr.set_source_rgba(1, 1, 1, 1); p.cr.fill()
    return p


def shield(win):
    """The double-up's shield, face down (None), or turned: a win (doubled) or a loss."""
    note = {None: "double-up shield, face down", True: "double-up shield turned: a win (x2)",
            False: "double-up shield turned: a loss"}[win]
    p = Picture(140, 160, None, note)
    base = {None: (0x8E, 0x44, 0xAD), True: GOLD, False: GREY}[win]
    cr = p.cr
    shape(cr, "shield", 70, 80, 150, base)
    text(cr, {None: "?", True: "x2", False: "0"}[win], 70, 70, 46, (1, 1, 1, 1), bold=True)
    return p


def button_state(on, w=120, h=60):
    p = Picture(w, h, (16, 16, 16, 16), "auto-spin choice, chosen" if on else "auto-spin choice, not chosen")
    frame(p, rgb(GOLD if on else (0x3A, 0x2E, 0x5A)), rgb(WHITE if on else GREY), radius=14, line=3)
    return p


def creature():
    p = Picture(200, 160, None, "the bonus game's creature (a scorpion) to hit")
    frame(p, rgb((0x3B, 0x24, 0x0B), 0.8), rgb(GOLD), radius=20, line=3)
    shape(p.cr, "scorpion", 100, 80, 150, (0xE6, 0x7E, 0x22))
    return p


def bonus_coin():
    p = Picture(96, 96, None, "a bonus coin to pick")
    coin(p, GOLD, "?")
    return p


def meter_cover(lit):
    p = Picture(64, 64, None, "accumulate meter place, filled" if lit else "accumulate meter place, empty")
    circle(p.cr, 32, 32, 28)
    p.cr.set_source_rgba(*rgb(GOLD if lit else (0x3A, 0x2E, 0x5A))); p.cr.fill_preserve()
    p.cr.set_source_rgba(*rgb(WHITE, 0.8)); p.cr.set_line_width(3); p.cr.stroke()
    shape(p.cr, "ankh", 32, 32, 40, WHITE if lit else GREY)
    return p


def angel():
    p = Picture(96, 96, None, "the accumulate meter's angel")
    shape(p.cr, "sun", 48, 48, 96, GOLD)
    return p


def panel_ground(theme, back, border):
    """A panel's ground drawn over the reels (settings, auto spin, double-up, bonus, statistics,
    lists): nearly opaque in the theme's dark colour within a frame, so the panel's texts are read
    on it and not over the symbols. Sliced: any panel size."""
    p = Picture(96, 96, (32, 32, 32, 32), f"{theme} panel ground: dark, framed, over the reels")
    frame(p, vgradient(0, 96, rgb(shade(back, 1.2), 0.96), rgb(shade(back, 0.8), 0.96)), rgb(border), radius=26, line=4)
    return p


# Ocean's rooms by number: their name and the colour of their water.
OCEAN_ROOM_NAMES = [("shallows", (0x1B, 0x8F, 0xB0)), ("reef", (0x12, 0x76, 0x78)), ("deep", (0x10, 0x2C, 0x6A))]
# What the special symbols bring, written on the pay tables.
SYMBOL_ROLES = {"bonus": "bonus game", "scatter": "free spins"}
ROOM_BETS = (100, 1000, 10000)
KINGDOM_ROOM_NAMES = ("bronze", "silver", "gold")


def sea(note, water, w=640, h=360):
    """Ocean's water: lighter at the surface, light rays, bubbles, a sandy floor with weed at both
    sides; calm in the middle, where the reels or the room cards stand."""
    p = Picture(w, h, None, note)
    cr = p.cr
    cr.set_source(vgradient(0, h, rgb(shade(water, 1.25)), rgb(shade(water, 0.35)))); cr.paint()
    # Light from the surface.
    for i, x in enumerate((70, 190, 330, 470, 580)):
        cr.move_to(x - 14, 0); cr.line_to(x + 14, 0); cr.line_to(x + 60 - 30 * (i % 2), h * 0.75)
        cr.line_to(x + 10 - 30 * (i % 2), h * 0.75); cr.close_path()
        cr.set_source_rgba(1, 1, 1, 0.05); cr.fill()
    # The sea floor and its weed.
    cr.move_to(0, h - 34); cr.curve_to(w * 0.3, h - 52, w * 0.7, h - 20, w, h - 40); cr.line_to(w, h); cr.line_to(0, h)
    cr.close_path(); cr.set_source_rgba(*rgb(shade((0xC8, 0xA8, 0x6A), 0.6))); cr.fill()
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    for x, tall in ((18, h / 3), (40, h / 4), (62, h * 0.39), (w - 62, h * 0.36), (w - 40, h * 0.27), (w - 16, h * 0.42)):
        cr.move_to(x, h - 30)
        cr.curve_to(x - 16, h - 30 - tall * 0.4, x + 16, h - 30 - tall * 0.7, x, h - 30 - tall)
        cr.set_line_width(7); cr.set_source_rgba(*rgb((0x2E, 0x9E, 0x55), 0.85)); cr.stroke()
    # Bubbles rising at the sides.
    for x, y, r in ((100, 0.7, 5), (110, 0.55, 3), (96, 0.42, 4), (w - 100, 0.75, 4), (w - 110, 0.58, 6),
                    (w - 94, 0.36, 3), (20, 0.17, 3), (w - 20, 0.11, 4)):
        circle(cr, x, y * h, r); cr.set_source_rgba(1, 1, 1, 0.35); cr.set_line_width(1.5); cr.stroke()
    return p


def kingdom_rooms():
    """Gold Kingdom's room screen: a torch-lit hall, a castle wall with battlements and banners
    along the bottom, dark in the middle, where the room cards stand."""
    w, h = 640, 245
    p = Picture(w, h, None, "Gold Kingdom room screen: the castle hall behind the three rooms")
    cr = p.cr
    cr.set_source(vgradient(0, h, rgb((0x4A, 0x2C, 0x14)), rgb((0x1A, 0x0E, 0x06)))); cr.paint()
    wall = h - 40
    cr.rectangle(0, wall, w, 40)
    for x in range(0, w, 40):
        cr.rectangle(x, wall - 14, 22, 14)
    cr.set_source_rgba(*rgb((0x5A, 0x48, 0x3A))); cr.fill()
    for x in range(0, w, 40):
        cr.move_to(x, wall + 20); cr.line_to(x + 40, wall + 20)
    cr.set_source_rgba(0, 0, 0, 0.35); cr.set_line_width(2); cr.stroke()
    # Banners and torches at both sides.
    for x in (30, w - 52):
        polygon(cr, [(x, 20), (x + 22, 20), (x + 22, 120), (x + 11, 108), (x, 120)])
        cr.set_source_rgba(*rgb(RED, 0.85)); cr.fill()
        star(cr, x + 11, 56, 8, 3.5); cr.set_source_rgba(*rgb(GOLD)); cr.fill()
    for x in (90, w - 90):
        cr.rectangle(x - 3, 70, 6, 26); cr.set_source_rgba(*rgb((0x6B, 0x4A, 0x2A))); cr.fill()
        circle(cr, x, 64, 8); cr.set_source_rgba(*rgb((0xF3, 0x9C, 0x12), 0.9)); cr.fill()
    return p


def ocean_background(room):
    """Room `room`'s water behind the reels while it is played."""
    name, water = OCEAN_ROOM_NAMES[room - 1]
    return sea(f"Ocean room {room} ({name}): the water behind the reels", water)


def pay_table(theme, room, name, bet, symbols, back, border):
    """A room's pay table beside the reels: its bet per line and its seven symbols as the reels
    show them in that room, each named, the special ones with what they bring."""
    w, h = 200, 400
    p = Picture(w, h, None, f"{theme} room {room} ({name}) pay table: bet {bet} a line, its seven symbols")
    cr = p.cr
    frame(p, vgradient(0, h, rgb(shade(back, 0.9), 0.94), rgb(shade(back, 0.5), 0.94)), rgb(border), radius=18, line=3)
    text(cr, f"ROOM {room} · {name.upper()}", w / 2, 22, 16, rgb(GOLD), bold=True, max_w=w - 20)
    text(cr, f"{bet:,}".replace(",", ".") + " a line", w / 2, 44, 14, rgb(WHITE), max_w=w - 20)
    for i, (key, title, color) in enumerate(symbols):
        y = 64 + 48 * i + 22
        rounded(cr, 14, y - 22, 44, 44, 8); cr.set_source_rgba(*rgb(shade(back, 1.3))); cr.fill()
        shape(cr, key, 36, y, 40, color)
        role = SYMBOL_ROLES.get(key)
        text(cr, title.upper(), 128, y - (8 if role else 0), 16, rgb(WHITE), bold=True, max_w=124)
        if role:
            text(cr, role, 128, y + 12, 13, rgb(GOLD), max_w=124)
    return p


def ocean_fish(n):
    """One of the three fish that swim across Ocean's room screen."""
    color = ((0xF3, 0x9C, 0x12), (0xF7, 0x9F, 0xB5), (0xF1, 0xC4, 0x0F))[n - 1]
    p = Picture(120, 60, None, f"Ocean room screen: fish {n} swimming")
    cr = p.cr
    fish_shape(cr, 60, 30, 110, 50); cr.set_source_rgba(*rgb(color)); cr.fill()
    cr.set_source_rgba(1, 1, 1, 0.5)
    for x in (54, 70):
        cr.rectangle(x, 12, 5, 36); cr.fill()
    circle(cr, 94, 26, 4); cr.set_source_rgba(0, 0, 0, 0.8); cr.fill()
    return p


def ocean_room_card(room):
    """Room `room`'s button on the room screen: its water, weed and sand in a framed card (the
    room's name, bet and jackpot are the button's own texts over it). Sliced: any card size."""
    name, water = OCEAN_ROOM_NAMES[room - 1]
    p = Picture(96, 96, (32, 32, 32, 32), f"Ocean room {room} ({name}) button: its water in a frame")
    frame(p, vgradient(0, 96, rgb(shade(water, 1.1)), rgb(shade(water, 0.45))), rgb((0x3D, 0xC1, 0xD3)), radius=24,
          line=4)
    return p


# Each theme's panel ground: (theme, ground, frame).
PANELS = {"dizuzad": ("Dizuzad", (0x2B, 0x1B, 0x10), GOLD), "kingdom": ("Gold Kingdom", (0x3A, 0x24, 0x12), GOLD),
          "ocean": ("Ocean", (0x08, 0x2A, 0x44), (0x3D, 0xC1, 0xD3)), "predict": ("Predict", (0x16, 0x22, 0x30), SILVER)}


def pictures():
    out = {f"slots/{key}": slot_symbol(key, color) for key, color in SLOTS}
    for sid, (key, title, color) in enumerate(DIZUZAD, 1):
        out[f"slots/dizuzad_{sid}"] = reel_symbol("Dizuzad", sid, key, title, color)
    for room, back in enumerate(KINGDOM_ROOMS, 1):
        for sid, (key, title, color) in enumerate(KINGDOM, 1):
            out[f"slots/kingdom_{room}_{sid}"] = reel_symbol(f"Gold Kingdom room {room}", sid, key, title, color, back)
        out[f"slots/kingdom_{room}_strip"] = strip(f"Gold Kingdom room {room}", GOLD, back)
        out[f"slots/kingdom_{room}_line"] = room_segment("Gold Kingdom", room, shade(GOLD, 1.0 + 0.15 * room),
                                                         38 - 4 * room)
    for room, back in enumerate(OCEAN_ROOMS, 1):
        for sid, (key, title, color) in enumerate(OCEAN, 1):
            out[f"slots/ocean_{room}_{sid}"] = reel_symbol(f"Ocean room {room}", sid, key, title, color, back)
        out[f"slots/ocean_{room}_strip"] = strip(f"Ocean room {room}", (0x3D, 0xC1, 0xD3), back)
    for n in range(1, 21):
        out[f"slots/kingdom_line_on_{n}"] = line_choice("Gold Kingdom", n, True)
        out[f"slots/kingdom_line_off_{n}"] = line_choice("Gold Kingdom", n, False)
        out[f"slots/ocean_line_{n}"] = line_choice("Ocean", n, True, 150, 100)
    out["slots/kingdom_chest"] = chest("Gold Kingdom", (0x8B, 0x5A, 0x2B), (0xA0, 0x52, 0x2D))
    out["slots/ocean_coffer"] = chest("Ocean", (0x1F, 0x6F, 0x8B), (0x16, 0x4E, 0x63))
    out["slots/kingdom_strip"] = strip("Gold Kingdom", GOLD, KINGDOM_ROOMS[0])
    out["slots/ocean_strip"] = strip("Ocean", (0x3D, 0xC1, 0xD3), OCEAN_ROOMS[0])
    for sid, (key, title, color) in enumerate(DIZUZAD, 1):
        out[f"slots/dancing_gold_{sid}"] = reel_symbol("Dancing gold", sid, key, "gold " + title, color, DANCING_GOLD)
    out["slots/dancing_strip"] = strip("Dancing", (0xE8, 0x43, 0x93), (0x24, 0x0B, 0x36))
    out["slots/dancing_gold_strip"] = strip("Dancing gold", GOLD, DANCING_GOLD)
    out["slots/dancing_expand"] = reel_symbol("Dancing", 1, "wild", "wild x3", (0x9B, 0x59, 0xB6), (0x24, 0x0B, 0x36), 150)
    out["slots/dancer"] = figure("the dancer beside the reels", (0xE8, 0x43, 0x93), 200, 420)
    for i, letter in enumerate("CRAZY", 1):
        out[f"slots/dancing_letter_{i}"] = tile(f"crazy game letter {i} ({letter})", letter, (0xE8, 0x43, 0x93))
    for i, c in enumerate((RED, BLUE, GREEN, GOLD), 1):
        ball = Picture(120, 120, None, f"bonus ball {i}")
        coin(ball, c, "?")
        out[f"slots/dancing_ball_{i}"] = ball
    for i, c in enumerate(((0x8E, 0x44, 0xAD), (0x2D, 0x6C, 0xDF), (0xE6, 0x7E, 0x22)), 1):
        out[f"slots/crazy_box_{i}"] = tile(f"crazy game box {i}, closed", "?", c, 110, 100)
    for i in range(1, 13):
        out[f"slots/crazy_prize_{i}"] = tile(f"crazy game prize {i}", f"x{i}", GOLD, 110, 100, 40)
    out["slots/hat"] = tile("bonus hat to pick", "?", (0x34, 0x49, 0x5E), 200, 200)
    out["slots/needle"] = tile("the spin button's needle", "^", GOLD, 60, 60)
    out["slots/spin_mark"] = tile("spin mark", ">", GREEN, 40, 40)
    out["slots/stop_mark"] = tile("stop mark", "#", RED, 40, 40)
    # Predict: the drawn numbers (coloured by their gate), the colour marks and the carts' loads.
    for n in range(1, 49):
        base = RED if n <= 16 else GOLD if n <= 32 else GREEN
        out[f"slots/predict_number_{n}"] = predict_number(n, base)
    out["slots/predict_mark_lit"] = predict_mark(True)
    out["slots/predict_mark_unlit"] = predict_mark(False)
    for name, c in (("green", GREEN), ("red", RED), ("yellow", GOLD)):
        out[f"slots/predict_load_{name}"] = predict_load(name, c)
    for colour, base in (("", (0x34, 0x49, 0x5E)), ("red", RED), ("yellow", (0xC9, 0x8B, 0x00)), ("green", (0x1E, 0x9E, 0x55))):
        for way in ("", "up", "down"):
            if not colour and not way:
                continue
            label = " ".join(w.upper() for w in (colour, way) if w)
            out[f"slots/predict_gate_{colour or 'any'}_{way or 'any'}"] = predict_gate(label, base, way)
    out["slots/dizuzad_strip"] = strip("Dizuzad", (0xE6, 0x7E, 0x22), (0x2B, 0x1B, 0x10))
    out["slots/reel_frame"] = reel_frame()
    for n in range(1, 26):
        out[f"slots/line_{n}"] = line_marker(n)
    out["slots/line_segment"] = line_segment()
    out["slots/shield"] = shield(None)
    out["slots/shield_win"] = shield(True)
    out["slots/shield_lose"] = shield(False)
    out["slots/choice_on"] = button_state(True)
    out["slots/choice_off"] = button_state(False)
    out["slots/creature"] = creature()
    out["slots/bonus_coin"] = bonus_coin()
    out["slots/meter_on"] = meter_cover(True)
    out["slots/meter_off"] = meter_cover(False)
    out["slots/angel"] = angel()
    for key, (theme, back, border) in PANELS.items():
        out[f"slots/panel_{key}"] = panel_ground(theme, back, border)
    for room in range(1, 4):
        out[f"slots/ocean_background_{room}"] = ocean_background(room)
        out[f"slots/ocean_pay_table_{room}"] = pay_table("Ocean", room, OCEAN_ROOM_NAMES[room - 1][0], ROOM_BETS[room - 1],
                                                         OCEAN, OCEAN_ROOMS[room - 1], (0x3D, 0xC1, 0xD3))
        out[f"slots/kingdom_pay_table_{room}"] = pay_table("Gold Kingdom", room, KINGDOM_ROOM_NAMES[room - 1],
                                                           ROOM_BETS[room - 1], KINGDOM, KINGDOM_ROOMS[room - 1], GOLD)
        out[f"slots/ocean_room_{room}"] = ocean_room_card(room)
        out[f"slots/ocean_fish_{room}"] = ocean_fish(room)
    out["slots/kingdom_rooms"] = kingdom_rooms()
    out["slots/ocean_rooms"] = sea("Ocean room screen: the sea behind the three rooms", SEA, 640, 245)
    return out


def bundles(pics):
    """{bundle folder under the demo's Android folder: [(resource path, PNG bytes)]}: the copies of
    these pictures that a bundle carries under the names its screens load."""
    # Dizuzad's scene picks its pictures by name ("symbol-<id>", "x2-win", ...) from the loaded
    # bundles: the common one when it runs on its own, its canvas bundle on the multi-slot screen.
    dizuzad = [(f"Sprites/symbol-{sid}", pics[f"slots/dizuzad_{sid}"].png()) for sid in range(1, len(DIZUZAD) + 1)]
    dizuzad += [("Sprites/x2-win", pics["slots/shield_win"].png()), ("Sprites/x2-lose", pics["slots/shield_lose"].png()),
                ("Sprites/auto-active", pics["slots/choice_on"].png()),
                ("Sprites/auto-inactive", pics["slots/choice_off"].png())]
    # The second family's by room: "<theme>-room<r>-<symbols><id>" and "-blur<k>" (three blur
    # pictures a room, each the room's strip), the picker's and the drawer's pictures.
    kingdom, ocean = [], []
    for r in range(1, 4):
        kingdom += [(f"Sprites/kingdom-room{r}-symbol{i}", pics[f"slots/kingdom_{r}_{i}"].png()) for i in range(1, 8)]
        kingdom += [(f"Sprites/kingdom-room{r}-blur{k}", pics[f"slots/kingdom_{r}_strip"].png()) for k in range(1, 4)]
        kingdom.append((f"Sprites/kingdom-line-room{r}", pics[f"slots/kingdom_{r}_line"].png()))
        ocean += [(f"Sprites/ocean-room{r}-fish{i}", pics[f"slots/ocean_{r}_{i}"].png()) for i in range(1, 8)]
        ocean += [(f"Sprites/ocean-room{r}-blur{k}", pics[f"slots/ocean_{r}_strip"].png()) for k in range(1, 4)]
    for n in range(1, 21):
        kingdom.append((f"Sprites/kingdom-line-on{n}", pics[f"slots/kingdom_line_on_{n}"].png()))
        kingdom.append((f"Sprites/kingdom-line-off{n}", pics[f"slots/kingdom_line_off_{n}"].png()))
        ocean.append((f"Sprites/ocean-line{n}", pics[f"slots/ocean_line_{n}"].png()))
    # Dancing's by name: the base symbols are the first family's "symbol-<id>" above; its gold set,
    # blurred strips, symbol animations (each frame the symbol), balls and crazy boxes.
    dancing = [(f"Sprites/gold-symbol-{i}", pics[f"slots/dancing_gold_{i}"].png()) for i in range(1, 12)]
    dancing += [(f"Sprites/blur-{k}", pics["slots/dancing_strip"].png()) for k in range(1, 4)]
    dancing += [(f"Sprites/gold-blur-{k}", pics["slots/dancing_gold_strip"].png()) for k in range(1, 4)]
    for i in range(1, 12):
        dancing += [(f"Sprites/anim-{i}-{k}", pics[f"slots/dizuzad_{i}"].png()) for k in range(1, 5)]
        if i not in (2, 3):
            dancing += [(f"Sprites/anim-gold-{i}-{k}", pics[f"slots/dancing_gold_{i}"].png()) for k in range(1, 5)]
    dancing += [(f"Sprites/ball-{i}", pics[f"slots/dancing_ball_{i}"].png()) for i in range(1, 5)]
    dancing += [(f"Sprites/crazy-box-{i}", pics[f"slots/crazy_box_{i}"].png()) for i in range(1, 4)]
    dancing += [(f"Sprites/crazy-prize-{i}", pics[f"slots/crazy_prize_{i}"].png()) for i in range(1, 13)]
    predict = [(f"Sprites/number_{n}", pics[f"slots/predict_number_{n}"].png()) for n in range(1, 49)]
    predict += [("Sprites/mark_lit", pics["slots/predict_mark_lit"].png()),
                ("Sprites/mark_unlit", pics["slots/predict_mark_unlit"].png())]
    predict += [(f"Sprites/load_{c}", pics[f"slots/predict_load_{c}"].png()) for c in ("green", "red", "yellow")]
    # Ocean's scene runs without a bundle of its own: the common bundle carries its pictures.
    # Predict, Dancing and Ocean run without a bundle of their own: the common bundle carries theirs.
    return {"common": dizuzad + dancing + ocean + predict, "games/dizuzadcanvas": list(dizuzad),
            "games/dancingcanvas": dizuzad[:11] + dancing, "games/kingdom": list(kingdom),
            "games/kingdomcanvas": list(kingdom), "games/oceancanvas": list(ocean)}
