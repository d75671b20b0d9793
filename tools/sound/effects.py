"""Recipes of the shared sound effects ("Sounds"): each one-shot is under 1.5 s, each loop 1-4 s and
closed without a seam. RECIPES maps a clip name to (kind, recipe)."""

from __future__ import annotations

import random

from atoms import (BELL_PARTIALS, METAL_PARTIALS, bubble, creak, dry_click, noise, ratchet, struck,
                   thud, wood_tick)
from music import pitch
from soxlib import Samples, Studio, decay, envelope

RECIPES: dict = {}


def effect(name: str, kind: str = "effect"):
    def register(fn):
        RECIPES[name] = (kind, fn)
        return fn
    return register


def loop(name: str):
    return effect(name, "loop")


def seeded(name: str) -> random.Random:
    """Scattered events (drops, crackles, bubbles) are random but the same on every run."""
    return random.Random(name)


# --- buttons and panels ------------------------------------------------------------------------------

def _click(freq: float):
    return lambda st: wood_tick(st, freq, 0.04)


for _i, _freq in enumerate((900, 1100, 1300, 1500), start=1):
    effect(f"click{_i}")(_click(_freq))


@effect("BackBtn")
def back_btn(st: Studio):
    # "boop-boop": two soft round tones, the second a fifth lower, each drooping a little.
    def boop(f):
        return st.synth(0.13, "sine", f"{f}-{f * 0.94:.1f}", fx=envelope(0.012, 0.13, 0.08))
    return st.arrange([(boop(660), 0.0, 1.0), (boop(440), 0.16, 1.0)])


@effect("openBanshi")
def open_banshi(st: Studio):
    return _slide_whistle(st, 520, 1500)


@effect("closeBanshi")
def close_banshi(st: Studio):
    return _slide_whistle(st, 1500, 520)


def _slide_whistle(st: Studio, f_from: float, f_to: float):
    # A slide whistle: a pure tone gliding in pitch, a slight flutter, and a breath of air.
    length = 0.38
    tone = st.synth(length, "sine", f"{f_from}-{f_to}", fx=["tremolo", 9, 15, *envelope(0.03, length, 0.1)])
    breath = noise(st, length, fx=["bandpass", (f_from + f_to) / 2, "1o"], attack=0.03, release=0.1)
    return st.arrange([(tone, 0.0, 1.0), (breath, 0.0, 0.06)])


@effect("clickLight")
def click_light(st: Studio):
    # A dry rocker switch: the snap, and the rocker settling 25 ms later.
    body = st.synth(0.03, "sine", 450, fx=["fade", "h", "0.0005", *decay(0.03)])
    return st.arrange([(dry_click(st, 2100, 0.012), 0.0, 1.0), (body, 0.0, 0.9),
                       (dry_click(st, 2600, 0.008), 0.025, 0.35)])


# --- eating and drinking ------------------------------------------------------------------------------

def _crunch(st: Studio, length: float, centre: float):
    # Crunchy noise: a band of noise chopped into grains by a fast tremolo.
    return noise(st, length, fx=["bandpass", centre, "1.2o", "tremolo", 37, 90], attack=0.004,
                 release=length * 0.7, shape="l")


def _nom(st: Studio, length: float, f: float):
    return st.synth(length, "sine", f"{f}-{f * 0.8:.1f}", fx=envelope(0.01, length, length * 0.6))


@effect("eatFood1")
def eat_food1(st: Studio):
    # "nom-nom": two crunchy bites, each with a little hum of the mouth closing.
    parts = []
    for i, at in enumerate((0.0, 0.28)):
        parts += [(_crunch(st, 0.17, 1600 - 200 * i), at, 1.0), (_nom(st, 0.14, 210 - 20 * i), at, 0.45)]
    return st.arrange(parts)


@effect("eatFood2")
def eat_food2(st: Studio):
    # Three soft munches: darker, shorter chews.
    parts = []
    for i, at in enumerate((0.0, 0.2, 0.4)):
        chew = noise(st, 0.12, "pinknoise", fx=["lowpass", 1100, "tremolo", 29, 70], attack=0.01,
                     release=0.09, shape="l")
        parts += [(chew, at, 1.0), (_nom(st, 0.12, 170 - 10 * i), at, 0.35)]
    return st.arrange(parts)


