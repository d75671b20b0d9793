"""The instruments of the music: each renders one note (with sox) from a frequency and the note's
length in samples. A note may ring past its length; the arrangement folds any ring at the end of a
piece back onto its start."""

from __future__ import annotations

from pathlib import Path

from atoms import BAR_PARTIALS, noise, struck, thud, wood_tick
from soxlib import RATE, Studio, decay, dur


def glockenspiel(st: Studio, f: float, n: int) -> Path:
    return struck(st, f, 1.2, BAR_PARTIALS)


def bells(st: Studio, f: float, n: int) -> Path:
    # Soft round bells: mostly fundamental, a little octave, a slow decay.
    return struck(st, f, 1.6, ((1.0, 1.0, 1.0), (2.0, 0.2, 0.5), (3.0, 0.06, 0.3)), attack=0.004)


def celesta(st: Studio, f: float, n: int) -> Path:
    return struck(st, f, 1.5, ((1.0, 1.0, 1.0), (4.0, 0.22, 0.25), (2.0, 0.12, 0.5)), attack=0.003)


def steel_drum(st: Studio, f: float, n: int) -> Path:
    # A steel pan note: fundamental, octave and twelfth, the upper ones dying first.
    return struck(st, f, 0.9, ((1.0, 1.0, 1.0), (2.0, 0.5, 0.55), (3.0, 0.22, 0.3)), attack=0.003)


def toy_piano(st: Studio, f: float, n: int) -> Path:
    # Struck metal rods: a clear note with a clangy, quickly fading top.
    return struck(st, f, 0.9, ((1.0, 1.0, 1.0), (3.0, 0.35, 0.3), (6.2, 0.15, 0.1)), attack=0.001)


def harpsichord(st: Studio, f: float, n: int) -> Path:
    # A plucked string with a quieter string an octave up, as on a harpsichord's second register.
    ring = 1.0
    low = st.synth(ring, "pluck", f"{f:.3f}", fx=["highpass", 120, "lowpass", 4000, *decay(ring)],
                   source_rate=44100)
    high = st.synth(ring * 0.7, "pluck", f"{2 * f:.3f}", fx=["highpass", 200, *decay(ring * 0.7)],
                    source_rate=44100)
    return st.arrange([(low, 0.0, 1.0), (high, 0.0, 0.35)])


def bubbly_synth(st: Studio, f: float, n: int) -> Path:
    # A short square note, softened, with a little rising "blip" at its start.
    ring = 0.3
    body = st.synth(ring, "square", f"{f:.3f}", fx=["lowpass", 2200, "fade", "h", "0.002", *decay(ring)])
    blip = st.synth(0.03, "sine", f"{f * 0.7:.3f}-{f * 1.5:.3f}", fx=["fade", "h", "0.002", "0.03", "0.02"])
    return st.arrange([(body, 0.0, 1.0), (blip, 0.0, 0.5)])


def pad(st: Studio, f: float, n: int) -> Path:
    # A warm held chord tone: slow swell, held for the note, released over 0.5 s.
    release = 0.5
    length = n / RATE + release
    return st.synth(length, "triangle", f"{f:.3f}",
                    fx=["lowpass", 1400, "fade", "h", "0.35", dur(length), dur(release + 0.1)])


def bass(st: Studio, f: float, n: int) -> Path:
    # A round, short bass note.
    ring = min(n / RATE, 0.5) + 0.1
    body = st.synth(ring, "triangle", f"{f:.3f}", fx=["lowpass", 700, "fade", "h", "0.004", *decay(ring)])
    return body


def pluck_bass(st: Studio, f: float, n: int) -> Path:
    ring = 0.9
    return st.synth(ring, "pluck", f"{f:.3f}", fx=["lowpass", 1500, *decay(ring)], source_rate=44100)


def kick(st: Studio, f: float, n: int) -> Path:
    return thud(st, 110, 45, 0.2)


def brush(st: Studio, f: float, n: int) -> Path:
    return noise(st, 0.12, fx=["bandpass", 2800, "1o"], attack=0.002, release=0.11, shape="l")


def shaker(st: Studio, f: float, n: int) -> Path:
    return noise(st, 0.06, fx=["highpass", 5000], attack=0.012, release=0.045)


def clave(st: Studio, f: float, n: int) -> Path:
    return wood_tick(st, 2100, 0.05)


PERCUSSION = {kick, brush, shaker, clave}

