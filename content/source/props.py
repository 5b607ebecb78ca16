"""The furniture of a level: platforms, hazards, flags, doors and machines."""
from paint import at, fade, fill, glow, inside, line, shine, solid, tube, twinkle
from palette import (
    BERRY,
    BLUE,
    CREAM,
    FOX,
    GOLD,
    ICE,
    INK,
    LEAF,
    MINT,
    PLUM,
    SAND,
    SOIL,
    STONE,
    TEAL,
    VIOLET,
    WHITE,
    WOOD,
    dark,
    light,
    mix,
    shade,
)
from shapes import blade, box, discs, oval, polar, polyline, rounded, star, wave
from sheet import Image, Sprite, frames, sheet, standing

GRAIN = mix(WOOD, SOIL, 0.55)


def board(x, y, width, height, colour=WOOD, radius=6):
    return solid(box(x, y, width, height, radius), colour, fill(box(x, y, width, 5), light(colour, 0.35)))


def nails(*places):
    return fill(discs(*(place + (2.6,) for place in places)), dark(SOIL, 0.4))


def checkpoint(raised, t=0):
    pole = tube("M0-6V-186", SAND, 7) + solid(oval(0, -192, 9), GOLD if raised else STONE, depth=3)
    base = solid(rounded([(-30, 8), (-20, -20), (20, -20), (30, 8)], 0.3), STONE)
    if not raised:
        return (
            solid("M4-98Q34-86 34-34L22-44L8-30Z", mix(STONE, TEAL, 0.2), line("M12-84L20-50", shade(STONE), 2.5), 4)
            + pole
            + base
        )
    ripple = [wave(i / 10 - t) * i * 0.8 for i in range(11)]
    top = [(4 + i * 8.4, -178 + y + i * 0.5) for i, y in enumerate(ripple)]
    cloth = polyline(top + [(72, -150 + ripple[8])] + [(x, y + 58 - (x - 4) / 8) for x, y in reversed(top)]) + "Z"
    return solid(cloth, TEAL, fill(star(37, -148 + ripple[4], 18, 8.5), GOLD)) + pole + base


def swirl(t, colour):
    arms = "".join(at(0, 0, line("M8 0C34 10 26 58-26 66", light(colour, 0.6), 7, 0.7), 72 * (i + t)) for i in range(5))
    return fill(oval(0, 0, 150), colour) + arms + glow(0, 0, 64, CREAM, 1)


def gate(lit):
    opening = "M-68 0V-164a68 68 0 0 1 136 0V0Z"
    rays = "".join(at(0, -100, fill("M0 0L-22-170H22Z", WHITE, 0.25), turn) for turn in range(0, 360, 40))
    beyond = (
        fade(opening, -230, 0, mix(GOLD, FOX, 0.5), GOLD, CREAM)
        + inside(opening, rays + glow(0, -100, 90, WHITE, 0.9))
        + twinkle(-26, -160, 12, WHITE)
        + twinkle(32, -70, 9, WHITE)
    )
    bars = fill(opening, dark(PLUM, 0.5)) + inside(
        opening, tube("M-44 0V-240M-15 0V-240M15 0V-240M44 0V-240M-70-60H70M-70-150H70", STONE, 6)
    )
    stone = light(STONE, 0.35)
    piers = "".join(
        solid(box(x - 20, -40 * (i + 1) + 4, 40, 40, 7), mix(stone, STONE, i % 2 * 0.6))
        for x in (-86, 86)
        for i in range(4)
    )
    arch = "".join(
        at(
            0,
            -160,
            solid(rounded([(-24, -106), (24, -106), (15, -65), (-15, -65)], 0.14), mix(stone, STONE, i % 2 * 0.6)),
            turn,
        )
        for i, turn in enumerate(range(-78, 79, 26))
    )
    ivy = "".join(
        at(x, y, solid(blade(0, 0, 18, 25, 3), LEAF, depth=3, edge=2), turn)
        for x, y, turn in (
            (-98, -186, -70),
            (-92, -206, -20),
            (-102, -166, -120),
            (-98, -146, 150),
            (-80, -224, -40),
            (98, -4, 40),
            (92, -4, -20),
            (102, -40, 70),
        )
    )
    return (
        (beyond if lit else bars)
        + piers
        + arch
        + ivy
        + solid(star(0, -256, 36, 18), GOLD if lit else STONE, shine(-5, -270, 6, 2, -60))
    )


def portal(t):
    ring = oval(0, 0, 54, 88)
    return glow(0, 0, 108, VIOLET) + inside(ring, at(0, 0, swirl(t, VIOLET), scale=(0.8, 1.3))) + tube(ring, MINT, 7)


