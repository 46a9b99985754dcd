"""Fish game B's pictures of its lobby and HUD: the dragon that swims across the lobby and the
target item's button."""
import math

import cairo

from draw import *  # noqa: F401,F403  the shared helpers and colours

DRAGON_RED = (0xC8, 0x2A, 0x1E)


def dragon():
    """A golden dragon swimming right: a winding scaled body with a red crest along its back, a
    horned head with whiskers, small claws and a flame of a tail."""
    w, h = 280, 100
    p = Picture(w, h, None, "fish game B's lobby dragon: a golden winding dragon swimming right")
    cr = p.cr
    # The body's spine, tail (left) to neck (right), a gentle wave.
    spine = [(18 + k * 8.2, h / 2 + 14 * math.sin(k * 0.32)) for k in range(24)]
    thick = [5 + 11 * math.sin(math.pi * min(1, (k + 2) / 24)) for k in range(24)]

    def outline(side):
        pts = []
        for k, (x, y) in enumerate(spine):
            a, b = spine[max(0, k - 1)], spine[min(len(spine) - 1, k + 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            n = math.hypot(dx, dy) or 1
            pts.append((x - dy / n * thick[k] * side, y + dx / n * thick[k] * side))
        return pts

    # The crest: red flames along the back.
    for k in range(2, 22, 2):
        x, y = outline(-1)[k]
        polygon(cr, [(x - 5, y + 2), (x + 1, y - 11), (x + 6, y + 2)])
    cr.set_source_rgba(*rgb(DRAGON_RED))
    cr.fill()
    # The tail's flame.
    x0, y0 = spine[0]
    polygon(cr, [(x0 + 4, y0 - 4), (x0 - 14, y0 - 16), (x0 - 6, y0), (x0 - 16, y0 + 14), (x0 + 4, y0 + 5)])
    cr.set_source_rgba(*rgb(DRAGON_RED))
    cr.fill()
    # The body.
    top, bottom = outline(-1), outline(1)
    polygon(cr, top + bottom[::-1])
    cr.set_source(vgradient(h / 2 - 20, h / 2 + 20, rgb(shade(GOLD, 1.35)), rgb(shade(GOLD, 0.6))))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(shade(GOLD, 0.45)))
    cr.set_line_width(1.5)
    cr.stroke()
    # Scales: small arcs along the body.
    cr.set_source_rgba(*rgb(shade(GOLD, 0.5), 0.8))
    cr.set_line_width(1.2)
    for k in range(3, 22, 2):
        x, y = spine[k]
        cr.arc(x, y - 2, 4, 0.2, math.pi - 0.2)
        cr.stroke()
    # The belly's lighter band.
    cr.set_source_rgba(*rgb((0xFF, 0xF1, 0xB0), 0.7))
    cr.set_line_width(3)
    belly = outline(0.55)
    cr.move_to(*belly[3])
    for pt in belly[4:21]:
        cr.line_to(*pt)
    cr.stroke()
    # Two claws under the body.
    for k in (7, 16):
        x, y = bottom[k]
        cr.set_source_rgba(*rgb(shade(GOLD, 0.55)))
        cr.set_line_width(3)
        cr.move_to(x, y - 2)
        cr.line_to(x + 4, y + 9)
        cr.stroke()
        for d in (-3, 1, 5):
            cr.move_to(x + 4, y + 9)
            cr.line_to(x + 4 + d, y + 13)
            cr.set_line_width(1.5)
            cr.stroke()
    # The head, facing right, at the neck's end.
    hx, hy = spine[-1][0] + 14, spine[-1][1] - 2
    cr.save()
    cr.translate(hx, hy)
    cr.scale(1.4, 1.4)
    cr.translate(-hx, -hy)
    cr.move_to(hx - 14, hy - 12)
    cr.curve_to(hx + 2, hy - 20, hx + 18, hy - 12, hx + 24, hy - 2)
    cr.line_to(hx + 16, hy + 4)
    cr.line_to(hx + 24, hy + 8)
    cr.curve_to(hx + 12, hy + 16, hx - 4, hy + 14, hx - 14, hy + 10)
    cr.close_path()
    cr.set_source(vgradient(hy - 20, hy + 16, rgb(shade(GOLD, 1.3)), rgb(shade(GOLD, 0.7))))
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(shade(GOLD, 0.45)))
    cr.set_line_width(1.5)
    cr.stroke()
    # Horns and the red mane behind the head.
    cr.set_source_rgba(*rgb((0xF4, 0xE6, 0xC8)))
    cr.set_line_width(3)
    for dx in (-6, 2):
        cr.move_to(hx + dx, hy - 14)
        cr.curve_to(hx + dx - 4, hy - 22, hx + dx - 10, hy - 26, hx + dx - 16, hy - 26)
        cr.stroke()
    polygon(cr, [(hx - 14, hy - 12), (hx - 24, hy - 18), (hx - 18, hy - 4), (hx - 26, hy + 4), (hx - 14, hy + 10)])
    cr.set_source_rgba(*rgb(DRAGON_RED))
    cr.fill()
    # The eye and the whiskers.
    circle(cr, hx + 6, hy - 8, 3)
    cr.set_source_rgba(*rgb(INK))
    cr.fill()
    cr.set_source_rgba(*rgb(DRAGON_RED))
    cr.set_line_width(1.5)
    cr.move_to(hx + 20, hy - 2)
    cr.curve_to(hx + 30, hy - 10, hx + 34, hy - 4, hx + 40, hy - 14)
    cr.stroke()
    cr.move_to(hx + 20, hy + 8)
    cr.curve_to(hx + 30, hy + 16, hx + 34, hy + 10, hx + 40, hy + 20)
    cr.stroke()
    cr.restore()
    return p


def target():
    """The target item: a red aiming ring with four ticks, its middle left clear for the count."""
    n = 64
    p = Picture(n, n, None, "fish game B's target item: a red aiming ring, its count in the middle")
    cr = p.cr
    c = n / 2
    circle(cr, c, c, 27)
    cr.set_source_rgba(*rgb(INK, 0.55))
    cr.fill()
    cr.set_source_rgba(*rgb(RED))
    cr.set_line_width(4)
    circle(cr, c, c, 24)
    cr.stroke()
    cr.set_line_width(3)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        cr.move_to(c + dx * 17, c + dy * 17)
        cr.line_to(c + dx * 31, c + dy * 31)
        cr.stroke()
    cr.set_source_rgba(*rgb(WHITE, 0.8))
    cr.set_line_width(1.5)
    circle(cr, c, c, 28)
    cr.stroke()
    return p


def pictures():
    return {"fish/fishb_dragon": dragon(), "fish/fishb_target": target()}


def bundles(pics):
    """The dragon and the target item are drawn from the app package's pictures: no bundle
    carries them."""
    return {}
