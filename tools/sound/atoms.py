"""Small building blocks that several effects share: bells, wooden ticks, metal hits, bubbles, creaks."""

from __future__ import annotations

from pathlib import Path

from soxlib import Studio, decay, dur

# Partials of a struck bar (glockenspiel-like): ratio to the fundamental, gain, share of the ring time.
BAR_PARTIALS = ((1.0, 1.0, 1.0), (2.76, 0.35, 0.45), (5.40, 0.15, 0.2))
# A small bell: a brighter, slightly inharmonic spectrum.
BELL_PARTIALS = ((1.0, 1.0, 1.0), (2.0, 0.5, 0.6), (3.01, 0.3, 0.4), (4.17, 0.2, 0.25))
# Metal lid or bin: strongly inharmonic, so it clanks rather than rings a note.
METAL_PARTIALS = ((1.0, 1.0, 1.0), (2.27, 0.8, 0.8), (3.73, 0.6, 0.6), (5.51, 0.45, 0.45), (6.9, 0.3, 0.3))


def partial(st: Studio, freq: float, ring: float, wave: str = "sine", attack: float = 0.002) -> Path:
    """One partial: a quick fade in, then an exponential decay to silence over `ring` seconds."""
    return st.synth(ring, wave, f"{freq:.3f}", fx=["fade", "h", dur(attack), *decay(ring)])


def struck(st: Studio, freq: float, ring: float, partials=BAR_PARTIALS, attack: float = 0.002) -> Path:
    """A struck tone built from decaying partials (bars, bells, metal)."""
    parts = [(partial(st, freq * r, max(ring * share, 0.02), attack=attack), 0.0, g)
             for r, g, share in partials if freq * r < 10500]
    return st.arrange(parts)


def noise(st: Studio, length: float, colour: str = "whitenoise", fx=(), attack=0.002, release=None,
          shape: str = "h") -> Path:
    """Filtered noise with a fade in and, unless release is 0, a fade out."""
    release = length * 0.5 if release is None else min(release, length - attack)
    env = ["fade", shape, dur(attack), dur(length), dur(release)] if release else ["fade", shape, dur(attack)]
    return st.synth(length, colour, fx=[*fx, *env])


def wood_tick(st: Studio, freq: float, length: float = 0.04) -> Path:
    """A short wooden blip: a tone that dies at once, a duller overtone and a tiny knock of noise.
    `length` is how long it is heard; the decay runs on a little below hearing."""
    ring = length * 2.2
    body = st.synth(ring, "sine", freq, fx=["fade", "h", "0.0005", *decay(ring)])
    over = st.synth(length * 0.5, "sine", freq * 2.32, fx=["fade", "h", "0.0005", *decay(length * 0.5)])
    knock = noise(st, 0.006, fx=["highpass", 1800], attack=0.0003, release=0.0055, shape="l")
    return st.arrange([(body, 0.0, 1.0), (over, 0.0, 0.3), (knock, 0.0, 0.35)])


def dry_click(st: Studio, freq: float = 2400, length: float = 0.015) -> Path:
    """A plastic or metal click: a snap of high noise with a short ping."""
    snap = noise(st, 0.004, fx=["highpass", 2500], attack=0.0002, release=0.0035, shape="l")
    ping = st.synth(length, "sine", freq, fx=["fade", "h", "0.0003", *decay(length)])
    return st.arrange([(snap, 0.0, 1.0), (ping, 0.0, 0.5)])


def thud(st: Studio, f_from: float = 130, f_to: float = 55, length: float = 0.18) -> Path:
    """A soft low knock: a falling sine with a puff of dark noise."""
    tone = st.synth(length, "sine", f"{f_from}-{f_to}", fx=["fade", "h", "0.002", *decay(length)])
    puff = noise(st, length * 0.5, "brownnoise", fx=["lowpass", 400], attack=0.002, release=length * 0.45,
                 shape="l")
    return st.arrange([(tone, 0.0, 1.0), (puff, 0.0, 0.6)])


def bubble(st: Studio, f_from: float, f_to: float, length: float = 0.035) -> Path:
    """A bubble pops with a quickly rising sine."""
    return st.synth(length, "sine", f"{f_from}-{f_to}", fx=["fade", "h", dur(length * 0.15), dur(length),
                                                             dur(length * 0.6)])


def creak(st: Studio, length: float, f_from: float, f_to: float, resonance: float = 900) -> Path:
    """A hinge creak: a slow buzz of stick-slip pulses through a wooden body resonance."""
    return st.synth(length, "sawtooth", f"{f_from}-{f_to}",
                    fx=["tremolo", 23, 60, "highpass", 250, "bandpass", resonance, "1.2q",
                        "fade", "h", dur(length * 0.2), dur(length), dur(length * 0.3)])


def ratchet(st: Studio, length: float, rate: float, freq: float = 1900) -> Path:
    """Wind-up ratchet teeth: evenly spaced ticks, every third a little louder."""
    tick = dry_click(st, freq, 0.01)
    count = int(length * rate)
    return st.arrange([(tick, i / rate, 1.0 if i % 3 == 0 else 0.6) for i in range(count)], length=length)