def sign(mark):
    return (
        solid(box(-8, -70, 16, 76, 3), SOIL)
        + solid(box(-56, -126, 112, 72, 10), SAND, line("M-56-102h22M56-78h-26", WOOD, 2), shadow=WOOD)
        + nails((-46, -116), (46, -116), (-46, -66), (46, -66))
        + mark
    )


def moving_platform():
    ends = "".join(solid(box(x, -21, 24, 42, 8), GOLD, nails((x + 12, -8), (x + 12, 8)), 4) for x in (-93, 69))
    return board(-84, -20, 168, 36, TEAL) + line("M-66 2H66", shade(TEAL, 0.4), 2.5) + ends


def spikes():
    points = "".join(
        solid(
            f"M{x - 13} -6L{x} -52L{x + 13} -6Z",
            WHITE,
            fill(box(x, -60, 20, 60), STONE) + fill(box(x - 9, -60, 18, 22), BERRY),
            0,
            2.4,
        )
        for x in (-32, 0, 32)
    )
    return points + solid(box(-60, -8, 120, 12), PLUM, depth=3, edge=2.4)


def spring(height):
    coil = polyline([(17 * (-1) ** i, -10 - (height - 22) * i / 5) for i in range(6)])
    cap = solid(
        box(-42, -height, 84, 20, 10),
        BERRY,
        fill(discs((-24, 7 - height, 5), (2, 3 - height, 6), (26, 9 - height, 4)), CREAM),
        4,
    )
    return tube(coil, ICE, 5, 2.4) + board(-34, -10, 68, 12, WOOD, 4) + cap


def crate():
    slats = solid(box(-45, -93, 90, 90, 5), GRAIN, line("M-16-90V0M16-90V0", SOIL, 2.5), 0)
    frame = tube("M-34-14L34-82", WOOD, 13, 2) + board(-45, -93, 15, 90, radius=3) + board(30, -93, 15, 90, radius=3)
    return (
        slats
        + frame
        + board(-45, -93, 90, 15, radius=3)
        + board(-45, -18, 90, 15, radius=3)
        + nails((-37, -86), (37, -86), (-37, -11), (37, -11))
    )


def stone_block(cracked=False):
    bevel = fill("M-46-46H46L34-34H-34V34L-46 46Z", light(STONE)) + fill(
        "M46 46H-46L-34 34H34V-34L46-46Z", shade(STONE, 0.35)
    )
    crack = line("M6-46L-4-18L12-2L-2 20L4 46M12-2L34 4M-4-18L-24-12", dark(STONE), 3) if cracked else ""
    return solid(box(-45, -45, 90, 90, 9), STONE, bevel + crack, 0)


def fence():
    pickets = "".join(solid(f"M{x - 10} 4V-56L{x} -70L{x + 10} -56V4Z", CREAM, depth=4, edge=2.4) for x in (-24, 24))
    return tube("M-60-46H60M-60-18H60", SAND, 8, 2.4) + pickets


def door(is_open):
    leaf = "M-46 0V-124a46 46 0 0 1 92 0V0Z"
    planks = (
        line("M-23-170V0M0-170V0M23-170V0", GRAIN, 3)
        + tube("M-50-118H50M-50-36H50", PLUM, 7, 1.5)
        + line(oval(28, -76, 7), GOLD, 4)
    )
    shut = solid(leaf, WOOD, planks)
    return solid(
        "M-60 2V-124a60 60 0 0 1 120 0V2Z",
        STONE,
        line("M-60-44H60M-60-90H60M-60-140L0-120L60-140M-26-184L0-120L26-184", shade(STONE, 0.5), 2.5),
    ) + (fill(leaf, INK) + inside(leaf, at(-34, 0, shut, scale=(0.28, 1))) if is_open else shut)


def wheel(radius, colour):
    spokes = line(
        "".join(polyline([polar(radius, turn), polar(-radius, turn)]) for turn in (0, 60, 120)), dark(colour, 0.5), 3
    )
    return solid(oval(0, 0, radius), colour, spokes + line(oval(0, 0, radius - 2), light(colour, 0.2), 6), 0) + solid(
        oval(0, 0, 5), GOLD, depth=1, edge=2
    )


def cannon_barrel():
    return solid(
        "M0-27L66-20V20L0 27A27 27 0 0 1 0-27Z",
        PLUM,
        fill(box(22, -30, 8, 60), GOLD) + shine(2, -17, 14, 3, 0, 0.4),
        7,
        shadow=dark(PLUM, 0.4),
    ) + solid(box(62, -25, 14, 50, 6), GOLD)


