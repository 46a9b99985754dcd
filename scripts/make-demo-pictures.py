#!/usr/bin/python3
"""Draws the program's own pictures with cairo and writes them where the program finds them.

Every picture is drawing code below, rendered by pycairo (Debian's python3-cairo; run with the
system's /usr/bin/python3) with DejaVu Sans for text. Nothing is third-party art.

  assets/Sprites/ui, icons, avatars, tiles   the lobby's and the overlays' pictures (the app package)
  assets/Sprites/cards, chips, dice, gates, slots, fish
                                             game pieces for the games without a bundle of their own
  the demo bundles (sandbox/scenarios/demo/bundles/1.0.0/Android):
    common      "Skins/<object>"   the lobby's tiles and buttons found by object name
                "Sprites/<name>"   the chat window's pictures its code picks by name
    games/tlmn  "Sprites/card_<rank><suit>", "Sprites/card_back"   the card tables' cards

A bundle's other resources are kept; its pictures are replaced on every run. The output is
deterministic: running the script twice gives the same bytes. docs/pictures.md lists every name.

    scripts/make-demo-pictures.py [--check]
      --check   draw everything and fail when a committed file differs (nothing is written)
"""
import io
import json
import math
import os
import sys
import textwrap

import cairo

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(TOP, "assets")
BUNDLES = os.path.join(TOP, "sandbox/scenarios/demo/bundles/1.0.0/Android")
FONT = "DejaVu Sans"

# The look's colours.
NAVY = (0x10, 0x18, 0x28)
FELT = (0x0B, 0x5D, 0x3B)
SEA = (0x0A, 0x3D, 0x62)
NIGHT = (0x2B, 0x1B, 0x4A)
GOLD = (0xF5, 0xB7, 0x00)
SILVER = (0xC0, 0xC8, 0xD0)
GREEN = (0x2E, 0xCC, 0x71)
RED = (0xE7, 0x4C, 0x3C)
BLUE = (0x2D, 0x6C, 0xDF)
GREY = (0x8A, 0x90, 0x9A)
WHITE = (0xFF, 0xFF, 0xFF)
BLACK = (0x00, 0x00, 0x00)
INK = (0x14, 0x1A, 0x24)
CARD_RED = (0xC8, 0x14, 0x1E)
CARD_BLACK = (0x19, 0x19, 0x1E)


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


# ---------------------------------------------------------------------------------------------
# Interface pictures (assets/Sprites/ui)

PANEL_FILL = (0x14 / 255, 0x1A / 255, 0x24 / 255, 0xD9 / 255)
PANEL_BORDER = (1, 1, 1, 0x33 / 255)


def ui_panel():
    p = Picture(48, 48, (16, 16, 16, 16), "panel frame: near-black at 85 %, 2 px light border, 12 px corners")
    frame(p, PANEL_FILL, PANEL_BORDER)
    return p


def ui_panel_light():
    p = Picture(48, 48, (16, 16, 16, 16), "lighter panel for rows and cards inside a panel")
    frame(p, rgb((0x2A, 0x34, 0x46), 0.95), (1, 1, 1, 0x40 / 255))
    return p


def ui_plain(color, note):
    p = Picture(8, 8, None, note)
    p.cr.set_source_rgba(*color)
    p.cr.paint()
    return p


def ui_button(base, note, alpha=1.0, w=64):
    p = Picture(w, 48, (16, 16, 16, 16), note)
    top, bottom = rgb(shade(base, 1.18), alpha), rgb(shade(base, 0.82), alpha)
    frame(p, vgradient(0, p.h, top, bottom), rgb(shade(base, 0.6), alpha), radius=12, line=2)
    # a soft light along the upper half
    rounded(p.cr, 4, 3, p.w - 8, p.h / 2 - 3, 9)
    p.cr.set_source_rgba(1, 1, 1, 0.16 * alpha)
    p.cr.fill()
    return p


def ui_input():
    p = Picture(48, 48, (16, 16, 16, 16), "text field frame")
    frame(p, rgb((0x0B, 0x12, 0x20), 0.9), (1, 1, 1, 0x55 / 255), radius=8)
    return p


def ui_tab(on):
    p = Picture(64, 40, (16, 16, 16, 16), "tab, chosen" if on else "tab, not chosen")
    if on:
        frame(p, vgradient(0, p.h, rgb(shade(GOLD, 1.15)), rgb(shade(GOLD, 0.85))), rgb(shade(GOLD, 0.6)), radius=12)
    else:
        frame(p, rgb((0x1E, 0x27, 0x3A), 0.9), (1, 1, 1, 0x33 / 255), radius=12)
    return p


def ui_toggle(on):
    p = Picture(32, 32, None, "toggle box, on (gold with a check)" if on else "toggle box, off")
    cr = p.cr
    if on:
        frame(p, rgb(GOLD), rgb(shade(GOLD, 0.6)), radius=8)
        cr.move_to(8, 16.5)
        cr.line_to(13.5, 22)
        cr.line_to(24, 10)
        cr.set_source_rgba(*rgb(INK))
        cr.set_line_width(3.5)
        cr.set_line_cap(cairo.LINE_CAP_ROUND)
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        cr.stroke()
    else:
        frame(p, rgb((0x0B, 0x12, 0x20), 0.9), (1, 1, 1, 0.6), radius=8)
    return p


def ui_badge():
    p = Picture(24, 24, None, "round red badge")
    circle(p.cr, 12, 12, 11)
    p.cr.set_source_rgba(*rgb(RED))
    p.cr.fill_preserve()
    p.cr.set_source_rgba(1, 1, 1, 0.9)
    p.cr.set_line_width(2)
    p.cr.stroke()
    return p


def ui_spinner():
    p = Picture(64, 64, None, "busy ring: twelve strokes fading round the circle")
    cr = p.cr
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_width(5)
    for i in range(12):
        a = i * math.pi / 6 - math.pi / 2
        cr.move_to(32 + 16 * math.cos(a), 32 + 16 * math.sin(a))
        cr.line_to(32 + 28 * math.cos(a), 32 + 28 * math.sin(a))
        cr.set_source_rgba(1, 1, 1, 0.15 + 0.85 * i / 11)
        cr.stroke()
    return p


def ui_bar():
    p = Picture(32, 32, None, "header bar, tiled: dark navy with a faint diagonal weave")
    cr = p.cr
    cr.set_source_rgba(*rgb((0x1A, 0x24, 0x3A)))
    cr.paint()
    cr.set_source_rgba(1, 1, 1, 0.05)
    cr.set_line_width(4)
    for k in (-32, 0, 32):
        cr.move_to(k, 32)
        cr.line_to(k + 32, 0)
        cr.stroke()
    return p


