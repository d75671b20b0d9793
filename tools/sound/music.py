"""The seven pieces of music: a simple score per scene, played by the instruments and closed into an
exact loop. Every beat is a whole number of samples (divisible by 4, so eighths and sixteenths are too),
so the loop length is exact and the notes that ring past the end wrap round onto the start."""

from __future__ import annotations

import re
from dataclasses import dataclass, field

import instruments as ins
from soxlib import Samples, Studio

RECIPES: dict = {}

_NOTE = re.compile(r"^([A-G])([#b]?)(-?\d)$")
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name: str) -> int:
    m = _NOTE.match(name)
    if not m:
        raise ValueError(f"not a note: {name}")
    letter, accidental, octave = m.groups()
    return 12 * (int(octave) + 1) + _STEPS[letter] + {"": 0, "#": 1, "b": -1}[accidental]


def pitch(name: str) -> float:
    """The frequency of a note name such as "A4" (440 Hz), "F#5" or "Bb3"."""
    return 440.0 * 2 ** ((midi(name) - 69) / 12)


def frequency(note: int) -> float:
    return 440.0 * 2 ** ((note - 69) / 12)


# --- chords -------------------------------------------------------------------------------------------

_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "dim": (0, 3, 6)}
_CHORD = re.compile(r"^([A-G][#b]?)(m7|m|7|dim|)$")


@dataclass(frozen=True)
class Chord:
    root: int  # pitch class 0-11
    intervals: tuple

    def bass(self, degree: int = 0, low: str = "E2") -> int:
        """The root (degree 0) or fifth (degree 2) in the bass octave starting at `low`."""
        pc = (self.root + self.intervals[degree]) % 12
        base = midi(low)
        return base + (pc - base) % 12

    def voicing(self, low: str = "E4", count: int = 3) -> list[int]:
        """`count` chord tones in close position from `low` upwards."""
        base = midi(low)
        intervals = list(self.intervals)
        if count < len(intervals) and 7 in intervals:
            intervals.remove(7)  # a seventh chord in three notes keeps root, third and seventh
        tones = sorted(base + ((self.root + i) - base) % 12 for i in intervals)
        while len(tones) < count:
            tones.append(tones[len(tones) - len(intervals)] + 12)
        return tones[:count]


def chord(name: str) -> Chord:
    m = _CHORD.match(name)
    if not m:
        raise ValueError(f"not a chord: {name}")
    return Chord(midi(m.group(1) + "0") % 12, _QUALITIES[m.group(2)])


# --- scores -------------------------------------------------------------------------------------------

@dataclass
class Event:
    at: float        # in beats from the start of the piece
    play: object     # instrument
    note: int        # MIDI number (ignored by percussion)
    beats: float
    gain: float


@dataclass
class Piece:
    name: str
    beat: int                 # samples per beat
    beats_per_bar: int
    bars: int
    events: list = field(default_factory=list)
    reverb: tuple = (40, 50, 80, 0, 8)

    @property
    def beats(self) -> int:
        return self.beats_per_bar * self.bars

    def line(self, play, text: str, gain: float, start: float = 0.0):
        """A melody written as "C5 1, E5 .5, r 1" (note or rest r, then its length in beats)."""
        at = start
        for token in text.replace("|", ",").split(","):
            token = token.strip()
            if not token:
                continue
            name, beats = token.split()
            if name != "r":
                self.events.append(Event(at, play, midi(name), float(beats), gain))
            at += float(beats)
        if start == 0.0 and abs(at - self.beats) > 1e-9:
            raise ValueError(f"{self.name}: a line lasts {at} beats, the piece {self.beats}")

    def per_bar(self, progression: str, pattern):
        """Calls pattern(piece, chord, bar start, bar length) for each bar of a progression such as
        "C F G7 C" ("Dm-G" splits a bar between two chords)."""
        bars = progression.split()
        if len(bars) != self.bars:
            raise ValueError(f"{self.name}: {len(bars)} bars of chords for {self.bars} bars")
        for i, bar in enumerate(bars):
            names = bar.split("-")
            share = self.beats_per_bar / len(names)
            for j, name in enumerate(names):
                pattern(self, chord(name), i * self.beats_per_bar + j * share, share)

    def hit(self, play, at: float, note: int = 0, beats: float = 0.25, gain: float = 1.0):
        self.events.append(Event(at, play, note, beats, gain))

    def every(self, play, step: float, gain: float, accent: float = 1.0, offset: float = 0.0):
        """A steady percussion pulse; hits on the off-beats get `accent` times the gain."""
        t = offset
        while t < self.beats - 1e-9:
            self.hit(play, t, gain=gain * (accent if t % 1 else 1.0))
            t += step


