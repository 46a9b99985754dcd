#!/usr/bin/env python3
"""Draws the demo bundles' pictures and packs them into the sandbox's bundle files.

Everything is drawn here from simple shapes (gradients, rounded rectangles, suit symbols, a small
pixel font): the lobby's game tiles and buttons go into the shared bundle "common" as
"Skins/<object name>", the card faces and back of the card tables into "tlmn" as
"Sprites/card_<rank><suit>" and "Sprites/card_back". Other resources of a bundle are kept; the
pictures are replaced on every run, so running it twice gives the same files.

    scripts/make-demo-pictures.py [BUNDLE_FOLDER]
      (default: sandbox/scenarios/demo/bundles/1.0.0/Android)
"""
import json
import math
import os
import struct
import sys
import zlib


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def blend(self, x, y, rgba, cover=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        a = rgba[3] / 255 * cover
        if a <= 0:
            return
        i = (y * self.w + x) * 4
        old_a = self.px[i + 3] / 255
        out_a = a + old_a * (1 - a)
        for k in range(3):
            src, dst = rgba[k], self.px[i + k]
            self.px[i + k] = round((src * a + dst * old_a * (1 - a)) / out_a) if out_a else 0
        self.px[i + 3] = round(out_a * 255)

    def shape(self, inside, box, color):
        """Fills where inside(x, y) holds, sampling 4x4 points a pixel for smooth edges."""
        x0, y0, x1, y1 = (max(0, int(box[0])), max(0, int(box[1])), min(self.w, int(box[2]) + 1), min(self.h, int(box[3]) + 1))
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = sum(inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4))
                if hits:
                    self.blend(x, y, color(x, y) if callable(color) else color, hits / 16)

    def rounded(self, x0, y0, x1, y1, r, color):
        def inside(x, y):
            cx, cy = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
            return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= r * r
        self.shape(inside, (x0, y0, x1, y1), color)

    def circle(self, cx, cy, r, color):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r), color)

    def polygon(self, points, color):
        def inside(x, y):
            c = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    c = not c
            return c
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.shape(inside, (min(xs), min(ys), max(xs), max(ys)), color)

    def suit(self, name, cx, cy, s, color):
        """A suit symbol of size s centred at (cx, cy): S, C, D or H."""
        if name == "D":
            self.polygon([(cx, cy - s / 2), (cx + s * 0.38, cy), (cx, cy + s / 2), (cx - s * 0.38, cy)], color)
        elif name == "H":
            self.circle(cx - s * 0.22, cy - s * 0.12, s * 0.25, color)
            self.circle(cx + s * 0.22, cy - s * 0.12, s * 0.25, color)
            self.polygon([(cx - s * 0.46, cy - s * 0.04), (cx + s * 0.46, cy - s * 0.04), (cx, cy + s * 0.48)], color)
        elif name == "S":
            self.circle(cx - s * 0.22, cy + s * 0.08, s * 0.24, color)
            self.circle(cx + s * 0.22, cy + s * 0.08, s * 0.24, color)
            self.polygon([(cx - s * 0.45, cy + s * 0.02), (cx + s * 0.45, cy + s * 0.02), (cx, cy - s * 0.48)], color)
            self.polygon([(cx, cy + s * 0.1), (cx + s * 0.16, cy + s * 0.48), (cx - s * 0.16, cy + s * 0.48)], color)
        else:
            for dx, dy in ((0, -0.2), (-0.22, 0.1), (0.22, 0.1)):
                self.circle(cx + s * dx, cy + s * dy, s * 0.2, color)
            self.polygon([(cx, cy), (cx + s * 0.16, cy + s * 0.48), (cx - s * 0.16, cy + s * 0.48)], color)

    def glyphs(self, text, x, y, scale, color):
        for ch in text:
            rows = FONT[ch]
            for j, row in enumerate(rows):
                for i, bit in enumerate(row):
                    if bit == "#":
                        for yy in range(scale):
                            for xx in range(scale):
                                self.blend(x + i * scale + xx, y + j * scale + yy, color)
            x += (len(rows[0]) + 1) * scale

    def png(self):
        raw = b"".join(b"\0" + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4]) for y in range(self.h))
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# A 5x7 pixel font for the card ranks.
FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "J": ["..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
}


def gradient(top, bottom, h):
    return lambda x, y: tuple(round(top[k] + (bottom[k] - top[k]) * y / max(1, h - 1)) for k in range(3)) + (255,)