def ui_pictures():
    return {
        "ui/panel": ui_panel(),
        "ui/panel_light": ui_panel_light(),
        "ui/dim": ui_plain((0, 0, 0, 0.5), "black at 50 %, stretched over a screen under a window"),
        "ui/white": ui_plain((1, 1, 1, 1), "plain white, tinted by a colour for boxes"),
        "ui/button_primary": ui_button(GOLD, "primary button: gold (dark text on it)"),
        "ui/button_secondary": ui_button(BLUE, "secondary button: blue (white text on it)"),
        "ui/button_danger": ui_button(RED, "danger button: red"),
        "ui/button_disabled": ui_button(GREY, "disabled button: grey at 50 %", alpha=0.5),
        "ui/input": ui_input(),
        "ui/tab_on": ui_tab(True),
        "ui/tab_off": ui_tab(False),
        "ui/toggle_on": ui_toggle(True),
        "ui/toggle_off": ui_toggle(False),
        "ui/badge": ui_badge(),
        "ui/spinner": ui_spinner(),
        "ui/bar": ui_bar(),
    }


# ---------------------------------------------------------------------------------------------
# Icons (assets/Sprites/icons): white line drawings on clear ground, 48x48, tinted by a colour;
# the coins keep their currency colours.

def icon(note, draw):
    p = Picture(48, 48, None, note)
    cr = p.cr
    cr.set_source_rgba(1, 1, 1, 1)
    cr.set_line_width(4)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    draw(cr)
    return p


def draw_back(cr):
    cr.move_to(28, 10); cr.line_to(14, 24); cr.line_to(28, 38); cr.stroke()
    cr.move_to(15, 24); cr.line_to(38, 24); cr.stroke()


def draw_settings(cr):
    pts = []
    for i in range(16):
        r = 20 if i % 2 == 0 else 15
        a = i * math.pi / 8
        pts.append((24 + r * math.cos(a), 24 + r * math.sin(a)))
    polygon(cr, pts)
    cr.fill()
    cr.set_operator(cairo.OPERATOR_CLEAR)
    circle(cr, 24, 24, 6)
    cr.fill()
    cr.set_operator(cairo.OPERATOR_OVER)


def draw_sound(cr):
    polygon(cr, [(8, 18), (16, 18), (26, 9), (26, 39), (16, 30), (8, 30)])
    cr.fill()
    for r in (8, 15):
        cr.arc(27, 24, r, -math.pi / 4, math.pi / 4)
        cr.stroke()


def draw_chat(cr):
    rounded(cr, 6, 8, 36, 24, 8)
    cr.fill()
    polygon(cr, [(14, 30), (24, 30), (12, 40)])
    cr.fill()


def draw_mail(cr):
    rounded(cr, 6, 12, 36, 26, 3)
    cr.stroke()
    cr.move_to(7, 14); cr.line_to(24, 27); cr.line_to(41, 14); cr.stroke()


def draw_close(cr):
    cr.move_to(12, 12); cr.line_to(36, 36); cr.stroke()
    cr.move_to(36, 12); cr.line_to(12, 36); cr.stroke()


def draw_jackpot(cr):
    # a crown over a bar
    polygon(cr, [(6, 34), (8, 14), (17, 24), (24, 9), (31, 24), (40, 14), (42, 34)])
    cr.fill()
    rounded(cr, 6, 36, 36, 6, 2)
    cr.fill()


def draw_minigame(cr):
    # a die seen from above
    rounded(cr, 8, 8, 32, 32, 7)
    cr.fill()
    cr.set_operator(cairo.OPERATOR_CLEAR)
    for x, y in ((16, 16), (32, 32), (24, 24), (32, 16), (16, 32)):
        circle(cr, x, y, 3.2)
        cr.fill()
    cr.set_operator(cairo.OPERATOR_OVER)


def draw_event(cr):
    star(cr, 24, 25, 19, 8)
    cr.fill()


def draw_advert(cr):
    polygon(cr, [(6, 20), (14, 20), (36, 8), (36, 40), (14, 28), (6, 28)])
    cr.fill()
    cr.move_to(14, 28); cr.line_to(18, 40); cr.stroke()
    cr.move_to(41, 20); cr.line_to(41, 28); cr.stroke()


def draw_gift(cr):
    rounded(cr, 8, 20, 32, 22, 2)
    cr.fill()
    rounded(cr, 6, 14, 36, 7, 2)
    cr.fill()
    cr.set_operator(cairo.OPERATOR_CLEAR)
    cr.rectangle(22, 14, 4, 28)
    cr.fill()
    cr.set_operator(cairo.OPERATOR_OVER)
    cr.set_line_width(3)
    cr.move_to(24, 13); cr.curve_to(16, 2, 8, 10, 24, 13); cr.stroke()
    cr.move_to(24, 13); cr.curve_to(32, 2, 40, 10, 24, 13); cr.stroke()


def draw_user(cr):
    circle(cr, 24, 16, 9)
    cr.fill()
    cr.move_to(6, 42)
    cr.curve_to(6, 24, 42, 24, 42, 42)
    cr.close_path()
    cr.fill()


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


def icon_coin(base, letter, note):
    p = Picture(48, 48, None, note)
    coin(p, base, letter)
    return p


def icon_pictures():
    draws = {"back": draw_back, "settings": draw_settings, "sound": draw_sound, "chat": draw_chat,
             "mail": draw_mail, "close": draw_close, "jackpot": draw_jackpot, "minigame": draw_minigame,
             "event": draw_event, "advert": draw_advert, "gift": draw_gift, "user": draw_user}
    out = {f"icons/{n}": icon(f"{n} icon, white (tint with a colour)", d) for n, d in draws.items()}
    out["icons/coin_zul"] = icon_coin(GOLD, "Z", "Zul coin, gold")
    out["icons/coin_xu"] = icon_coin(SILVER, "X", "Xu coin, silver")
    return out


# ---------------------------------------------------------------------------------------------
# Avatars (assets/Sprites/avatars): round, 128x128, a face on a coloured ground.