@effect("CEEat")
def ce_eat(st: Studio):
    # The dragon: a low gulp, then a small rumbly burp.
    gulp = st.synth(0.18, "sine", "320-90", fx=envelope(0.005, 0.18, 0.08))
    gulp_noise = noise(st, 0.08, "brownnoise", fx=["lowpass", 500], release=0.07, shape="l")
    burp = st.synth(0.45, "sawtooth", "85-62", fx=["tremolo", 24, 70, "lowpass", 420, "lowpass", 420,
                                                    *envelope(0.04, 0.45, 0.25)])
    return st.arrange([(gulp, 0.0, 1.0), (gulp_noise, 0.0, 0.5), (burp, 0.26, 1.3)])


@effect("drink")
def drink(st: Studio):
    # Three gulps, each a touch lower, then a contented "ahh".
    parts = []
    for i, at in enumerate((0.0, 0.2, 0.4)):
        f = 420 - 40 * i
        parts.append((st.synth(0.09, "sine", f"{f}-{f * 0.55:.0f}", fx=envelope(0.004, 0.09, 0.05)), at, 1.0))
        parts.append((noise(st, 0.04, "brownnoise", fx=["lowpass", 700], release=0.035, shape="l"), at, 0.4))
    sigh = st.synth(0.45, "triangle", "520-380", fx=["tremolo", 6, 20, "lowpass", 1500,
                                                      *envelope(0.06, 0.45, 0.3)])
    air = noise(st, 0.45, "pinknoise", fx=["bandpass", 1200, "1o"], attack=0.06, release=0.3)
    parts += [(sigh, 0.65, 0.7), (air, 0.65, 0.12)]
    return st.arrange(parts)


@effect("addCoffee")
def add_coffee(st: Studio):
    # Pouring: a stream of noise with many small bubbles gurgling through it, one second.
    rnd = seeded("addCoffee")
    stream = noise(st, 1.0, "pinknoise", fx=["bandpass", 900, "1.5o", "tremolo", 7, 40], attack=0.05,
                   release=0.25)
    parts = [(stream, 0.0, 0.5)]
    t = 0.02
    while t < 0.85:
        f = rnd.uniform(350, 700)
        parts.append((bubble(st, f, f * rnd.uniform(1.5, 2.2), rnd.uniform(0.025, 0.045)), t,
                      rnd.uniform(0.35, 0.7)))
        t += rnd.uniform(0.03, 0.07)
    return st.arrange(parts, length=1.0)


@effect("compoundFood")
def compound_food(st: Studio):
    # Two foods become one: a cork-like pop and a bright ding.
    pop = st.synth(0.06, "sine", "900-180", fx=envelope(0.001, 0.06, 0.04))
    puff = noise(st, 0.03, fx=["bandpass", 1500, "1o"], attack=0.0005, release=0.028, shape="l")
    ding = struck(st, 1760, 0.7, BELL_PARTIALS)
    return st.arrange([(pop, 0.0, 1.0), (puff, 0.0, 0.5), (ding, 0.07, 0.8)])


@effect("makeJuice")
def make_juice(st: Studio):
    # A blender: the motor spins up, churns for a while with chunks knocking, and spins down, 1.2 s.
    motor = st.synth(1.2, "sawtooth", "90-150", fx=["vol", 0.4, "bend", "0.9,-700,0.3", "overdrive", 8,
                                                      "bandpass", 700, "2o", *envelope(0.08, 1.2, 0.25)])
    grit = noise(st, 1.2, fx=["bandpass", 2200, "1o", "tremolo", 41, 80], attack=0.1, release=0.3)
    return st.arrange([(motor, 0.0, 1.0), (grit, 0.0, 0.35)])


# --- dressing, make-up, sparkles --------------------------------------------------------------------

@effect("ChangeClothes")
def change_clothes(st: Studio):
    # A rising swish of filtered noise that lands on a chime.
    swish = noise(st, 0.45, fx=["bandpass", 700, "0.8o", "bend", "0,2000,0.45"], attack=0.25, release=0.12)
    chime = struck(st, 1568, 0.55, BELL_PARTIALS)
    chime2 = struck(st, 2093, 0.45, BELL_PARTIALS)
    return st.arrange([(swish, 0.0, 1.0), (chime, 0.42, 0.6), (chime2, 0.47, 0.4)])


