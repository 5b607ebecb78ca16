"""Things to collect, carry or throw, and the particles that go with them. Pivots are at the centre or the grip."""
import math

from hero import sword
from paint import at, eye, fill, glow, line, shine, solid, tube, twinkle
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
    PLUM,
    SAND,
    SKY,
    SOIL,
    STONE,
    TEAL,
    WHITE,
    WOOD,
    dark,
    light,
    mix,
    shade,
)
from shapes import HEART, box, discs, oval, polar, star
from sheet import Sprite, frames, sheet

AMBER = mix(GOLD, FOX, 0.6)


def coin(t=0):
    width = max(0.14, abs(math.cos(t * math.pi)))
    rim = 4 * math.sin(t * math.pi) * (1 if t < 0.5 else -1)
    stamp = line(oval(0, 0, 19), AMBER, 2.5) + fill(star(0, 1, 14, 6.5), AMBER) + shine(-13, -15, 8, 3, -42, 0.85)
    body = oval(-rim, 0, 26 * width, 26) + oval(rim, 0, 26 * width, 26) + box(-abs(rim), -26, 2 * abs(rim), 52)
    return solid(body, AMBER, depth=0) + at(rim, 0, solid(oval(0, 0, 26), GOLD, stamp, 3, 0, AMBER), scale=(width, 1))


def prize_star(mood="open"):
    face = (
        eye(-10, 2, mood, 0.85)
        + eye(10, 2, mood, 0.85)
        + line("M-4 11q4 4 8 0", width=2.2)
        + fill(oval(-18, 10, 4.5, 3) + oval(18, 10, 4.5, 3), FOX, 0.7)
    )
    return solid(star(0, 3, 52, 27), GOLD, shine(-7, -22, 9, 3, -62) + face, 6, shadow=AMBER)


def heart():
    return solid(HEART, BERRY, shine(-17, -17, 8, 4.5), 6)


def gem(colour=TEAL):
    facets = (
        fill("M-28-6L-15-22H15L28-6Z", light(colour, 0.45))
        + fill("M10-6H28L0 26Z", shade(colour))
        + line("M-28-6H28M0-22L-10-6L0 26L10-6Z", CREAM, 1.6, 0.8)
    )
    return solid("M-28-6L-15-22H15L28-6L0 26Z", colour, facets, 0)


def potion(colour):
    liquid = (
        fill("M-30 0Q-12-7 0 0T30 0V40H-30Z", colour)
        + fill(discs((6, 14, 3), (-4, 21, 2)), CREAM, 0.7)
        + shine(-13, 0, 7, 3, -60)
    )
    return solid(box(-7, -34, 14, 14, 3), WOOD, depth=2) + solid(
        oval(0, 9, 23) + box(-8, -22, 16, 16) + box(-12, -25, 24, 6, 3), ICE, liquid, 0
    )


def key():
    return tube(oval(-18, 0, 12) + "M-6 0H30M28 0V13M17 0V10", GOLD, 7) + shine(-24, -9, 4, 1.6)


def blaster(colour=TEAL):
    return (
        solid("M-4-8H10L6 13H-8Z", SOIL, depth=2, edge=2.4)
        + solid("M26-16L46-23V3L26-4Z", GOLD, depth=3, edge=2.4)
        + solid(box(-12, -21, 42, 20, 10), colour, fill(box(14, -24, 5, 30), GOLD) + shine(0, -16, 7, 2, 0), 4, 2.4)
    )


def arrow():
    return (
        tube("M-32 0H24", WOOD, 3, 2)
        + solid("M20-8L40 0L20 8Z", ICE, depth=2, edge=2)
        + solid("M-40-8H-28L-20 0L-28 8H-40L-34 0Z", BERRY, depth=2, edge=2)
    )


def bomb():
    return (
        tube("M8-24Q12-38 22-32", SAND, 3, 2)
        + at(7, -21, solid(box(-8, -5, 16, 12, 2), STONE, depth=2), 18)
        + solid(oval(0, 3, 25), PLUM, shine(-11, -8, 8, 4), 7, shadow=dark(PLUM, 0.5))
        + twinkle(24, -32, 12, GOLD)
    )