def hue(h, s=0.65, v=0.85):
    i, f = int(h * 6) % 6, h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return round(r * 255), round(g * 255), round(b * 255)


TILES = ["Game_TLMN", "Game_TLMNSolo", "Game_SamLoc", "Game_Catte", "Game_BaCay", "Game_MauBinh", "Game_Poker",
         "Game_Baccarat", "Game_DragonTiger", "Game_Roulette", "Game_Blackjack", "Game_Sedie", "Game_Sicbo",
         "Game_Kingdom", "Game_Ocean", "Game_Dancing", "Game_Dizuzad", "Game_FishA", "Game_FishB", "Game_MultiSlot",
         "Game_ComingSoon"]
BUTTONS = {"BtnLogin": (0.33, 0.7), "BtnRegister": (0.08, 0.8), "BtnBack": (0.6, 0.5), "BtnOK": (0.33, 0.7),
           "BtnClose": (0.0, 0.7), "BtnAll": (0.58, 0.55), "BtnCardGame": (0.58, 0.55), "BtnCasinoGame": (0.58, 0.55),
           "BtnSlotGame": (0.58, 0.55), "BtnSkillGame": (0.58, 0.55), "BtnMiniGame": (0.58, 0.55)}
RANKS = ["3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"]
SUITS = ["S", "C", "D", "H"]


def tile(index, name):
    w, h = 192, 210
    c = Canvas(w, h)
    base = hue(index / len(TILES))
    dark = tuple(v // 3 for v in base)
    c.rounded(1, 1, w - 2, h - 2, 22, (255, 255, 255, 200))
    c.rounded(4, 4, w - 5, h - 5, 19, gradient(base, dark, h))
    c.suit(SUITS[index % 4], w / 2, h * 0.42, 70, (255, 255, 255, 90))
    c.rounded(16, h - 52, w - 17, h - 16, 12, (0, 0, 0, 110))  # under the tile's name
    return c.png()


def button(h_, s):
    w, h = 160, 48
    c = Canvas(w, h)
    top, bottom = hue(h_, s, 0.95), hue(h_, s, 0.6)
    c.rounded(0, 0, w - 1, h - 1, 22, gradient(top, bottom, h))
    c.rounded(6, 4, w - 7, h / 2, 16, (255, 255, 255, 45))
    return c.png()


def card(rank, suit):
    w, h = 80, 112
    c = Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 8, (250, 250, 245, 255))
    red = suit in "DH"
    ink = (200, 20, 30, 255) if red else (25, 25, 30, 255)
    c.glyphs(rank, 6, 6, 2, ink)
    c.suit(suit, 12, 30, 14, ink)
    c.suit(suit, w / 2, h / 2 + 6, 40, ink)
    return c.png()


def card_back():
    w, h = 80, 112
    c = Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 8, (250, 250, 245, 255))
    c.rounded(5, 5, w - 6, h - 6, 5, gradient((40, 70, 160), (20, 30, 90), h))
    for y in range(12, h - 10, 14):
        for x in range(12, w - 10, 14):
            c.suit("D", x, y, 10, (255, 255, 255, 60))
    return c.png()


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


def write_bundle(path, name, scenes, resources):
    entries, payload = [], b""
    for rpath, rtype, data in resources:
        entries.append({"path": rpath, "type": rtype, "offset": len(payload), "size": len(data)})
        payload += data
    manifest = json.dumps({"name": name, "scenes": scenes, "resources": entries}, separators=(",", ":")).encode()
    with open(path, "wb") as f:
        f.write(b"PBDL1\n" + str(len(manifest)).encode() + b"\n" + manifest + payload)


def repack(path, pictures):
    name, scenes, resources = read_bundle(path)
    kept = [r for r in resources if r[1] != "picture"]
    write_bundle(path, name, scenes, kept + [(p, "picture", data) for p, data in pictures])
    print(f"{path}: {len(pictures)} pictures, {len(kept)} other resources")


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "sandbox/scenarios/demo/bundles/1.0.0/Android")
    lobby = [("Skins/" + n, tile(i, n)) for i, n in enumerate(TILES)]
    lobby += [("Skins/" + n, button(*hs)) for n, hs in BUTTONS.items()]
    repack(os.path.join(folder, "common"), lobby)
    cards = [(f"Sprites/card_{r}{s}", card(r, s)) for r in RANKS for s in SUITS] + [("Sprites/card_back", card_back())]
    repack(os.path.join(folder, "games/tlmn"), cards)


if __name__ == "__main__":
    main()
