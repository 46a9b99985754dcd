#!/usr/bin/python3
"""Makes the program's own sounds by synthesis (the standard library only) and writes them where
the program finds them.

The screens register their clips by name and length; the engine plays, for a clip "<name>", the
"audio" resource "Sounds/<name>" or "Music/<name>" of a loaded bundle, else the file
assets/Sounds/<name>.wav or assets/Music/<name>.wav of the app package. A "Music/" sound is a loop
that starts again until its track ends, so long tracks are carried as short loops.

  assets/Sounds, assets/Music     the fish games' sounds and music (they load no bundle) and
                                  the voice chat's call tones "vchat_calling", "vchat_ringing"
  the demo bundles (sandbox/scenarios/demo/bundles/1.0.0/Android):
    minigames/luckywild           "Sounds/lw_<name>", "Music/lw_BgMusic"
    games/dizuzadcanvas, games/dancingcanvas, games/kingdomcanvas, games/oceancanvas
                                  the slot themes' "Sounds/<dz_|dc_|gk_|oc_><name>" and their music

A bundle's other resources are kept (the picture script keeps these the same way); its sounds are
replaced on every run. The output is deterministic.

    scripts/make-demo-sounds.py [--check]
      --check   make everything and fail when a committed file differs (nothing is written)
"""
import importlib.util
import io
import math
import os
import random
import struct
import sys
import wave

import bundlefiles  # scripts/: the write step the picture script shares

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(TOP, "assets")
BUNDLES = os.path.join(TOP, "sandbox/scenarios/demo/bundles/1.0.0/Android")
RATE = 16000        # effects
MUSIC_RATE = 12000  # loops: soft and small

_spec = importlib.util.spec_from_file_location("pictures_driver", os.path.join(TOP, "scripts/make-demo-pictures.py"))
_pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_pictures)
read_bundle, encode_bundle = _pictures.read_bundle, _pictures.encode_bundle

# ---------------------------------------------------------------------------------------------
# Synthesis: lists of floats in -1..1 at a rate.

NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hz(note):
    """'A4' -> 440; 'C#5', 'Bb3'."""
    name, rest = note[0], note[1:]
    shift = 0
    if rest and rest[0] in "#b":
        shift = 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((NOTES[name] + shift + 12 * (int(rest) - 4)) / 12)


def silence(seconds, rate=RATE):
    return [0.0] * int(seconds * rate)


def tone(freq, seconds, rate=RATE, attack=0.005, decay=None, shape="sine", bend=0.0, vol=0.5):
    """A note with a quick attack and an exponential fade; `bend` glides the pitch (octaves over the note)."""
    n = int(seconds * rate)
    decay = decay or seconds / 4
    out, phase = [], 0.0
    for i in range(n):
        t = i / rate
        f = freq * 2 ** (bend * t / seconds)
        phase += 2 * math.pi * f / rate
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "soft":  # sine with a little second and third harmonic: warmer
            v = math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)
            v /= 1.4
        else:  # "bell": inharmonic partials
            v = (math.sin(phase) + 0.5 * math.sin(2.76 * phase) + 0.25 * math.sin(5.4 * phase)) / 1.75
        env = min(1.0, t / attack) * math.exp(-t / decay)
        # The last 5 ms fade to zero: no click at the end.
        env *= min(1.0, (seconds - t) / 0.005)
        out.append(vol * env * v)
    return out


def noise(seconds, rate=RATE, decay=0.05, vol=0.4, seed=1, smooth=0.5):
    """A filtered noise burst (shots, coins' rattle)."""
    rnd = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(seconds * rate)):
        t = i / rate
        last = smooth * last + (1 - smooth) * rnd.uniform(-1, 1)
        out.append(vol * last * math.exp(-t / decay) * min(1.0, (seconds - t) / 0.005))
    return out


def mix(*parts):
    """Sums (offset seconds, samples, rate) parts."""
    rate = parts[0][2]
    n = max(int(off * rate) + len(s) for off, s, _ in parts)
    out = [0.0] * n
    for off, s, _ in parts:
        o = int(off * rate)
        for i, v in enumerate(s):
            out[o + i] += v
    return out


def fit(samples, seconds, rate=RATE):
    """Cut or pad to the clip's length; never longer than what the screen registered."""
    n = int(seconds * rate)
    return (samples + [0.0] * n)[:n]


