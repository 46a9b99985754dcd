"""The casino tables' pictures: chips, betting gates, dice, discs, road cells and the cards the
casino tables load by name."""
import math

import cairo

from draw import *  # noqa: F401,F403  the shared helpers and colours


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


def gate_ring():
    # a winning gate's mark that leaves the gate's own colours and texts as they are
    p = Picture(64, 64, (24, 24, 24, 24), "betting gate's gold ring, no fill (a win over a coloured gate)")
    frame(p, (0, 0, 0, 0), rgb(GOLD), radius=16, line=6)
    return p


def gate(on):
    p = Picture(64, 64, (24, 24, 24, 24), "betting gate frame, lit (a win or a choice)" if on else "betting gate frame")
    if on:
        frame(p, rgb(GOLD, 0.25), rgb(GOLD), radius=16, line=4)
    else:
        frame(p, (1, 1, 1, 0.08), (1, 1, 1, 0.55), radius=16, line=3)
    return p


# ---------------------------------------------------------------------------------------------
# The tables' own pieces: dice, discs, road marks, labelled gates, the plain chips the chip bar
# labels with its values.

PIP = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
       4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
       6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def pips(cr, face, cx, cy, s):
    """A die of side s centred at (cx, cy): ivory with its face's pips (red one and four)."""
    rounded(cr, cx - s / 2, cy - s / 2, s, s, s * 0.18)
    cr.set_source_rgba(*rgb((0xFA, 0xF7, 0xEE)))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb((0x9A, 0x9A, 0x9A)))
    cr.set_line_width(max(1, s / 24))
    cr.stroke()
    ink = rgb(CARD_RED) if face in (1, 4) else rgb(INK)
    for dx, dy in PIP[face]:
        circle(cr, cx + dx * s * 0.27, cy + dy * s * 0.27, s * (0.13 if face == 1 else 0.095))
        cr.set_source_rgba(*ink)
        cr.fill()


def die(face, size=48):
    p = Picture(size, size, None, f"die showing {face}")
    pips(p.cr, face, size / 2, size / 2, size - 4)
    return p


def mark(base, letter, size=20, ring=False, note=""):
    """A road cell: a coloured disc (or ring) with a letter a player tells apart at a glance."""
    p = Picture(size, size, None, note)
    cr = p.cr
    c = size / 2
    circle(cr, c, c, c - 1)
    if ring:
        cr.set_source_rgba(*rgb(base))
        cr.set_line_width(size * 0.16)
        cr.stroke()
        # A pale tint of the side's colour inside, so that rings of two sides differ at a glance
        # while a number drawn in the side's colour still reads on it.
        circle(cr, c, c, c - 1 - size * 0.16)
        cr.set_source_rgba(*[0.7 + 0.3 * v for v in rgb(base)[:3]], 1)
        cr.fill()
        if letter:
            text(cr, letter, c, c, size * 0.52, rgb(base), bold=True, max_w=size * 0.7)
        return p
    cr.set_source_rgba(*rgb(base))
    cr.fill_preserve()
    cr.set_source_rgba(1, 1, 1, 0.85)
    cr.set_line_width(max(1, size / 14))
    cr.stroke()
    if letter:
        text(cr, letter, c, c, size * 0.55, (1, 1, 1, 1), bold=True, max_w=size * 0.75)
    return p


def shaded_disc(cr, cx, cy, r, light, dark, rim, line):
    """A disc lit from the upper left (light to dark), with its rim."""
    circle(cr, cx, cy, r)
    g = cairo.RadialGradient(cx - r / 3, cy - r / 3, r / 7, cx, cy, r)
    g.add_color_stop_rgba(0, *rgb(light))
    g.add_color_stop_rgba(1, *rgb(dark))
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(rim))
    cr.set_line_width(line)
    cr.stroke()


def disc(up, size=32):
    """A Sedie disc: red side up, or the white side."""
    p = Picture(size, size, None, "disc, red side up" if up else "disc, white side up")
    base = RED if up else (0xF4, 0xF4, 0xF0)
    c = size / 2
    shaded_disc(p.cr, c, c, c - 1, shade(base, 1.3), shade(base, 0.8), shade(base, 0.5), max(1, size / 16))
    return p


