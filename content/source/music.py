"""The looping tunes. Bars are split by | and hold one word an eighth: a note, - to hold it or . to rest."""
from dataclasses import dataclass

from synth import RATE, Sound, hiss, looped, mixed, note, pitch, sweep


@dataclass
class Tune:
    name: str
    tempo: int  # quarter notes a minute
    lead: str
    backing: str
    chords: str  # one a bar; m marks a minor chord
    bass: str  # one bar of chord tones, counted up from the root
    figure: str  # the same, for the backing
    drums: str  # one bar: k kick, s snare, h shaker
    echo: float
    melody: str


TUNES = [
    Tune(
        "music_menu",
        104,
        "bell",
        "harp",
        "f am bb c f dm gm c bb c am dm gm c f f",
        "0 - - - 2 -",
        "0 2 3 4 3 2",
        ". . h . h .",
        0.24,
        """a5 - - g5 f5 - | e5 - c5 - e5 - | d5 - f5 - bb5 - | g5 - - - - - | a5 - - bb5 c6 - | a5 - f5 - d5 - |
            g5 - - a5 bb5 - | g5 - - - c5 - | d6 - - c6 bb5 - | c6 - g5 - e5 - | a5 - - g5 e5 - | f5 - a5 - d6 - |
            bb5 - - a5 g5 - | e5 - g5 - c5 e5 | f5 - - - - - | . . c5 - f5 g5""",
    ),
    Tune(
        "music_meadow",
        126,
        "flute",
        "marimba",
        "c em f g c am dm g f g em am f g c g c em f g c am dm c",
        "0 - . 0 2 - 0 .",
        ". 2 4 2 . 3 4 2",
        "k h s h k k s h",
        0.13,
        """e5 - g5 e5 c5 - d5 e5 | g5 - - e5 b4 - . . | a4 c5 f5 - a5 - g5 f5 | d5 - g5 - - - . . |
            e5 - g5 e5 c6 - b5 g5 | a5 - - e5 c5 - d5 e5 | f5 - a5 f5 d5 - e5 f5 | g5 - - - . . g5 . |
            a5 - - c6 - - a5 - | b5 - - g5 - - d5 - | g5 - - b5 - - g5 e5 | a5 - e5 - c5 - . . |
            f5 g5 a5 - c6 - a5 - | g5 a5 b5 - d6 - b5 - | c6 - g5 - e5 - g5 - | d5 - - - . g4 b4 d5 |
            e5 - g5 e5 c5 - d5 e5 | g5 - - e5 b5 - . . | a5 g5 f5 - c5 - f5 a5 | g5 - d5 - - - . . |
            e5 - g5 e5 c6 - b5 g5 | a5 - - e5 c5 - d5 e5 | f5 - a5 f5 d5 - e5 d5 | c5 - - - . . c5 d5""",
    ),
    Tune(
        "music_cave",
        92,
        "marimba",
        "harp",
        "dm dm bb am dm f gm a bb c am dm gm bb a a",
        "0 - - . . 0 2 -",
        "0 . 2 3 . 2 4 .",
        "k . . h . . h .",
        0.36,
        """d5 - . a5 - . f5 e5 | d5 - - - . . a4 c5 | d5 - . f5 - . bb5 a5 | e5 - - - . . . . |
            d5 - . a5 - . d6 c6 | a5 - - f5 c5 - f5 a5 | g5 - bb5 - d5 - f5 g5 | e5 - - - c#5 - . . |
            f5 - bb5 - d6 - - c6 | g5 - - e5 g5 - c6 - | a5 - e5 - c5 - e5 g5 | f5 - - e5 d5 - . . |
            bb4 d5 g5 - bb5 - a5 g5 | f5 - d5 - f5 - - g5 | a5 - - - e5 - - - | c#5 - e5 - a4 - . .""",
    ),
    Tune(
        "music_peaks",
        112,
        "flute",
        "bell",
        "bm g d a bm g a d g a f#m bm em g a a",
        "0 - - 0 - - 2 -",
        "0 2 3 4 . 3 2 .",
        "k . h k s . h h",
        0.28,
        """f#5 - - - b5 - a5 f#5 | g5 - - d5 - - e5 g5 | f#5 - a5 - d6 - - c#6 | a5 - - - e5 - . . |
            f#5 - - - b5 - c#6 d6 | b5 - - g5 - - a5 b5 | c#6 - a5 - e5 - g5 - | f#5 - - - - - . . |
            d5 e5 g5 - b5 - - - | e5 f#5 a5 - c#6 - - - | c#6 - a5 - f#5 - a5 - | b5 - - - d6 - c#6 b5 |
            g5 - - b5 - - e5 - | d5 - g5 - b5 - d6 - | c#6 - - - a5 - - - | e5 - - - . . c#5 e5""",
    ),
]


def held(words):
    """Yields (eighth, word, length in eighths) for each word that starts a note."""
    for start, word in enumerate(words):
        if word not in "-.":
            end = start + 1
            while words[end : end + 1] == ["-"]:
                end += 1
            yield start, word, end - start


def chord_tone(chord, degree, lowest):
    root = lowest + (pitch(chord.rstrip("m") + "0") - lowest) % 12
    return root + (0, 3 if chord.endswith("m") else 4, 7)[degree % 3] + 12 * (degree // 3)


def score(tune, eighth):
    """Yields (eighth, level, pan from 0 left to 1 right, samples)."""
    drums = {
        "k": (0.3, sweep(130, 45, 0.14, 0.05)),
        "s": (0.13, hiss(2400, 1500, 0.1)),
        "h": (0.06, hiss(5500, 5000, 0.05, 0.008)),
    }
    for bar, (chord, melody) in enumerate(zip(tune.chords.split(), tune.melody.split("|"), strict=True)):
        words = melody.split()
        assert len(words) == len(tune.bass.split()), f"{tune.name}: bar {bar + 1} has the wrong length"
        first = bar * len(words)
        for start, name, length in held(words):
            yield first + start, 0.3 if tune.lead == "flute" else 0.45, 0.46, note(
                tune.lead, pitch(name), length * eighth * 0.88
            )
        for start, degree, length in held(tune.bass.split()):
            yield first + start, 0.3, 0.5, note("bass", chord_tone(chord, int(degree), 38), length * eighth * 0.9)
        for start, degree, length in held(tune.figure.split()):
            yield first + start, 0.14, 0.7, note(tune.backing, chord_tone(chord, int(degree), 52), length * eighth)
        for degree in range(3):
            yield first, 0.06, 0.2 + 0.15 * degree, note(
                "pad", chord_tone(chord, degree, 55), (len(words) - 0.5) * eighth
            )
        for start, drum, _ in held(tune.drums.split()):
            yield first + start, drums[drum][0], 0.55, drums[drum][1]


def channel(tune, side):
    eighth = round(30 / tune.tempo * RATE) / RATE
    dry = mixed(
        *(
            (start * eighth, level * (pan if side else 1 - pan), samples)
            for start, level, pan, samples in score(tune, eighth)
        )
    )
    wet = mixed(
        (0, 1, dry),
        (0.037 + 0.016 * side, 0.14, dry),
        ((1 + side) * eighth, tune.echo, dry),
        ((3 - side / 2) * eighth, tune.echo * 0.4, dry),
    )
    return looped(wet, len(tune.chords.split()) * len(tune.bass.split()) * eighth)


def assets():
    for tune in TUNES:
        yield Sound(tune.name, 0.5, channel(tune, 0), channel(tune, 1))
