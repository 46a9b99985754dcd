"""The fish games' pictures: fish, bullets, nets and coins."""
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


def pictures():
    out = {f"fish/fish_{k}": fish(k) for k in range(16)}
    for level in range(1, 6):
        out[f"fish/bullet_{level}"] = bullet(level)
        out[f"fish/net_{level}"] = net(level)
    out["fish/coin_zul"] = coin_piece(GOLD, "Z", "a coin flying to a seat, Zul")
    out["fish/coin_xu"] = coin_piece(SILVER, "X", "a coin flying to a seat, Xu")
    return out


def bundles(pics):
    """{bundle folder under the demo's Android folder: [(resource path, PNG bytes)]}: the copies of
    these pictures that a bundle carries under the names its screens load."""
    return {}