def bowl(size=160):
    p = Picture(size, size, None, "Sedie bowl, upside down over the plate")
    cr = p.cr
    c = size / 2
    shaded_disc(cr, c, c, c - 2, (0xF2, 0xE6, 0xC8), (0xB0, 0x8A, 0x4A), GOLD, 4)
    for r in (0.62, 0.3):
        circle(cr, c, c, c * r)
        cr.set_source_rgba(*rgb((0x8A, 0x5A, 0x20), 0.7))
        cr.set_line_width(2)
        cr.stroke()
    return p


def labelled_gate(w, h, base, draw, note):
    """A betting gate of its table's colour with its name or pieces drawn in the middle band (the
    stakes are texts above and below)."""
    p = Picture(w, h, None, note)
    frame(p, vgradient(0, h, rgb(shade(base, 1.15)), rgb(shade(base, 0.8))), (1, 1, 1, 0.7), radius=8, line=2)
    draw(p.cr, w / 2, h / 2)
    return p


def unnamed(cr, cx, cy):
    """The middle band of a gate whose name is a text of the table."""


def caption(s, size, color=(1, 1, 1, 1), max_w=None):
    return lambda cr, cx, cy: text(cr, s, cx, cy, size, color, bold=True, max_w=max_w)


def dice_row(faces, s, gap=2, label=None):
    def draw(cr, cx, cy):
        n = len(faces)
        x0 = cx - (n * s + (n - 1) * gap) / 2 + s / 2
        for i, f in enumerate(faces):
            pips(cr, f, x0 + i * (s + gap), cy, s)
    return draw


SICBO_MULTI = {4: 62, 5: 31, 6: 18, 7: 12, 8: 8, 9: 7, 10: 6, 11: 6, 12: 7, 13: 8, 14: 12, 15: 18, 16: 31, 17: 62}


def sicbo_gates():
    """{name: Picture} of the Sicbo gates, 96x56, named by the gate's name in lower case."""
    W, H = 96, 56
    red, blue, green, navy = (0xB0, 0x3A, 0x2E), (0x2D, 0x6C, 0xDF), (0x16, 0x85, 0x5A), (0x1A, 0x4A, 0x99)
    # Big, Small and any triple carry no name: the table writes it over them in the player's language.
    out = {"big": labelled_gate(W, H, red, unnamed, "Sicbo gate Big (its name is a text)"),
           "small": labelled_gate(W, H, blue, unnamed, "Sicbo gate Small (its name is a text)"),
           "any_triple": labelled_gate(W, H, (0x8E, 0x44, 0xAD), unnamed, "Sicbo gate any triple (its name is a text)")}
    for s in range(4, 18):
        out[f"sum_{s}"] = labelled_gate(W, H, green, caption(f"{s}", 20), f"Sicbo gate sum {s}")
    for d in range(1, 7):
        out[f"triple_{d}"] = labelled_gate(W, H, (0x8E, 0x44, 0xAD), dice_row([d] * 3, 20), f"Sicbo gate triple {d}")
        out[f"double_{d}"] = labelled_gate(W, H, navy, dice_row([d] * 2, 20), f"Sicbo gate double {d}")
        out[f"dice_{d}"] = labelled_gate(W, H, (0x7B, 0x5B, 0x1C), dice_row([d], 22), f"Sicbo gate face {d}")
    for a in range(1, 6):
        for b in range(a + 1, 7):
            out[f"pair_{a}{b}"] = labelled_gate(W, H, green, dice_row([a, b], 20), f"Sicbo gate pair {a}-{b}")
    return out


def disc_row(reds, whites, s=18, gap=3):
    def draw(cr, cx, cy):
        n = reds + whites
        x0 = cx - (n * s + (n - 1) * gap) / 2 + s / 2
        for i in range(n):
            base = RED if i < reds else (0xF4, 0xF4, 0xF0)
            circle(cr, x0 + i * (s + gap), cy, s / 2)
            cr.set_source_rgba(*rgb(base))
            cr.fill_preserve()
            cr.set_source_rgba(*rgb(shade(base, 0.5)))
            cr.set_line_width(1.5)
            cr.stroke()
    return draw