def render(st: Studio, piece: Piece):
    cache: dict = {}
    parts = []
    for e in piece.events:
        n = int(round(e.beats * piece.beat))
        percussion = e.play in ins.PERCUSSION
        key = (e.play.__name__, 0 if percussion else e.note, n if e.play in (ins.pad, ins.bass) else 0)
        if key not in cache:
            cache[key] = e.play(st, ins_freq(e.note), n)
        at = e.at * piece.beat
        if abs(at - round(at)) > 1e-6:
            raise ValueError(f"{piece.name}: a note starts between samples")
        parts.append((cache[key], Samples(int(round(at))), e.gain))
    loop = st.arrange(parts, length=Samples(piece.beats * piece.beat), wrap=True)
    return st.periodic(loop, "highpass", 40, "reverb", *piece.reverb)


def ins_freq(note: int) -> float:
    return frequency(note) if note else 0.0


def music(name: str):
    def register(compose):
        RECIPES[name] = ("music", lambda st: render(st, compose()))
        return compose
    return register


# --- bar patterns ------------------------------------------------------------------------------------

def march_bass(p: Piece, c: Chord, at: float, length: float):
    # Root on the strong beats, the fifth on the next one: "oom - pah".
    p.hit(ins.bass, at, c.bass(0), 1, 1.0)
    if length >= 4:
        p.hit(ins.bass, at + 2, c.bass(2), 1, 0.85)


def offbeat_chords(play, gain: float, low: str = "E4", beats=(1, 3)):
    def pattern(p: Piece, c: Chord, at: float, length: float):
        for b in beats:
            if b < length:
                for note in c.voicing(low):
                    p.hit(play, at + b, note, 0.5, gain)
    return pattern


def held_chord(play, gain: float, low: str = "F4", count: int = 3):
    def pattern(p: Piece, c: Chord, at: float, length: float):
        for note in c.voicing(low, count):
            p.hit(play, at, note, length, gain)
    return pattern


def both(*patterns):
    def pattern(p: Piece, c: Chord, at: float, length: float):
        for each in patterns:
            each(p, c, at, length)
    return pattern


# --- the pieces -------------------------------------------------------------------------------------

@music("SelectRoom_Bg")
def select_room():
    # The lobby: a little march for glockenspiel and bass, C major, 100 bpm.
    p = Piece("SelectRoom_Bg", beat=13232, beats_per_bar=4, bars=12)
    p.line(ins.glockenspiel, """
        C5 1, E5 .5, G5 .5, C6 1, G5 1 | A5 1, F5 .5, A5 .5, C6 1, A5 1 |
        B5 1, G5 .5, B5 .5, D6 1, B5 .5, G5 .5 | C6 1.5, G5 .5, E5 1, r 1 |
        E5 .5, E5 .5, G5 1, E5 .5, E5 .5, G5 1 | F5 .5, A5 .5, C6 1, A5 1, F5 1 |
        D5 .5, E5 .5, F5 .5, G5 .5, A5 1, B5 1 | C6 2, r 1, G5 1 |
        A5 1, C6 1, E6 1, C6 1 | F5 1, A5 1, C6 1, A5 1 |
        D5 1, F5 1, G5 1, B5 1 | C6 1, E5 1, D5 1, B4 1""", 1.0)
    progression = "C F G C C F G C Am F Dm-G C-G7"
    p.per_bar(progression, both(march_bass, offbeat_chords(ins.bells, 0.16, "E4")))
    p.every(ins.kick, 2, 0.35)
    p.every(ins.brush, 2, 0.16, offset=1)
    return p


@music("Floor1_Bg")
def floor1():
    # The pastel loft: soft pop, bells over a warm pad, F major, 90 bpm.
    p = Piece("Floor1_Bg", beat=14700, beats_per_bar=4, bars=12)
    p.line(ins.bells, """
        C6 1, A5 1, F5 1, G5 1 | A5 1.5, G5 .5, F5 1, D5 1 | D6 1, C6 1, Bb5 1, A5 1 | G5 2, E5 1, C5 1 |
        F5 .5, G5 .5, A5 1, C6 1, A5 1 | D6 1, C6 1, A5 1, F5 1 | G5 1, A5 .5, Bb5 .5, D6 1, Bb5 1 |
        C6 3, r 1 |
        A5 1, C6 1, F6 1, C6 1 | D6 1, A5 1, F5 1, A5 1 | Bb5 1, D6 1, F6 1, D6 1 | E6 1, C6 1, G5 1, E5 1""",
        0.9)
    progression = "F Dm Bb C F Dm Bb C F Dm Bb C"
    p.per_bar(progression, both(held_chord(ins.pad, 0.22, "F4"),
                                lambda q, c, at, n: q.hit(ins.pad, at, c.bass(0, "E2"), n, 0.35)))
    p.every(ins.kick, 2, 0.3)
    p.every(ins.shaker, 0.5, 0.05, accent=2.0)
    return p