@effect("huaZhuang")
def hua_zhuang(st: Studio):
    # "Bling": a quick upward run of high sine bells with a shimmer.
    parts = [(struck(st, f, 0.45, ((1.0, 1.0, 1.0), (2.0, 0.25, 0.5))), 0.045 * i, 0.7)
             for i, f in enumerate((2093, 2637, 3136, 4186))]
    shimmer = st.synth(0.5, "sine", 5274, fx=["tremolo", 18, 80, *decay(0.5)])
    parts.append((shimmer, 0.14, 0.15))
    return st.arrange(parts)


@effect("spirit")
def spirit(st: Studio):
    # A giggly twinkle: hee-hee-hee groups of high notes, short-short-long, climbing.
    notes = ((1319, 0.0), (1661, 0.05), (1976, 0.1),
             (1661, 0.24), (1976, 0.29), (2637, 0.34),
             (1976, 0.48), (2637, 0.53), (3322, 0.58))
    parts = [(struck(st, f, 0.28 if i % 3 != 2 else 0.4, ((1.0, 1.0, 1.0), (3.0, 0.2, 0.3))), t, 0.6)
             for i, (f, t) in enumerate(notes)]
    return st.arrange(parts)


@effect("ghost")
def ghost(st: Studio):
    # A soft "wooo": a sine that swells up and sinks again with a wide vibrato.
    length = 1.3
    vibrato = [f"0,{c},0.09" for c in (35, -70, 70, -70, 70, -70, 70, -70, 70, -70, 70, -70, 70, -35)]
    tone = st.synth(length, "sine", 300, fx=["vol", 0.3, "bend", "0,500,0.5", "0,-800,0.7", "bend", *vibrato,
                                             *envelope(0.3, length, 0.5)])
    breath = noise(st, length, "pinknoise", fx=["lowpass", 900], attack=0.3, release=0.5)
    return st.arrange([(tone, 0.0, 1.0), (breath, 0.0, 0.1)])


# --- doors, drawers, furniture ------------------------------------------------------------------------

@effect("openDoor")
def open_door(st: Studio):
    # A short hinge creak, then the latch clicks and clacks back.
    return st.arrange([(creak(st, 0.42, 70, 120, 950), 0.0, 1.0),
                       (dry_click(st, 2300, 0.02), 0.47, 0.45),
                       (wood_tick(st, 700, 0.05), 0.47, 0.45),
                       (dry_click(st, 1800, 0.015), 0.52, 0.3)])


@effect("openClothesShelf")
def open_clothes_shelf(st: Studio):
    # The wardrobe door creaks open and the hangers inside clink against each other.
    rnd = seeded("openClothesShelf")
    parts = [(creak(st, 0.5, 55, 90, 650), 0.0, 1.0)]
    for t in (0.32, 0.43, 0.5, 0.62):
        parts.append((struck(st, rnd.uniform(2600, 3600), 0.18, METAL_PARTIALS[:3]), t, rnd.uniform(0.25, 0.4)))
    return st.arrange(parts)


@effect("flowerWindow")
def flower_window(st: Studio):
    # Two shutters swing open, each knocking against the wall, and a chime greets the garden.
    parts = [(creak(st, 0.22, 90, 140, 1100), 0.0, 0.7), (wood_tick(st, 520, 0.07), 0.22, 0.8),
             (creak(st, 0.2, 100, 150, 1200), 0.28, 0.6), (wood_tick(st, 600, 0.07), 0.48, 0.7)]
    parts += [(struck(st, f, 0.5, BELL_PARTIALS), 0.55 + 0.07 * i, 0.45)
              for i, f in enumerate((1568, 1976, 2349))]
    return st.arrange(parts)


def _drawer(st: Studio, length: float):
    # Wood sliding on wood: dark noise rolling in a rhythm, with a low rumble under it.
    slide = noise(st, length, "brownnoise", fx=["highpass", 120, "lowpass", 900, "tremolo", 17, 70],
                  attack=0.05, release=0.1)
    rumble = st.synth(length, "sawtooth", 55, fx=["lowpass", 200, "tremolo", 17, 60,
                                                   *envelope(0.05, length, 0.1)])
    return st.arrange([(slide, 0.0, 1.0), (rumble, 0.0, 0.5)])


@effect("openChouTi")
def open_chou_ti(st: Studio):
    return st.arrange([(_drawer(st, 0.5), 0.0, 1.0), (wood_tick(st, 380, 0.05), 0.48, 0.4)])