def sedie_gates():
    W, H = 220, 96
    # Even and Odd carry no name: the table writes it over them in the player's language.
    return {"even": labelled_gate(300, 110, (0xB0, 0x3A, 0x2E), unnamed, "Sedie gate Even (its name is a text)"),
            "odd": labelled_gate(300, 110, (0x2D, 0x6C, 0xDF), unnamed, "Sedie gate Odd (its name is a text)"),
            "threeup": labelled_gate(W, H, (0x7B, 0x24, 0x1C), disc_row(3, 1), "Sedie gate three red up"),
            "threedown": labelled_gate(W, H, (0x1A, 0x4A, 0x99), disc_row(1, 3), "Sedie gate three white up"),
            "fourup": labelled_gate(W, H, (0x7B, 0x24, 0x1C), disc_row(4, 0), "Sedie gate four red up"),
            "fourdown": labelled_gate(W, H, (0x1A, 0x4A, 0x99), disc_row(0, 4), "Sedie gate four white up")}


def baccarat_gates():
    W, H = 200, 100
    return {"Gate_Player": labelled_gate(W, H, (0x2D, 0x6C, 0xDF), caption("PLAYER  1:1", 22), "Baccarat gate Player"),
            "Gate_Banker": labelled_gate(W, H, (0xB0, 0x3A, 0x2E), caption("BANKER  1:0.95", 20, max_w=184),
                                         "Baccarat gate Banker"),
            "Gate_Tie": labelled_gate(W, H, (0x1E, 0x84, 0x49), caption("TIE  1:8", 22), "Baccarat gate Tie"),
            "Gate_PlayerPair": labelled_gate(W, 80, (0x1A, 0x4A, 0x99), caption("P PAIR  1:11", 18),
                                             "Baccarat gate Player pair"),
            "Gate_BankerPair": labelled_gate(W, 80, (0x7B, 0x24, 0x1C), caption("B PAIR  1:11", 18),
                                             "Baccarat gate Banker pair")}


def dragon_tiger_gates():
    """{gate name: Picture} of the Dragon Tiger gates at the sizes the table lays them out: the three
    main gates (Dragon blue, Tie green, Tiger red) and the four parity gates of each side. They carry
    no name: the table writes each gate's name over it in the player's language."""
    dragon, tiger, tie = (0x2D, 0x6C, 0xDF), (0xB0, 0x3A, 0x2E), (0x1E, 0x84, 0x49)
    return {"Gate_Dragon": labelled_gate(200, 96, dragon, unnamed, "Dragon Tiger gate Dragon"),
            "Gate_Tie": labelled_gate(160, 96, tie, unnamed, "Dragon Tiger gate Tie"),
            "Gate_Tiger": labelled_gate(200, 96, tiger, unnamed, "Dragon Tiger gate Tiger"),
            "Gate_DragonEven": labelled_gate(140, 72, shade(dragon, 0.65), unnamed, "Dragon Tiger gate Dragon even"),
            "Gate_DragonOdd": labelled_gate(140, 72, shade(dragon, 0.65), unnamed, "Dragon Tiger gate Dragon odd"),
            "Gate_TigerEven": labelled_gate(140, 72, shade(tiger, 0.7), unnamed, "Dragon Tiger gate Tiger even"),
            "Gate_TigerOdd": labelled_gate(140, 72, shade(tiger, 0.7), unnamed, "Dragon Tiger gate Tiger odd")}


def plain_chip(base, n):
    p = Picture(72, 72, None, f"chip {n} of the chip bar, unlabelled (the bar writes its value)")
    chip_shape(p.cr, 36, 36, 34, base)
    return p


BAR_CHIPS = [GREY, RED, BLUE, GREEN, (0x8E, 0x44, 0xAD)]

# The casino card codes: suit by code / 13, rank by code % 13.
CASINO_SUITS = [("clubs", "C"), ("hearts", "H"), ("spades", "S"), ("diamonds", "D")]
CASINO_RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]

