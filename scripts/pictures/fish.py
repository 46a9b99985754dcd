"""The fish games' pictures: fish, bullets, nets and coins, each game's guns and effects, and fish
game A's popup panel and letter event pieces."""
import math

import cairo

from draw import *  # noqa: F401,F403  the shared helpers and colours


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
    # Long way up: the table turns a bullet so that its top points along its flight.
    w, h = 10 + level * 2, 16 + level * 4
    p = Picture(w, h, None, f"bullet of gun level {level}: a small bright oval, nose up")
    cr = p.cr
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.scale(w / 2 - 1, h / 2 - 1)
    circle(cr, 0, 0, 1)
    cr.restore()
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, h / 2)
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


# ---------------------------------------------------------------------------------------------
# Fish game B: its four special fish, guns, bullets and muzzle flashes, coin strips, effects,
# backgrounds and popup tabs. The guns, bullets, coins, backgrounds and tabs are picked by the
# game by name from the loaded bundles ("Sprites/<name>", the common bundle carries them).

GUN_COLOURS = [GREY, (0x7F, 0xDB, 0xFF), GREEN, BLUE, (0xFF, 0x6B, 0xD6), RED, GOLD, (0xA0, 0x6B, 0xFF), WHITE]


def special_fish(kind):
    """Fish game B's fish past the sixteen shared ones: type 17, the electric fish, the bomb fish
    and the jackpot fish (a golden dragon-headed fish)."""
    notes = {"17": "fish type 17: a long blue eel", "electric": "the electric fish: a violet ray with sparks",
             "bomb": "the bomb fish: a round dark puffer with a fuse", "jackpot": "the jackpot fish: a big golden fish with a crown"}
    size = {"17": (240, 90), "electric": (170, 140), "bomb": (130, 120), "jackpot": (300, 180)}[kind]
    w, h = size
    p = Picture(w, h, None, notes[kind])
    cr = p.cr
    cx, cy = w / 2, h / 2
    if kind == "17":
        color = (0x3A, 0x8E, 0xE6)
        cr.move_to(cx + w * 0.46, cy)
        cr.curve_to(cx + w * 0.3, cy - h * 0.42, cx - w * 0.1, cy - h * 0.1, cx - w * 0.48, cy - h * 0.25)
        cr.curve_to(cx - w * 0.3, cy + h * 0.05, cx + w * 0.1, cy + h * 0.4, cx + w * 0.46, cy)
        cr.close_path()
    elif kind == "electric":
        color = (0x9B, 0x59, 0xF6)
        polygon(cr, [(cx + w * 0.4, cy), (cx, cy - h * 0.45), (cx - w * 0.2, cy), (cx, cy + h * 0.45)])
    elif kind == "bomb":
        color = (0x44, 0x4B, 0x5A)
        star(cr, cx, cy + 6, h * 0.42, h * 0.36, 16, 0)
    else:
        color = GOLD
        fish_shape(cr, cx, cy, w * 0.92, h * 0.8)
    cr.set_source(vgradient(0, h, rgb(shade(color, 1.35)), rgb(shade(color, 0.65))))
    cr.fill()
    if kind == "electric":
        cr.set_source_rgba(*rgb((0xFF, 0xF1, 0x76)))
        cr.set_line_width(3)
        for k in range(4):
            x = cx - w * 0.12 + k * w * 0.1
            cr.move_to(x, cy - h * 0.22)
            cr.line_to(x + 8, cy - 2)
            cr.line_to(x - 4, cy + 2)
            cr.line_to(x + 6, cy + h * 0.22)
            cr.stroke()
    if kind == "bomb":
        cr.set_source_rgba(*rgb((0xFF, 0x9F, 0x1C)))
        cr.set_line_width(4)
        cr.move_to(cx, cy - h * 0.3)
        cr.curve_to(cx + 6, cy - h * 0.45, cx + 16, cy - h * 0.4, cx + 18, cy - h * 0.48)
        cr.stroke()
        star(cr, cx + 18, cy - h * 0.46, 8, 3, 6)
        cr.set_source_rgba(*rgb((0xFF, 0xF1, 0x76)))
        cr.fill()
    if kind == "jackpot":
        star(cr, cx + w * 0.08, cy - h * 0.36, 22, 10, 5)
        cr.set_source_rgba(*rgb(RED))
        cr.fill()
        text(cr, "JP", cx - w * 0.05, cy + 4, h * 0.22, rgb(shade(GOLD, 0.4)), bold=True)
    eye = {"17": (cx + w * 0.36, cy - h * 0.08), "electric": (cx + w * 0.25, cy - h * 0.06),
           "bomb": (cx + h * 0.22, cy), "jackpot": (cx + w * 0.3, cy - h * 0.1)}[kind]
    circle(cr, eye[0], eye[1], 5)
    cr.set_source_rgba(*rgb(INK))
    cr.fill()
    return p


