"""Enemies and villagers. All face right; all but the flyer have their pivot at the feet."""
from paint import at, eye, fill, line, shine, solid, tube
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
    PINE,
    PINK,
    PLUM,
    SAND,
    SKY,
    SOIL,
    STONE,
    VIOLET,
    WHITE,
    WOOD,
    dark,
    light,
    mix,
    shade,
)
from shapes import blade, box, discs, oval, rounded, star, wave
from sheet import Sprite, frames, sheet


def glare(x, y, out, size=1):
    """A pair of cross eyes, or knocked-out ones."""
    whites = solid(oval(-9, 0, 8, 9), WHITE, depth=0, edge=1.6) + solid(oval(9, 0, 7, 8.5), WHITE, depth=0, edge=1.6)
    if out:
        return at(x, y, whites + eye(-9, 0, "out", 0.9) + eye(9, 0, "out", 0.85), scale=size)
    return at(
        x, y, whites + eye(-7, 1, size=0.8) + eye(11, 1, size=0.76) + line("M-18-12L-3-7M17-12L4-7", INK, 4), scale=size
    )


def feet(t, places, colour, size=9):
    return "".join(
        solid(
            oval(
                x + size * 0.7 * wave(t + i / 2),
                -size * 0.6 - size * 0.6 * max(0, wave(t + i / 2 + 0.25)),
                size,
                size * 0.55,
            ),
            colour,
            depth=2,
            edge=2.4,
        )
        for i, x in enumerate(places)
    )


def walker(t, out=False):
    """A beetle."""
    shell = solid(
        "M-46-18C-52-82 30-86 28-18Q-8-8-46-18Z",
        BERRY,
        fill(discs((-28, -36, 7), (-8, -54, 7), (0, -30, 6), (-34, -58, 5)), PLUM) + shine(-22, -56, 9, 3.5),
        7,
    )
    feelers = tube(f"M22-48Q20-66 {28 + 3 * wave(t)}-72M34-48Q38-62 {47 + 3 * wave(t)}-64", PLUM, 2, 1.5)
    face = (
        solid(oval(27, -31, 22, 20), mix(PLUM, VIOLET, 0.5))
        + glare(31, -33, out, 0.9)
        + line("M28-18q5-3 10 0", width=2.2)
    )
    return feet(t, (-30, -8, 16), PLUM) + at(0, 1.6 * wave(2 * t), shell + feelers + face, 2 * wave(t))


def hopper(t, out=False, leap=0):
    """A toad. `leap` runs from -1, gathered, to 1, stretched."""
    skin = mix(VIOLET, BLUE, 0.25)
    rise = 16 * max(0, leap)
    belly = fill(oval(16, -12, 25, 17 + 2 * wave(t)), CREAM) + fill(
        discs((-22, -44, 5), (-11, -51, 3), (-30, -33, 3)), light(skin)
    )
    body = (
        solid("M-38-12C-44-66 40-76 41-28Q40-3 0-3Q-32-2-38-12Z" + discs((6, -58, 14), (27, -57, 12)), skin, belly)
        + glare(16, -58, out, 1.08)
        + line("M4-33Q22-42 39-35", width=2.6)
        + fill(oval(-3, -38, 5, 3.5), PINK)
    )
    legs = tube(f"M-22 {-16 - rise}L{-24 - rise} -6l16 1M16 {-16 - rise}l{4 + rise} 11h7", skin, 7, 2.6) + solid(
        oval(-24, -19 - rise, 16, 13), skin, depth=4, edge=2.6
    )
    squash = 1 + 0.03 * wave(t) + 0.18 * min(0, leap)
    return at(0, 0, at(0, -rise, body, -14 * max(0, leap)) + legs, scale=(1 / squash, squash))


def flyer(t, out=False):
    """A bat."""
    wing = solid(
        "M0-6Q22-36 54-20Q46-10 48 4Q36-4 30 12Q18 2 2 14Z", PINK, line("M2-4Q20-20 48 4M10-10L30 12", BERRY, 2), 3, 2.6
    )
    wings = "".join(at(0, 0, at(16, -2, wing, 38 * wave(t)), scale=(side, 1)) for side in (-1, 1))
    fur = mix(VIOLET, PLUM, 0.25)
    body = solid(
        oval(0, 0, 27, 25) + "M-24-8L-23-40L-4-22ZM4-22L23-40L24-8Z", fur, fill(oval(3, 22, 16, 11), light(fur))
    )
    return at(
        0,
        -4 * wave(t),
        wings + body + glare(3, -4, out) + fill("M-4 10l3 7l3-7ZM6 10l3 7l3-7Z", WHITE) + line("M-6 10H14", width=2.2),
    )