def cannon_base():
    return solid(rounded([(-44, 0), (-22, -52), (22, -52), (44, 0)], 0.2), SOIL) + at(0, -25, wheel(24, WOOD))


def mine_cart():
    tub = solid(
        "M-76-84H76L62-18H-62Z",
        mix(STONE, BLUE, 0.4),
        line("M-28-84V-18M28-84V-18", PLUM, 3) + nails((-52, -58), (52, -58), (-48, -34), (48, -34)),
        7,
    )
    return tub + board(-82, -92, 164, 16) + at(-38, -19, wheel(17, STONE)) + at(38, -19, wheel(17, STONE))


def rope():
    """A length of 48 pixels from the top left of a 16 pixel wide tile."""
    return tube("M8-20V70", SAND, 9, 2.4) + line("".join(f"M3.5 {y}l9 7" for y in range(-12, 60, 12)), GRAIN, 2.4)


def assets():
    tall_flag = (0.25, 12 / 220)
    yield sheet(
        "props",
        [
            Sprite("flag_down", 128, 220, checkpoint(False), tall_flag),
            *frames("flag_wave", 6, 128, 220, lambda t: checkpoint(True, t), tall_flag),
            standing("gate", 272, 304, gate(True)),
            standing("gate_closed", 272, 304, gate(False)),
            *frames("portal", 4, 216, 216, portal),
            standing("sign", 124, 142, sign(line("M-30-102H30M-30-90H22M-30-78H8", SOIL, 5)), 10),
            standing("sign_blank", 124, 142, sign(""), 10),
            standing("sign_arrow", 124, 142, sign(line("M-26-90H26M10-106L27-90L10-74", BERRY, 10)), 10),
            Sprite(
                "plank",
                192,
                36,
                board(-93, -15, 186, 28, radius=9) + line("M-66 1H66", GRAIN, 2) + nails((-80, -1), (80, -1)),
                border=[28, 0, 28, 0],
            ),
            Sprite("platform", 192, 48, moving_platform(), border=[32, 0, 32, 0]),
            standing("spikes", 96, 64, spikes(), 6),
            *(standing(f"spring_{i}", 96, 100, spring(height), 6) for i, height in enumerate((54, 32, 88, 66))),
            Sprite("crate", 96, 96, at(0, 48, crate())),
            Sprite("stone_block", 96, 96, stone_block(), border=[16] * 4),
            Sprite("stone_block_cracked", 96, 96, stone_block(True)),
            standing("fence", 96, 84, fence()),
            standing("door", 128, 196, door(False), 6),
            standing("door_open", 128, 196, door(True), 6),
            Sprite("bridge_plank", 48, 28, tube("M-30 0H30", SAND, 4, 2) + board(-19, -10, 38, 20) + nails((0, 0))),
            Sprite("rope_segment", 16, 48, at(-8, -24, rope())),
            standing(
                "zip_post",
                56,
                256,
                board(-10, -236, 20, 240)
                + tube("M-11-200l22-4M-11-192l22-4", SAND, 4, 2)
                + at(0, -222, wheel(17, STONE)),
            ),
            Sprite(
                "zip_handle",
                72,
                92,
                tube("M0 0V40L-22 62M0 40L22 62", STONE, 4, 2.4) + tube("M-27 63H27", BERRY, 8) + wheel(13, GOLD),
                (0.5, 0.8),
            ),
            standing("grass_blade", 28, 72, solid(blade(0, 2, 13, 62, 6), LEAF, depth=3, edge=2), 6),
            Sprite("cannon_barrel", 116, 64, cannon_barrel(), (0.3, 0.5)),
            standing("cannon_base", 96, 64, cannon_base(), 6),
            standing("mine_cart", 176, 104, mine_cart(), 4),
            *(
                standing(
                    name,
                    96,
                    80,
                    at(0, -8, tube("M0 0V-48", SAND, 5) + solid(oval(0, -52, 10), colour, depth=3), turn)
                    + solid("M-26 2a26 24 0 0 1 52 0Z", STONE),
                    6,
                )
                for name, turn, colour in (("lever_off", -32, BERRY), ("lever_on", 32, LEAF))
            ),
        ],
    )
    ladder = (
        tube("M14 24H66M14 72H66", WOOD, 9)
        + tube("M11-20V120M69-20V120", GRAIN, 10)
        + nails((11, 24), (69, 24), (11, 72), (69, 72))
    )
    yield Image("ladder", 80, 96, ladder, wrap="Repeat")
    yield Image("rope", 48, 16, at(0, 16, rope(), -90), wrap="Repeat")