def gun(n):
    """Gun n (1..9) seen from above, its muzzle up, on the 90x120 frame the game sizes it to: a
    barrel growing with the gun's level on a round base. The level is a ring of n pips on the
    base, not a numeral: the gun turns (the top seats' guns point down), and pips read the same
    at any turn."""
    p = Picture(90, 120, None, f"fish game B's gun {n}: a barrel on a round base ringed with {n} pips, muzzle up, "
                "longer and wider with its level")
    cr = p.cr
    color = GUN_COLOURS[n - 1]
    bw = 16 + n * 2.5
    rounded(cr, 45 - bw / 2, 6, bw, 84, bw / 3)
    cr.set_source(vgradient(6, 90, rgb(shade(color, 1.3)), rgb(shade(color, 0.7))))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(INK, 0.8))
    cr.set_line_width(2)
    cr.stroke()
    for k in range(min(n, 5)):
        cr.rectangle(45 - bw / 2 + 2, 20 + k * 9, bw - 4, 3)
    cr.set_source_rgba(*rgb(shade(color, 0.5)))
    cr.fill()
    circle(cr, 45, 92, 24)
    cr.set_source(vgradient(68, 116, rgb(shade(GREY, 1.3)), rgb(shade(GREY, 0.6))))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(INK, 0.8))
    cr.stroke()
    # The pips start at the muzzle's side and go round evenly, so a gun's level is counted alike
    # from either side of the table.
    for k in range(n):
        a = -math.pi / 2 + 2 * math.pi * k / n
        circle(cr, 45 + 16 * math.cos(a), 92 + 16 * math.sin(a), 4)
    cr.set_source_rgba(*rgb(WHITE))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(INK))
    cr.set_line_width(1.5)
    cr.stroke()
    circle(cr, 45, 92, 6)
    cr.set_source_rgba(*rgb(color))
    cr.fill()
    return p


def gun_bullet(n):
    p = Picture(30, 60, None, f"fish game B's bullet of gun {n}: a bright shell, nose up")
    cr = p.cr
    color = GUN_COLOURS[n - 1]
    cr.save()
    cr.translate(15, 30)
    cr.scale(9 + n * 0.5, 26)
    circle(cr, 0, 0, 1)
    cr.restore()
    g = cairo.RadialGradient(15, 20, 2, 15, 30, 28)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(1, *rgb(color))
    cr.set_source(g)
    cr.fill()
    return p


def gun_fire(n, frame, size):
    p = Picture(size, size, None, f"fish game B's muzzle flash of gun {n}, frame {frame}")
    cr = p.cr
    c = size / 2
    star(cr, c, c, c - 2 - frame * 3, c / 3, 8, frame * 0.3)
    g = cairo.RadialGradient(c, c, 2, c, c, c)
    g.add_color_stop_rgba(0, 1, 1, 0.9, 1)
    g.add_color_stop_rgba(1, *rgb(GUN_COLOURS[n - 1], 0.6))
    cr.set_source(g)
    cr.fill()
    return p


