"""Scenery that stands on the ground or hangs from a roof."""
from random import Random

from paint import at, fill, glow, line, shine, solid, tube, twinkle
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
    SAND,
    SKY,
    SOIL,
    STONE,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    light,
    mix,
    shade,
)
from shapes import blade, box, discs, oval, polar, rounded
from sheet import Sprite, sheet, standing

SNOW_SHADOW = mix(ICE, SKY, 0.25)


def tuft(colour, seed):
    rng = Random(seed)
    blades = "".join(
        blade(x, 4, 11, rng.uniform(34, 50) - abs(x), x * 0.9 + rng.uniform(-4, 4)) for x in range(-16, 17, 8)
    )
    return solid(blades, colour, depth=3, edge=2)


def flower(colour, height, lean):
    petals = discs(*(polar(10, 72 * i - 90) + (8,) for i in range(5)))
    return (
        solid(blade(0, 2, 11, 26, 17) + blade(0, 2, 11, 20, -16), LEAF, depth=2, edge=2)
        + tube(f"M0 2Q{-lean} {-height / 2} {lean} {-height}", LEAF, 3, 2)
        + at(
            lean,
            -height,
            solid(petals, colour, depth=2, edge=2) + fill(oval(0, 0, 5.5), FOX if colour == GOLD else GOLD),
        )
    )


def rock(colour, size, topping=None):
    body = rounded([(-56, 8), (-50, -34), (-18, -64), (28, -56), (54, -22), (58, 8)], 0.22)
    facets = fill("M-50-34L-18-64L28-56L8-36L-26-28Z", light(colour, 0.3)) + line(
        "M8-36L18-14L12-4", shade(colour, 0.4), 2.5
    )
    if topping:
        facets += solid(discs((-36, -54, 20), (-8, -58, 20), (18, -62, 20), (40, -54, 16)), topping, depth=4, edge=0)
    return at(0, 0, solid(body, colour, facets, 9, 2.6 / size), scale=size)


def deep(leaves, amount):
    """The colour that leaves or blossom take in the shade."""
    return mix(leaves, BERRY if leaves == PINK else PINE, amount)


def foliage(circles, colour, seed, fruit=None):
    rng = Random(seed)
    detail = ""
    for x, y, radius in circles:
        detail += fill(
            oval(x - radius * 0.2, y - radius * 0.32, radius * 0.62, radius * 0.5), mix(colour, light(GOLD, 0.5), 0.26)
        )
    for x, y, radius in circles:
        u, v = polar(radius * 0.45, rng.uniform(20, 160), x, y)
        detail += line(f"M{u - 12} {v}q6 8 12 0q6 8 12 0", deep(colour, 0.55), 3)
        if fruit:
            u, v = polar(radius * 0.45, rng.uniform(180, 360), x, y)
            detail += solid(oval(u, v, 7), fruit, shine(u - 2, v - 3, 2.5, 1.5), 2, 1.5)
    return solid(discs(*circles), colour, detail, circles[0][2] * 0.24, shadow=shade(deep(colour, 0.45), 0.1))


def bush(colour, fruit=None):
    return foliage([(0, -42, 40), (-44, -22, 30), (44, -24, 32), (0, -14, 26)], colour, 2, fruit)


def tree(colour, fruit=None):
    trunk = "M-44 6Q-18-14-20-90Q-22-140-70-190L-50-204Q-14-174-2-150Q10-190 44-216L62-200Q22-156 20-96Q18-16 46 6Z"
    bark = line("M-6-20Q-2-50-7-76M7-92V-118", SOIL, 3) + fill(oval(5, -58, 5, 9), SOIL)
    back = foliage([(-66, -206, 46), (70, -212, 48), (0, -226, 50)], shade(deep(colour, 0.4), 0.15), 3)
    crown = [
        (0, -330, 78),
        (-78, -300, 60),
        (82, -300, 62),
        (-112, -246, 46),
        (116, -248, 46),
        (-44, -254, 52),
        (40, -258, 54),
    ]
    return back + solid(trunk, mix(WOOD, SOIL, 0.35), bark, 10) + foliage(crown, colour, 1, fruit)