@effect("closeChouTi")
def close_chou_ti(st: Studio):
    return st.arrange([(_drawer(st, 0.4), 0.0, 1.0), (thud(st, 120, 60, 0.16), 0.38, 1.0),
                       (wood_tick(st, 420, 0.04), 0.38, 0.4)])


@effect("putFurniture")
def put_furniture(st: Studio):
    # A soft wooden thud with a hollow tock.
    return st.arrange([(thud(st, 140, 55, 0.2), 0.0, 1.0), (wood_tick(st, 720, 0.06), 0.035, 0.55)])


@effect("openToilet")
def open_toilet(st: Studio):
    # The plastic lid clacks against the tank and bounces once.
    def clack(f):
        hollow = noise(st, 0.05, fx=["bandpass", 1300, "1o"], attack=0.0005, release=0.045, shape="l")
        return st.arrange([(hollow, 0.0, 1.0), (wood_tick(st, f, 0.04), 0.0, 0.6)])
    return st.arrange([(clack(900), 0.0, 1.0), (clack(980), 0.075, 0.4)])


# --- bin, coins, paper --------------------------------------------------------------------------------

@effect("PutInTrash")
def put_in_trash(st: Studio):
    # The metal lid clanks, bounces, and the rubbish rustles inside.
    hit = noise(st, 0.01, fx=["highpass", 1500], attack=0.0005, release=0.009, shape="l")
    rustle = noise(st, 0.35, fx=["bandpass", 4000, "1.5o", "tremolo", 23, 85], attack=0.02, release=0.2)
    return st.arrange([(hit, 0.0, 0.8), (struck(st, 620, 0.45, METAL_PARTIALS), 0.0, 0.9),
                       (struck(st, 650, 0.25, METAL_PARTIALS), 0.13, 0.4), (rustle, 0.06, 0.5)])


@effect("getCoin")
def get_coin(st: Studio):
    # "Ka-ching": a short high ping and a longer, higher one a fourth above.
    square_ish = ((1.0, 1.0, 1.0), (3.0, 0.3, 0.6), (5.0, 0.12, 0.4))
    return st.arrange([(struck(st, 1976, 0.09, square_ish), 0.0, 0.8),
                       (struck(st, 2637, 0.6, square_ish), 0.08, 1.0)])


@effect("toiletPaper")
def toilet_paper(st: Studio):
    # Paper rustles off the roll, then tears with a burst of tiny crackles.
    rnd = seeded("toiletPaper")
    rustle = noise(st, 0.45, fx=["bandpass", 3000, "1.5o", "tremolo", 13, 70], attack=0.05, release=0.15)
    parts = [(rustle, 0.0, 0.7)]
    t = 0.5
    while t < 0.66:
        parts.append((noise(st, 0.003, fx=["highpass", 1500], attack=0.0002, release=0.0028, shape="l"), t,
                      rnd.uniform(0.4, 1.0)))
        t += rnd.uniform(0.002, 0.008)
    return st.arrange(parts)


# --- weather, machines, lights ------------------------------------------------------------------------

@effect("changeWeather")
def change_weather(st: Studio):
    # A gust of wind and a wind chime brushed from top to bottom.
    wind = noise(st, 1.3, "pinknoise", fx=["bandpass", 500, "1.5o", "tremolo", 2.5, 50], attack=0.4,
                 release=0.6)
    parts = [(wind, 0.0, 0.9)]
    parts += [(struck(st, f, 0.35, BELL_PARTIALS), 0.1 + 0.11 * i, 0.35)
              for i, f in enumerate((2637, 2349, 1976, 1760, 1568, 1319, 1175, 1047))]
    return st.arrange(parts)


@effect("elevator")
def elevator(st: Studio):
    # The lift motor hums up in pitch, and a ding says it has arrived.
    hum = st.synth(0.85, "sawtooth", "80-140", fx=["lowpass", 500, "lowpass", 700, *envelope(0.15, 0.85, 0.2)])
    whine = st.synth(0.85, "sine", "320-560", fx=envelope(0.15, 0.85, 0.2))
    ding = struck(st, 1319, 0.55, BELL_PARTIALS)
    return st.arrange([(hum, 0.0, 1.0), (whine, 0.0, 0.12), (ding, 0.8, 0.9)])