def coin_frame(base, k, frames, note):
    """Frame k of a spinning coin: the face narrows and widens again over the strip."""
    p = Picture(40, 40, None, note)
    cr = p.cr
    squeeze = max(0.15, abs(math.cos(math.pi * k / frames)))
    cr.save()
    cr.translate(20, 20)
    cr.scale(squeeze, 1)
    circle(cr, 0, 0, 18)
    cr.restore()
    cr.set_source(vgradient(2, 38, rgb(shade(base, 1.35)), rgb(shade(base, 0.7))))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(shade(base, 0.5)))
    cr.set_line_width(2)
    cr.stroke()
    return p


def boom():
    p = Picture(160, 160, None, "an explosion: an orange burst")
    cr = p.cr
    star(cr, 80, 80, 76, 40, 12)
    g = cairo.RadialGradient(80, 80, 6, 80, 80, 78)
    g.add_color_stop_rgba(0, 1, 1, 0.85, 1)
    g.add_color_stop_rgba(0.5, 1, 0.62, 0.1, 0.9)
    g.add_color_stop_rgba(1, 0.9, 0.2, 0.1, 0.2)
    cr.set_source(g)
    cr.fill()
    return p


def chain_ball():
    p = Picture(72, 72, None, "the electric chain's ball on a fish: a glowing violet orb")
    cr = p.cr
    g = cairo.RadialGradient(36, 36, 2, 36, 36, 34)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(0.4, 0.75, 0.6, 1, 0.8)
    g.add_color_stop_rgba(1, 0.5, 0.3, 1, 0)
    circle(cr, 36, 36, 34)
    cr.set_source(g)
    cr.fill()
    return p


def chain_line():
    p = Picture(128, 62, None, "the electric chain between two fish: a zigzag bolt, stretched along its length")
    cr = p.cr
    for width, alpha in ((10, 0.35), (4, 1)):
        cr.set_line_width(width)
        cr.set_source_rgba(0.85, 0.8, 1, alpha)
        cr.move_to(0, 31)
        for k in range(1, 9):
            cr.line_to(k * 16, 31 + (12 if k % 2 else -12) * (1 if k < 8 else 0))
        cr.stroke()
    return p


def banner():
    p = Picture(520, 160, (40, 40, 40, 40), "the jackpot banner: a gold plate with a red ribbon")
    frame(p, vgradient(0, 160, rgb(shade(GOLD, 1.25)), rgb(shade(GOLD, 0.8))), rgb(shade(GOLD, 0.5)), radius=30, line=5)
    cr = p.cr
    text(cr, "JACKPOT", 260, 132, 26, rgb(RED), bold=True)
    return p


def energy():
    p = Picture(48, 48, None, "the lucky energy flying to the X2 widget: a green spark")
    cr = p.cr
    star(cr, 24, 24, 22, 9, 6)
    cr.set_source_rgba(*rgb(GREEN))
    cr.fill()
    return p


def background(top, bottom, note, w=1280, h=720):
    p = Picture(w, h, None, note)
    cr = p.cr
    cr.rectangle(0, 0, w, h)
    cr.set_source(vgradient(0, h, rgb(top), rgb(bottom)))
    cr.fill()
    # light rays from the surface and a sandy floor with weed
    for k in range(7):
        x = 90 + k * 190
        polygon(cr, [(x, 0), (x + 70, 0), (x + 230, h), (x + 150, h)])
        cr.set_source_rgba(1, 1, 1, 0.035)
        cr.fill()
    cr.move_to(0, h)
    for k in range(17):
        cr.line_to(k * 80, h - 28 - 14 * math.sin(k * 1.3))
    cr.line_to(w, h)
    cr.close_path()
    cr.set_source_rgba(*rgb((0xC8, 0xA8, 0x6A), 0.5))
    cr.fill()
    for k in range(12):
        x = 40 + k * 110 + (k * 37) % 50
        cr.move_to(x, h - 20)
        cr.curve_to(x - 20, h - 80, x + 20, h - 110, x - 5, h - 150 - (k % 3) * 30)
        cr.set_source_rgba(*rgb(GREEN, 0.35))
        cr.set_line_width(6)
        cr.stroke()
    return p


