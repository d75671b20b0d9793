"""The sound bench: sox renders every tone, noise and filter; this module names those renders and
lines them up in time.

All intermediate files are mono 32-bit float WAV at RATE, so that parts can be mixed louder than full
scale and only the final clip is normalised. Times are seconds (float) unless wrapped in Samples, which
the music uses so that every note lasts a whole number of samples and loops are exact.

Pitch glides are written "f1-f2" (an exponential sweep). sox's "f1/f2" form is avoided: it gives
wrong pitches for falling square and triangle waves.
"""

from __future__ import annotations

import itertools
import math
import subprocess
import threading
from array import array
from pathlib import Path

RATE = 22050
HEADROOM = 0.9  # the loudest a mix may be before sox takes it further
FLOAT_WAV = ["-b", "32", "-e", "floating-point"]


class Samples(int):
    """A duration or offset counted in samples rather than seconds."""


def to_samples(t: float | Samples) -> int:
    return int(t) if isinstance(t, Samples) else int(round(t * RATE))


def dur(t: float | Samples) -> str:
    """A sox time argument."""
    return f"{int(t)}s" if isinstance(t, Samples) else f"{t:.6f}"


def envelope(attack: float, length: float, release: float, shape: str = "h") -> list[str]:
    """A fade in over `attack` and out over the last `release` seconds of `length`."""
    return ["fade", shape, dur(attack), dur(length), dur(release)]


def decay(length: float) -> list[str]:
    """An exponential decay over `length`: -60 dB at 60 % of it, silence at its end."""
    return ["fade", "l", "0", dur(length), dur(length)]


