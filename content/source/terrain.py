"""Edge strips, end caps and fills. On a strip the surface runs along the middle, with the outside up."""
from dataclasses import dataclass
from random import Random

from paint import at, fade, fill, inside, line, solid, tiled
from palette import BLUE, ICE, INK, LEAF, LIME, MINT, PINE, PLUM, SKY, SOIL, STONE, TEAL, VIOLET, WHITE, WOOD, dark, mix
from shapes import blade, box, closed_at, oval, pebble, polyline, ridge
from sheet import Image

WIDTH, HEIGHT, SURFACE = 384, 128, 64
# Strips are cut into tiles that join in any order, since terrain squeezes whole tiles to fit a short ledge or step.
GROUND_TILE, ROCK_TILE = 192, 128
CAP = 80
FILL = 512


@dataclass
class Theme:
    name: str
    earth: str
    rock: str
    cover: str  # grass, moss or snow
    cover_light: str
    cover_shadow: str
    blades: int  # height of the growth on the cover, in pixels
    spikes: str  # colour of what hangs from ceilings


THEMES = [
    Theme("meadow", SOIL, mix(SOIL, WOOD, 0.65), LEAF, LIME, mix(LEAF, PINE, 0.7), 17, dark(SOIL, 0.2)),
    Theme(
        "cave",
        mix(PLUM, INK, 0.3),
        mix(PLUM, VIOLET, 0.4),
        TEAL,
        MINT,
        mix(TEAL, PLUM, 0.45),
        10,
        mix(PLUM, VIOLET, 0.4),
    ),
    Theme(
        "peaks",
        mix(BLUE, dark(STONE, 0.45), 0.65),
        mix(BLUE, STONE, 0.7),
        mix(WHITE, ICE, 0.3),
        WHITE,
        mix(ICE, SKY, 0.45),
        0,
        ICE,
    ),
]


def scallops():
    """The lobed underside of the cover. The same lobe sits on every seam, where the caps take over."""
    rng = Random(4)
    lobes = [
        (x + rng.uniform(-4, 4), rng.uniform(17, 25), rng.uniform(14, 26)) if x % GROUND_TILE else (x, 24, 22)
        for x in range(0, WIDTH + 1, 32)
    ]
    return "".join(oval(x, SURFACE + 20, rx, ry * 0.9) for x, rx, ry in lobes)


def cover(theme, body, growth=""):
    top = "".join(oval(x, SURFACE, 22, 9 + x % 3 * 2) for x in range(-WIDTH, 2 * WIDTH, 32))
    paint = at(0, -9, fill(body, theme.cover)) + fill(top, theme.cover_light)
    return (
        at(0, 10, fill(body, INK, 0.28))
        + line(body + growth, dark(theme.cover_shadow, 0.55), 5)
        + fill(body, theme.cover_shadow)
        + inside(body, paint)
        + fill(growth, theme.cover_light)
    )


def ground(theme):
    rng = Random(1)
    growth = "".join(
        blade(x, SURFACE, 9, theme.blades * rng.uniform(0.6, 1.3), rng.uniform(-6, 6))
        for x in range(20, WIDTH - 16, 7)
        if theme.blades and 14 < x % GROUND_TILE < GROUND_TILE - 14 and rng.random() < 0.4
    )
    flecks = "".join(f"M{x} {SURFACE + rng.randint(16, 21)}l1 4" for x in range(22, WIDTH - 10, 31))
    return cover(theme, box(-40, SURFACE - 4, WIDTH + 80, 30) + scallops(), growth) + line(
        flecks, theme.cover_light, 3, 0.6
    )


def cap(theme):
    """A left cap round its joint with the strip, at x = 0; it laps the strip a little to hide the gap."""
    body = box(-30, SURFACE - 4, 80, 32, 16) + oval(0, SURFACE + 20, 24, 19.8) + oval(-20, SURFACE + 22, 13, 22)
    return inside(box(-CAP, 0, CAP + 3, HEIGHT), cover(theme, body))


def rock_face(theme, seed):
    rng = Random(seed)
    edge = ridge(WIDTH, SURFACE - 1, [(3, 1.5, 0), (9, 1.2, 0.3)], 4)
    rim = dark(theme.earth, 0.25)
    stones = "".join(
        solid(
            pebble(rng, x, SURFACE + 11, rng.uniform(25, 31), rng.uniform(13, 20)),
            mix(theme.rock, theme.earth, rng.uniform(0, 0.5)),
            depth=-5,
            edge=0,
            shadow=theme.rock,
        )
        for x in range(32, WIDTH, 64)
    )
    return (
        fade(closed_at(edge, HEIGHT), SURFACE, HEIGHT - 4, rim, (rim, 0.8), (rim, 0))
        + inside(closed_at(edge, HEIGHT), tiled(stones, WIDTH))
        + line(polyline(edge), dark(theme.earth), 4.5)
    )


def ceiling(theme):
    rng = Random(6)
    spikes = "".join(
        solid(
            blade(x + rng.uniform(-9, 9), SURFACE + 4, rng.uniform(11, 20), rng.uniform(15, 36), rng.uniform(-4, 4)),
            theme.spikes,
            depth=3,
            edge=2,
        )
        for x in (tile + place for tile in range(0, WIDTH, ROCK_TILE) for place in (24, 64, 104))
    )
    return spikes + rock_face(theme, 3)


def earth(theme):
    rng = Random(8)
    art = fill(box(0, 0, FILL, FILL), theme.earth)
    for y in range(40, FILL, 128):
        band = ridge(FILL, y, [(1, 10, rng.random()), (3, 5, rng.random())])
        band += ridge(FILL, y + 44, [(2, 9, rng.random()), (3, 4, rng.random())])[::-1]
        art += fill(polyline(band), dark(theme.earth, 0.09))
    stones = ""
    for cell in range(36):
        x, y = (cell % 6 + rng.uniform(0.2, 0.8)) * FILL / 6, (cell // 6 + rng.uniform(0.2, 0.8)) * FILL / 6
        size = rng.choice([4, 5, 6, 8, 10, 15, 22])
        stone = pebble(rng, x, y, size * 1.3, size * 0.9)
        stones += at(1, 3, fill(stone, dark(theme.earth, 0.22))) + solid(
            stone, mix(theme.earth, theme.rock, 0.55), depth=size / 4, edge=0, shadow=mix(theme.earth, theme.rock, 0.25)
        )
    return art + tiled(stones, FILL, FILL)


def strip(name, art, tile):
    tiles = [{"name": str(x // tile), "rect": [x, 0, tile, HEIGHT]} for x in range(0, WIDTH, tile)]
    return Image(name, WIDTH, HEIGHT, art, wrap="Repeat", full_colour=True, sprites=tiles)


def assets():
    for theme in THEMES:
        folder = f"terrain/{theme.name}"
        yield strip(f"{folder}_ground", ground(theme), GROUND_TILE)
        yield strip(f"{folder}_wall", rock_face(theme, 2), ROCK_TILE)
        yield strip(f"{folder}_ceiling", ceiling(theme), ROCK_TILE)
        yield Image(f"{folder}_cap_left", CAP, HEIGHT, at(CAP / 2, 0, cap(theme)), full_colour=True)
        yield Image(f"{folder}_cap_right", CAP, HEIGHT, at(CAP / 2, 0, cap(theme), scale=(-1, 1)), full_colour=True)
        yield Image(f"{folder}_fill", FILL, FILL, earth(theme), wrap="Repeat", full_colour=True)