def tab(on, note):
    p = Picture(120, 48, (16, 16, 16, 16), note)
    frame(p, rgb(GOLD if on else shade(SEA, 1.6)), rgb(shade(GOLD, 0.6) if on else shade(SEA, 2.2)), radius=12, line=2)
    return p


def switch_icon(kind, on):
    """The settings' sound (a speaker) and music (a note) icons, crossed out when off."""
    p = Picture(120, 60, None, f"fish game B's {kind} icon, {'on' if on else 'off'}")
    cr = p.cr
    cr.set_source_rgba(*rgb(WHITE if on else GREY))
    if kind == "sound":
        polygon(cr, [(42, 22), (52, 22), (66, 10), (66, 50), (52, 38), (42, 38)])
        cr.fill()
        if on:
            cr.set_line_width(3)
            for r in (10, 18):
                cr.arc(68, 30, r, -0.8, 0.8)
                cr.stroke()
    else:
        circle(cr, 50, 44, 8)
        circle(cr, 74, 40, 8)
        cr.fill()
        cr.set_line_width(4)
        cr.move_to(57, 44)
        cr.line_to(57, 12)
        cr.line_to(81, 8)
        cr.line_to(81, 40)
        cr.stroke()
    if not on:
        cr.set_source_rgba(*rgb(RED))
        cr.set_line_width(5)
        cr.move_to(40, 52)
        cr.line_to(84, 8)
        cr.stroke()
    return p


def fish_b_pictures():
    out = {"fish/fishb_17": special_fish("17"), "fish/fishb_electric": special_fish("electric"),
           "fish/fishb_bomb": special_fish("bomb"), "fish/fishb_jackpot": special_fish("jackpot")}
    for n in range(1, 10):
        out[f"fish/fishb_gun_{n}"] = gun(n)
        out[f"fish/fishb_bullet_{n}"] = gun_bullet(n)
        if n == 8:
            out["fish/fishb_fire_8"] = gun_fire(8, 0, 80)
        else:
            for f in range(1, 4):
                out[f"fish/fishb_fire_{n}_{f}"] = gun_fire(n, f, 60)
    for k in range(13):
        out[f"fish/fishb_coin_gold_{k}"] = coin_frame(GOLD, k, 13, f"fish game B's gold coin, frame {k} of its spin")
        out[f"fish/fishb_coin_silver_{k}"] = coin_frame(SILVER, k, 13, f"fish game B's silver coin, frame {k} of its spin")
    out["fish/fishb_boom"] = boom()
    out["fish/fishb_ball"] = chain_ball()
    out["fish/fishb_chain"] = chain_line()
    out["fish/fishb_banner"] = banner()
    out["fish/fishb_energy"] = energy()
    out["fish/fishb_lobby"] = background(shade(SEA, 1.3), shade(SEA, 0.45), "fish game B's lobby: deep sea with light rays")
    out["fish/fishb_sea_1"] = background((0x1B, 0x7F, 0x9E), (0x06, 0x2A, 0x44), "fish game B's table: blue-green sea")
    out["fish/fishb_sea_2"] = background((0x2A, 0x5C, 0x9E), (0x0E, 0x1A, 0x44), "fish game B's table: dusk sea")
    out["fish/fishb_tab_on"] = tab(True, "fish game B's popup tab, chosen: gold")
    out["fish/fishb_tab_off"] = tab(False, "fish game B's popup tab: sea blue")
    for kind in ("sound", "music"):
        for on in (True, False):
            out[f"fish/fishb_{kind}_{'on' if on else 'off'}"] = switch_icon(kind, on)
    return out


