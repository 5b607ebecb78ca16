"""A small synthesiser. Sounds are lists of samples; times are in seconds and pitches in semitones, with A4 at 69."""
import math
import subprocess
from array import array
from functools import lru_cache
from random import Random

RATE = 32000
STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}

# A timbre is its attack, its release, and its partials as (frequency ratio, level, decay per second).
TIMBRES = {
    "flute": (0.035, 0.12, ((1, 1, 0.7), (2, 0.22, 1), (3, 0.1, 2), (4, 0.03, 3))),
    "bell": (0.003, 0.7, ((1, 1, 3), (2, 0.3, 5), (4, 0.14, 9), (6.3, 0.03, 20))),
    "marimba": (0.003, 0.2, ((1, 1, 7), (4, 0.25, 24), (2, 0.12, 10))),
    "harp": (0.004, 0.3, ((1, 1, 4), (2, 0.5, 6), (3, 0.25, 9), (4, 0.12, 13), (5, 0.05, 18))),
    "bass": (0.008, 0.08, ((1, 1, 2), (2, 0.55, 3.5), (3, 0.22, 6), (4, 0.08, 9))),
    "pad": (0.3, 0.5, ((1, 0.6, 0.2), (1.004, 0.4, 0.2), (2, 0.15, 0.3), (2.995, 0.06, 0.4))),
}


def pitch(name):
    """Reads a note such as c4, f#5 or bb3."""
    return 12 * (int(name[-1]) + 1) + STEPS[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:-1]]


@lru_cache(maxsize=None)
def note(timbre, semitone, length):
    attack, release, partials = TIMBRES[timbre]
    speed = math.tau * 440 * 2 ** ((semitone - 69) / 12)
    partials = [partial for partial in partials if partial[0] * speed < RATE * math.pi * 0.9]
    vibrato = 0.00013 if timbre == "flute" else 0
    samples = []
    for i in range(int((length + release) * RATE)):
        t = i / RATE
        phase = speed * (t + vibrato * min(1, t * 2) * math.sin(t * 33))
        envelope = min(1, t / attack) * min(1, (length + release - t) / release) ** 2
        samples.append(
            envelope * sum(level * math.exp(-decay * t) * math.sin(ratio * phase) for ratio, level, decay in partials)
        )
    return samples


def _envelope(progress, length, attack):
    return min(1, progress * length / attack) * (1 - progress) ** 2


def sweep(start, end, length, bright=0.2, wobble=0):
    """A tone that glides between two frequencies, in hertz, as it dies away."""
    count, phase, samples = int(length * RATE), 0, []
    for i in range(count):
        phase += math.tau * start * (end / start) ** (i / count) * (1 + wobble * math.sin(i / RATE * 130)) / RATE
        tone = math.sin(phase) + bright * (math.sin(2 * phase) + 0.7 * math.sin(3 * phase))
        samples.append(tone * _envelope(i / count, length, 0.004))
    return samples


def hiss(start, end, length, attack=0.002):
    """Noise through a resonant band whose centre glides between two frequencies, in hertz."""
    rng, count, low, band, samples = Random(1), int(length * RATE), 0, 0, []
    for i in range(count):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tuning * band
        band += tuning * (rng.uniform(-1, 1) - low - 0.8 * band)
        samples.append(band * _envelope(i / count, length, attack))
    return levelled(samples, 1)


def mixed(*parts):
    """Adds parts given as (start, level, samples)."""
    out = [0.0] * max(round(start * RATE) + len(samples) for start, _, samples in parts)
    for start, level, samples in parts:
        first = round(start * RATE)
        last = first + len(samples)
        out[first:last] = [a + level * b for a, b in zip(out[first:last], samples)]
    return out


def looped(samples, length):
    """Folds whatever rings on past the end back onto the start."""
    count = round(length * RATE)
    samples = samples + [0.0] * (-len(samples) % count)
    return [sum(samples[i::count]) for i in range(count)]


def levelled(samples, peak):
    gain = peak / max(map(abs, samples))
    return [sample * gain for sample in samples]


class Sound:
    """One or two channels, scaled together so that the loudest sample is `peak`."""

    def __init__(self, name, peak, *channels):
        self.name, self.channels = name, len(channels)
        self.samples = levelled([sample for frame in zip(*channels) for sample in frame], peak)

    def write(self, content):
        path = content / "sound" / f"{self.name}.ogg"
        path.parent.mkdir(exist_ok=True)
        pcm = array("h", (round(sample * 32767) for sample in self.samples))
        subprocess.run(
            [
                "oggenc",
                "--quiet",
                "--raw",
                f"--raw-chan={self.channels}",
                f"--raw-rate={RATE}",
                "--quality=3",
                "--serial=1",
                f"--output={path}",
                "-",
            ],
            input=pcm.tobytes(),
            check=True,
        )
