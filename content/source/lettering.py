"""The title and the studio emblem."""
from decorations import lantern
from items import prize_star
from paint import at, fade, fill, inside, line, solid, tube, twinkle
from palette import BERRY, CREAM, FOX, GOLD, INK, PINE, PLUM, SOIL, TEAL, VIOLET, WHITE, WOOD, mix
from puppet import ear, tail
from shapes import box, oval, polar
from sheet import Image

LETTER_E = "M-42-52Q4-42 46-60C46-132-48-134-48-56C-48 6 10 16 44-4"

# Each letter is its stroke round its own baseline, then its place and tilt.
LETTERS = [
    ("M-76-200Q0-220 72-214M2-212Q-6-90 2 0", 136, 322, -5),
    (oval(0, -54, 50, 54), 292, 312, -4),
    ("M-46-106Q-30-46 0 0Q30-46 46-108", 440, 300, -2),
    (oval(-4, -54, 46, 53) + "M46-106V-20Q46 0 58 0", 590, 298, 0),
    ("M0-196V-28Q0 2 22 0", 712, 300, 2),
    (LETTER_E, 836, 304, 3),
    (LETTER_E, 986, 314, 6),
]


def word(colour, width, drop=0):
    return "".join(at(x, y + drop, line(stroke, colour, width), tilt) for stroke, x, y, tilt in LETTERS)


def logo():
    ears = at(260, 190, ear(FOX), -20, 1.6) + at(322, 188, ear(FOX), 20, 1.6)
    face = (
        f'<mask id="letters">{word(WHITE, 39)}</mask><g mask="url(#letters)">'
        + fill(box(0, 0, 1200, 420), FOX)
        + f'<mask id="lit">{word(WHITE, 39, -8)}</mask><g mask="url(#lit)">'
        + fade(box(0, 0, 1200, 420), 130, 330, CREAM, GOLD, GOLD)
        + "</g></g>"
    )
    return (
        word(CREAM, 82)
        + word(CREAM, 82, 14)
        + at(1050, 312, tail(), 0, (-2.3, 2.3))
        + ears
        + word(INK, 60)
        + word(INK, 60, 12)
        + fill(oval(289, 264, 30) + oval(586, 250, 30), INK)
        + word(mix(BERRY, SOIL, 0.4), 39, 9)
        + face
        + at(850, 90, prize_star("happy"), 14, 1.15)
        + twinkle(944, 116, 20, GOLD)
        + twinkle(770, 44, 13, GOLD)
        + twinkle(470, 112, 18, GOLD)
    )


def emblem():
    disc = oval(256, 256, 196)
    night = (
        fade(disc, 60, 450, INK, PLUM, VIOLET)
        + "".join(
            twinkle(x, y, size)
            for x, y, size in ((140, 190, 14), (372, 170, 18), (330, 108, 8), (110, 270, 7), (400, 262, 8))
        )
        + fill(oval(130, 480, 200, 130), PINE)
        + fill(oval(380, 500, 230, 130), TEAL)
    )
    beads = "".join(fill(oval(*polar(216, 15 * i, 256, 256), 4), WOOD) for i in range(24))
    return (
        solid(oval(256, 256, 238), CREAM, edge=6, depth=0)
        + beads
        + inside(disc, night + tube("M256 40V170", GOLD, 6) + at(256, 250, lantern(), scale=3.2))
        + line(disc, INK, 7)
    )


def assets():
    yield Image("logo", 1220, 392, logo(), full_colour=True)
    yield Image("emblem", 512, 512, emblem(), full_colour=True)