def pine(snowy):
    art = solid(box(-15, -70, 30, 76, 4), SOIL)
    for width, y in (112, -56), (92, -128), (70, -198), (46, -262):
        step = width / 2
        hem = f"q{-step / 2} 24 {-step} 4q{-step / 2} 22 {-step} 2q{-step / 2} 20 {-step} -2q{-step / 2} 20 {-step} -4"
        tier = f"M0 {y - 60 - width * 0.7}Q{width * 0.45} {y - 40} {width} {y}{hem}Q{-width * 0.45} {y - 40} 0 {y - 60 - width * 0.7}Z"
        drift = box(-width, y - 200, 2 * width, 160) + discs(
            *((width * k, y - 42 + abs(k) * 16, width * 0.2) for k in (-0.6, -0.3, 0, 0.3, 0.6))
        )
        art += solid(
            tier,
            PINE,
            solid(drift, WHITE if snowy else mix(PINE, LEAF, 0.5), edge=0, shadow=SNOW_SHADOW if snowy else PINE),
            10,
        )
    return art


def mushroom(colour, halo=False):
    spots = fill(discs((-16, -50, 7), (9, -58, 5), (20, -42, 6), (-2, -40, 3.5)), CREAM)
    return (
        (glow(0, -44, 62, colour, 0.5) if halo else "")
        + solid("M-8-34H8Q9-10 13 3Q0 8-13 3Q-7-10-8-34Z", CREAM, depth=4, edge=2.4)
        + solid("M-35-34C-34-76 34-76 35-34Q0-22-35-34Z", colour, spots, edge=2.4)
    )


def crystals(colour):
    def shard(x, turn, half, tall):
        facets = fill(box(half * 0.3, -200, 40, 220), shade(colour, 0.3)) + fill(
            box(-half, -200, half * 0.6, 220), light(colour, 0.55)
        )
        facets += fill(f"M{-half} {-tall}L0 {-tall - half * 1.6}L{half} {-tall}L{half * 0.3} {6 - tall}Z", WHITE, 0.45)
        return at(
            x,
            4,
            solid(
                f"M{-half * 0.7} 0L{-half} {-tall}L0 {-tall - half * 1.6}L{half} {-tall}L{half * 0.7} 0Z",
                colour,
                facets,
                0,
                2.4,
            ),
            turn,
        )

    return (
        glow(0, -52, 88, colour, 0.5)
        + shard(-14, -26, 13, 52)
        + shard(14, 24, 14, 62)
        + shard(0, -2, 17, 90)
        + shard(24, 52, 8, 24)
        + twinkle(-9, -92, 13, WHITE)
    )


def dripstone(colour):
    def cone(x, width, height):
        rings = line("".join(f"M{x - 40} {-height * k}q40 14 80 0" for k in (0.3, 0.52, 0.72)), light(colour, 0.25), 3)
        return solid(
            rounded(
                [
                    (x - width, 8),
                    (x - width * 0.45, -height * 0.45),
                    (x, -height),
                    (x + width * 0.4, -height * 0.5),
                    (x + width, 8),
                ],
                0.16,
            ),
            colour,
            rings,
            7,
            2.4,
        )

    return cone(-26, 22, 84) + cone(4, 30, 156) + cone(32, 17, 58)


def lantern():
    return (
        glow(0, 0, 76, GOLD, 0.6)
        + solid("M-16-18H16L12 18H-12Z", GOLD, fill(oval(0, 2, 7, 11), CREAM), 0)
        + solid("M-22-17Q0-42 22-17Z" + box(-14, 17, 28, 5, 2), PLUM, depth=2, edge=2.4)
    )


def lamp():
    return (
        tube("M0 0V-196Q0-228 26-228Q48-228 48-204", PLUM, 7)
        + solid(box(-12, -30, 24, 36, 5), PLUM)
        + at(48, -174, lantern())
    )


def snowman():
    def ball(y, radius):
        return solid(oval(0, y, radius), WHITE, depth=8, edge=2.6, shadow=SNOW_SHADOW)

    return (
        tube("M-28-52L-56-72M-46-65V-80M28-52L56-66", SOIL, 3, 1.5)
        + ball(-32, 38)
        + ball(-88, 27)
        + tube("M-20-66Q0-56 20-66M-12-62L-17-40", BERRY, 8, 2.2)
        + fill(discs((-6, -94, 3), (12, -94, 3), (6, -40, 3.5), (7, -24, 3.5)), INK)
        + solid("M3-89L30-83L3-80Z", FOX, depth=1, edge=1.6)
    )


def vine(colour):
    leaves = "".join(
        at(0, y, solid(blade(0, 0, 15, 28, 0), colour, depth=2, edge=2), 125 * (-1) ** i)
        for i, y in enumerate(range(14, 170, 19))
    )
    return tube("M0-4Q6 40 0 80T0 168", shade(colour), 3, 2) + leaves