# ---------------------------------------------------------------------------------------------
# Fish game A: what its code names frame by frame (coins, nets, gun parts and flashes, the lucky
# box, the in-table smileys, the letter event's tabs, letters and calendar days) and the panel its
# popups stand on. The code picks them by name from the loaded bundles ("Sprites/<name>"); the
# common bundle carries them (fish_a_by_name).

def fisha_panel():
    """The popups' panel: opaque, so the screen under a popup does not show through its text."""
    p = Picture(48, 48, (16, 16, 16, 16), "fish game A's popup panel: deep sea blue, opaque, light border")
    frame(p, rgb(shade(SEA, 0.55)), (1, 1, 1, 0x50 / 255))
    return p


def fisha_tab(on, w, h, note):
    p = Picture(w, h, None, note)
    frame(p, vgradient(0, h, rgb(shade(GOLD, 1.15)), rgb(shade(GOLD, 0.75))) if on else rgb(shade(SEA, 1.2)),
          (1, 1, 1, 0x60 / 255), radius=10)
    return p


def fisha_net(gun, frame_no, frames):
    """A net of gun `gun`: a ring with its mesh, frame `frame_no` of `frames` as it opens."""
    s = 128
    p = Picture(s, s, None, f"fish game A's net of gun {gun}, frame {frame_no} of {frames}: a ring with its mesh")
    cr = p.cr
    color = GUN_COLOURS[gun - 1]
    r = (s / 2 - 4) * (0.6 + 0.4 * frame_no / frames)
    circle(cr, s / 2, s / 2, r)
    cr.set_source_rgba(*rgb(color, 0.16))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(color, 0.95))
    cr.set_line_width(4)
    cr.stroke()
    cr.set_line_width(1.5)
    cr.set_source_rgba(*rgb(color, 0.5))
    for k in range(6):
        a = k * math.pi / 6 + frame_no * 0.1
        cr.move_to(s / 2 + r * math.cos(a), s / 2 + r * math.sin(a))
        cr.line_to(s / 2 - r * math.cos(a), s / 2 - r * math.sin(a))
        cr.stroke()
    return p


def fisha_barrel(gun):
    """Gun `gun`'s barrel, muzzle up, wider with its level (the game turns it toward the aim)."""
    p = Picture(40, 90, None, f"fish game A's barrel of gun {gun}: muzzle up, wider with its level")
    cr = p.cr
    color = GUN_COLOURS[gun - 1]
    bw = 14 + min(gun, 8) * 2.5
    rounded(cr, 20 - bw / 2, 2, bw, 86, bw / 3)
    cr.set_source(vgradient(2, 88, rgb(shade(color, 1.35)), rgb(shade(color, 0.7))))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(INK, 0.8))
    cr.set_line_width(2)
    cr.stroke()
    for k in range(min(gun, 5)):
        cr.rectangle(20 - bw / 2 + 3, 14 + k * 9, bw - 6, 3)
    cr.set_source_rgba(*rgb(shade(color, 0.5)))
    cr.fill()
    return p


def fisha_stock(gun):
    """Gun `gun`'s stock, the base the barrel turns on, with the gun's number."""
    p = Picture(66, 40, None, f"fish game A's stock of gun {gun}: a round base with the gun's number")
    cr = p.cr
    rounded(cr, 2, 4, 62, 34, 16)
    cr.set_source(vgradient(4, 38, rgb(shade(GREY, 1.3)), rgb(shade(GREY, 0.55))))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(INK, 0.8))
    cr.set_line_width(2)
    cr.stroke()
    circle(cr, 33, 21, 12)
    cr.set_source_rgba(*rgb(GUN_COLOURS[gun - 1]))
    cr.fill()
    text(cr, str(gun), 33, 21, 14, rgb(INK), bold=True)
    return p


def fisha_gun_change(frame_no):
    """The glow when a seat changes its gun, frame `frame_no` of 4: a widening gold ring."""
    p = Picture(120, 120, None, f"fish game A's gun change glow, frame {frame_no} of 4: a widening gold ring")
    cr = p.cr
    circle(cr, 60, 60, 20 + frame_no * 9)
    cr.set_source_rgba(*rgb(GOLD, 0.9 - frame_no * 0.15))
    cr.set_line_width(8 - frame_no)
    cr.stroke()
    return p