def avatar(i):
    p = Picture(128, 128, None, f"round avatar {i}")
    cr = p.cr
    base = hue((i - 1) / 8 + 0.03, 0.55, 0.8)
    circle(cr, 64, 64, 62)
    cr.set_source(vgradient(0, 128, rgb(shade(base, 1.2)), rgb(shade(base, 0.7))))
    cr.fill()
    cr.save()
    circle(cr, 64, 64, 62)
    cr.clip()
    skin = [(0xF1, 0xC2, 0x9A), (0xD0, 0x9A, 0x6E), (0x9C, 0x6B, 0x48), (0xF6, 0xD5, 0xB8)][i % 4]
    shirt = hue((i * 3 % 8) / 8, 0.5, 0.45)
    cr.move_to(14, 128)
    cr.curve_to(14, 88, 114, 88, 114, 128)
    cr.close_path()
    cr.set_source_rgba(*rgb(shirt))
    cr.fill()
    circle(cr, 64, 54, 26)
    cr.set_source_rgba(*rgb(skin))
    cr.fill()
    # hair, one of four cuts
    hair = [(0x2A, 0x1E, 0x16), (0x5A, 0x3A, 0x1E), (0x10, 0x10, 0x14), (0xB8, 0x86, 0x3B)][(i // 2) % 4]
    cr.set_source_rgba(*rgb(hair))
    cut = i % 4
    if cut == 0:
        cr.arc(64, 52, 27, math.pi, 2 * math.pi); cr.close_path(); cr.fill()
    elif cut == 1:
        cr.arc(64, 50, 28, math.pi * 0.9, math.pi * 2.1); cr.close_path(); cr.fill()
        cr.rectangle(36, 50, 8, 30); cr.rectangle(84, 50, 8, 30); cr.fill()
    elif cut == 2:
        cr.arc(64, 48, 26, math.pi * 1.1, math.pi * 1.9); cr.close_path(); cr.fill()
    else:
        circle(cr, 64, 30, 14); cr.fill()
        cr.arc(64, 52, 27, math.pi, 2 * math.pi); cr.close_path(); cr.fill()
    cr.set_source_rgba(*rgb(INK))
    circle(cr, 55, 58, 3); circle(cr, 73, 58, 3); cr.fill()
    cr.set_line_width(2.5)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.arc(64, 64, 10, math.pi * 0.2, math.pi * 0.8)
    cr.stroke()
    cr.restore()
    circle(cr, 64, 64, 62)
    cr.set_source_rgba(1, 1, 1, 0.8)
    cr.set_line_width(3)
    cr.stroke()
    return p


def avatar_pictures():
    return {f"avatars/avatar_{i}": avatar(i) for i in range(1, 9)}


# ---------------------------------------------------------------------------------------------
# Lobby tiles (assets/Sprites/tiles/<object name>): 192x210, the game's name written on it.
# The names and titles are the lobby's own tiles (src/lobby/LobbyScene.cpp) and its multi-slot tile.

TILES = [
    ("Game_TLMN", "Tien Len", "card"), ("Game_TLMNSolo", "Tien Len solo", "card"),
    ("Game_SamLoc", "Sam Loc", "card"), ("Game_MauBinh", "Mau Binh", "card"), ("Game_Poker", "Poker", "card"),
    ("Game_BaCay", "Ba Cay", "card"), ("Game_Catte", "Catte", "card"),
    ("Game_Baccarat", "Baccarat", "casino"), ("Game_Sedie", "Sedie", "casino"), ("Game_Sicbo", "Sicbo", "casino"),
    ("Game_Blackjack", "Blackjack", "casino"), ("Game_DragonTiger", "Dragon Tiger", "casino"),
    ("Game_Roulette", "Roulette", "casino"),
    ("Game_Kingdom", "Kingdom", "slot"), ("Game_Dizuzad", "Dizuzad", "slot"), ("Game_Dancing", "Dancing", "slot"),
    ("Game_Ocean", "Ocean", "slot"), ("Game_Predict", "Predict", "slot"),
    ("Game_FishA", "Fish A", "fish"), ("Game_FishB", "Fish B", "fish"),
    ("Game_ComingSoon", "Coming soon", "soon"),
    ("Mini_TaiXiu", "Tai Xiu", "mini"), ("Mini_MiniPoker", "Mini Poker", "mini"), ("Mini_BauCua", "Bau Cua", "mini"),
    ("Mini_HiLo", "Hi-Lo", "mini"),
    ("Game_MultiSlot", "Multi slot", "slot"),
]
KIND_BASE = {"card": FELT, "casino": (0x7A, 0x1F, 0x2B), "slot": NIGHT, "fish": SEA, "mini": (0x6B, 0x3A, 0x0E),
             "soon": (0x3A, 0x40, 0x4C)}


def tile_emblem(cr, kind, index, cx, cy):
    cr.set_source_rgba(1, 1, 1, 0.22)
    if kind == "card":
        for k, s in enumerate("SHDC"[:3]):
            cr.save()
            cr.translate(cx + (k - 1) * 26, cy + abs(k - 1) * 6)
            cr.rotate((k - 1) * 0.3)
            rounded(cr, -22, -31, 44, 62, 6)
            cr.set_source_rgba(1, 1, 1, 0.85)
            cr.fill()
            cr.set_source_rgba(*rgb(CARD_RED if s in "HD" else CARD_BLACK, 0.9))
            suit(cr, "SHDC"[(index + k) % 4], 0, 0, 26)
            cr.fill()
            cr.restore()
    elif kind == "casino":
        for k in range(3):
            chip_shape(cr, cx - 24 + k * 24, cy + 10 - k * 10, 22, [RED, BLUE, GREEN][(index + k) % 3])
    elif kind == "slot":
        star(cr, cx, cy, 44, 19)
        cr.set_source_rgba(*rgb(GOLD, 0.9))
        cr.fill()
        text(cr, "7", cx, cy + 3, 34, rgb(RED), bold=True)
    elif kind == "fish":
        fish_shape(cr, cx, cy, 90, 44)
        cr.set_source_rgba(*rgb((0xFF, 0x9F, 0x43), 0.9))
        cr.fill()
    elif kind == "mini":
        for k in range(2):
            die_face(cr, cx - 22 + k * 44 - 20, cy - 20 + k * 8, 40, [5, 3][k] if index % 2 else [6, 2][k])
    else:
        text(cr, "?", cx, cy, 72, (1, 1, 1, 0.3), bold=True)


def tile(index, name, title, kind):
    w, h = 192, 210
    p = Picture(w, h, None, f"lobby tile \"{title}\"")
    cr = p.cr
    base = shade(KIND_BASE[kind], 1.0 + 0.06 * (index % 3))
    rounded(cr, 0, 0, w, h, 20)
    cr.set_source(vgradient(0, h, rgb(shade(base, 1.35)), rgb(shade(base, 0.7))))
    cr.fill()
    rounded(cr, 1, 1, w - 2, h - 2, 19)
    cr.set_source_rgba(1, 1, 1, 0.45)
    cr.set_line_width(2)
    cr.stroke()
    tile_emblem(cr, kind, index, w / 2, 82)
    rounded(cr, 12, h - 56, w - 24, 42, 12)
    cr.set_source_rgba(0, 0, 0, 0.45)
    cr.fill()
    text(cr, title, w / 2, h - 35, 22, (1, 1, 1, 1), bold=True, max_w=w - 40)
    return p


def tile_pictures():
    return {f"tiles/{n}": tile(i, n, t, k) for i, (n, t, k) in enumerate(TILES)}


# ---------------------------------------------------------------------------------------------
# Game pieces

RANKS = ["3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"]
SUITS = ["S", "C", "D", "H"]
SUIT_NAMES = {"S": "spades", "C": "clubs", "D": "diamonds", "H": "hearts"}


def card_face(rank, s, w=64, h=90):
    p = Picture(w, h, None, f"card {rank} of {SUIT_NAMES[s]}")
    cr = p.cr
    frame(p, rgb((0xFA, 0xFA, 0xF5)), rgb((0xB0, 0xB4, 0xBC)), radius=6, line=1)
    ink = rgb(CARD_RED if s in "DH" else CARD_BLACK)
    k = w / 64
    for flip in (False, True):
        cr.save()
        if flip:
            cr.translate(w, h)
            cr.rotate(math.pi)
        text(cr, rank, 12 * k, 12 * k, 15 * k, ink, bold=True, max_w=20 * k)
        cr.set_source_rgba(*ink)
        suit(cr, s, 12 * k, 28 * k, 11 * k)
        cr.fill()
        cr.restore()
    cr.set_source_rgba(*ink)
    suit(cr, s, w / 2, h / 2, 30 * k)
    cr.fill()
    return p


def card_back(felt=(0x1E, 0x3C, 0x8C), w=64, h=90, note="card back"):
    p = Picture(w, h, None, note)
    cr = p.cr
    frame(p, rgb((0xFA, 0xFA, 0xF5)), rgb((0xB0, 0xB4, 0xBC)), radius=6, line=1)
    rounded(cr, 4, 4, w - 8, h - 8, 4)
    cr.set_source(vgradient(0, h, rgb(shade(felt, 1.2)), rgb(shade(felt, 0.75))))
    cr.fill_preserve()
    cr.save()
    cr.clip()
    cr.set_source_rgba(1, 1, 1, 0.22)
    cr.set_line_width(1.5)
    for d in range(-h, w + h, 8):
        cr.move_to(d, 0); cr.line_to(d + h, h); cr.stroke()
        cr.move_to(d + h, 0); cr.line_to(d, h); cr.stroke()
    cr.restore()
    rounded(cr, 4, 4, w - 8, h - 8, 4)
    cr.set_source_rgba(1, 1, 1, 0.6)
    cr.set_line_width(1)
    cr.stroke()
    return p


def chip_shape(cr, cx, cy, r, base, label=None):
    circle(cr, cx, cy, r)
    cr.set_source_rgba(*rgb(base))
    cr.fill()
    cr.set_line_width(r * 0.22)
    cr.set_source_rgba(1, 1, 1, 0.9)
    for i in range(6):  # the edge's stripes
        a = i * math.pi / 3
        cr.arc(cx, cy, r * 0.86, a - 0.18, a + 0.18)
        cr.stroke()
    circle(cr, cx, cy, r * 0.64)
    cr.set_source_rgba(*rgb(shade(base, 1.25)))
    cr.fill_preserve()
    cr.set_source_rgba(1, 1, 1, 0.8)
    cr.set_line_width(max(1, r * 0.05))
    cr.stroke()
    if label:
        ink = rgb(INK) if base in (GOLD, GREY, SILVER) else (1, 1, 1, 1)
        text(cr, label, cx, cy, r * 0.55, ink, bold=True, max_w=r * 1.1)


CHIPS = [("1K", GREY), ("5K", RED), ("10K", BLUE), ("50K", GREEN), ("100K", (0x22, 0x22, 0x28)),
         ("500K", (0x8E, 0x44, 0xAD)), ("1M", GOLD)]


def chip(label, base):
    p = Picture(64, 64, None, f"chip {label}")
    chip_shape(p.cr, 32, 32, 30, base, label)
    return p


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


def gate(on):
    p = Picture(64, 64, (24, 24, 24, 24), "betting gate frame, lit (a win or a choice)" if on else "betting gate frame")
    if on:
        frame(p, rgb(GOLD, 0.25), rgb(GOLD), radius=16, line=4)
    else:
        frame(p, (1, 1, 1, 0.08), (1, 1, 1, 0.55), radius=16, line=3)
    return p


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


def fish_shape(cr, cx, cy, length, height):
    """A fish silhouette facing right, centred at (cx, cy); the caller fills it."""
    l, h = length, height
    cr.move_to(cx + l * 0.5, cy)
    cr.curve_to(cx + l * 0.3, cy - h * 0.6, cx - l * 0.2, cy - h * 0.6, cx - l * 0.3, cy)
    cr.curve_to(cx - l * 0.2, cy + h * 0.6, cx + l * 0.3, cy + h * 0.6, cx + l * 0.5, cy)
    cr.close_path()
    polygon(cr, [(cx - l * 0.26, cy), (cx - l * 0.5, cy - h * 0.45), (cx - l * 0.44, cy), (cx - l * 0.5, cy + h * 0.45)])


FISH_FAMILIES = ["oval", "shark", "puffer", "ray"]


def fish(kind):
    """Fish type `kind` (0..15): four silhouettes in turn, the size growing with the type (a bigger
    fish is worth more)."""
    family = FISH_FAMILIES[kind % 4]
    length = 48 + kind * 12
    height = round(length * {"oval": 0.5, "shark": 0.36, "puffer": 0.8, "ray": 0.75}[family])
    w, h = length + 8, height + 8
    p = Picture(w, h, None, f"fish of type {kind} ({family}), growing with its value")
    cr = p.cr
    cx, cy = w / 2, h / 2
    color = hue((kind * 0.137) % 1, 0.7, 0.95)
    l, ht = length, height
    if family == "oval":
        fish_shape(cr, cx, cy, l, ht)
    elif family == "shark":
        cr.move_to(cx + l * 0.5, cy)
        cr.curve_to(cx + l * 0.3, cy - ht * 0.5, cx - l * 0.2, cy - ht * 0.35, cx - l * 0.34, cy - ht * 0.05)
        cr.line_to(cx - l * 0.5, cy - ht * 0.48)
        cr.line_to(cx - l * 0.42, cy)
        cr.line_to(cx - l * 0.5, cy + ht * 0.4)
        cr.line_to(cx - l * 0.34, cy + ht * 0.08)
        cr.curve_to(cx - l * 0.2, cy + ht * 0.4, cx + l * 0.3, cy + ht * 0.4, cx + l * 0.5, cy)
        cr.close_path()
        polygon(cr, [(cx + l * 0.12, cy - ht * 0.26), (cx - l * 0.1, cy - ht * 0.5), (cx - l * 0.02, cy - ht * 0.28)])
    elif family == "puffer":
        r = ht * 0.36
        star(cr, cx + l * 0.06, cy, r * 1.3, r, 14, 0)
        polygon(cr, [(cx - l * 0.2, cy), (cx - l * 0.48, cy - ht * 0.3), (cx - l * 0.48, cy + ht * 0.3)])
    else:  # ray: a wide diamond with a thin tail
        polygon(cr, [(cx + l * 0.42, cy), (cx, cy - ht * 0.48), (cx - l * 0.2, cy), (cx, cy + ht * 0.48)])
        cr.fill()
        cr.set_line_width(max(2, l / 40))
        cr.move_to(cx - l * 0.2, cy)
        cr.line_to(cx - l * 0.5, cy)
        cr.set_source_rgba(*rgb(shade(color, 0.7)))
        cr.stroke()
        polygon(cr, [(cx + l * 0.42, cy), (cx, cy - ht * 0.48), (cx - l * 0.2, cy), (cx, cy + ht * 0.48)])
    cr.set_source(vgradient(0, h, rgb(shade(color, 1.3)), rgb(shade(color, 0.7))))
    cr.fill()
    eye_x = cx + l * (0.3 if family != "ray" else 0.22)
    circle(cr, eye_x, cy - ht * 0.1, max(2, length / 28))
    cr.set_source_rgba(*rgb(INK))
    cr.fill()
    return p


def bullet(level):
    w, h = 16 + level * 4, 10 + level * 2
    p = Picture(w, h, None, f"bullet of gun level {level}: a small bright oval")
    cr = p.cr
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.scale(w / 2 - 1, h / 2 - 1)
    circle(cr, 0, 0, 1)
    cr.restore()
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, w / 2)
    color = [GOLD, (0x7F, 0xDB, 0xFF), GREEN, (0xFF, 0x6B, 0xD6), RED][level - 1]
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(1, *rgb(color))
    cr.set_source(g)
    cr.fill()
    return p


def net(level):
    s = 96 + level * 16
    p = Picture(s, s, None, f"net of gun level {level}: a ring (the game grows and fades it)")
    cr = p.cr
    color = [GOLD, (0x7F, 0xDB, 0xFF), GREEN, (0xFF, 0x6B, 0xD6), RED][level - 1]
    r = s / 2 - 4
    circle(cr, s / 2, s / 2, r)
    cr.set_source_rgba(*rgb(color, 0.18))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(color, 0.95))
    cr.set_line_width(4)
    cr.stroke()
    cr.set_line_width(1.5)
    cr.set_source_rgba(*rgb(color, 0.5))
    for k in range(6):
        a = k * math.pi / 6
        cr.move_to(s / 2 + r * math.cos(a), s / 2 + r * math.sin(a))
        cr.line_to(s / 2 - r * math.cos(a), s / 2 - r * math.sin(a))
        cr.stroke()
    return p


