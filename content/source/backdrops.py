"""Skies and parallax layers. Layers repeat sideways and end below in a flat colour, so they can be extended; the
nearest of each backdrop fades from there into the dark of the depths."""
from random import Random

from paint import at, fade, fill, glow, inside, line, tiled, twinkle
from palette import (
    BERRY,
    BLUE,
    CREAM,
    FOX,
    GOLD,
    ICE,
    INK,
    LEAF,
    LIME,
    MINT,
    PINE,
    PINK,
    PLUM,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    dark,
    light,
    mix,
)
from shapes import blade, box, closed_at, discs, oval, polyline, ridge, rounded
from sheet import Image

WIDTH, HEIGHT = 2048, 768
PIXELS_PER_UNIT = 64
DAY = mix(SKY, BLUE, 0.18), SKY, mix(SKY, WHITE, 0.6), CREAM, CREAM
DUSK = dark(PLUM, 0.6), PLUM, mix(VIOLET, BERRY, 0.3), mix(PINK, FOX, 0.35), light(GOLD)
DAWN = BLUE, mix(SKY, VIOLET, 0.35), mix(ICE, PINK, 0.4), light(PINK, 0.65), CREAM
DEPTHS = INK, mix(INK, BLUE, 0.3), mix(PLUM, BLUE, 0.55), mix(BLUE, TEAL, 0.35), mix(PLUM, BLUE, 0.4)


def starfield(width, height, count):
    rng = Random(5)
    return "".join(
        twinkle(
            rng.uniform(0, width), rng.random() ** 1.5 * height, rng.choice([3, 3, 4, 5, 9]), CREAM, rng.uniform(0.4, 1)
        )
        for _ in range(count)
    )


def sun(x, y, radius, colour=CREAM):
    return "".join(
        fill(oval(x, y, radius * size), colour, opacity)
        for size, opacity in ((2.3, 0.1), (1.7, 0.14), (1.28, 0.25), (1, 1))
    )


def sky(colours, width=1920, height=1080):
    return fade(box(0, 0, width, height), 0, height, *colours)


def cloud(colour=WHITE, shadow=ICE):
    puffs = box(-150, -36, 310, 40, 20) + discs((-84, -38, 38), (-20, -62, 58), (52, -48, 44), (104, -30, 30))
    return fill(puffs, shadow) + inside(puffs, at(-6, -14, fill(puffs, colour)))


def clouds(colour, shadow):
    places = (170, 210, 1.1), (560, 400, 0.6), (860, 150, 0.75), (1250, 330, 1.25), (1620, 140, 0.55), (1850, 430, 0.7)
    return "".join(
        at(x, y, cloud(colour, shadow), scale=(size * (-1) ** i, size)) for i, (x, y, size) in enumerate(places)
    )


def round_tree(colour):
    crown = discs((0, -104, 44), (-34, -72, 32), (34, -74, 34), (0, -66, 30))
    return (
        fill(box(-6, -60, 12, 80), mix(colour, BLUE, 0.3))
        + fill(crown, mix(colour, BLUE, 0.14))
        + inside(crown, at(-9, -13, fill(crown, colour)))
    )


def fir(colour, snow=None):
    art = fill(box(-5, -30, 10, 60), colour)
    for width, y in (50, -12), (40, -48), (28, -82):
        tier = rounded([(0, y - 66), (width, y), (0, y + 6), (-width, y)], 0.14)
        art += fill(tier, colour) + (
            inside(tier, fill(discs((-22, y - 32, 22), (4, y - 38, 18)), snow)) if snow else ""
        )
    return art


def windmill(colour):
    sails = "".join(
        at(0, -112, fill(box(-2, -86, 4, 86) + box(0, -86, 20, 62, 2), CREAM), 25 + 90 * i) for i in range(4)
    )
    return (
        fill("M-32 20L-20-104H20L32 20Z", light(colour, 0.6))
        + fill("M-27-102Q0-156 27-102Z", mix(colour, BERRY, 0.5))
        + fill(box(-8, -34, 16, 30, 8), colour)
        + sails
        + fill(oval(0, -112, 6), colour)
    )


def hills(level, swells, top, bottom, plant=None, count=0, size=1, landmark=None):
    rng = Random(level)
    skyline = ridge(WIDTH, level, swells)
    places = sorted(rng.sample(skyline[2:-3], count), key=lambda place: place[1])
    plants = "".join(at(x, y + 6, rng.choice(plant), scale=size * rng.uniform(0.65, 1.2)) for x, y in places)
    if landmark:
        plants += at(*min(skyline, key=lambda place: place[1]), landmark)
    ground = closed_at(skyline, HEIGHT)
    return (
        tiled(plants, WIDTH)
        + fade(ground, level - 60, HEIGHT - 60, top, bottom)
        + inside(ground, line(polyline(skyline), CREAM, 18, 0.2))
    )