def bubble():
    return fill(oval(0, 0, 20), ICE, 0.3) + line(oval(0, 0, 20), WHITE, 2.5, 0.85) + shine(-8, -9, 6, 3, -42, 0.9)


def puff(circles, colour=CREAM):
    return solid(discs(*circles), colour, depth=3, edge=0, shadow=shade(colour, 0.15))


def dust(t):
    size = 1 - t * 0.85
    return puff(
        [(-10 - 14 * t, 4 - 4 * t, 12 * size), (1, -3 - 14 * t, 15 * size), (12 + 13 * t, 5 - 5 * t, 10 * size)]
    )


def poof(t, colour=CREAM):
    reach, size = 16 + 42 * t**0.6, 24 * (1 - t) + 1
    ring = [polar(reach * (1 - i % 2 * 0.18), 45 * i + 10) + (size * (1 - i % 2 * 0.25),) for i in range(8)]
    return puff(ring + [(0, 0, max(0, 24 - 70 * t))], colour) + "".join(
        twinkle(*polar(reach + 10, 72 * i), 9 * (1 - t), GOLD) for i in range(5)
    )


def explosion(t):
    return (
        at(0, 0, poof(t, mix(FOX, STONE, t)), scale=1.6)
        + at(0, 0, poof(t, GOLD), 22)
        + fill(star(0, 0, 70, 34, 8), CREAM, int(t < 0.2))
    )


def assets():
    yield sheet(
        "items",
        [
            *frames("coin", 8, 64, 64, coin),
            Sprite("star", 152, 152, glow(0, 0, 76, GOLD) + prize_star()),
            Sprite("heart", 80, 72, heart()),
            Sprite("gem", 64, 60, gem()),
            Sprite("potion_red", 56, 76, potion(BERRY)),
            Sprite("potion_blue", 56, 76, potion(BLUE)),
            Sprite("key", 80, 44, key()),
            Sprite("sword", 88, 36, sword(), (0.2, 0.5)),
            Sprite("blaster", 68, 56, blaster(), (0.25, 0.5)),
            Sprite(
                "bullet",
                44,
                44,
                glow(0, 0, 22, GOLD, 0.8) + solid(oval(0, 0, 12, 7), GOLD, fill(oval(3, 0, 6, 3), WHITE), 0, 2),
            ),
            Sprite("arrow", 88, 24, arrow()),
            Sprite("bomb", 76, 92, bomb()),
            Sprite("cannonball", 48, 48, solid(oval(0, 0, 19), PLUM, shine(-7, -8, 6, 3), shadow=dark(PLUM, 0.5))),
        ],
        640,
    )
    yield sheet(
        "particles",
        [
            *frames("dust", 5, 64, 56, dust),
            *frames("poof", 6, 144, 144, poof),
            *frames("explosion", 6, 228, 228, explosion),
            *frames(
                "sparkle",
                5,
                64,
                64,
                lambda t: at(0, 0, glow(0, 0, 22, GOLD) + twinkle(0, 0, 32, WHITE), 45 * t, math.sin((t + 0.14) * 2.9)),
            ),
            Sprite("shadow", 112, 32, at(0, 0, glow(0, 0, 56, INK, 0.55), scale=(1, 0.28))),
            Sprite("glow", 128, 128, glow(0, 0, 64, WHITE, 1)),
            Sprite("bubble", 48, 48, bubble()),
            Sprite("dot", 24, 24, fill(oval(0, 0, 10), WHITE)),
            Sprite("droplet", 24, 32, solid("M0-13C14 4 8 12 0 12S-14 4 0-13Z", ICE, depth=3, edge=0, shadow=SKY)),
            Sprite("leaf", 32, 24, solid("M-13 0Q0-16 13 0Q0 14-13 0Z", LIME, line("M-13 0H8", LEAF, 1.5), 2, 1.5)),
            Sprite(
                "snowflake",
                28,
                28,
                "".join(at(0, 0, line("M0-11V11M-3-9L0-6L3-9M-3 9L0 6L3 9", WHITE, 2), 60 * i) for i in range(3)),
            ),
        ],
    )
