"""The casino tables' pictures: chips and betting gates."""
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


def gate(on):
    p = Picture(64, 64, (24, 24, 24, 24), "betting gate frame, lit (a win or a choice)" if on else "betting gate frame")
    if on:
        frame(p, rgb(GOLD, 0.25), rgb(GOLD), radius=16, line=4)
    else:
        frame(p, (1, 1, 1, 0.08), (1, 1, 1, 0.55), radius=16, line=3)
    return p


def pictures():
    out = {f"chips/chip_{label}": chip(label, base) for label, base in CHIPS}
    out["gates/gate"] = gate(False)
    out["gates/gate_on"] = gate(True)
    return out


def bundles(pics):
    """{bundle folder under the demo's Android folder: [(resource path, PNG bytes)]}: the copies of
    these pictures that a bundle carries under the names its screens load."""
    return {}