def coin_piece(base, letter, note):
    p = Picture(40, 40, None, note)
    coin(p, base, letter)
    return p


def piece_pictures():
    out = {}
    for r in RANKS:
        for s in SUITS:
            out[f"cards/{r}{s}"] = card_face(r, s)
    out["cards/back"] = card_back()
    out["cards/back_felt"] = card_back(FELT, note="card back in the table felt's green")
    for label, base in CHIPS:
        out[f"chips/chip_{label}"] = chip(label, base)
    for n in range(1, 7):
        out[f"dice/dice_{n}"] = die(n)
    for key, title, color in BAUCUA:
        out[f"dice/baucua_{key}"] = baucua_face(key, title, color)
    out["gates/gate"] = gate(False)
    out["gates/gate_on"] = gate(True)
    for key, color in SLOTS:
        out[f"slots/{key}"] = slot_symbol(key, color)
    for k in range(16):
        out[f"fish/fish_{k}"] = fish(k)
    for level in range(1, 6):
        out[f"fish/bullet_{level}"] = bullet(level)
        out[f"fish/net_{level}"] = net(level)
    out["fish/coin_zul"] = coin_piece(GOLD, "Z", "a coin flying to a seat, Zul")
    out["fish/coin_xu"] = coin_piece(SILVER, "X", "a coin flying to a seat, Xu")
    return out


