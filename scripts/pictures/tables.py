"""The card tables' pictures: card faces and backs (assets/Sprites/cards, and the card bundles)."""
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


def pictures():
    out = {}
    for r in RANKS:
        for s in SUITS:
            out[f"cards/{r}{s}"] = card_face(r, s)
    out["cards/back"] = card_back()
    out["cards/back_felt"] = card_back(FELT, note="card back in the table felt's green")
    return out


def bundles(pics):
    """{bundle folder under the demo's Android folder: [(resource path, PNG bytes)]}: the copies of
    these pictures that a bundle carries under the names its screens load."""
    cards = [(f"Sprites/card_{r}{s}", pics[f"cards/{r}{s}"].png()) for r in RANKS for s in SUITS]
    cards.append(("Sprites/card_back", pics["cards/back"].png()))
    return {"games/tlmn": cards}