ROAD = {"road_banker": (RED, "B", False), "road_player": (BLUE, "P", False), "road_tie": (GREEN, "T", False),
        "dt_road_dragon": (BLUE, "", True), "dt_road_tiger": (RED, "", True),
        "dt_bead_dragon": (BLUE, "R", False), "dt_bead_tiger": (RED, "H", False), "dt_bead_tie": (GREEN, "T", False),
        "dt_dragon_odd": (BLUE, "L", False), "dt_dragon_even": (BLUE, "C", True),
        "dt_tiger_odd": (RED, "L", False), "dt_tiger_even": (RED, "C", True),
        "vile_red": ((0xC0, 0x39, 0x2B), "", False), "vile_black": ((0x22, 0x22, 0x28), "", False),
        "vile_green": ((0x1E, 0x84, 0x49), "", False),
        "sedie_road_even": (RED, "", False), "sedie_road_odd": (BLUE, "", False),
        "sicbo_mark_big": (RED, "T", False), "sicbo_mark_small": (BLUE, "X", False),
        "sicbo_mark_triple": ((0x8E, 0x44, 0xAD), "B", False)}


RL_RED = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}


def roulette_board():
    """{name: Picture} of the Roulette board's places: each number in its colour, the 2:1 rows,
    the dozens and the even-money bets, each with its name."""
    red, black, green, felt = (0xC0, 0x39, 0x2B), (0x1C, 0x1C, 0x1C), (0x1E, 0x84, 0x49), (0x16, 0x85, 0x5A)
    out = {}
    for n in range(37):
        base = green if n == 0 else red if n in RL_RED else black
        w, h = (46, 176) if n == 0 else (46, 56)
        out[f"rl_{n}"] = labelled_gate(w, h, base, caption(str(n), 20), f"Roulette number {n}")
    out["rl_row"] = labelled_gate(46, 56, felt, caption("2:1", 16), "Roulette row bet (2:1)")
    for i, label in enumerate(["1st 12", "2nd 12", "3rd 12"], 1):
        out[f"rl_dozen_{i}"] = labelled_gate(196, 36, felt, caption(label, 18), f"Roulette dozen {label}")
    for name, label, base in [("even", "EVEN", felt), ("odd", "ODD", felt), ("half_1_18", "1-18", felt),
                              ("half_19_36", "19-36", felt), ("red", "RED", red), ("black", "BLACK", black)]:
        out[f"rl_{name}"] = labelled_gate(96, 40, base, caption(label, 16), f"Roulette bet {label}")
    return out


# The wheel's pockets by number, as angles in degrees counter-clockwise from the right (the table
# rotates the ball to these angles, so the drawn pocket of a number is where the ball stops).
RL_ANGLES = [89.96757, 226.18378, 31.58919, 109.427025, 51.04865, 265.1027, 352.67026, 148.34593,
             294.29187, 187.26486, 274.83243, 313.75134, 128.88649, 333.21082, 206.72432, 70.50811,
             245.64323, 12.12973, 167.8054, 60.77838, 216.45404, 41.31892, 177.53513, 284.56216,
             255.37297, 21.859459, 99.697296, 342.94052, 138.61621, 158.07567, 304.0216, 196.99458,
             80.23784, 235.91351, 362.4, 119.15676, 323.48108]


def roulette_wheel(size=392):
    """The Roulette wheel seen from above: the rim and ball track, the ring of numbers in their
    colours, the pockets the ball rests in (at 134 of 196 from the centre) and the turret."""
    p = Picture(size, size, None, "Roulette wheel: numbers 0-36 in their pockets, red, black, green 0")
    cr = p.cr
    c = size / 2
    k = size / 392
    shaded_disc(cr, c, c, c - 1, (0x9A, 0x5B, 0x2A), (0x4A, 0x26, 0x10), GOLD, 3 * k)  # the wooden rim
    circle(cr, c, c, 176 * k)
    cr.set_source_rgba(*rgb((0x2A, 0x1A, 0x10)))
    cr.fill()
    step = 2 * math.pi / 37
    for n in range(37):
        a = -math.radians(RL_ANGLES[n])  # cairo's y runs down
        base = (0x1E, 0x84, 0x49) if n == 0 else (0xC0, 0x39, 0x2B) if n in RL_RED else (0x1C, 0x1C, 0x1C)
        for r0, r1, f in ((150, 174, 1.0), (118, 150, 0.7)):  # the number's band, then its pocket
            cr.new_path()
            cr.arc(c, c, r1 * k, a - step / 2, a + step / 2)
            cr.arc_negative(c, c, r0 * k, a + step / 2, a - step / 2)
            cr.close_path()
            cr.set_source_rgba(*rgb(shade(base, f)))
            cr.fill_preserve()
            cr.set_source_rgba(*rgb(GOLD, 0.8))
            cr.set_line_width(1.2 * k)
            cr.stroke()
        cr.save()
        cr.translate(c + 162 * k * math.cos(a), c + 162 * k * math.sin(a))
        cr.rotate(a + math.pi / 2)
        text(cr, str(n), 0, 0, 15 * k, (1, 1, 1, 1), bold=True, max_w=20 * k)
        cr.restore()
    shaded_disc(cr, c, c, 118 * k, (0xB0, 0x70, 0x38), (0x5A, 0x30, 0x14), GOLD, 2 * k)  # the cone
    for i in range(8):  # the cone's spokes
        a = i * math.pi / 4
        cr.move_to(c + 30 * k * math.cos(a), c + 30 * k * math.sin(a))
        cr.line_to(c + 112 * k * math.cos(a), c + 112 * k * math.sin(a))
    cr.set_source_rgba(*rgb(GOLD, 0.5))
    cr.set_line_width(2 * k)
    cr.stroke()
    shaded_disc(cr, c, c, 30 * k, shade(GOLD, 1.3), shade(GOLD, 0.7), shade(GOLD, 0.5), 2 * k)  # the turret
    return p