@effect("touYing")
def tou_ying(st: Studio):
    # A projector: the fan and film gate whirr and flutter, then a "ting" as the picture appears.
    whirr = st.synth(0.8, "sawtooth", 110, fx=["tremolo", 24, 70, "lowpass", 900, *envelope(0.1, 0.8, 0.2)])
    fan = noise(st, 0.8, fx=["bandpass", 1800, "1o"], attack=0.1, release=0.2)
    return st.arrange([(whirr, 0.0, 1.0), (fan, 0.0, 0.25), (struck(st, 2637, 0.5, BELL_PARTIALS), 0.75, 0.6)])


@effect("camera")
def camera(st: Studio):
    # The shutter clicks open and shut, then the film winder whirrs on.
    winder = st.synth(0.4, "square", "900-1150", fx=["lowpass", 2500, "tremolo", 60, 30,
                                                      *envelope(0.03, 0.4, 0.1)])
    grind = noise(st, 0.4, fx=["bandpass", 3000, "1o", "tremolo", 60, 80], attack=0.03, release=0.1)
    return st.arrange([(dry_click(st, 2600, 0.015), 0.0, 1.0), (dry_click(st, 2200, 0.015), 0.035, 0.8),
                       (winder, 0.12, 0.25), (grind, 0.12, 0.25)])


@effect("DaYin")
def da_yin(st: Studio):
    # The printer head zips across and back, twice, and the paper feeds out with a click.
    def zip_(f1, f2, length=0.26):
        buzz = st.synth(length, "square", f"{f1}-{f2}", fx=["lowpass", 1800, *envelope(0.02, length, 0.04)])
        grain = noise(st, length, fx=["bandpass", 2500, "1o", "tremolo", 48, 60], attack=0.02, release=0.04)
        return st.arrange([(buzz, 0.0, 1.0), (grain, 0.0, 0.3)])
    feed = st.synth(0.25, "sawtooth", 140, fx=["lowpass", 600, *envelope(0.02, 0.25, 0.08)])
    return st.arrange([(zip_(200, 270), 0.0, 0.8), (zip_(270, 200), 0.32, 0.8),
                       (zip_(200, 270), 0.64, 0.8), (zip_(270, 200), 0.92, 0.6),
                       (feed, 1.05, 0.5), (dry_click(st, 1900, 0.012), 1.3, 0.6)])


@effect("OpenLaser")
def open_laser(st: Studio):
    # A rising zap that settles into a steady, softly wobbling hum.
    zap = st.synth(0.28, "sawtooth", "180-2000", fx=["tremolo", 40, 50, "lowpass", 4000,
                                                      *envelope(0.005, 0.28, 0.06)])
    hum = st.synth(0.7, "sawtooth", 110, fx=["lowpass", 900, "tremolo", 6, 25, *envelope(0.06, 0.7, 0.3)])
    hum2 = st.synth(0.7, "sine", 220, fx=envelope(0.06, 0.7, 0.3))
    return st.arrange([(zap, 0.0, 0.8), (hum, 0.24, 0.8), (hum2, 0.24, 0.4)])


@effect("CloseLaser")
def close_laser(st: Studio):
    # A falling power-down whine.
    down = st.synth(0.75, "sawtooth", "900-55", fx=["lowpass", 2500, "tremolo", 30, 30,
                                                     *envelope(0.01, 0.75, 0.5)])
    sub = st.synth(0.75, "sine", "450-40", fx=envelope(0.01, 0.75, 0.5))
    return st.arrange([(down, 0.0, 0.8), (sub, 0.0, 0.4)])


# --- water and fire -----------------------------------------------------------------------------------

@effect("toilet")
def toilet(st: Studio):
    # The flush rushes in, swirls and drains with a few big gurgles.
    rnd = seeded("toilet")
    rush = noise(st, 1.1, "pinknoise", fx=["lowpass", 1800, "highpass", 150, "tremolo", 5, 30],
                 attack=0.06, release=0.6)
    parts = [(rush, 0.0, 1.0)]
    t = 0.6
    while t < 1.15:
        f = rnd.uniform(160, 300)
        parts.append((bubble(st, f, f * 1.8, rnd.uniform(0.05, 0.08)), t, rnd.uniform(0.5, 0.9)))
        t += rnd.uniform(0.06, 0.12)
    return st.arrange(parts)