def spiky(t, out=False):
    """A chestnut in its burr."""
    thorns = "".join(
        at(0, -36, solid("M-9-26L0-54L9-26Z", CREAM, fill(box(-9, -60, 18, 18), BERRY), 2, 2.2), turn)
        for turn in range(-112, 113, 28)
    )
    nut = (
        solid(oval(8, -33, 22, 19), WOOD, depth=3, edge=2) + glare(9, -36, out, 0.9) + line("M5-21q5-4 10 0", width=2.2)
    )
    return feet(t, (-13, 14), SOIL, 10) + at(
        0, wave(2 * t), thorns + solid(oval(0, -37, 34, 30), mix(LIME, GOLD, 0.4)) + nut, 5 * wave(t)
    )


def shooter(t, out=False, puff=0):
    """A gourd that spits seeds."""
    ribs = line("M-12-72Q-34-38-14 0M6-72Q-6-38 4 0", shade(GOLD, 0.3), 3)
    leaves = tube("M-2-68Q-4-84 6-88", PINE, 6, 2.4) + at(
        -4, -72, solid(blade(0, 0, 20, 32, 4), LEAF, depth=3, edge=2.4), -70 + 8 * wave(t)
    )
    snout = solid("M22-38Q38-38 48-45V-13Q38-20 22-20Z", FOX, depth=3) + solid(
        oval(49, -29, 7, 16), FOX, fill(oval(50, -29, 4, 11), INK), 0
    )
    swell = 1 + 0.025 * wave(t) + puff * 0.12
    return at(
        0,
        0,
        leaves + solid(oval(-2, -36, 38, 34), GOLD, ribs, 7) + at(-7 * puff, 0, snout) + glare(10, -50, out),
        scale=(swell, 1 + (swell - 1) / 2),
    )


def boss(t, out=False, arms=0):
    """The mountain troll who took the stars. `arms` runs from 0, hanging, to 1, raised."""
    hide = mix(STONE, BLUE, 0.25)

    def arm(x, side, colour):
        fist = solid(
            box(-20, -14, 40, 84, 20) + oval(0, 76, 31, 28),
            colour,
            line("M-10 84v16M8 84v18", dark(colour, 0.5), 3),
            8,
            3.5,
        )
        return at(x, -150, fist, side * (14 + 128 * arms) + 9 * wave(t))

    moss = solid(
        discs((-70, -196, 34), (-34, -212, 30), (4, -222, 28), (44, -220, 26), (-88, -160, 22)),
        WHITE,
        edge=0,
        shadow=ICE,
    )
    marks = (
        moss
        + fill(oval(20, -50, 52, 42), light(hide, 0.3))
        + line("M-50-80l14 12l-6 16M-28-44l10 6", dark(hide, 0.4), 3)
    )
    body = solid(
        rounded([(-84, -22), (-104, -120), (-66, -222), (66, -226), (102, -120), (84, -22)], 0.42), hide, marks, 14, 3.5
    )
    crown = solid("M-30 0L-38-38L-17-21L0-46L17-21L38-38L30 0Z", GOLD, fill(oval(0, -13, 6), BERRY))
    mouth = solid(box(-16, -122, 80, 14 + 20 * arms, 7), INK, edge=0) + at(
        0, 20 * arms, solid("M-12-106l7-25l10 25ZM44-106l9-25l7 25Z", CREAM, depth=2, edge=2)
    )
    face = glare(22, -166, out, 2) + mouth + solid(oval(27, -141, 17, 12), mix(hide, PINK, 0.5), depth=4)
    return feet(t, (-42, 42), shade(hide), 32) + at(
        0,
        3 * wave(2 * t),
        arm(82, -1, shade(hide)) + body + at(4, -216, crown, -8) + face + arm(-78, 1, hide),
        2 * wave(t),
    )


def king(t, emptied=0):
    """The troll at home on his peak, his sack of stars over one shoulder; `emptied` runs from 0, tied, to 1."""
    tie = line("M-22-18q22 12 44 0", BERRY, 7)
    peeking = "".join(
        at(x, -26 - 18 * (1 - emptied), solid(star(0, 0, 15, 7), GOLD, depth=2, edge=2), turn)
        for x, turn in ((-16, -14), (12, 10))
    )
    patch = solid(box(-14, 40, 30, 26, 4), WOOD, line("M-8 46l18 4M-8 58l18 4", dark(WOOD, 0.5), 2.4), 2, 2.4)
    sack = at(
        -122,
        -168 + 4 * wave(t),
        (peeking if emptied < 1 else "")
        + solid(oval(0, 44, 64, 68 - 18 * emptied), SAND, patch + shine(-26, 12, 15, 6), 8)
        + solid("M-24-10L-14-34H14L24-10Z", SAND, tie, 3),
        -18 + 10 * emptied,
    )
    return sack + boss(t, arms=0.15 + 0.5 * emptied)