def seq(notes, step, rate=RATE, **kw):
    """Notes one after another, each `step` seconds apart and ringing 1.5 steps."""
    return mix(*[(i * step, tone(hz(n), step * 1.5, rate, **kw), rate) for i, n in enumerate(notes) if n])


def loop(chords, beat, rate=MUSIC_RATE, melody=(), vol=0.18):
    """A seamless loop: per bar a soft chord and a bass note, and a melody over it, all decayed
    before the loop's end so that it starts again without a seam."""
    bar = 4 * beat
    length = bar * len(chords)
    parts = [(0, [0.0] * int(length * rate), rate)]
    for b, chord in enumerate(chords):
        root = chord[0]
        parts.append((b * bar, tone(hz(root[:-1] + str(int(root[-1]) - 1)), bar * 0.95, rate, attack=0.02,
                                    decay=bar / 2, shape="soft", vol=vol * 1.2), rate))
        for k in range(4):
            for n in chord:
                parts.append((b * bar + k * beat, tone(hz(n), beat * 0.9, rate, attack=0.01, decay=beat / 2,
                                                       shape="soft", vol=vol * 0.45), rate))
    for i, n in enumerate(melody):
        if n:
            parts.append((i * beat / 2, tone(hz(n), beat * 0.9, rate, decay=beat / 2, shape="bell", vol=vol), rate))
    out = mix(*parts)
    return fit(out, length, rate)


# ---------------------------------------------------------------------------------------------
# The sounds: (destination, "Sounds" or "Music", clip name, registered seconds, samples, rate).
# Effects are no longer than their clips; music loops are a few bars.

def click(pitch=1800, seconds=0.2):
    return fit(mix((0, tone(pitch, 0.06, decay=0.015, vol=0.45), RATE),
                   (0, noise(0.02, decay=0.004, vol=0.15, seed=7), RATE)), seconds)


def close(seconds=0.2):
    return fit(tone(900, 0.12, decay=0.04, bend=-1.0, vol=0.45), seconds)


def gun(pitch, seconds, seed):
    return fit(mix((0, noise(seconds * 0.8, decay=seconds / 6, vol=0.45, seed=seed, smooth=0.3), RATE),
                   (0, tone(pitch, seconds * 0.8, decay=seconds / 5, bend=-1.5, vol=0.4), RATE)), seconds)


def coins(seconds, count=5, seed=3):
    rnd = random.Random(seed)
    parts = [(0, silence(seconds), RATE)]
    for i in range(count):
        parts.append((i * seconds / (count + 2), tone(rnd.choice([2637, 2794, 3136, 3520]), 0.18, decay=0.05,
                                                     shape="bell", vol=0.3), RATE))
    return fit(mix(*parts), seconds)


def fanfare(notes, seconds, step=None):
    step = step or seconds / (len(notes) + 2)
    return fit(seq(notes, step, shape="soft", decay=step, vol=0.4), seconds)