@music("Floor2_Bg")
def floor2():
    # The castle hall: a minuet in 3/4 on harpsichord, G major.
    p = Piece("Floor2_Bg", beat=12248, beats_per_bar=3, bars=16)
    p.line(ins.harpsichord, """
        B4 1, D5 1, G5 1 | E5 1, C5 .5, D5 .5, E5 1 | F#5 1, A5 1, D5 1 | G5 1, D5 1, B4 1 |
        D5 .5, E5 .5, D5 .5, C5 .5, B4 1 | C5 .5, D5 .5, C5 .5, B4 .5, A4 1 | F#4 1, A4 1, D5 1 |
        C5 1, B4 1, A4 1 |
        B4 1, G5 1, D5 1 | E5 1, G5 1, C6 1 | B5 .5, A5 .5, G5 1, D5 1 | F#5 1, E5 .5, F#5 .5, A5 1 |
        G5 1, E5 1, B4 1 | C5 1, E5 1, G5 1 | F#5 1, A5 .5, F#5 .5, D5 .5, C5 .5 | G4 2, r 1""", 1.0)
    progression = "G C D G G Am D D7 G C G D Em C D7 G"

    def minuet_bar(q: Piece, c: Chord, at: float, length: float):
        q.hit(ins.pluck_bass, at, c.bass(0, "G2"), 2, 0.9)
        for b in (1, 2):
            for note in c.voicing("B3", 2):
                q.hit(ins.harpsichord, at + b, note, 1, 0.22)
    p.per_bar(progression, minuet_bar)
    return p


@music("Floor3_Bg")
def floor3():
    # The seaside: calypso on steel drums with a shaker and claves, C major, 110 bpm.
    p = Piece("Floor3_Bg", beat=12028, beats_per_bar=4, bars=12)
    p.line(ins.steel_drum, """
        E5 .5, G5 .5, r .5, C6 .5, r .5, G5 .5, E5 1 | F5 .5, A5 .5, r .5, C6 .5, r .5, A5 .5, F5 1 |
        D5 .5, G5 .5, r .5, B5 .5, r .5, A5 .5, G5 .5, F5 .5 | E5 1.5, D5 .5, C5 2 |
        C6 .5, C6 .5, r .5, B5 .5, r .5, A5 .5, G5 1 | A5 .5, A5 .5, r .5, G5 .5, r .5, F5 .5, A5 1 |
        G5 .5, F5 .5, r .5, D5 .5, r .5, F5 .5, B5 1 | C6 1.5, G5 .5, E5 1, r 1 |
        F5 .5, A5 .5, C6 .5, A5 .5, F5 .5, A5 .5, C6 1 | E5 .5, G5 .5, C6 .5, G5 .5, E5 .5, G5 .5, C6 1 |
        D6 .5, B5 .5, G5 .5, F5 .5, D5 .5, F5 .5, G5 .5, B5 .5 | C6 1.5, E5 .5, G5 1, r 1""", 1.0)
    progression = "C F G7 C C F G7 C F C G7 C"

    def calypso_bar(q: Piece, c: Chord, at: float, length: float):
        for b, degree, g in ((0, 0, 1.0), (1.5, 2, 0.8), (2, 2, 0.85), (3, 0, 0.9), (3.5, 1, 0.7)):
            q.hit(ins.bass, at + b, c.bass(degree, "E2"), 0.5, g)
        for b in (0.5, 1.5, 2.5, 3.5):
            for note in c.voicing("E4"):
                q.hit(ins.steel_drum, at + b, note, 0.5, 0.12)
    p.per_bar(progression, calypso_bar)
    p.every(ins.shaker, 0.5, 0.12, accent=1.8)
    for bar in range(0, 12, 2):  # a 3-2 clave over every two bars
        for b in (0, 1.5, 3, 5, 6):
            p.hit(ins.clave, bar * 4 + b, gain=0.22)
    return p