def mountain(width, height, rock, snow):
    """Stands on the origin, lit from the left."""

    def scaled(points):
        return [(x * width, -y * height) for x, y in points]

    body = rounded(scaled([(-1, 0), (-0.5, 0.52), (-0.36, 0.58), (0, 1), (0.27, 0.7), (0.38, 0.66), (1, 0)]), 0.08)
    cap = scaled(
        [
            (-1, 1.2),
            (-0.5, 0.7),
            (-0.3, 0.57),
            (-0.2, 0.68),
            (-0.12, 0.54),
            (0.02, 0.68),
            (0.16, 0.55),
            (0.22, 0.64),
            (0.34, 0.57),
            (0.6, 0.7),
            (1, 1.2),
        ]
    )
    lee = scaled([(0, 1), (0.06, 0.76), (-0.04, 0.6), (0.16, 0.38), (0.08, 0.22), (0.3, 0), (1, 0), (1, 1)])
    return fill(body, rock) + inside(
        body, fill(rounded(cap, 0.15), snow) + fill(polyline(lee), mix(BLUE, VIOLET, 0.45), 0.2)
    )


def mountains(seed, count, tallest, rock, snow, mist):
    rng = Random(seed)
    peaks = [
        ((i + rng.uniform(-0.2, 0.2)) * WIDTH / count, tallest * rng.uniform(0.85, 1) * (1, 0.74)[i % 2])
        for i in range(count)
    ]
    art = "".join(
        tiled(at(x, HEIGHT, mountain(height * 0.95, height, rock, snow)), WIDTH)
        for x, height in sorted(peaks, key=lambda peak: -peak[1])
    )
    return art + fade(
        box(0, HEIGHT - tallest * 0.34, WIDTH, HEIGHT), HEIGHT - tallest * 0.34, HEIGHT - 40, (mist, 0), mist
    )


def cavern(seed, colour, columns, reach, lights):
    """A floor and a roof joined by columns. It is 1024 pixels tall, to fill the view."""
    rng = Random(seed)
    rock = (
        closed_at(ridge(WIDTH, 1024 - reach, [(3, 26, rng.random()), (8, 10, 0)]), 1024),
        closed_at(ridge(WIDTH, reach * 0.8, [(2, 30, rng.random()), (9, 12, 0)]), 0),
    )
    art = ""
    for i in range(columns):
        x, waist, y = (i + rng.uniform(0.2, 0.8)) * WIDTH / columns, rng.uniform(22, 48), rng.uniform(420, 600)
        side = [
            (230, 0),
            (170, reach),
            (waist + 34, y - 190),
            (waist, y),
            (waist + 40, y + 170),
            (180, 1024 - reach),
            (250, 1024),
        ]
        art += fill(
            rounded([(x + u, v) for u, v in side] + [(x - u * 0.9, v + 14) for u, v in reversed(side)], 0.4), colour
        )
    for i in range(26):
        x = (i + rng.random()) * WIDTH / 26
        art += fill(blade(x, reach * 0.5, rng.uniform(36, 84), -rng.uniform(110, 290), rng.uniform(-8, 8)), colour)
        if i % 2:
            art += fill(blade(x + 40, 1070 - reach, rng.uniform(46, 90), rng.uniform(90, 220), 0), colour)
    gems = ""
    for i in range(lights):
        tint = (MINT, PINK)[i % 2]
        shards = "".join(
            at(
                turn / 3,
                0,
                fill(f"M-8 0V{-tall}L0 {-tall - 13}L8 {-tall}V0Z", mix(colour, tint, 0.6 - abs(turn) / 150)),
                turn,
            )
            for turn, tall in ((-30, 44), (28, 50), (0, 70))
        )
        gems += at(
            (i + rng.random()) * WIDTH / lights,
            1062 - reach,
            glow(0, -50, 130, tint, 0.25) + shards,
            scale=rng.uniform(0.9, 1.4),
        )
    return tiled(art, WIDTH) + tiled(gems, WIDTH) + "".join(fill(path, colour) for path in rock)


def meadow_layers():
    haze, middle, near = mix(SKY, WHITE, 0.55), mix(light(LEAF, 0.5), SKY, 0.36), mix(mix(LEAF, TEAL, 0.42), ICE, 0.28)
    return {
        "clouds": clouds(WHITE, mix(ICE, WHITE, 0.3)),
        "far": mountains(3, 6, 600, mix(haze, BLUE, 0.22), mix(haze, WHITE, 0.8), mix(haze, MINT, 0.3)),
        "middle": hills(
            330,
            [(2, 52, 0.1), (3, 30, 0.5), (5, 10, 0)],
            middle,
            mix(middle, haze, 0.6),
            [round_tree(mix(middle, TEAL, 0.2)), fir(mix(middle, TEAL, 0.36))],
            26,
            0.52,
        ),
        "near": hills(
            370,
            [(2, 34, 0.6), (5, 18, 0.2)],
            near,
            mix(near, mix(PINE, BLUE, 0.3), 0.7),
            [round_tree(near), round_tree(mix(near, LIME, 0.35)), fir(mix(near, PINE, 0.35))],
            20,
            1.2,
        ),
    }