def room_background(rim, note):
    """A casino table's room background: the felt lit in the middle, darker at the edges, with a
    fine double line of the room's metal (gold for premium rooms, silver for coin rooms)."""
    w, h = 640, 360  # drawn at half size: the table stretches it over the screen
    p = Picture(w, h, None, note)
    cr = p.cr
    g = cairo.RadialGradient(w / 2, h * 0.45, h * 0.1, w / 2, h / 2, w * 0.62)
    g.add_color_stop_rgba(0, *rgb(shade(FELT, 1.18)))
    g.add_color_stop_rgba(1, *rgb(shade(FELT, 0.55)))
    cr.rectangle(0, 0, w, h)
    cr.set_source(g)
    cr.fill()
    for inset, alpha in ((6, 0.7), (10, 0.35)):
        rounded(cr, inset, inset, w - 2 * inset, h - 2 * inset, 18)
        cr.set_source_rgba(*rgb(rim, alpha))
        cr.set_line_width(1.5)
        cr.stroke()
    return p


def turn_arrow():
    p = Picture(32, 32, None, "arrow pointing down at the hand whose turn it is")
    polygon(p.cr, [(4, 8), (28, 8), (16, 28)])
    p.cr.set_source_rgba(*rgb(GOLD))
    p.cr.fill_preserve()
    p.cr.set_source_rgba(*rgb(INK))
    p.cr.set_line_width(2)
    p.cr.stroke()
    return p


def badge(label, base, w=96, h=24):
    p = Picture(w, h, None, f"badge {label}")
    frame(p, rgb(base), rgb(shade(base, 0.6)), radius=h / 2, line=2)
    text(p.cr, label, w / 2, h / 2, h * 0.6, rgb(INK), bold=True, max_w=w - 10)
    return p


def pictures():
    out = {f"chips/chip_{label}": chip(label, base) for label, base in CHIPS}
    out["gates/gate"] = gate(False)
    out["gates/gate_on"] = gate(True)
    out["gates/gate_ring"] = gate_ring()
    for name, p in sicbo_gates().items():
        out[f"casino/sicbo_{name}"] = p
    for name, p in sedie_gates().items():
        out[f"casino/sedie_{name}"] = p
    for name, p in baccarat_gates().items():
        out[f"casino/baccarat_{name}"] = p
    for name, p in dragon_tiger_gates().items():
        out[f"casino/dragontiger_{name}"] = p
    for d in range(1, 7):
        out[f"casino/die_{d}"] = die(d)
    out["casino/disc_up"] = disc(True)
    out["casino/disc_down"] = disc(False)
    out["casino/bowl"] = bowl()
    out["casino/turn_arrow"] = turn_arrow()
    out["casino/bj_box"] = labelled_gate(112, 56, (0x0F, 0x7A, 0x4E), lambda cr, cx, cy: None, "Blackjack box")
    out["casino/bj_box_lit"] = labelled_gate(112, 56, (0x2E, 0xCC, 0x71), lambda cr, cx, cy: None,
                                             "Blackjack box, lit (its turn or a choice)")
    for name, p in roulette_board().items():
        out[f"casino/{name}"] = p
    out["casino/blackjack_badge"] = badge("BLACKJACK", GOLD)
    out["casino/roulette_wheel"] = roulette_wheel()
    ball = Picture(24, 24, None, "Roulette ball")
    shaded_disc(ball.cr, 12, 12, 10.5, (0xFF, 0xFF, 0xFF), (0xB8, 0xB8, 0xC0), (0x70, 0x70, 0x78), 1)
    out["casino/roulette_ball"] = ball
    out["casino/room_bg_vip"] = room_background(GOLD, "casino room background, premium (Zul) rooms")
    out["casino/room_bg_normal"] = room_background(SILVER, "casino room background, coin (Xu) rooms")
    for i, base in enumerate(BAR_CHIPS, 1):
        out[f"casino/chip_{i}"] = plain_chip(base, i)
    for name, (base, letter, ring) in ROAD.items():
        out[f"casino/{name}"] = mark(base, letter, 36 if name.startswith("vile_") else 20, ring,
                                     f"road cell {name}")
    return out