# ---------------------------------------------------------------------------------------------
# Chat window pictures (assets/Sprites/chat): the open button and its badges, the icon buttons of
# the conversation, the calls and the voice settings (round discs with a white drawing), the
# message bubbles, the row highlight, the empty conversation and the contact avatars. The avatars,
# the lock and the history icons are chosen by the chat's code by name ("SprSupport" ...): the
# common bundle carries them as "Sprites/<name>" (CHAT_BY_NAME).

def draw_phone(cr):
    # a handset, earpiece up-left, mouthpiece down-right
    cr.move_to(13, 8)
    cr.curve_to(8, 10, 6, 16, 9, 23)
    cr.curve_to(13, 31, 18, 36, 25, 39)
    cr.curve_to(32, 42, 38, 40, 40, 35)
    cr.line_to(33, 29)
    cr.line_to(28, 33)
    cr.curve_to(22, 30, 18, 26, 15, 20)
    cr.line_to(19, 15)
    cr.close_path()
    cr.fill()


def draw_hang_up(cr):
    # the handset laid flat, as put down
    cr.move_to(5, 26)
    cr.curve_to(14, 15, 34, 15, 43, 26)
    cr.line_to(38, 33)
    cr.line_to(32, 29)
    cr.line_to(32, 24)
    cr.curve_to(26, 22, 22, 22, 16, 24)
    cr.line_to(16, 29)
    cr.line_to(10, 33)
    cr.close_path()
    cr.fill()


def draw_mic(cr):
    rounded(cr, 18, 6, 12, 22, 6)
    cr.fill()
    cr.arc(24, 21, 11, 0, math.pi)
    cr.stroke()
    cr.move_to(24, 32); cr.line_to(24, 40); cr.stroke()
    cr.move_to(17, 41); cr.line_to(31, 41); cr.stroke()


def draw_speaker(cr):
    polygon(cr, [(8, 18), (16, 18), (26, 9), (26, 39), (16, 30), (8, 30)])
    cr.fill()
    cr.arc(27, 24, 8, -math.pi / 4, math.pi / 4)
    cr.stroke()
    cr.arc(27, 24, 15, -math.pi / 4, math.pi / 4)
    cr.stroke()


def draw_slash(cr):
    cr.move_to(9, 9); cr.line_to(39, 39); cr.stroke()