def elder(t):
    """An owl, keeper of the lamps."""
    breast = fill(oval(5, -40, 28, 34), SAND) + line(
        "M-10-50q5 6 10 0q5 6 10 0q5 6 10 0M-5-34q5 6 10 0q5 6 10 0", WOOD, 2.4
    )
    body = solid(
        "M-40-40Q-44-90-34-112L-38-136L-16-122Q2-128 20-122L42-136L38-112Q46-90 42-40Q38-6 0-6T-40-40Z",
        mix(WOOD, SOIL, 0.5),
        breast,
        7,
    )
    mood = "shut" if t > 0.7 else "open"
    face = "".join(
        fill(oval(x, -94, 16), CREAM) + line(oval(x, -94, 16), GOLD, 3) + eye(x + 2, -94, mood, 1.1) for x in (-12, 22)
    )
    wing = solid(oval(-32, -48, 12, 26), SOIL) + solid(oval(44, -56, 11, 9), SOIL)
    return (
        feet(0, (-12, 16), GOLD)
        + tube("M52-2V-112q0-16 13-14q9 3 4 13", WOOD, 5, 2.4)
        + at(0, 1.5 * wave(t), body + face + solid("M-1-84H11L5-71Z", FOX, depth=1, edge=2) + wing)
    )


def gardener(t):
    """A rabbit in dungarees."""
    ears = "".join(
        at(x, -108, solid(oval(0, -26, 10, 30), CREAM, fill(oval(1, -24, 4.5, 20), PINK), 3), turn + 4 * wave(t))
        for x, turn in ((-12, -12), (12, 14))
    )
    body = solid(oval(-24, -24, 10), WHITE) + solid(
        "M-15-68H15C30-30 28-8 0-8S-30-30-15-68Z",
        BLUE,
        fill(discs((-6, -50, 3), (11, -50, 3)), GOLD) + line(box(-6, -40, 17, 13, 3), SKY, 2),
    )
    face = (
        eye(-2, -92)
        + eye(19, -92)
        + fill(oval(10, -83, 4, 3) + oval(-12, -80, 6, 4), PINK)
        + line("M3-77q4 4 7-1q4 5 8 1", width=2)
    )
    return feet(0, (-10, 14), CREAM, 12) + at(
        0,
        1.5 * wave(t),
        tube(f"M16-54L34 {-60 + 5 * wave(t)}", CREAM, 9, 2.6)
        + body
        + ears
        + solid(oval(2, -88, 32, 27), CREAM)
        + face
        + tube("M-15-54L-22-34", CREAM, 9, 2.6),
    )


def squashed(creature):
    return at(0, 0, creature(0, out=True), scale=(1.15, 0.42))


def assets():
    size, ground = (144, 112), (0.5, 6 / 112)
    sprites = []
    for creature, motion in (walker, "move"), (hopper, "idle"), (spiky, "move"), (shooter, "idle"):
        sprites += frames(f"{creature.__name__}_{motion}", 6, *size, creature, ground)
        sprites.append(Sprite(f"{creature.__name__}_squashed", *size, squashed(creature), ground))
    sprites += frames("hopper_move", 3, *size, lambda t: hopper(0, leap=(-1, 1, 0.4)[round(t * 3)]), ground)
    sprites += frames("shooter_fire", 3, *size, lambda t: shooter(0, puff=(0.5, 1, -0.7)[round(t * 3)]), ground)
    sprites += frames("flyer_move", 6, 156, 112, flyer) + [Sprite("flyer_squashed", 168, 112, squashed(flyer))]
    sprites.append(
        Sprite("seed", 36, 28, solid("M14 0C0-14-14-10-14 0S0 14 14 0Z", SAND, shine(-4, -3, 5, 2, 0), 3, 2.4))
    )
    yield sheet("enemies", sprites)

    size, ground = (392, 288), (0.5, 8 / 288)
    yield sheet(
        "boss",
        frames("move", 6, *size, boss, ground)
        + frames("attack", 3, *size, lambda t: boss(0, arms=(0.5, 1, 0.1)[round(t * 3)]), ground)
        + [Sprite("hurt", *size, boss(0, True, 0.35), ground), Sprite("squashed", *size, squashed(boss), ground)]
        + frames("king", 4, *size, king, ground)
        + [Sprite("king_open", *size, king(0, 1), ground)],
        1584,
    )
    yield sheet(
        "villagers",
        frames("elder", 4, 164, 148, elder, (0.5, 6 / 148)) + frames("gardener", 4, 96, 180, gardener, (0.5, 6 / 180)),
    )