def cottage():
    window = solid(oval(62, -84, 22), GOLD, line("M62-110V-60M36-84H90", SOIL, 4), 0, 4)
    tiles = line(
        "".join(f"M{x + row % 2 * 18} {-232 + row * 26}q18 18 36 0" for row in range(4) for x in range(-162, 160, 36)),
        shade(BERRY, 0.4),
        3,
    )
    return (
        solid(box(56, -284, 36, 80, 5), STONE)
        + solid(
            box(-116, -156, 232, 160, 10),
            CREAM,
            fill(box(-120, -160, 240, 38), SAND) + fill(box(-120, -18, 240, 30), STONE),
            9,
        )
        + solid("M-146-138Q-104-190-84-252Q0-266 84-252Q104-190 146-138Q0-124-146-138Z", BERRY, tiles, 9)
        + window
        + solid(
            "M-76 2V-76a36 36 0 0 1 72 0V2Z",
            TEAL,
            line("M-52-110V2M-28-110V2", shade(TEAL), 3) + fill(oval(-16, -48, 5), GOLD),
        )
    )


def hanging(name, width, height, art):
    return Sprite(name, width, height, art, (0.5, 1 - 12 / height))


def tufts(*colours):
    return [standing(f"tuft_{i}", 80, 64, tuft(colour, i)) for i, colour in enumerate(colours)]


def rocks(colour, topping):
    return [
        standing("rock_0", 72, 56, rock(colour, 0.5), 12),
        standing("rock_1", 128, 84, rock(colour, 1, topping), 14),
    ]


def assets():
    yield sheet(
        "meadow",
        [
            *tufts(LEAF, LIME),
            *rocks(STONE, LEAF),
            *(
                standing(f"flower_{i}", 64, 88, flower(*look))
                for i, look in enumerate([(WHITE, 44, 5), (PINK, 56, -6), (GOLD, 36, -4), (VIOLET, 50, 6)])
            ),
            standing("bush_0", 164, 108, bush(LEAF), 18),
            standing("bush_1", 164, 108, bush(mix(LEAF, PINE, 0.5), BERRY), 18),
            standing("tree_0", 340, 428, tree(LEAF, BERRY), 12),
            standing("tree_1", 340, 428, tree(PINK), 12),
            standing("pine", 240, 376, pine(False), 12),
            standing("mushroom", 80, 80, mushroom(BERRY), 10),
            standing("cottage", 304, 300, cottage()),
            hanging("vine", 64, 208, vine(LEAF)),
        ],
    )
    cave_rock = mix(PLUM, VIOLET, 0.4)
    yield sheet(
        "cave",
        [
            *tufts(TEAL, MINT),
            *rocks(cave_rock, TEAL),
            *(standing(f"mushroom_{i}", 128, 128, mushroom(colour, True), 20) for i, colour in enumerate((TEAL, PINK))),
            standing("mushroom_giant", 256, 256, at(0, 0, mushroom(VIOLET, True), scale=2), 40),
            *(
                standing(f"crystal_{i}", 180, 180, crystals(colour), 38)
                for i, colour in enumerate((mix(MINT, TEAL, 0.3), PINK, VIOLET))
            ),
            standing("stalagmite", 112, 172, dripstone(cave_rock), 12),
            hanging("stalactite", 112, 172, at(0, 0, dripstone(cave_rock), scale=(1, -1))),
            hanging("vine", 64, 208, vine(TEAL)),
            standing("lamp", 252, 264, lamp(), 10),
            hanging("lantern", 156, 200, tube("M0-8V82", PLUM, 3, 2) + at(0, 108, lantern())),
        ],
    )
    icicles = solid(
        "".join(blade(x, 4, 17, height, 0) for x, height in ((-28, 44), (-11, 88), (8, 58), (26, 36))),
        ICE,
        depth=4,
        edge=2,
        shadow=SKY,
    )
    yield sheet(
        "peaks",
        [
            *tufts(SAND, ICE),
            *rocks(mix(STONE, BLUE, 0.25), WHITE),
            standing("pine", 240, 376, pine(True), 12),
            standing("bush", 164, 108, bush(mix(ICE, WHITE, 0.5), BERRY), 18),
            standing("crystal", 180, 180, crystals(SKY), 38),
            standing("snowman", 128, 132, snowman(), 12),
            hanging("icicles", 88, 108, at(0, 0, icicles, scale=(1, -1))),
        ],
    )