def slashed(draw):
    def both(cr):
        draw(cr)
        # the slash cut out of the drawing, then drawn over it
        cr.set_operator(cairo.OPERATOR_CLEAR)
        cr.set_line_width(9)
        draw_slash(cr)
        cr.set_operator(cairo.OPERATOR_OVER)
        cr.set_line_width(4)
        draw_slash(cr)
    return both


def draw_add_user(cr):
    circle(cr, 20, 16, 8)
    cr.fill()
    cr.move_to(4, 40)
    cr.curve_to(4, 24, 36, 24, 36, 40)
    cr.close_path()
    cr.fill()
    cr.move_to(38, 10); cr.line_to(38, 24); cr.stroke()
    cr.move_to(31, 17); cr.line_to(45, 17); cr.stroke()


def draw_dots(cr):
    for x in (12, 24, 36):
        circle(cr, x, 24, 4)
    cr.fill()


def draw_leave(cr):
    # a door frame and an arrow going out
    cr.move_to(22, 8); cr.line_to(8, 8); cr.line_to(8, 40); cr.line_to(22, 40); cr.stroke()
    cr.move_to(18, 24); cr.line_to(40, 24); cr.stroke()
    cr.move_to(32, 16); cr.line_to(40, 24); cr.line_to(32, 32); cr.stroke()


def draw_check(cr):
    cr.move_to(10, 25); cr.line_to(20, 35); cr.line_to(38, 13); cr.stroke()


def draw_plane(cr):
    polygon(cr, [(6, 22), (42, 8), (30, 42), (23, 28)])
    cr.fill()


def draw_pause(cr):
    rounded(cr, 13, 10, 8, 28, 2)
    rounded(cr, 27, 10, 8, 28, 2)
    cr.fill()


def draw_play(cr):
    polygon(cr, [(16, 9), (38, 24), (16, 39)])
    cr.fill()


def draw_headset(cr):
    cr.arc(24, 26, 15, math.pi, 2 * math.pi)
    cr.stroke()
    rounded(cr, 6, 24, 9, 14, 3)
    rounded(cr, 33, 24, 9, 14, 3)
    cr.fill()
    cr.move_to(38, 38); cr.curve_to(38, 43, 32, 44, 27, 44); cr.stroke()


def draw_store(cr):
    # an awning over a shop front
    polygon(cr, [(6, 18), (10, 8), (38, 8), (42, 18)])
    cr.fill()
    rounded(cr, 9, 21, 30, 19, 2)
    cr.fill()
    cr.set_operator(cairo.OPERATOR_CLEAR)
    cr.rectangle(20, 28, 8, 12)
    cr.fill()
    cr.set_operator(cairo.OPERATOR_OVER)


def draw_question(cr):
    cr.arc(24, 17, 8, math.pi, math.pi * 2.35)
    cr.line_to(24, 29)
    cr.stroke()
    circle(cr, 24, 37, 3)
    cr.fill()


def draw_plus(cr):
    cr.move_to(24, 12); cr.line_to(24, 36); cr.stroke()
    cr.move_to(12, 24); cr.line_to(36, 24); cr.stroke()


def draw_clock(cr):
    circle(cr, 24, 24, 15)
    cr.stroke()
    cr.move_to(24, 14); cr.line_to(24, 24); cr.line_to(31, 28); cr.stroke()


def draw_call_out(cr):
    cr.save()
    cr.translate(-3, 4)
    cr.scale(0.85, 0.85)
    draw_phone(cr)
    cr.restore()
    cr.move_to(30, 18); cr.line_to(42, 6); cr.stroke()
    cr.move_to(33, 6); cr.line_to(42, 6); cr.line_to(42, 15); cr.stroke()


def draw_lock(cr):
    rounded(cr, 10, 22, 28, 20, 4)
    cr.fill()
    cr.arc(24, 20, 9, math.pi, 2 * math.pi)
    cr.move_to(15, 20); cr.line_to(15, 24)
    cr.move_to(33, 20); cr.line_to(33, 24)
    cr.stroke()
    cr.set_operator(cairo.OPERATOR_CLEAR)
    circle(cr, 24, 31, 3)
    cr.fill()
    cr.rectangle(22.5, 31, 3, 6)
    cr.fill()
    cr.set_operator(cairo.OPERATOR_OVER)


def chat_disc(base, draw, note, size=48, mark=None):
    """A round button: a lit disc of `base` with `draw` (a 48-unit drawing) in white at its centre;
    `mark` draws a small second drawing in the lower right (the avatars' relation marks)."""
    p = Picture(size, size, None, note)
    cr = p.cr
    c, r = size / 2, size / 2 - 1.5
    circle(cr, c, c, r)
    cr.set_source(vgradient(0, size, rgb(shade(base, 1.2)), rgb(shade(base, 0.78))))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(shade(base, 0.55)))
    cr.set_line_width(size / 32)
    cr.stroke()
    cr.save()
    k = size / 48 * 0.6
    cr.translate(c - 24 * k, c - 24 * k)
    cr.scale(k, k)
    cr.set_source_rgba(1, 1, 1, 1)
    cr.set_line_width(4)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    draw(cr)
    cr.restore()
    if mark:
        m = size * 0.38
        circle(cr, size - m / 2 - 1, size - m / 2 - 1, m / 2)
        cr.set_source_rgba(*rgb(mark[0]))
        cr.fill_preserve()
        cr.set_source_rgba(1, 1, 1, 0.9)
        cr.set_line_width(size / 48)
        cr.stroke()
        cr.save()
        k = m / 48 * 0.7
        cr.translate(size - m / 2 - 1 - 24 * k, size - m / 2 - 1 - 24 * k)
        cr.scale(k, k)
        cr.set_source_rgba(1, 1, 1, 1)
        cr.set_line_width(6)
        cr.set_line_cap(cairo.LINE_CAP_ROUND)
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        mark[1](cr)
        cr.restore()
    return p


def chat_open_button():
    p = Picture(64, 56, None, "chat window's open button: blue, a speech bubble over the label's place")
    frame(p, vgradient(0, p.h, rgb(shade(BLUE, 1.18)), rgb(shade(BLUE, 0.82))), rgb(shade(BLUE, 0.6)), radius=14)
    cr = p.cr
    cr.save()
    cr.translate(18, 4)
    cr.scale(28 / 48, 28 / 48)
    cr.set_source_rgba(1, 1, 1, 1)
    draw_chat(cr)
    cr.restore()
    return p


def chat_window_frame():
    p = Picture(48, 48, (16, 16, 16, 16), "the chat window's frame: the panel's near-black, opaque (the window covers the screen)")
    frame(p, rgb(INK, 0.98), PANEL_BORDER)
    return p