class Studio:
    """Makes named temporary renders in one folder; safe to use from several threads."""

    def __init__(self, workdir: Path):
        self.dir = Path(workdir)
        self.dir.mkdir(parents=True, exist_ok=True)
        self._counter = itertools.count()
        self._lock = threading.Lock()
        self._reads: dict[Path, array] = {}

    def new_path(self, hint: str = "part") -> Path:
        with self._lock:
            n = next(self._counter)
        return self.dir / f"{hint}_{n:06d}.wav"

    # --- running sox -------------------------------------------------------------------------------

    @staticmethod
    def sox(*args: object, stdin: bytes | None = None) -> bytes:
        # -R: the same "random" noise on every run, so regenerated clips are byte-identical.
        cmd = ["sox", "-R", "-V2", *map(str, args)]
        done = subprocess.run(cmd, input=stdin, capture_output=True)
        errors = done.stderr.decode(errors="replace")
        if done.returncode != 0:
            raise RuntimeError(f"sox failed: {' '.join(cmd)}\n{errors}")
        # sox works in fixed point inside an effect chain: a part louder than full scale is clipped
        # there, whatever the output format. Such a part must be made quieter in its recipe.
        if "clipped" in errors:
            raise RuntimeError(f"sox clipped: {' '.join(cmd)}\n{errors}")
        return done.stdout

    def synth(self, length: float | Samples, *generators: object, fx: list | tuple = (),
              source_rate: int = RATE) -> Path:
        """`sox synth` for `length`, for example synth(0.3, "sine", 440, fx=decay(0.3)).

        The null input gets a rate too, or sample counts would be read at its default 48 kHz; sox's
        "pluck" only runs at 44.1-48 kHz, so it is made at `source_rate` 44100 and resampled."""
        if isinstance(length, Samples) and source_rate != RATE:
            raise ValueError("a length in samples needs the output rate")
        out = self.new_path("synth")
        # Start at half scale, so that the filters and bends that follow have room to overshoot.
        self.sox("-r", source_rate, "-n", "-r", RATE, "-c", 1, *FLOAT_WAV, out, "synth", dur(length),
                 *generators, "vol", 0.5, *fx)
        return out

    def apply(self, src: Path, *fx: object) -> Path:
        """Runs a chain of sox effects on a render."""
        out = self.new_path("fx")
        self.sox(src, *FLOAT_WAV, out, *fx)
        return out

    def silence(self, length: float | Samples) -> Path:
        out = self.new_path("rest")
        self.sox("-r", RATE, "-n", "-r", RATE, "-c", 1, *FLOAT_WAV, out, "trim", "0", dur(length))
        return out

    def concat(self, *parts: Path) -> Path:
        out = self.new_path("cat")
        self.sox(*parts, *FLOAT_WAV, out)
        return out

    # --- samples in and out ------------------------------------------------------------------------

    @classmethod
    def read_file(cls, src: Path) -> array:
        """The samples of any audio file sox can read, as floats."""
        data = array("f")
        data.frombytes(cls.sox(src, "-t", "f32", "-c", 1, "-r", RATE, "-"))
        return data

    def read(self, src: Path) -> array:
        """The samples of a render (renders never change once written, so reads are cached)."""
        with self._lock:
            cached = self._reads.get(src)
        if cached is None:
            cached = self.read_file(src)
            with self._lock:
                self._reads[src] = cached
        return cached

    def write(self, samples: array) -> Path:
        out = self.new_path("mix")
        self.sox("-t", "f32", "-r", RATE, "-c", 1, "-", *FLOAT_WAV, out, stdin=samples.tobytes())
        return out

    def length(self, src: Path) -> int:
        return len(self.read(src))

    # --- arranging ---------------------------------------------------------------------------------

    def arrange(self, parts, length: float | Samples | None = None, wrap: bool = False) -> Path:
        """Mixes (render, start, gain) parts onto one timeline.

        Without `length` the timeline ends with the last part. With `wrap`, whatever rings past
        `length` is folded back onto the start: the result repeats without a seam, which is how
        the loops and the music are closed.
        """
        parts = [(p, to_samples(t), g) for p, t, g in parts]
        bufs = [(self.read(p), t, g) for p, t, g in parts]
        end = max((t + len(b) for b, t, _ in bufs), default=0)
        total = to_samples(length) if length is not None else end
        if total <= 0:
            raise ValueError("an arrangement needs a positive length")
        out = array("f", bytes(4 * max(total, end if not wrap else total)))
        for buf, start, gain in bufs:
            pos = start % total if wrap else start
            i = 0
            while i < len(buf):
                # Add the largest run that fits before the fold (or the end) in one slice.
                room = (total - pos) if wrap else (len(out) - pos)
                n = min(len(buf) - i, room)
                if n <= 0:
                    break
                seg = out[pos:pos + n]
                out[pos:pos + n] = array("f", [a + gain * b for a, b in zip(seg, buf[i:i + n])])
                i += n
                pos = 0 if wrap else pos + n
        if not wrap and length is not None:
            out = out[:total]
        # sox cannot carry samples beyond full scale; a mix that got that loud is scaled down as a whole.
        peak = max(max(out), -min(out))
        if peak > HEADROOM:
            out = array("f", [s * (HEADROOM / peak) for s in out])
        return self.write(out)

    def crossfade_loop(self, src: Path, length: float | Samples, overlap: float) -> Path:
        """Closes a continuous sound (noise, hum) into a loop of `length`.

        `src` must be at least length + overlap long. The part past the loop end is faded out over the
        first `overlap` seconds while the start fades in (equal power), so the last sample runs on into
        the first as it did in the render.
        """
        n, x = to_samples(length), to_samples(overlap)
        data = self.read(src)
        if len(data) < n + x:
            raise ValueError("crossfade_loop needs a render longer than the loop by the overlap")
        out = array("f", data[:n])
        for i in range(x):
            a = math.sin(0.5 * math.pi * i / x)
            b = math.cos(0.5 * math.pi * i / x)
            out[i] = a * data[i] + b * data[n + i]
        peak = max(max(out), -min(out))
        if peak > HEADROOM:
            out = array("f", [s * (HEADROOM / peak) for s in out])
        return self.write(out)

    def periodic(self, loop: Path, *fx: object) -> Path:
        """Runs effects with a tail (reverb, echo) over a loop so that the tail wraps round.

        The loop is played twice through the effect and the second pass is kept: it already carries
        the tail of the first, exactly as it will when the loop repeats.
        """
        n = self.length(loop)
        doubled = self.concat(loop, loop)
        wet = self.apply(doubled, *fx)
        out = self.new_path("periodic")
        self.sox(wet, *FLOAT_WAV, out, "trim", f"{n}s", f"{n}s")
        return out