def dusk_layers():
    far, middle, near = mix(VIOLET, PINK, 0.45), mix(VIOLET, PLUM, 0.3), mix(PLUM, BLUE, 0.25)
    return {
        "clouds": clouds(mix(PINK, VIOLET, 0.45), mix(PINK, FOX, 0.25)),
        "far": mountains(9, 6, 560, far, light(PINK, 0.2), mix(far, PINK, 0.5)),
        "middle": hills(331, [(2, 46, 0.4), (5, 18, 0)], middle, mix(middle, far, 0.6), [fir(middle)], 50, 0.6),
        "near": hills(371, [(3, 30, 0.6), (4, 18, 0.2)], near, dark(near, 0.25), [fir(near)], 24, 1.4),
    }


def cave_layers():
    return {
        "far": cavern(1, mix(mix(PLUM, BLUE, 0.62), INK, 0.12), 4, 290, 0),
        "middle": cavern(2, mix(mix(PLUM, BLUE, 0.5), INK, 0.4), 3, 220, 7),
        "near": cavern(7, mix(INK, BLUE, 0.12), 1, 130, 4),
    }


def peaks_layers():
    far, middle, near = (
        mix(mix(ICE, VIOLET, 0.3), PINK, 0.15),
        mix(mix(ICE, BLUE, 0.4), VIOLET, 0.15),
        mix(ICE, BLUE, 0.22),
    )
    return {
        "clouds": clouds(CREAM, light(PINK, 0.45)),
        "far": mountains(2, 4, 750, far, light(PINK, 0.85), light(far, 0.45)),
        "middle": mountains(6, 6, 590, middle, mix(WHITE, ICE, 0.4), mix(ICE, far, 0.5)),
        "near": hills(
            372,
            [(2, 40, 0.3), (5, 16, 0.7)],
            near,
            mix(near, BLUE, 0.35),
            [fir(mix(mix(BLUE, TEAL, 0.3), ICE, 0.3), ICE)],
            28,
            1.15,
        ),
    }


def skies():
    return {
        "meadow": sky(DAY),
        "dusk": sky(DUSK) + starfield(1920, 520, 90),
        "cave": sky(DEPTHS),
        "peaks": sky(DAWN) + starfield(1920, 260, 36),
    }


# A sun is a sprite of its own, set in the sky once: the sky repeats sideways in a window wider than it.
SUNS = {"meadow": 66, "dusk": 50, "peaks": 72}
# The meadow's windmill stands once on the middle hills, which repeat: drawn at three quarters of its size, with its
# foot 20 pixels above the bottom of its sprite.
WINDMILL = 180, 200, 20


LAYERS = {"meadow": meadow_layers, "dusk": dusk_layers, "cave": cave_layers, "peaks": peaks_layers}


def assets():
    for theme, art in skies().items():
        yield Image(f"backdrops/{theme}_sky", 1280, 720, at(0, 0, art, scale=2 / 3), 36, full_colour=True)
    for theme, radius in SUNS.items():
        side = round(2 * 2.3 * radius * 2 / 3) + 4
        art = at(side / 2, side / 2, sun(0, 0, radius), scale=2 / 3)
        yield Image(f"backdrops/{theme}_sun", side, side, art, 36, full_colour=True)
    width, height, foot = WINDMILL
    middle = mix(light(LEAF, 0.5), SKY, 0.36)
    art = at(width / 2, height - foot, windmill(middle), scale=0.75)
    yield Image("backdrops/meadow_windmill", width, height, art, PIXELS_PER_UNIT, pivot=[0.5, foot / height])
    for theme, layers in LAYERS.items():
        for name, art in layers().items():
            height = 1024 if theme == "cave" else 448 if name == "clouds" else HEIGHT
            yield Image(f"backdrops/{theme}_{name}", WIDTH, height, art, PIXELS_PER_UNIT)
    # White, for each backdrop to tint: the dark that its nearest layer falls away into below its ground, so that a
    # chasm shows depth where it would show a floor. Clear at its top, and solid from two sevenths of the way down.
    depths = fade(box(0, 0, 16, 256), 0, 256, (WHITE, 0), (WHITE, 0.6), (WHITE, 0.92), *[(WHITE, 1)] * 5)
    yield Image("backdrops/depths", 16, 256, depths, PIXELS_PER_UNIT, full_colour=True)