@effect("shark")
def shark(st: Studio):
    # A splash, then a playful cartoon chomp: a falling "gnam" and the teeth snapping shut.
    rnd = seeded("shark")
    splash = noise(st, 0.4, fx=["bandpass", 1800, "2o"], attack=0.004, release=0.38, shape="l")
    parts = [(splash, 0.0, 1.0)]
    for _ in range(6):
        f = rnd.uniform(900, 1800)
        parts.append((bubble(st, f, f * 1.4, 0.03), rnd.uniform(0.05, 0.35), 0.3))
    gnam = st.synth(0.12, "sine", "380-160", fx=envelope(0.005, 0.12, 0.06))
    parts += [(gnam, 0.48, 0.8), (wood_tick(st, 1250, 0.04), 0.58, 0.9), (wood_tick(st, 1150, 0.04), 0.64, 0.5)]
    return st.arrange(parts)


@effect("closeFire")
def close_fire(st: Studio):
    # Water on the flames: a fizz that dies away, then a last puff of smoke.
    fizz = noise(st, 0.55, fx=["highpass", 3000, "tremolo", 35, 60], attack=0.005, release=0.5, shape="l")
    puff = noise(st, 0.2, "pinknoise", fx=["lowpass", 600], attack=0.04, release=0.15)
    return st.arrange([(fizz, 0.0, 1.0), (puff, 0.5, 1.0)])


# --- loops --------------------------------------------------------------------------------------------

def _scatter(name: str, length: float, rate: float, make, gain=(0.4, 1.0)):
    """Events at random times over a loop, folded round its end so that the loop has no seam."""
    rnd = seeded(name)
    parts, t = [], rnd.uniform(0, 1 / rate)
    while t < length:
        parts.append((make(rnd), t, rnd.uniform(*gain)))
        t += rnd.expovariate(rate)
    return parts


def _bed(st: Studio, length: float, colour: str, fx, overlap: float = 0.4):
    """A steady noise bed closed into a loop by a crossfade."""
    raw = st.synth(length + overlap, colour, fx=list(fx))
    return st.crossfade_loop(raw, length, overlap)


@loop("dropWater")
def drop_water(st: Studio):
    # A sprinkler: many small drops pattering on leaves over a faint spray.
    length = 2.0
    bed = _bed(st, length, "whitenoise", ["bandpass", 3500, "1.5o"])
    drops = _scatter("dropWater", length, 45, lambda r: noise(
        st, r.uniform(0.004, 0.01), fx=["bandpass", r.uniform(2000, 5500), "1o"], attack=0.0005,
        release=0.008, shape="l"))
    return st.arrange([(bed, 0.0, 0.2), *drops], length=length, wrap=True)


@loop("huasa")
def hua_sa(st: Studio):
    # A shower: gentle, even white hiss.
    length = 3.0
    return st.arrange([(_bed(st, length, "whitenoise", ["highpass", 700, "lowpass", 7500, "tremolo", 1, 8]),
                        0.0, 1.0)], length=length, wrap=True)


@loop("waterPool")
def water_pool(st: Studio):
    # A running tap into a basin: lower and fuller than the shower, with bubbles gurgling.
    length = 3.0
    bed = _bed(st, length, "pinknoise", ["highpass", 150, "lowpass", 2500])
    gurgles = _scatter("waterPool", length, 9, lambda r: bubble(
        st, r.uniform(220, 450), r.uniform(500, 800), r.uniform(0.04, 0.07)), gain=(0.15, 0.35))
    return st.arrange([(bed, 0.0, 1.0), *gurgles], length=length, wrap=True)


@loop("eraser")
def eraser(st: Studio):
    # Rubbing out: scratchy brown noise in back-and-forth strokes, four a second.
    length = 2.0
    raw = st.synth(length + 0.25, "brownnoise", fx=["highpass", 400, "lowpass", 3500, "tremolo", 4, 85,
                                                   "tremolo", 45, 35])
    return st.crossfade_loop(raw, length, 0.25)


@loop("fire")
def fire(st: Studio):
    # A campfire: a low roar with random crackles and pops.
    length = 3.0
    roar = _bed(st, length, "brownnoise", ["lowpass", 500, "tremolo", 1.0, 30])
    crackles = _scatter("fire", length, 22, lambda r: noise(
        st, r.uniform(0.002, 0.008), fx=["highpass", r.uniform(1200, 3000)], attack=0.0002,
        release=0.006, shape="l"), gain=(0.2, 1.0))
    return st.arrange([(roar, 0.0, 0.8), *crackles], length=length, wrap=True)


