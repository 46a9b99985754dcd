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
    Loc's bundles their card faces and back. The tables that ship without a bundle of their own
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
    # Sam Loc draws the same faces by the same names and may be opened before Tien Len, so its own
    # bundle carries them too.
    return {"games/tlmn": cards, "games/samloc": list(cards), "common": common}