def fisha_chest(state, w, h):
    """The lucky box: closed, open with its gold, or open and empty."""
    p = Picture(w, h, None, f"fish game A's lucky box, {state}")
    cr = p.cr
    wood, band = (0x8B, 0x5A, 0x2B), GOLD
    body_top = h * 0.45
    if state != "closed":
        circle(cr, w / 2, body_top, w * 0.3)
        cr.set_source_rgba(*rgb(GOLD if state == "open" else GREY, 0.35))
        cr.fill()
    rounded(cr, w * 0.12, body_top, w * 0.76, h * 0.5, 8)
    cr.set_source(vgradient(body_top, h, rgb(shade(wood, 1.2)), rgb(shade(wood, 0.7))))
    cr.fill()
    cr.rectangle(w * 0.12, body_top + h * 0.12, w * 0.76, h * 0.07)
    cr.set_source_rgba(*rgb(band))
    cr.fill()
    if state == "closed":
        rounded(cr, w * 0.1, body_top - h * 0.2, w * 0.8, h * 0.24, 10)
    else:
        polygon(cr, [(w * 0.12, body_top), (w * 0.2, h * 0.08), (w * 0.8, h * 0.08), (w * 0.88, body_top)])
    cr.set_source(vgradient(0, body_top, rgb(shade(wood, 1.35)), rgb(shade(wood, 0.85))))
    cr.fill()
    if state == "open":
        for k in range(5):
            circle(cr, w * (0.3 + k * 0.1), body_top - 2 - (k % 2) * 6, w * 0.06)
            cr.set_source_rgba(*rgb(shade(GOLD, 1.2)))
            cr.fill()
    rounded(cr, w / 2 - 8, body_top - 4, 16, 18, 3)
    cr.set_source_rgba(*rgb(band))
    cr.fill()
    return p


def fisha_smiley(name):
    """A smiley of the table's chat: a face whose mouth and brows say `name`."""
    p = Picture(64, 64, None, f"fish game A's chat smiley: {name}")
    cr = p.cr
    face = {"love": (0xFF, 0x7A, 0xA8), "angry": RED, "sad": (0x7F, 0xB2, 0xFF), "shock": (0xB8, 0xA6, 0xFF),
            "danger": (0xFF, 0x9F, 0x43), "smoke": GREY}.get(name, GOLD)
    circle(cr, 32, 32, 28)
    cr.set_source(vgradient(4, 60, rgb(shade(face, 1.25)), rgb(shade(face, 0.85))))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(INK, 0.8))
    cr.set_line_width(2)
    cr.stroke()
    cr.set_source_rgba(*rgb(INK))
    for ex in (22, 42):
        if name == "love":
            star(cr, ex, 26, 6, 3, 5)
            cr.fill()
        else:
            circle(cr, ex, 26, 4 if name in ("shock", "surprise") else 3)
            cr.fill()
    cr.set_line_width(3)
    if name in ("angry", "danger"):
        cr.move_to(16, 16)
        cr.line_to(27, 21)
        cr.move_to(48, 16)
        cr.line_to(37, 21)
        cr.stroke()
    if name in ("shock", "surprise"):
        circle(cr, 32, 44, 6)
        cr.fill()
    elif name in ("sad", "angry"):
        cr.arc(32, 52, 10, math.pi * 1.15, math.pi * 1.85)
        cr.stroke()
    elif name == "smoke":
        cr.move_to(22, 44)
        cr.line_to(42, 44)
        cr.stroke()
    else:
        cr.arc(32, 36, 12, math.pi * 0.15, math.pi * 0.85)
        cr.stroke()
    return p