def bundles(pics):
    """{bundle folder under the demo's Android folder: [(resource path, PNG bytes)]}: the copies of
    these pictures that a bundle carries under the names its screens load. The casino tables load
    no bundle of their own (Baccarat's carries its scene only), so the common bundle carries them
    under the names the tables' builders give their sprites."""
    from tables import card_face, card_back
    common = []
    for i in range(1, 7):
        common.append((f"Sprites/sicbo_dice_{i}", pics[f"casino/die_{i}"].png()))
    common += [("Sprites/sedie_disc_up", pics["casino/disc_up"].png()),
               ("Sprites/sedie_disc_down", pics["casino/disc_down"].png()),
               ("Sprites/sedie_bowl", pics["casino/bowl"].png())]
    # Blackjack's looks by room: the leave button, the box, the lit box, the turn arrow, the frame
    # round the hand in play.
    for look in ("vip", "xu"):
        common += [(f"Sprites/bj_back_{look}", pics["ui/button_danger"].png()),
                   (f"Sprites/bj_gate_{look}", pics["casino/bj_box"].png()),
                   (f"Sprites/bj_gate_high_{look}", pics["casino/bj_box_lit"].png()),
                   (f"Sprites/bj_arrow_{look}", pics["casino/turn_arrow"].png()),
                   (f"Sprites/bj_border_{look}", pics["gates/gate_on"].png())]
    # The first casino tables' room backgrounds, and Roulette's win lights by room look (the layout
    # tints the lit frame gold).
    for game in ("baccarat", "sedie", "sicbo"):
        common += [(f"Sprites/{game}_bg_vip", pics["casino/room_bg_vip"].png()),
                   (f"Sprites/{game}_bg_normal", pics["casino/room_bg_normal"].png())]
    common += [(f"Sprites/rl_win_{look}", pics["gates/gate_on"].png()) for look in ("vip", "xu")]
    # Dragon Tiger's gates when pressed, by room look (the layout gives each gate its picture).
    common += [(f"Sprites/dt_gate_{look}", pics["gates/gate_on"].png()) for look in ("vip", "xu")]
    # Sedie's bet buttons in both room looks (sliced by the layout like the other buttons).
    common += [("Sprites/sedie_button_vip", pics["ui/button_secondary"].png()),
               ("Sprites/sedie_button_normal", pics["ui/button_secondary"].png())]
    for i in range(1, len(BAR_CHIPS) + 1):
        common.append((f"Sprites/casino_chip_{i}", pics[f"casino/chip_{i}"].png()))
    for name in ROAD:
        common.append((f"Sprites/{name}", pics[f"casino/{name}"].png()))
    for gate_name in baccarat_gates():
        png = pics[f"casino/baccarat_{gate_name}"].png()
        common += [(f"Sprites/{gate_name}_vip", png), (f"Sprites/{gate_name}_normal", png)]
    # The card faces by the casino tables' two naming schemes, and the back.
    for si, (suit_name, s) in enumerate(CASINO_SUITS):
        for ri, rank in enumerate(CASINO_RANKS):
            png = card_face(rank, s).png()
            common.append((f"Sprites/card_{rank}_{suit_name}", png))
            common.append((f"Sprites/card_{suit_name}_{ri}", png))
    common.append(("Sprites/card_back", card_back().png()))
    return {"common": common}