def chat_bubble(fill, border, note):
    p = Picture(48, 48, (16, 16, 16, 16), note)
    frame(p, fill, border, radius=14)
    return p


def chat_focus():
    p = Picture(48, 48, (16, 16, 16, 16), "chosen row's highlight: a gold rim, clear inside")
    rounded(p.cr, 1.5, 1.5, 45, 45, 11)
    p.cr.set_source_rgba(*rgb(GOLD))
    p.cr.set_line_width(3)
    p.cr.stroke()
    return p


def chat_push_effect():
    p = Picture(96, 96, None, "hold-to-talk's glow while held: a green ring fading outwards")
    cr = p.cr
    for i, a in enumerate((0.55, 0.35, 0.18)):
        circle(cr, 48, 48, 36 + i * 5)
        cr.set_source_rgba(*rgb(GREEN, a))
        cr.set_line_width(5)
        cr.stroke()
    return p


def chat_empty():
    p = Picture(616, 608, None, "conversation half before a conversation is open: two bubbles and a hint")
    # the conversation half's panel (as ui/panel_light)
    frame(p, rgb((0x2A, 0x34, 0x46), 0.95), (1, 1, 1, 0x40 / 255))
    cr = p.cr
    for x, y, w, h, c in ((208, 200, 160, 88, (0x14, 0x1A, 0x24)), (264, 256, 150, 80, shade(BLUE, 0.8))):
        rounded(cr, x, y, w, h, 22)
        cr.set_source_rgba(*rgb(c, 0.95))
        cr.fill()
    polygon(cr, [(232, 282), (258, 282), (226, 312)])
    cr.set_source_rgba(*rgb((0x14, 0x1A, 0x24), 0.95))
    cr.fill()
    for k in range(3):
        circle(cr, 314 + k * 26, 296, 6)
    cr.set_source_rgba(1, 1, 1, 0.85)
    cr.fill()
    text(cr, "Chọn một người trong danh bạ để trò chuyện", 308, 392, 18, (1, 1, 1, 0.7), max_w=560)
    return p


def draw_chevron(cr):
    cr.move_to(12, 18); cr.line_to(24, 30); cr.line_to(36, 18); cr.stroke()


def chat_group_header(title):
    """An agency group's header: its title and a fold chevron on a slate bar."""
    p = Picture(400, 40, None, f"agency group header: \"{title}\" and a fold chevron")
    frame(p, rgb((0x2A, 0x34, 0x46), 0.95), (1, 1, 1, 0x40 / 255), radius=10)
    cr = p.cr
    cr.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(18)
    fe = cr.font_extents()
    cr.move_to(16, 20 + (fe[0] - fe[1]) / 2)
    cr.set_source_rgba(*rgb(GOLD))
    cr.show_text(title)
    cr.save()
    cr.translate(360, 4)
    cr.scale(32 / 48, 32 / 48)
    cr.set_source_rgba(1, 1, 1, 0.9)
    cr.set_line_width(5)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    draw_chevron(cr)
    cr.restore()
    return p


# The pictures the chat's code picks by name, and what each is drawn as: the bundle's name, the
# picture under assets/Sprites/chat.
CHAT_BY_NAME = {
    "SprNormalUser": "chat/avatar_user", "UserAvatar": "chat/avatar_user",
    "SprSupport": "chat/avatar_support", "SupportAvatar": "chat/avatar_support",
    "SprAgency": "chat/avatar_agency", "AgencyAvatar": "chat/avatar_agency",
    "SprUserNotFriend": "chat/avatar_not_friend", "SprSendAddFriend": "chat/avatar_request_sent",
    "SprRecievedAddFriend": "chat/avatar_request_received", "SprIconLock": "chat/lock",
    "SprMessage": "chat/history_message", "SprCallOut": "chat/history_call",
}


def chat_pictures():
    disc = {
        "btn_add_friend": (BLUE, draw_add_user, "add a friend"),
        "btn_call": (GREEN, draw_phone, "call"),
        "btn_hang_up": (RED, draw_hang_up, "end or cancel the call"),
        "btn_answer": (GREEN, draw_phone, "answer the call"),
        "btn_decline": (RED, draw_hang_up, "decline the call"),
        "btn_leave": (RED, draw_leave, "leave the group"),
        "btn_more": ((0x3A, 0x46, 0x5C), draw_dots, "more actions"),
        "btn_mic_on": (GREEN, draw_mic, "microphone on"),
        "btn_mic_off": (GREY, slashed(draw_mic), "microphone off"),
        "btn_speaker_on": (BLUE, draw_speaker, "voices heard"),
        "btn_speaker_off": (GREY, slashed(draw_speaker), "voices muted"),
        "btn_pause": ((0x3A, 0x46, 0x5C), draw_pause, "pause"),
        "btn_play": ((0x3A, 0x46, 0x5C), draw_play, "play"),
        "btn_send_request": (BLUE, draw_plane, "send the friend request"),
        "btn_yes": (GREEN, draw_check, "accept"),
        "btn_no": (RED, draw_close, "refuse"),
        "btn_cancel": (GREY, draw_close, "cancel"),
        "btn_zoom": (BLUE, draw_chat, "open the small chat again"),
    }
    out = {f"chat/{n}": chat_disc(base, d, f"chat button, {note}: round, white drawing") for n, (base, d, note) in disc.items()}
    out["chat/btn_hold_talk"] = chat_disc(GOLD, draw_mic, "hold-to-talk button: gold, a microphone", size=64)
    out["chat/push_effect"] = chat_push_effect()
    out["chat/badge_call"] = chat_disc(GREEN, draw_phone, "incoming-call badge: green, a handset", size=24)
    out["chat/open"] = chat_open_button()
    out["chat/bubble_mine"] = chat_bubble(rgb(shade(BLUE, 0.75), 0.95), (1, 1, 1, 0x40 / 255),
                                          "the player's message bubble: blue")
    out["chat/bubble_other"] = chat_bubble(rgb((0x2A, 0x34, 0x46), 0.95), (1, 1, 1, 0x40 / 255),
                                           "a partner's message bubble: slate")
    out["chat/focus"] = chat_focus()
    out["chat/window"] = chat_window_frame()
    out["chat/empty"] = chat_empty()
    out["chat/agency_group_1"] = chat_group_header("Nhóm đại lý 1")
    out["chat/agency_group_2"] = chat_group_header("Nhóm đại lý 2")
    out["chat/arrow"] = icon("a group's fold arrow: a chevron pointing down, white", draw_chevron)
    avatars = {
        "avatar_user": (BLUE, draw_user, None, "avatar of a player"),
        "avatar_support": (GREEN, draw_headset, None, "avatar of the support desk"),
        "avatar_agency": (GOLD, draw_store, None, "avatar of an agency"),
        "avatar_not_friend": (GREY, draw_user, (GREY, draw_question), "avatar of a player who is not a friend"),
        "avatar_request_sent": (BLUE, draw_user, ((0x3A, 0x46, 0x5C), draw_clock), "avatar of a player asked to be a friend"),
        "avatar_request_received": ((0xE6, 0x7E, 0x22), draw_user, (GREEN, draw_plus),
                                    "avatar of a player who asks to be a friend"),
    }
    for n, (base, d, mark, note) in avatars.items():
        out[f"chat/{n}"] = chat_disc(base, d, f"{note} (by name, 100x100)", size=100, mark=mark)
    out["chat/lock"] = icon_pictures_one("blocked mark: a red lock (by name)", draw_lock, RED)
    out["chat/history_message"] = icon_pictures_one("history: a message (by name)", draw_chat, SILVER)
    out["chat/history_call"] = icon_pictures_one("history: a call made (by name)", draw_call_out, GREEN)
    return out


