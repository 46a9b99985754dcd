"""The card tables' pictures: card faces and backs (assets/Sprites/cards, and the card bundles), the
Mau Binh row names and the Ba Cay scores and marks."""
import math

import cairo

from draw import *  # noqa: F401,F403  the shared helpers and colours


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


# Mau Binh's row names (the pictures its rows are named by) and the mis-set mark.
MAU_BINH_ROWS = {
    "MauBinh_MauThau": "High card", "MauBinh_Doi": "Pair", "MauBinh_Thu": "Two pairs",
    "MauBinh_Sam": "Three of a kind", "MauBinh_SamChiCuoi": "Three, top row", "MauBinh_Sanh": "Straight",
    "MauBinh_Thung": "Flush", "MauBinh_CuLu": "Full house", "MauBinh_CuLu_ChiGiua": "Full house, middle",
    "MauBinh_TuQuy": "Four of a kind", "MauBinh_TuQuyChiGiua": "Four, middle row",
    "MauBinh_TuQuyChiDau": "Four, first row", "MauBinh_ThungPhaSanh": "Straight flush",
    "MauBinh_ThungPhaSanhLon": "Royal flush", "MauBinh_TPSChiGiua": "Straight flush, middle",
    "MauBinh_TPSChiDau": "Straight flush, first",
}


def plate(label, w, h, base, ink=WHITE, note=""):
    """A rounded plate with a label: a row name, a score."""
    p = Picture(w, h, None, note or label)
    frame(p, rgb(base, 0.92), rgb(shade(base, 0.55)), radius=h / 2 - 2, line=2)
    text(p.cr, label, w / 2, h / 2, h * 0.42, rgb(ink), bold=True, max_w=w - h / 2)
    return p


def token(letter, base, size, note):
    """A round token with a letter: the dealer mark, the side-bet badges, the pot chip."""
    p = Picture(size, size, None, note)
    coin(p, base, letter)
    return p


def pictures():
    out = {}
    for r in RANKS:
        for s in SUITS:
            out[f"cards/{r}{s}"] = card_face(r, s)
    out["cards/back"] = card_back()
    out["cards/back_felt"] = card_back(FELT, note="card back in the table felt's green")
    for name, label in MAU_BINH_ROWS.items():
        out[f"cards/{name}"] = plate(label, 180, 46, NAVY, GOLD, f"Mau Binh row name: {label}")
    out["cards/MauBinh_BinhLung"] = plate("Mis-set", 200, 60, RED, WHITE, "Mau Binh mis-set hand mark")
    for n in range(1, 11):
        out[f"cards/bacay_score_{n}"] = plate(f"{n} point{'s' if n > 1 else ''}", 120, 40,
                                              shade(GOLD, 0.7) if n == 10 else NAVY, WHITE, f"Ba Cay score {n}")
    out["cards/bacay_dealer"] = token("D", GOLD, 40, "Ba Cay dealer mark")
    out["cards/bacay_chip"] = token("", GOLD, 32, "Ba Cay chip")
    out["cards/bacay_sidebet_min"] = token("-", BLUE, 48, "Ba Cay side bet at the least")
    out["cards/bacay_sidebet_max"] = token("+", RED, 48, "Ba Cay side bet at the most")
    out["tables/table_bg_normal"] = table_ground(FELT, (0x6B, 0x3E, 0x1E), NAVY, "card table ground: green felt, wooden rim")
    out["tables/table_bg_vip"] = table_ground((0x6E, 0x12, 0x24), GOLD, NIGHT, "VIP card table ground: wine felt, gold rim")
    for name in EMOTICONS:
        out[f"tables/emotion_{name}"] = emoticon(name)
    for name, label in TLMN_BANNERS.items():
        out[f"tables/{name}"] = banner(label, f"Tien Len banner: {label.lower()}")
    return out


# The faces in the order a table's list holds them: ace first, then two to king, a block a suit.
ACE_FIRST = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
# Poker and Catte: spades, clubs, diamonds, hearts (the servers' suit codes 0, 13, 26, 39).
POKER_SUITS = ["S", "C", "D", "H"]
# Ba Cay, Bai Cao and Mau Binh: spades, clubs, hearts, diamonds.
BACAY_SUITS = ["S", "C", "H", "D"]
MAU_BINH_SUIT = {"S": "bich", "C": "tep", "H": "co", "D": "ro"}