def fisha_letter(letter):
    """A letter tile of the letter event, the letter dark on a light tile."""
    p = Picture(60, 60, None, f"fish game A's letter event tile: {letter}")
    frame(p, vgradient(0, 60, rgb(WHITE), rgb((0xF3, 0xE3, 0xB0))), rgb(shade(GOLD, 0.8)), radius=10, line=3)
    text(p.cr, letter, 30, 28, 30, rgb(INK), bold=True)
    return p


def fisha_day(today):
    p = Picture(50, 50, None, "fish game A's letter event calendar: " + ("today, gold" if today else "a day, sea blue"))
    frame(p, rgb(GOLD) if today else rgb(shade(SEA, 1.3)), (1, 1, 1, 0x60 / 255), radius=8)
    return p


def fisha_medal(place):
    """The letter event ranking's medal of place 1, 2 or 3: gold, silver, bronze, with the place."""
    base = [GOLD, SILVER, (0xCD, 0x7F, 0x32)][place - 1]
    p = Picture(40, 40, None, f"fish game A's ranking medal of place {place}")
    coin(p, base, str(place))
    return p


FISH_A_LETTERS = ["A", "C", "E", "H", "I", "M", "N", "O", "P"]
FISH_A_SMILEYS = ["love", "funny", "surprise", "angry", "shock", "sad", "danger", "smoke"]


def fish_a_pictures():
    out = {"fish/fisha_panel": fisha_panel(),
           "fish/fisha_tab_on": fisha_tab(True, 160, 50, "fish game A's letter event tab, chosen: gold"),
           "fish/fisha_tab_off": fisha_tab(False, 160, 50, "fish game A's letter event tab: sea blue"),
           "fish/fisha_tier_on": fisha_tab(True, 120, 40, "fish game A's letter event tier tab, chosen: gold"),
           "fish/fisha_tier_off": fisha_tab(False, 120, 40, "fish game A's letter event tier tab: sea blue"),
           "fish/fisha_day": fisha_day(False), "fish/fisha_today": fisha_day(True),
           "fish/fisha_coin_still": coin_piece(GOLD, "Z", "fish game A's coin at rest on a seat")}
    for k in range(1, 6):
        out[f"fish/fisha_coin_{k}"] = coin_frame(GOLD, k - 1, 5, f"fish game A's flying coin, frame {k} of 5 of its turn")
    for g in range(1, 9):
        out[f"fish/fisha_barrel_{g}"] = fisha_barrel(g)
        out[f"fish/fisha_stock_{g}"] = fisha_stock(g)
        frames = 1 if g < 3 else 5
        for f in range(1, frames + 1):
            out[f"fish/fisha_net_{g}_{f}"] = fisha_net(g, f, frames)
    for f in range(1, 5):
        out[f"fish/fisha_gun_change_{f}"] = fisha_gun_change(f)
    out["fish/fisha_chest_closed"] = fisha_chest("closed", 160, 120)
    out["fish/fisha_chest_open"] = fisha_chest("open", 160, 140)
    out["fish/fisha_chest_empty"] = fisha_chest("empty", 160, 140)
    for name in FISH_A_SMILEYS:
        out[f"fish/fisha_smiley_{name}"] = fisha_smiley(name)
    for letter in FISH_A_LETTERS:
        out[f"fish/fisha_letter_{letter.lower()}"] = fisha_letter(letter)
    for place in (1, 2, 3):
        out[f"fish/fisha_medal_{place}"] = fisha_medal(place)
    return out