def icon_pictures_one(note, draw, color):
    """A 48x48 icon like icons/*, drawn in `color`."""
    p = icon(note, draw)
    p.cr.set_operator(cairo.OPERATOR_IN)
    p.cr.set_source_rgba(*rgb(color))
    p.cr.paint()
    return p


def chat_bundle_pictures(pics):
    """The common bundle's copies of the pictures the chat picks by name."""
    return [("Sprites/" + name, pics[path].png()) for name, path in sorted(CHAT_BY_NAME.items())]


# ---------------------------------------------------------------------------------------------
# Bundles

def read_bundle(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data.startswith(b"PBDL1\n"), path
    rest = data[6:]
    n, rest = rest.split(b"\n", 1)
    manifest = json.loads(rest[:int(n)])
    payload = rest[int(n):]
    resources = [(r["path"], r["type"], payload[r["offset"]:r["offset"] + r["size"]]) for r in manifest["resources"]]
    return manifest["name"], manifest["scenes"], resources


def encode_bundle(name, scenes, resources):
    entries, payload = [], b""
    for rpath, rtype, data in resources:
        entries.append({"path": rpath, "type": rtype, "offset": len(payload), "size": len(data)})
        payload += data
    manifest = json.dumps({"name": name, "scenes": scenes, "resources": entries}, separators=(",", ":")).encode()
    return b"PBDL1\n" + str(len(manifest)).encode() + b"\n" + manifest + payload


def repacked(path, pictures):
    name, scenes, resources = read_bundle(path)
    kept = [r for r in resources if r[1] != "picture"]
    return encode_bundle(name, scenes, kept + [(p, "picture", data) for p, data in pictures])


# ---------------------------------------------------------------------------------------------

def all_pictures():
    pics = {}
    for group in (ui_pictures(), icon_pictures(), avatar_pictures(), tile_pictures(), piece_pictures(),
                  chat_pictures()):
        pics.update(group)
    return pics


def outputs(pics):
    """Every file the script makes: {absolute path: bytes}."""
    out = {os.path.join(ASSETS, "Sprites", name + ".png"): p.png() for name, p in pics.items()}
    # The lobby's by-name pictures: tiles and buttons as "Skins/<object>".
    skins = [("Skins/" + n[len("tiles/"):], p.png()) for n, p in pics.items() if n.startswith("tiles/")]
    # At the buttons' usual width: a screen without a layout stretches them whole.
    button_of = {"BtnLogin": GOLD, "BtnOK": GOLD, "BtnRegister": BLUE, "BtnBack": BLUE, "BtnClose": RED}
    skins += [("Skins/" + b, ui_button(base, "", w=160).png()) for b, base in button_of.items()]
    skins += [("Skins/" + t, pics["ui/tab_off"].png()) for t in
              ("BtnAll", "BtnCardGame", "BtnCasinoGame", "BtnSlotGame", "BtnSkillGame", "BtnMiniGame")]
    skins += chat_bundle_pictures(pics)
    common = os.path.join(BUNDLES, "common")
    out[common] = repacked(common, skins)
    cards = [(f"Sprites/card_{r}{s}", pics[f"cards/{r}{s}"].png()) for r in RANKS for s in SUITS]
    cards.append(("Sprites/card_back", pics["cards/back"].png()))
    tlmn = os.path.join(BUNDLES, "games/tlmn")
    out[tlmn] = repacked(tlmn, cards)
    return out


def list_doc(pics):
    lines = ["# Pictures", "",
             "Every picture is drawn by `scripts/make-demo-pictures.py` (pycairo, DejaVu Sans) and committed;",
             "run `/usr/bin/python3 scripts/make-demo-pictures.py` after changing it, and",
             "`/usr/bin/python3 scripts/make-demo-pictures.py --check` to see that the committed files match.",
             "Names are Resources paths (the file is `assets/<name>.png`). A sliced picture's borders are",
             "given as `slice L B R T` in picture pixels, the layout key that sets them.", "",
             "The demo bundles carry copies under their by-name paths: `common` has `Skins/<object>` for",
             "every lobby tile (the tile's picture), BtnLogin/BtnOK (primary), BtnRegister/BtnBack",
             "(secondary), BtnClose (danger), these at 160x48, and the lobby's tab buttons (tab_off); `games/tlmn` has",
             "`Sprites/card_<rank><suit>` and `Sprites/card_back` (the cards below).", ""]
    # The chat window's pictures picked by its code by name.
    lines += textwrap.wrap("`common` also has `Sprites/<name>` for the pictures the chat window picks by name, each a "
                           "copy of its picture below: " +
                           ", ".join(f"{n} ({p})" for n, p in sorted(CHAT_BY_NAME.items())) + ".", 100)
    lines += ["", "| name | size | slice L B R T | what |", "|---|---|---|---|"]
    for name in sorted(pics):
        p = pics[name]
        sl = " ".join(str(v) for v in p.slice) if p.slice else ""
        lines.append(f"| Sprites/{name} | {p.w}x{p.h} | {sl} | {p.note} |")
    return "\n".join(lines) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    pics = all_pictures()
    files = outputs(pics)
    files[os.path.join(TOP, "docs/pictures.md")] = list_doc(pics).encode()
    differ = []
    for path, data in sorted(files.items()):
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == data:
            continue
        differ.append(os.path.relpath(path, TOP))
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    if check:
        for d in differ:
            print("differs:", d)
        return 1 if differ else 0
    print(f"{len(pics)} pictures; {len(differ)} files written, {len(files) - len(differ)} unchanged")
    return 0


if __name__ == "__main__":
    sys.exit(main())