@music("Floor4_Bg")
def floor4():
    # The wizard tower: a mysterious waltz on celesta over a low drone, A minor.
    p = Piece("Floor4_Bg", beat=11024, beats_per_bar=3, bars=16, reverb=(70, 40, 100, 0, 20))
    p.line(ins.celesta, """
        E5 1, A5 1, C6 1 | B5 1.5, A5 .5, E5 1 | F5 1, A5 1, D6 1 | C6 1.5, A5 .5, F5 1 |
        G#5 1, B5 1, E6 1 | D6 1, B5 1, G#5 1 | A5 2, C6 1 | B5 1, G#5 1, E5 1 |
        A5 1, C6 1, F6 1 | E6 .5, D6 .5, C6 1, A5 1 | D6 1, A5 1, F5 1 | E5 1, F5 1, A5 1 |
        C6 1.5, B5 .5, A5 1 | B5 1, G#5 1, E5 1 | A5 1, E5 1, C5 1 | E5 1, D5 1, B4 1""", 0.9)
    progression = "Am Am Dm Dm E E Am E7 F F Dm Dm Am E Am E7"

    def waltz_bar(q: Piece, c: Chord, at: float, length: float):
        q.hit(ins.bass, at, c.bass(0, "E2"), 1, 0.8)
        for b in (1, 2):
            for note in c.voicing("C4", 2):
                q.hit(ins.celesta, at + b, note, 1, 0.14)
        for note in c.voicing("A3", 3):
            q.hit(ins.pad, at, note, length, 0.1)
    p.per_bar(progression, waltz_bar)
    return p


@music("Floor5_Bg")
def floor5():
    # The sweet café: a bouncy polka on toy piano, D major, 120 bpm in 2/4.
    p = Piece("Floor5_Bg", beat=11024, beats_per_bar=2, bars=24)
    p.line(ins.toy_piano, """
        D5 .5, F#5 .5, A5 .5, F#5 .5 | D6 1, A5 1 | C#5 .5, E5 .5, G5 .5, E5 .5 | A5 1, G5 1 |
        E5 .5, F#5 .5, G5 .5, A5 .5 | B5 .5, A5 .5, G5 .5, E5 .5 | F#5 .5, A5 .5, D6 .5, A5 .5 | D6 1, r 1 |
        B5 .5, B5 .5, D6 .5, B5 .5 | G5 1, B5 1 | A5 .5, A5 .5, D6 .5, A5 .5 | F#5 1, A5 1 |
        G5 .5, G5 .5, A5 .5, G5 .5 | E5 .5, F#5 .5, G5 .5, C#6 .5 | D6 .5, A5 .5, F#5 .5, A5 .5 | D6 1, r 1 |
        A5 .5, F#5 .5, D5 .5, F#5 .5 | A5 .5, D6 .5, F#6 .5, D6 .5 | G5 .5, E5 .5, C#5 .5, E5 .5 |
        G5 .5, A5 .5, C#6 .5, E6 .5 | D6 .5, B5 .5, G5 .5, B5 .5 | C#6 .5, A5 .5, E5 .5, G5 .5 |
        F#5 1, D5 1 | E5 .5, G5 .5, A5 .5, C#5 .5""", 1.0)
    progression = "D D A7 A7 A7 A7 D D G G D D A7 A7 D D D D A7 A7 G A7 D A7"

    def polka_bar(q: Piece, c: Chord, at: float, length: float):
        q.hit(ins.bass, at, c.bass(0, "D2"), 0.5, 1.0)
        q.hit(ins.bass, at + 1, c.bass(2, "D2"), 0.5, 0.85)
        for b in (0.5, 1.5):
            for note in c.voicing("D4"):
                q.hit(ins.toy_piano, at + b, note, 0.5, 0.13)
        q.hit(ins.kick, at, gain=0.3)
    p.per_bar(progression, polka_bar)
    return p


@music("Floor6_Bg")
def floor6():
    # The space lab: a bubbly synth arpeggio over a pulsing bass, G major, 110 bpm.
    p = Piece("Floor6_Bg", beat=12028, beats_per_bar=4, bars=12)
    progression = "Em C G D Em C G D Em C G D"

    def arp_bar(q: Piece, c: Chord, at: float, length: float):
        tones = c.voicing("E4", 5)
        order = (0, 1, 2, 3, 4, 3, 2, 1) * 2
        for i, k in enumerate(order):
            q.hit(ins.bubbly_synth, at + 0.25 * i, tones[k], 0.25, 0.45 if i % 4 == 0 else 0.3)
        for i in range(8):
            q.hit(ins.bass, at + 0.5 * i, c.bass(0, "E2") + (12 if i % 2 else 0), 0.5, 0.7)
    p.per_bar(progression, arp_bar)
    p.line(ins.bells, "B5 2, G5 2, E5 4, D5 2, G5 2, A5 4", 0.6, start=16)
    p.line(ins.bells, "B5 1, D6 1, E6 2, C6 2, G5 2, B5 1, D6 1, G6 2, F#6 2, D6 2", 0.6, start=32)
    p.every(ins.kick, 1, 0.35)
    p.every(ins.shaker, 0.5, 0.07, accent=2.0, offset=0.5)
    return p