def bundles(pics):
    """{bundle folder under the demo's Android folder: [(resource path, PNG bytes)]}: the copies of
    these pictures that a bundle carries under the names its screens load: Tien Len's and Sam
    Loc's bundles their card faces and back (Tien Len's its play banners too), the common one
    every table's ground and chat emoticons. The tables that ship without a bundle of their own
    (Poker, Catte, Mau Binh, Ba Cay) load their pictures by name from the common bundle."""
    def face(r, s):
        return pics[f"cards/{r}{s}"].png()
    cards = [(f"Sprites/card_{r}{s}", face(r, s)) for r in RANKS for s in SUITS]
    back = pics["cards/back"].png()
    cards.append(("Sprites/card_back", back))
    # (Poker's "card_back" comes with the casino tables' pictures in the same bundle.)
    common = [("Sprites/back", back), ("Sprites/bacay_card_back", back)]
    for i, (s, r) in enumerate((s, r) for s in POKER_SUITS for r in ACE_FIRST):
        common.append((f"Sprites/card_{i}", face(r, s)))  # Poker
        common.append((f"Sprites/card{i}", face(r, s)))   # Catte
    for i, (s, r) in enumerate((s, r) for s in BACAY_SUITS for r in ACE_FIRST):
        common.append((f"Sprites/baicao_card_{i}", face(r, s)))
    for i, (s, r) in enumerate((s, r) for s in BACAY_SUITS for r in ACE_FIRST[:9]):
        common.append((f"Sprites/bacay_card_{i}", face(r, s)))
    for s in BACAY_SUITS:
        for r in ACE_FIRST:
            common.append((f"Sprites/card_{MAU_BINH_SUIT[s]}_{r.lower()}", face(r, s)))
    for name in list(MAU_BINH_ROWS) + ["MauBinh_BinhLung"] + [f"bacay_score_{n}" for n in range(1, 11)] + \
            ["bacay_dealer", "bacay_chip", "bacay_sidebet_min", "bacay_sidebet_max"]:
        common.append((f"Sprites/{name}", pics[f"cards/{name}"].png()))
    # Every table finds its ground and the chat's emoticons here: the panel's buttons by the
    # emoticon's name, a seat's shown emoticon as "emotion_<name>".
    for name in ("table_bg_normal", "table_bg_vip"):
        common.append((f"Sprites/{name}", pics[f"tables/{name}"].png()))
    for name in EMOTICONS:
        face = pics[f"tables/emotion_{name}"].png()
        common += [(f"Sprites/{name}", face), (f"Sprites/emotion_{name}", face)]
    # Sam Loc draws the same faces by the same names and may be opened before Tien Len, so its own
    # bundle carries them too.
    banners = [(f"Sprites/{name}", pics[f"tables/{name}"].png()) for name in TLMN_BANNERS]
    return {"games/tlmn": cards + banners, "games/samloc": list(cards), "common": common}


# The card tables' ground, drawn under the seats at the canvas's size: a felt oval in a rim on a
# dark room, green at the normal rooms and wine red with a gold rim at the VIP rooms.
def table_ground(felt, rim, room, note, w=1280, h=720):
    p = Picture(w, h, None, note)
    cr = p.cr
    g = cairo.RadialGradient(w / 2, h / 2, h / 6, w / 2, h / 2, w * 0.7)
    g.add_color_stop_rgba(0, *rgb(shade(room, 1.15)))
    g.add_color_stop_rgba(1, *rgb(shade(room, 0.55)))
    cr.set_source(g)
    cr.paint()

    def oval(inset):
        cr.save()
        cr.translate(w / 2, h / 2)
        cr.scale((w * 0.44 - inset) / (h * 0.36 - inset), 1)
        cr.arc(0, 0, h * 0.36 - inset, 0, 2 * math.pi)
        cr.restore()
    oval(-18)
    cr.set_source(vgradient(h * 0.1, h * 0.9, rgb(shade(rim, 1.25)), rgb(shade(rim, 0.6))))
    cr.fill()
    oval(0)
    g = cairo.RadialGradient(w / 2, h * 0.45, h / 10, w / 2, h / 2, w * 0.45)
    g.add_color_stop_rgba(0, *rgb(shade(felt, 1.25)))
    g.add_color_stop_rgba(1, *rgb(shade(felt, 0.7)))
    cr.set_source(g)
    cr.fill()
    oval(26)
    cr.set_source_rgba(*rgb(shade(rim, 1.3), 0.35))
    cr.set_line_width(3)
    cr.stroke()
    return p