@loop("dryer")
def dryer(st: Studio):
    # A hair dryer: a rush of air and the small motor's whine, steady.
    length = 2.0
    air = _bed(st, length, "whitenoise", ["bandpass", 1500, "2o"])
    # 190 Hz fits the loop a whole number of times, so the motor tone carries across the seam.
    motor = st.periodic(st.synth(length, "sawtooth", 190), "lowpass", 1200)
    return st.arrange([(air, 0.0, 1.0), (motor, 0.0, 0.15)], length=length, wrap=True)


def _wind_up(st: Studio, voice_parts):
    length = 2.0
    return st.arrange([(ratchet(st, length, 16), 0.0, 0.6), *voice_parts], length=length, wrap=True)


@loop("fatiaoDinosaur")
def fatiao_dinosaur(st: Studio):
    # A wind-up dinosaur: the spring ratchet ticking, and a tiny "rawr" each turn.
    rawr = st.synth(0.28, "sawtooth", "190-120", fx=["tremolo", 32, 70, "lowpass", 1400,
                                                      *envelope(0.03, 0.28, 0.12)])
    return _wind_up(st, [(rawr, 0.9, 1.0)])


@loop("fatiaoDuck")
def fatiao_duck(st: Studio):
    # A wind-up duck: the ratchet ticking and two squeaky quacks each turn.
    def quack():
        return st.synth(0.13, "square", "760-560", fx=["bandpass", 1300, "1o", "tremolo", 28, 40,
                                                        *envelope(0.01, 0.13, 0.06)])
    return _wind_up(st, [(quack(), 0.5, 0.9), (quack(), 0.72, 0.8)])


@loop("spongeBubble")
def sponge_bubble(st: Studio):
    # A squeezed sponge: a slow squish of wet noise with little bubbles popping.
    length = 2.0
    squish = _bed(st, length, "pinknoise", ["lowpass", 1200, "tremolo", 1, 80])
    pops = _scatter("spongeBubble", length, 18, lambda r: bubble(
        st, r.uniform(600, 1100), r.uniform(1400, 2400), r.uniform(0.012, 0.025)), gain=(0.2, 0.5))
    return st.arrange([(squish, 0.0, 0.5), *pops], length=length, wrap=True)


@loop("bottleBubble")
def bottle_bubble(st: Studio):
    # Blowing through a straw into a bottle: airy rush and deep rising bloops.
    length = 2.0
    air = _bed(st, length, "pinknoise", ["bandpass", 800, "1o"])
    bloops = _scatter("bottleBubble", length, 11, lambda r: bubble(
        st, r.uniform(200, 380), r.uniform(500, 900), r.uniform(0.04, 0.07)), gain=(0.5, 1.0))
    return st.arrange([(air, 0.0, 0.5), *bloops], length=length, wrap=True)


@loop("radio")
def radio(st: Studio):
    # A toy radio: a cheerful two-bar jingle through a small tinny speaker. 125 bpm, 8 beats.
    beat = 10584  # samples: a whole number of samples per beat keeps the loop exact
    tune = [("C5", 1), ("E5", 0.5), ("G5", 0.5), ("A5", 1), ("G5", 1),
            ("F5", 0.5), ("A5", 0.5), ("G5", 0.5), ("E5", 0.5), ("C5", 1), ("G4", 1)]
    bass = [("C3", 1), ("G3", 1), ("F3", 1), ("C3", 1), ("F3", 1), ("G3", 1), ("C3", 1), ("G3", 1)]
    parts = []
    for line, wave, gain in ((tune, "square", 0.45), (bass, "triangle", 0.8)):
        at = 0
        for name, beats in line:
            n = Samples(int(beat * beats))
            # Held notes with a short break before the next: an organ-like toy tone.
            tone = st.synth(n, wave, f"{pitch(name):.3f}", fx=envelope(0.005, n, 0.05))
            parts.append((tone, Samples(at), gain))
            at += int(beat * beats)
    song = st.arrange(parts, length=Samples(8 * beat), wrap=True)
    return st.periodic(song, "highpass", 350, "lowpass", 3200, "overdrive", 4)