def sounds():
    out = []

    def fx(dest, name, seconds, samples):
        out.append((dest, "Sounds", name, seconds, fit(samples, seconds), RATE))

    def music(dest, name, samples):
        out.append((dest, "Music", name, None, samples, MUSIC_RATE))

    # The first fish game (assets: it loads no bundle).
    a = "assets"
    music(a, "fish_login", loop([["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]], 0.5,
                                melody=["E5", "", "G5", "", "A5", "G5", "E5", "", "C5", "", "E5", "", "D5", "", "", ""]))
    music(a, "fish_menu", loop([["F3", "A3", "C4"], ["C4", "E4", "G4"], ["D4", "F4", "A4"], ["Bb3", "D4", "F4"]], 0.55,
                               melody=["A4", "C5", "F5", "", "E5", "", "C5", "", "D5", "F5", "A5", "", "G5", "", "F5", ""]))
    music(a, "fish_normal_rooms", loop([["D4", "F#4", "A4"], ["B3", "D4", "F#4"], ["G3", "B3", "D4"], ["A3", "C#4", "E4"]], 0.45))
    music(a, "fish_battle_rooms", loop([["E4", "G4", "B4"], ["C4", "E4", "G4"], ["D4", "F#4", "A4"], ["B3", "D#4", "F#4"]], 0.4,
                                       melody=["B4", "", "E5", "", "G5", "", "F#5", "E5", "D5", "", "B4", "", "F#5", "", "", ""]))
    music(a, "fish_table_1", loop([["G3", "B3", "D4"], ["E4", "G4", "B4"], ["C4", "E4", "G4"], ["D4", "F#4", "A4"]], 0.5,
                                  melody=["D5", "", "B4", "", "G4", "", "B4", "D5", "E5", "", "D5", "", "B4", "", "A4", ""]))
    music(a, "fish_table_2", loop([["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C4", "E4", "G4"], ["G3", "B3", "D4"]], 0.5,
                                  melody=["C5", "E5", "A5", "", "G5", "", "E5", "", "F5", "", "E5", "C5", "D5", "", "B4", ""]))
    fx(a, "fish_click", 0.2, click(1800))
    fx(a, "fish_close", 0.2, close())
    fx(a, "fish_jackpot_1", 2, fanfare(["C5", "E5", "G5", "C6"], 2))
    fx(a, "fish_jackpot_2", 2, fanfare(["D5", "F#5", "A5", "D6"], 2))
    fx(a, "fish_jackpot_3", 2, mix((0, fanfare(["E5", "G#5", "B5", "E6"], 2), RATE), (0.6, coins(1.4, 8, 5), RATE)))
    music(a, "fish_free_game", loop([["F4", "A4", "C5"], ["D4", "F4", "A4"], ["G4", "Bb4", "D5"], ["C4", "E4", "G4"]], 0.35,
                                    melody=["C6", "A5", "F5", "A5", "D6", "", "C6", "", "Bb5", "G5", "D5", "G5", "C6", "", "", ""]))
    music(a, "fish_battle", loop([["E3", "G3", "B3"], ["C4", "E4", "G4"], ["A3", "C4", "E4"], ["B3", "D#4", "F#4"]], 0.36,
                                 melody=["E5", "E5", "", "B4", "E5", "G5", "", "F#5", "E5", "", "D#5", "", "B4", "", "", ""]))
    fx(a, "fish_gun_12", 0.3, gun(760, 0.3, 51))
    fx(a, "fish_gun_34", 0.3, gun(560, 0.3, 52))
    fx(a, "fish_gun_567", 0.4, gun(420, 0.4, 53))
    fx(a, "fish_gun_8", 0.5, mix((0, gun(280, 0.5, 54), RATE), (0.04, tone(1400, 0.25, decay=0.06, vol=0.2), RATE)))
    fx(a, "fish_change_gun", 0.4, fit(mix((0, tone(620, 0.15, decay=0.04, bend=0.5, vol=0.35), RATE),
                                          (0.14, tone(930, 0.2, decay=0.05, bend=0.5, vol=0.35), RATE)), 0.4))
    fx(a, "fish_change_gun_free", 0.6, seq(["C6", "E6", "G6"], 0.12, shape="bell", decay=0.1, vol=0.35))
    fx(a, "fish_coin", 0.8, coins(0.8, 5, 55))
    fx(a, "fish_kill_big_fish", 1.2, mix((0, noise(0.6, decay=0.15, vol=0.4, seed=56, smooth=0.2), RATE), (0.2, coins(1.0, 7, 57), RATE)))
    fx(a, "fish_kill_x", 1, fanfare(["G5", "B5", "D6"], 1, 0.15))
    fx(a, "fish_jackpot_born", 2, fit(seq(["C5", "G5", "C6", "G5", "C6", "E6"], 0.2, shape="bell", decay=0.2, vol=0.35), 2))
    fx(a, "fish_treasure_icon", 0.6, seq(["E6", "B6"], 0.1, shape="bell", decay=0.1, vol=0.3))
    fx(a, "fish_treasure_dial", 1.5, mix(*[(i * 0.1, click(1400 + 40 * i, 0.05), RATE) for i in range(14)]))
    fx(a, "fish_treasure_win", 1.5, mix((0, fanfare(["C5", "E5", "G5", "C6"], 1.5), RATE), (0.4, coins(1.1, 6, 58), RATE)))
    fx(a, "fish_treasure_lose", 1, seq(["G4", "E4", "C4"], 0.2, shape="soft", decay=0.15, vol=0.3))
    fx(a, "fish_count_down", 4, mix(*[(i, tone(880 if i < 3 else 1760, 0.25, decay=0.08, vol=0.35), RATE) for i in range(4)]))
    fx(a, "fish_battle_end", 4, mix((0, fanfare(["C5", "G4", "C5", "E5", "G5", "C6"], 3.5), RATE), (1.5, coins(2.0, 10, 59), RATE)))

    # The second fish game (assets).
    music(a, "Lobby_Music_01", loop([["C4", "E4", "G4"], ["F3", "A3", "C4"], ["A3", "C4", "E4"], ["G3", "B3", "D4"]], 0.6,
                                    melody=["G4", "", "C5", "", "E5", "", "D5", "", "C5", "", "A4", "", "B4", "", "", ""]))
    music(a, "Lobby_Music_02", loop([["Eb4", "G4", "Bb4"], ["C4", "Eb4", "G4"], ["Ab3", "C4", "Eb4"], ["Bb3", "D4", "F4"]], 0.6))
    music(a, "Gameplay_Music_01", loop([["A3", "C4", "E4"], ["G3", "B3", "D4"], ["F3", "A3", "C4"], ["E3", "G#3", "B3"]], 0.42,
                                       melody=["A4", "C5", "E5", "C5", "D5", "B4", "G4", "B4", "C5", "A4", "F4", "A4", "B4", "", "G#4", ""]))
    music(a, "Gameplay_Music_02", loop([["D4", "F4", "A4"], ["Bb3", "D4", "F4"], ["C4", "E4", "G4"], ["A3", "C#4", "E4"]], 0.42,
                                       melody=["F5", "", "A5", "", "G5", "F5", "E5", "", "D5", "", "F5", "", "E5", "", "C#5", ""]))
    music(a, "Gameplay_Music_03", loop([["G3", "Bb3", "D4"], ["Eb4", "G4", "Bb4"], ["C4", "Eb4", "G4"], ["D4", "F#4", "A4"]], 0.42))
    fx(a, "Gun_1,2,3", 0.3, gun(700, 0.3, 11))
    fx(a, "Gun_4,5,6", 0.3, gun(520, 0.3, 12))
    fx(a, "Gun_7", 0.4, gun(400, 0.4, 13))
    fx(a, "Gun_8", 0.4, mix((0, gun(330, 0.4, 14), RATE), (0.05, tone(1320, 0.2, decay=0.05, vol=0.2), RATE)))
    fx(a, "Gun_9", 0.5, mix((0, gun(260, 0.5, 15), RATE), (0, tone(90, 0.45, decay=0.12, vol=0.25), RATE)))
    fx(a, "Success", 0.8, fanfare(["G5", "C6"], 0.8, 0.2))
    fx(a, "GunChange", 0.4, fit(mix((0, tone(600, 0.15, decay=0.04, bend=0.5, vol=0.35), RATE),
                                    (0.15, tone(900, 0.2, decay=0.05, bend=0.5, vol=0.35), RATE)), 0.4))
    fx(a, "Money", 0.9, coins(0.9, 6, 21))
    fx(a, "BigWin", 2.5, mix((0, fanfare(["C5", "E5", "G5", "E5", "G5", "C6"], 2.5), RATE), (0.8, coins(1.7, 10, 22), RATE)))
    fx(a, "Lightning", 1.6, mix((0, noise(1.6, decay=0.4, vol=0.5, seed=23, smooth=0.1), RATE),
                                (0, tone(60, 1.5, decay=0.5, vol=0.4), RATE)))
    fx(a, "MegaWin_01", 4, mix((0, fanfare(["C5", "E5", "G5", "C6", "G5", "C6", "E6", "G6"], 4), RATE),
                               (1.5, coins(2.5, 14, 24), RATE)))
    fx(a, "Coming_Jackpot", 3, fit(seq(["C5", "D5", "E5", "G5", "A5", "C6"], 0.4, shape="bell", decay=0.3, vol=0.35), 3))
    fx(a, "Button_Push", 0.2, click(1500))
    fx(a, "Button_Close", 0.2, close())

    # Lucky Wild's window (its bundle). Its clips are one second each; the music is a one-second
    # bar that its source repeats.
    lw = "minigames/luckywild"
    out.append((lw, "Music", "lw_BgMusic", 1, fit(mix(
        (0, tone(hz("C4"), 0.95, MUSIC_RATE, decay=0.5, shape="soft", vol=0.15), MUSIC_RATE),
        (0, seq(["E5", "G5", "C6", "G5"], 0.25, MUSIC_RATE, shape="bell", decay=0.12, vol=0.12), MUSIC_RATE)),
        1, MUSIC_RATE), MUSIC_RATE))
    fx(lw, "lw_Click", 1, click(2000))
    fx(lw, "lw_MainSpin", 1, fit(seq(["C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6"], 0.1, decay=0.04, vol=0.3), 1))
    fx(lw, "lw_GetWild", 1, fit(tone(500, 0.6, decay=0.3, bend=1.5, shape="bell", vol=0.4), 1))
    fx(lw, "lw_WildSpin", 1, fit(seq(["G5", "E5", "G5", "E5", "G5", "E5", "G5", "E5"], 0.1, decay=0.04, vol=0.3), 1))
    fx(lw, "lw_Jackpot", 1, fanfare(["C5", "E5", "G5", "C6"], 1, 0.15))
    fx(lw, "lw_BigWin", 1, mix((0, fanfare(["G4", "C5", "E5"], 1, 0.15), RATE), (0.4, coins(0.6, 4, 31), RATE)))
    fx(lw, "lw_Win", 1, fanfare(["E5", "G5"], 1, 0.12))
    # The voice chat's call tones (assets): one cycle each, exactly the clip's length, as the
    # source loops them: the calling tone while a call rings out, the ring of a call coming in.
    def dual(f1, f2, seconds):
        return [a + b for a, b in zip(tone(f1, seconds, attack=0.03, decay=10, vol=0.2),
                                      tone(f2, seconds, attack=0.03, decay=10, vol=0.2))]
    fx(a, "vchat_calling", 3, dual(440, 480, 1.0))
    fx(a, "vchat_ringing", 2, mix((0, [0.0], RATE),
                                  *[(t, tone(f, 0.18, attack=0.01, decay=0.2, shape="bell", vol=0.35), RATE)
                                    for t, f in [(0, 1320), (0.2, 1568), (0.5, 1320), (0.7, 1568)]]))
    slot_sounds(out)
    return out


def up(note, semis):
    """A note moved by semitones: each theme sings in its own key."""
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    i = names.index(note[0]) + {"#": 1, "b": -1}.get(note[1:2], 0)
    octave = int(note.lstrip("ABCDEFG#b"))
    i += semis
    return names[i % 12] + str(octave + i // 12)


def slot_theme(k, seed):
    """A slot theme's sounds by kind, in the theme's key `k` (semitones above C)."""
    n = lambda notes: [up(x, k) if x else "" for x in notes]  # noqa: E731
    base = hz(up("C5", k))
    ticks = mix(*[(i * 0.09, click(base * 1.5 if i % 4 == 0 else base * 1.2, 0.06), RATE) for i in range(20)])
    return {
        "win": mix((0, fanfare(n(["C5", "E5", "G5", "C6"]), 1.2, 0.12), RATE), (0.3, coins(0.9, 6, seed), RATE)),
        "lose": seq(n(["E4", "C4"]), 0.25, shape="soft", decay=0.15, vol=0.3),
        "start": fit(tone(base / 2, 0.3, decay=0.12, bend=1.0, vol=0.35), 0.3),
        "spin": ticks,
        "stop": fit(mix((0, tone(base / 4, 0.15, decay=0.04, vol=0.45), RATE), (0, noise(0.05, decay=0.01, vol=0.2, seed=seed), RATE)), 0.15),
        "bonus_start": fanfare(n(["G4", "C5", "E5", "G5", "C6"]), 1.5),
        "pick": click(base * 2, 0.15),
        "pick_win": fanfare(n(["E5", "A5"]), 0.6, 0.12),
        "pick_lose": seq(n(["A4", "E4"]), 0.15, shape="soft", decay=0.1, vol=0.3),
        "bonus": seq(n(["C5", "E5", "G5", "C6", "E6"]), 0.12, shape="bell", decay=0.12, vol=0.35),
        "bigwin": mix((0, fanfare(n(["C5", "E5", "G5", "E5", "G5", "C6"]), 2.5), RATE), (0.8, coins(1.7, 10, seed + 1), RATE)),
        "jackpot": mix((0, fanfare(n(["C5", "E5", "G5", "C6", "G5", "C6", "E6", "G6"]), 3), RATE), (1.0, coins(2.0, 12, seed + 2), RATE)),
        "shimmer": seq(n(["C6", "E6", "G6", "C7"]), 0.08, shape="bell", decay=0.1, vol=0.25),
        "count": coins(1.5, 12, seed + 3),
        "wild": fit(tone(base / 2, 0.8, decay=0.4, bend=2.0, shape="bell", vol=0.35), 0.8),
        "button": click(base * 2.5, 0.12),
    }


def slot_music(k):
    n = lambda notes: [up(x, k) if x else "" for x in notes]  # noqa: E731
    return loop([n(["C4", "E4", "G4"]), n(["A3", "C4", "E4"]), n(["D4", "F4", "A4"]), n(["G3", "B3", "D4"])], 0.45,
                melody=n(["G5", "", "E5", "", "C5", "D5", "E5", "", "A5", "", "G5", "", "F5", "", "D5", ""]))


def slot_sounds(out):
    """The slot themes' sounds in their bundles: "Sounds/<prefix><name>", "Music/<prefix><name>"."""
    def theme(dest, prefix, k, seed, names, music):
        kinds = slot_theme(k, seed)
        for name, kind in names.items():
            if name == music:
                out.append((dest, "Music", prefix + name, None, slot_music(k), MUSIC_RATE))
            else:
                out.append((dest, "Sounds", prefix + name, 3, kinds[kind][:3 * RATE], RATE))

    first = {"Sound_Play_Win": "win", "Sound_Play_Lose": "lose", "Sound_Play_StartSpin": "start", "Sound_Play_Spin": "spin",
             "BackgroundMusic": None, "Sound_Bonus_StartMini1": "bonus_start", "Sound_Bonus_ClickItemMini2": "pick",
             "Sound_Bonus_StartMini2": "bonus_start", "Sound_Bigwin": "bigwin", "Sound_Jackpot": "jackpot",
             "Sound_Bonus": "bonus", "Sound_Tichluy": "shimmer", "Sound_Tientang": "count", "Sound_Button_Line": "button",
             "Sound_Button_Bet": "button", "Sound_Button_Auto": "button"}
    dizuzad = dict(first, Sound_Bonus_Hit="pick_win", Sound_X2_Click="pick", Sound_X2_Win="pick_win", Sound_X2_Lose="pick_lose",
                   Sound_Button_X2="button")
    dancing = dict(first, Sound_Bonus_ClickItemMini1="pick", Sound_ExpanWild="wild", Sound_Crazyclick="pick")
    second = {"Sound_Music_Bg": None, "Sound_Spin_Win": "count", "Sound_Spin": "spin", "Sound_Spin_Done": "stop",
              "Sound_Start_Bonus": "bonus_start", "Sound_Bonus_Win": "pick_win", "Sound_Bonus_Lose": "pick_lose",
              "Sound_Bonus_Bonus": "bonus", "Sound_Effect": "shimmer", "Sound_Select_Line": "button", "Sound_Select_Room": "button"}
    theme("games/dizuzadcanvas", "dz_", 0, 41, dizuzad, "BackgroundMusic")
    theme("games/dancingcanvas", "dc_", 5, 42, dancing, "BackgroundMusic")
    theme("games/kingdomcanvas", "gk_", 2, 43, second, "Sound_Music_Bg")
    theme("games/oceancanvas", "oc_", -3, 44, second, "Sound_Music_Bg")


# ---------------------------------------------------------------------------------------------

def wav_bytes(samples, rate):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))
    return buf.getvalue()


def outputs():
    """Every file the script makes: {absolute path: bytes}."""
    files, bundles = {}, {}
    for dest, folder, name, _, samples, rate in sounds():
        data = wav_bytes(samples, rate)
        if dest == "assets":
            files[os.path.join(ASSETS, folder, name + ".wav")] = data
        else:
            bundles.setdefault(dest, []).append((folder + "/" + name, data))
    for dest, resources in bundles.items():
        path = os.path.join(BUNDLES, dest)
        bname, scenes, old = read_bundle(path)
        # The order the picture script keeps too (its others, then its pictures): both scripts
        # then leave each other's output as it is.
        others = [r for r in old if r[1] not in ("audio", "picture")]
        pictures = [r for r in old if r[1] == "picture"]
        files[path] = encode_bundle(bname, scenes, others + [(p, "audio", d) for p, d in resources] + pictures)
    return files


def main():
    check = "--check" in sys.argv[1:]
    files = outputs()
    differ = bundlefiles.write_files(files, TOP, check)
    if check:
        return 1 if differ else 0
    print(f"{len(files)} files; {len(differ)} written, {len(files) - len(differ)} unchanged")
    return 0


if __name__ == "__main__":
    sys.exit(main())
