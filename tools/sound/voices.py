"""Spoken clips, made with espeak-ng: the animal names (one clip per language) and the words of the
talking clock. Mandarin uses the pinyin voice, which reads Chinese characters with their tones; the
plain Mandarin voice would read many of them as English letters."""

from __future__ import annotations

import re
import subprocess
from pathlib import Path

from soxlib import FLOAT_WAV, RATE, Studio

MANDARIN = "cmn-latn-pinyin"
ENGLISH = "en-us"

# Node name of each animal: (Mandarin, English).
ANIMALS = {
    "mao": ("猫", "cat"), "lu": ("鹿", "deer"), "shizi": ("狮子", "lion"), "tuzi": ("兔子", "rabbit"),
    "houzi": ("猴子", "monkey"), "niao": ("小鸟", "bird"), "hema": ("河马", "hippo"), "gou": ("小狗", "dog"),
    "zhu": ("小猪", "pig"), "yang": ("小羊", "sheep"), "baozi": ("豹子", "leopard"), "banma": ("斑马", "zebra"),
    "niu": ("奶牛", "cow"), "kaola": ("考拉", "koala"), "xiongmao": ("熊猫", "panda"), "bianfu": ("蝙蝠", "bat"),
    "lang": ("狼", "wolf"), "songshu": ("松鼠", "squirrel"), "qie": ("企鹅", "penguin"), "huli": ("狐狸", "fox"),
}

# Words of the talking clock. Chinese: "24" is the word for zero. English: "0" is said "o'clock", and is
# used for hour 0 and minute 0 alike.
_CHINESE_DIGITS = "一二三四五六七八九十"
CLOCK_ZH = {"time": "现在是", "dian": "点", "fen": "分", "24": "零",
            **{str(i + 1): ch for i, ch in enumerate(_CHINESE_DIGITS)}}
_ENGLISH_NUMBERS = ("one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                    "fifteen sixteen seventeen eighteen nineteen twenty").split()
CLOCK_EN = {"now": "now it's", "am": "A.M.", "pm": "P.M.", "0": "o'clock",
            **{str(i + 1): w for i, w in enumerate(_ENGLISH_NUMBERS)},
            "30": "thirty", "40": "forty", "50": "fifty"}

ANIMAL_VOICE = {"pitch": 70, "speed": 140}  # cheerful
CLOCK_VOICE = {"pitch": 70, "speed": 120}   # the same voice, a little slower


def phonemes(voice: str, text: str) -> str:
    done = subprocess.run(["espeak-ng", "-q", "-x", "-v", voice, text], capture_output=True, check=True)
    return done.stdout.decode().strip()


# Words the Mandarin voice gets wrong from their characters, given to it in numbered pinyin instead.
# 斑马 comes out with three syllables (ban ma ma).
SPOKEN_AS = {"斑马": "ban1 ma3"}


def check_mandarin_reading(text: str) -> None:
    """Fails when the Mandarin voice would not read the characters as one Chinese syllable each:
    switching to English, or saying a different number of syllables (one tone mark each)."""
    spoken = phonemes(MANDARIN, SPOKEN_AS.get(text, text))
    syllables = len(re.findall(r"\d+", spoken))
    if "(en)" in spoken or syllables != len(text.replace(" ", "")):
        raise RuntimeError(f"the Mandarin voice reads {text!r} as {spoken!r}")


def speak(st: Studio, voice: str, text: str, pitch: int, speed: int) -> Path:
    if voice == MANDARIN:
        check_mandarin_reading(text)
        text = SPOKEN_AS.get(text, text)
    raw = st.new_path("speech")
    subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w", str(raw), text],
                   check=True, capture_output=True)
    # A little warmth off the bottom and the top of the synthetic voice.
    out = st.new_path("voice")
    st.sox(raw, "-r", RATE, *FLOAT_WAV, out, "vol", 0.5, "highpass", 80, "lowpass", 7000)
    return out


def animal_recipes() -> dict:
    """Per language folder: {"zh": {name: recipe}, "en": {...}}."""
    recipes = {"zh": {}, "en": {}}
    for name, (zh, en) in ANIMALS.items():
        recipes["zh"][name] = ("voice", lambda st, t=zh: speak(st, MANDARIN, t, **ANIMAL_VOICE))
        recipes["en"][name] = ("voice", lambda st, t=en: speak(st, ENGLISH, t, **ANIMAL_VOICE))
    return recipes


def clock_recipes() -> dict:
    """File stem in "time" -> recipe: "sd_<word>" in Mandarin, "en_sd_<word>" in English."""
    recipes = {}
    for word, text in CLOCK_ZH.items():
        recipes[f"sd_{word}"] = ("word", lambda st, t=text: speak(st, MANDARIN, t, **CLOCK_VOICE))
    for word, text in CLOCK_EN.items():
        recipes[f"en_sd_{word}"] = ("word", lambda st, t=text: speak(st, ENGLISH, t, **CLOCK_VOICE))
    return recipes