# The table chat's emoticons: a round yellow face each, its eyes, brows and mouth telling which.
EMOTICONS = ["smile", "laugh", "love", "cool", "cry", "angry", "shock", "sleep", "shy", "kiss", "wink", "sad"]
FACE = (0xFF, 0xC8, 0x3D)


def emoticon(name, size=64):
    p = Picture(size, size, None, f"table chat emoticon: {name}, a round yellow face")
    cr = p.cr
    k = size / 64
    cx = cy = size / 2
    base = FACE if name != "angry" else (0xF0, 0x7A, 0x3A)
    circle(cr, cx, cy, 29 * k)
    g = cairo.RadialGradient(cx - 9 * k, cy - 10 * k, 4 * k, cx, cy, 29 * k)
    g.add_color_stop_rgba(0, *rgb(shade(base, 1.4)))
    g.add_color_stop_rgba(1, *rgb(shade(base, 0.85)))
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(shade(base, 0.55)))
    cr.set_line_width(2 * k)
    cr.stroke()
    ink = rgb((0x4A, 0x2A, 0x10))
    cr.set_source_rgba(*ink)
    cr.set_line_width(3 * k)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    ex, ey = 11 * k, cy - 6 * k

    def dot_eyes(r=3.6):
        for s in (-1, 1):
            circle(cr, cx + s * ex, ey, r * k)
            cr.fill()

    def arc_eyes(up=True):  # closed eyes: smiling arcs (up) or sleeping ones (down)
        for s in (-1, 1):
            if up:
                cr.arc(cx + s * ex, ey + 2 * k, 4.5 * k, math.pi * 1.1, math.pi * 1.9)
            else:
                cr.arc(cx + s * ex, ey - 2 * k, 4.5 * k, math.pi * 0.1, math.pi * 0.9)
            cr.stroke()

    def mouth(curve, width=12, y=13):  # curve > 0 smiles, < 0 frowns
        cr.move_to(cx - width * k, cy + y * k)
        cr.curve_to(cx - width * k / 2, cy + (y + curve) * k, cx + width * k / 2, cy + (y + curve) * k,
                    cx + width * k, cy + y * k)
        cr.stroke()

    def heart(hx, hy, r):
        cr.move_to(hx, hy + r)
        cr.curve_to(hx - 2.2 * r, hy - 0.4 * r, hx - 0.8 * r, hy - 1.8 * r, hx, hy - 0.6 * r)
        cr.curve_to(hx + 0.8 * r, hy - 1.8 * r, hx + 2.2 * r, hy - 0.4 * r, hx, hy + r)
        cr.fill()

    if name == "smile":
        dot_eyes(); mouth(9)
    elif name == "laugh":
        arc_eyes()
        cr.move_to(cx - 14 * k, cy + 6 * k)
        cr.curve_to(cx - 10 * k, cy + 24 * k, cx + 10 * k, cy + 24 * k, cx + 14 * k, cy + 6 * k)
        cr.close_path()
        cr.fill()
    elif name == "love":
        cr.set_source_rgba(*rgb(CARD_RED))
        for s in (-1, 1):
            heart(cx + s * ex, ey, 5 * k)
        cr.set_source_rgba(*ink)
        mouth(8)
    elif name == "cool":
        cr.set_source_rgba(*rgb(INK))
        for s in (-1, 1):
            rounded(cr, cx + s * ex - 9 * k, ey - 5 * k, 18 * k, 10 * k, 4 * k)
            cr.fill()
        cr.move_to(cx - 20 * k, ey - 3 * k); cr.line_to(cx + 20 * k, ey - 3 * k); cr.stroke()
        cr.set_source_rgba(*ink)
        mouth(6, 10)
    elif name == "cry":
        dot_eyes(); mouth(-7, 10, 16)
        cr.set_source_rgba(*rgb((0x4A, 0xA8, 0xF0)))
        for s in (-1, 1):
            cr.move_to(cx + s * ex, ey + 4 * k)
            cr.curve_to(cx + s * ex - 4 * k, ey + 12 * k, cx + s * ex + 4 * k, ey + 12 * k, cx + s * ex, ey + 4 * k)
            cr.fill()
            circle(cr, cx + s * ex, ey + 11 * k, 3.2 * k)
            cr.fill()
    elif name == "angry":
        dot_eyes()
        for s in (-1, 1):
            cr.move_to(cx + s * (ex + 6 * k), ey - 9 * k); cr.line_to(cx + s * (ex - 5 * k), ey - 4 * k); cr.stroke()
        mouth(-8, 10, 17)
    elif name == "shock":
        for s in (-1, 1):
            circle(cr, cx + s * ex, ey, 5 * k)
            cr.stroke()
            circle(cr, cx + s * ex, ey, 1.8 * k)
            cr.fill()
        cr.save()
        cr.translate(cx, cy + 14 * k)
        cr.scale(1, 1.3)
        cr.arc(0, 0, 5 * k, 0, 2 * math.pi)
        cr.restore()
        cr.fill()
    elif name == "sleep":
        arc_eyes(False); mouth(0, 6, 15)
        text(cr, "z", cx + 17 * k, cy - 19 * k, 12 * k, rgb(NAVY), bold=True)
        text(cr, "Z", cx + 24 * k, cy - 27 * k, 14 * k, rgb(NAVY), bold=True)
    elif name == "shy":
        arc_eyes(); mouth(5, 7, 14)
        cr.set_source_rgba(*rgb((0xF0, 0x60, 0x70), 0.6))
        for s in (-1, 1):
            cr.save()
            cr.translate(cx + s * 17 * k, cy + 5 * k)
            cr.scale(1.5, 1)
            cr.arc(0, 0, 4 * k, 0, 2 * math.pi)
            cr.restore()
            cr.fill()
    elif name == "kiss":
        dot_eyes()
        cr.arc(cx, cy + 12 * k, 3.5 * k, -math.pi * 0.5, math.pi * 0.5); cr.stroke()
        cr.set_source_rgba(*rgb(CARD_RED))
        heart(cx + 17 * k, cy + 8 * k, 4.5 * k)
    elif name == "wink":
        circle(cr, cx - ex, ey, 3.6 * k)
        cr.fill()
        cr.move_to(cx + ex - 5 * k, ey); cr.line_to(cx + ex + 5 * k, ey); cr.stroke()
        mouth(8)
    elif name == "sad":
        dot_eyes(); mouth(-7, 10, 16)
    else:
        raise ValueError(name)
    return p


# Tien Len's banners for the plays that cut a two: a gold label on a red plate.
TLMN_BANNERS = {"TLMN_3DoiThong": "3 PAIRS IN A ROW", "TLMN_4DoiThong": "4 PAIRS IN A ROW", "TLMN_TuQuy": "FOUR OF A KIND"}


def banner(label, note, w=400, h=120):
    p = Picture(w, h, None, note)
    cr = p.cr
    rounded(cr, 6, 14, w - 12, h - 28, (h - 28) / 2)
    cr.set_source(vgradient(14, h - 14, rgb(shade(RED, 1.1)), rgb(shade(RED, 0.55))))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(GOLD))
    cr.set_line_width(4)
    cr.stroke()
    for s in (-1, 1):
        cr.set_source_rgba(*rgb(GOLD))
        star(cr, w / 2 + s * (w / 2 - 38), h / 2, 13, 5.5)
        cr.fill()
    text(cr, label, w / 2 + 2, h / 2 + 2, 40, rgb(BLACK, 0.45), bold=True, max_w=w - 110)
    text(cr, label, w / 2, h / 2, 40, rgb(GOLD), bold=True, max_w=w - 110)
    return p
