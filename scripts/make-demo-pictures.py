#!/usr/bin/python3
"""Draws the program's own pictures with cairo and writes them where the program finds them.

Every picture is drawing code, here and in scripts/pictures/ (draw.py: the shared helpers and
colours; one module a game family, each with pictures() and bundles()), rendered by pycairo
(Debian's python3-cairo; run with the system's /usr/bin/python3) with DejaVu Sans for text. Nothing is third-party art.

  assets/Sprites/ui, icons, avatars, tiles   the lobby's and the overlays' pictures (the app package)
  assets/Sprites/cards, chips, dice, gates, slots, fish
                                             game pieces for the games without a bundle of their own
  the demo bundles (sandbox/scenarios/demo/bundles/1.0.0/Android):
    common      "Skins/<object>"   the lobby's tiles and buttons found by object name
                "Sprites/<name>"   the chat window's pictures its code picks by name, the
                                   history's currency marks, the tables' grounds and emoticons
    games/tlmn  "Sprites/card_<rank><suit>", "Sprites/card_back"   the card tables' cards,
                "Sprites/TLMN_<play>"   Tien Len's play banners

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
import importlib

import cairo

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "scripts/pictures"))
from draw import *  # noqa: E402,F401,F403  the shared helpers and colours
ASSETS = os.path.join(TOP, "assets")
BUNDLES = os.path.join(TOP, "sandbox/scenarios/demo/bundles/1.0.0/Android")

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
    # The transfer forms' mark beside the receiving account once it is looked up.
    out["icons/account_found"] = icon_pictures_one("account found: a green tick", draw_check, GREEN)
    out["icons/account_missing"] = icon_pictures_one("account not found: a red cross", draw_close, RED)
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
    ("Game_MultiSlot", "Multi slot", "slot"), ("Game_SamLocSolo", "Sam Loc solo", "card"),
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
    frame(p, rgb(INK), PANEL_BORDER)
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
    p = Picture(616, 608, None, "conversation half before a conversation is open: two bubbles (the hint under them is the window's own text)")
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
    # The line under the bubbles is the window's own text, in the player's language.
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
# The game families' pictures: one module each under scripts/pictures/, with pictures() giving
# {name: Picture} and bundles(pics) giving the copies a demo bundle carries.

FAMILY_NAMES = sorted(f[:-3] for f in os.listdir(os.path.join(TOP, "scripts/pictures"))
                      if f.endswith(".py") and f != "draw.py")
FAMILIES = [importlib.import_module(n) for n in FAMILY_NAMES]
# The lobby tiles' emblems draw with a piece of two families.
from casino import chip_shape  # noqa: E402
from minigames import die_face  # noqa: E402
import bundlefiles  # noqa: E402  scripts/: the shared write step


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
    for group in [ui_pictures(), icon_pictures(), avatar_pictures(), tile_pictures(), chat_pictures()] + \
            [m.pictures() for m in FAMILIES]:
        clash = pics.keys() & group.keys()
        assert not clash, f"two families draw {sorted(clash)}"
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
    skins += [("Sprites/icon_" + n, pics["icons/" + n].png()) for n in ("account_found", "account_missing")]
    # The history pages' currency marks beside each amount.
    skins += [("Sprites/icon_" + n, pics["icons/coin_" + n].png()) for n in ("zul", "xu")]
    carried = {"common": skins}
    for m in FAMILIES:
        for folder, resources in m.bundles(pics).items():
            carried.setdefault(folder, []).extend(resources)
    for folder, resources in sorted(carried.items()):
        names = [r[0] for r in resources]
        assert len(names) == len(set(names)), f"{folder}: a resource path is given twice"
        path = os.path.join(BUNDLES, folder)
        out[path] = repacked(path, resources)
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
             "(secondary), BtnClose (danger), these at 160x48, and the lobby's tab buttons (tab_off).", ""]
    # What each game family's module puts in the bundles.
    for m in FAMILIES:
        for folder, resources in sorted(m.bundles(pics).items()):
            names = [r[0] for r in resources]
            shown = ", ".join(names if len(names) <= 12 else names[:6] + ["..."] + names[-2:])
            lines += textwrap.wrap(f"`{folder}` ({m.__name__}.py) has {len(names)}: {shown}.", 100)
    lines.append("")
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
    differ = bundlefiles.write_files(files, TOP, check)
    if check:
        return 1 if differ else 0
    print(f"{len(pics)} pictures; {len(differ)} files written, {len(files) - len(differ)} unchanged")
    return 0


if __name__ == "__main__":
    sys.exit(main())