def fish_a_by_name():
    """[(name the code picks, picture)]: the copies the common bundle carries for fish game A."""
    named = [("coin_still", "fish/fisha_coin_still"), ("event_tab_on", "fish/fisha_tab_on"),
             ("event_tab_off", "fish/fisha_tab_off"), ("tab_room_on", "fish/fisha_tier_on"),
             ("tab_room_off", "fish/fisha_tier_off"), ("calendar_day", "fish/fisha_day"),
             ("calendar_selected", "fish/fisha_today"), ("treasure_close", "fish/fisha_chest_closed"),
             ("treasure_open", "fish/fisha_chest_open"), ("treasure_empty", "fish/fisha_chest_empty")]
    named += [(f"coin_{k}", f"fish/fisha_coin_{k}") for k in range(1, 6)]
    for g in range(1, 9):
        named += [(f"barrel_{g}", f"fish/fisha_barrel_{g}"), (f"stock_{g}", f"fish/fisha_stock_{g}")]
        # The muzzle flashes are fish game B's (gun 8's has one frame).
        named += [(f"flash{g}_{f}", f"fish/fishb_fire_{g}_{f}" if g < 8 else "fish/fishb_fire_8") for f in range(1, 4)]
        named += [(f"net{g}_{f}", f"fish/fisha_net_{g}_{f}") for f in range(1, (1 if g < 3 else 5) + 1)]
    named += [(f"gunchange_{f}", f"fish/fisha_gun_change_{f}") for f in range(1, 5)]
    named += [(f"chat_{n}", f"fish/fisha_smiley_{n}") for n in FISH_A_SMILEYS]
    named += [(f"letter_{c.lower()}", f"fish/fisha_letter_{c.lower()}") for c in FISH_A_LETTERS]
    return named


def pictures():
    out = {f"fish/fish_{k}": fish(k) for k in range(16)}
    for level in range(1, 6):
        out[f"fish/bullet_{level}"] = bullet(level)
        out[f"fish/net_{level}"] = net(level)
    out["fish/coin_zul"] = coin_piece(GOLD, "Z", "a coin flying to a seat, Zul")
    out["fish/coin_xu"] = coin_piece(SILVER, "X", "a coin flying to a seat, Xu")
    out.update(fish_b_pictures())
    out.update(fish_a_pictures())
    return out


def bundles(pics):
    """{bundle folder under the demo's Android folder: [(resource path, PNG bytes)]}: the copies of
    these pictures that a bundle carries under the names its screens load."""
    # Neither fish game has a bundle of its own: the common one carries what fish game B's code
    # picks by name from its sprite sheets (guns, bullets, muzzle frames, coin strips, backgrounds,
    # popup tabs) and what fish game A's code names frame by frame (fish_a_by_name).
    named = []
    for n in range(1, 10):
        gun_name = f"Gun0{n}"
        named.append((gun_name, f"fish/fishb_gun_{n}"))
        named.append((gun_name + "_Bullet", f"fish/fishb_bullet_{n}"))
        if n == 8:
            named.append((gun_name + "_Fire", "fish/fishb_fire_8"))
        else:
            named += [(f"{gun_name}_Fire_0{f}", f"fish/fishb_fire_{n}_{f}") for f in range(1, 4)]
    for k in range(13):
        named.append((f"Coin_{k}", f"fish/fishb_coin_gold_{k}"))
        named.append((f"Coin02_{k + 1}", f"fish/fishb_coin_silver_{k}"))
    named += [("OutGameImage", "fish/fishb_lobby"), ("Background_Gameplay01", "fish/fishb_sea_1"),
              ("Background_Gameplay02", "fish/fishb_sea_2")]
    # A chosen tab shows the plain name, the others the "Hover" one; a page button is the other way.
    for name in ("Popup_Button_Tab_01", "Popup_Button_Tab_03", "Popup_Button_Tab_02", "Popup_Button_Page_Hover"):
        named.append((name, "fish/fishb_tab_on"))
    for name in ("Popup_Button_Tab_01_Hover", "Popup_Button_Tab_Hover_03", "Popup_Button_Tab_02_Hover",
                 "Popup_Button_Page"):
        named.append((name, "fish/fishb_tab_off"))
    for kind, title in (("sound", "Sound"), ("music", "Music")):
        named += [(f"Popup_Setting_Icon_{title}_On", f"fish/fishb_{kind}_on"),
                  (f"Popup_Setting_Icon_{title}_Off", f"fish/fishb_{kind}_off")]
    named += fish_a_by_name()
    return {"common": [("Sprites/" + name, pics[pic].png()) for name, pic in named]}
