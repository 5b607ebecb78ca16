"""Guns in their colours, what they fire, and the targets of the range."""
from items import blaster
from paint import fade, fill, glow, line, shine, solid, tube
from palette import BERRY, BLUE, CREAM, FOX, GOLD, ICE, LEAF, MINT, PINK, PLUM, SKY, STONE, TEAL, VIOLET, WHITE, WOOD
from shapes import box, oval
from sheet import Sprite, sheet

GUNS = dict(fan=LEAF, ring=PINK, bomb=PLUM, ricochet=BLUE, seeker=VIOLET, charge=BERRY, beam=SKY, flame=FOX, hook=STONE)


def bow():
    return line("M0-40V40", CREAM, 2) + tube("M0-40Q38 0 0 40", WOOD, 6, 2) + tube("M19-7V7", BERRY, 7, 2)


def claw():
    return tube("M-20 0H10M-8-15Q8-14 12 0Q8 14-8 15", ICE, 5, 2)


def beam():
    """The same all along, so that it can be stretched."""
    return fade("M-4-24H100V24H-4Z", -24, 24, (TEAL, 0), (TEAL, 0.8), MINT, WHITE, MINT, (TEAL, 0.8), (TEAL, 0))


def flame():
    return glow(0, 0, 48, WHITE, 0.7) + fill("M-26 2Q-24-22 2-22Q16-22 30-30Q26-12 36-4Q22 2 26 18Q-22 36-26 2Z", WHITE)


def target():
    rings = "".join(fill(oval(0, 0, radius), colour) for radius, colour in ((33, CREAM), (22, BERRY), (11, GOLD)))
    return solid(oval(0, 0, 44), BERRY, rings + shine(-20, -24, 10, 4))


def bars():
    """One unit of a gate, which repeats upwards."""
    uprights = "".join(tube(f"M{x}-60V60", STONE, 9) for x in (-28, 0, 28))
    return uprights + solid(box(-43, -10, 86, 20, 5), WOOD, fill(oval(0, 0, 5), GOLD), 4)


def assets():
    yield sheet(
        "weapons",
        [
            *(Sprite(name, 68, 56, blaster(colour), (0.25, 0.5)) for name, colour in GUNS.items()),
            Sprite("bow", 40, 96, bow(), (0.2, 0.5)),
            Sprite("claw", 48, 48, claw()),
            Sprite("ray", 96, 48, beam(), (0, 0.5)),
            Sprite("fire", 96, 96, flame()),
            Sprite("target", 100, 100, target()),
            Sprite("bars", 96, 96, bars()),
        ],
        512,
    )
