"""The hero, a young fox in a scarf, as a puppet. The origin is between the feet and she faces right."""
from dataclasses import dataclass

from paint import at, eye, fill, line, solid, tube
from palette import BERRY, CREAM, FOX, GOLD, INK, PINK, SOIL, TEAL, WHITE, dark, shade
from shapes import box, oval, rounded, wave

SOCK = dark(SOIL, 0.35)


@dataclass
class Pose:
    """Pairs are (near, far). Angles are in degrees clockwise."""

    hip: tuple = (0, -31)
    lean: float = 0
    nod: float = 0  # the head's own angle, whatever the lean
    feet: tuple = ((-9, 0, 0), (10, 0, 0))  # x, y, angle
    hands: tuple = ((-15, -8), (21, -11))  # from the hip, turning with the body
    tail: float = 0
    ears: float = 0
    scarf: float = -35  # 0 streams straight back
    flutter: float = 0  # phase of the scarf's ripple
    eyes: str = "open"
    mouth: str = "smile"
    squash: float = 1
    held: str = ""  # art in the near hand
    behind: str = ""  # art behind the whole figure


def ear(colour):
    detail = fill("M-7 4Q-8-14 0-25Q9-12 8 4Z", CREAM) + fill("M-20-24L-6-28L0-25L7-28L20-23V-50H-20Z", SOCK)
    return solid("M-15 8Q-18-20-1-41Q17-22 16 8Z", colour, detail, depth=2)


def head(eyes="open", mouth="smile", ears=0):
    skull = "M-33-6C-31-36 26-40 33-8Q37 0 48 2C50 18 26 29 2 29Q-22 29-41 16L-35 11L-43 4Z"
    muzzle = fill("M-44 12Q-22-2-6 9Q10 14 22 6Q34 4 52 6V34H-44Z", CREAM) + line(
        "M-34 23Q0 38 40 21", shade(CREAM, 0.16), 9
    )
    mouths = {
        "smile": line("M19 15Q26 21 35 16", width=2.4),
        "grin": solid("M17 14Q26 17 35 15Q31 25 24 24Q18 22 17 14Z", BERRY, depth=0, edge=1.2),
        "gasp": solid(oval(26, 18, 4, 4.5), BERRY, depth=0, edge=1.2),
        "firm": line("M21 18Q27 16 34 17", width=2.4),
    }
    return (
        at(14, -24, ear(shade(FOX)), 16 + ears, 0.92)
        + at(-16, -22, ear(FOX), -14 + ears)
        + solid(skull, FOX, muzzle, depth=0)
        + fill(oval(-8, 11, 7, 4.5), PINK, 0.8)
        + eye(2, -3, eyes, 1.12)
        + eye(24, -5, eyes)
        + line("M-3-16q4-3 8-1M21-18q3-2 6 0", CREAM, 3)
        + fill(oval(46, 3, 5.5, 4.5), INK)
        + fill(oval(45, 1.5, 2, 1.1), WHITE, 0.7)
        + mouths[mouth]
    )


def tail():
    tip = fill("M-70-8L-49-12L-48-22L-39-21L-37-31L-22-34V-70H-70Z", CREAM)
    return solid("M4 5C-30 22-68-4-56-52C-44-40-22-42-15-20Q-10-8 4-6Z", FOX, tip, depth=6)


def _scarf_end(phase):
    centre = [(-i * 9, wave(phase - i / 5) * i * 1.1) for i in range(6)]
    cloth = rounded([(x, y - 4 + x / 16) for x, y in centre] + [(x, y + 4 - x / 16) for x, y in reversed(centre)], 0.4)
    return solid(cloth, TEAL, fill(box(-39, -20, 4, 40), GOLD), depth=3, edge=2.6)


def _leg(hip, foot, colour):
    x, y, angle = foot
    slack = max(0, 27 - ((x - hip[0]) ** 2 + (y - 7 - hip[1]) ** 2) ** 0.5)
    limb = tube(f"M{hip[0]} {hip[1]}Q{(hip[0] + x) / 2 + slack} {(hip[1] + y - 7) / 2} {x} {y - 8}", colour, 10)
    return limb + at(x, y - 7, solid("M-7-4Q0-8 6-4Q15-3 14 4H-7Z", SOCK, depth=2, edge=2.6), angle)


def _arm(shoulder, hand, colour, held=""):
    x, y = hand
    limb = tube(f"M{shoulder} -30Q{(shoulder + x) / 2 - 3} {(y - 30) / 2 + 3} {x} {y}", colour, 8, 2.6)
    return limb + at(x, y, held + solid(oval(0, 0, 5.5), SOCK, depth=2, edge=2.4))


def draw(pose):
    x, y = pose.hip

    def on_body(art):
        return at(x, y, art, pose.lean)

    torso = solid("M-13-42H13C22-20 23 7 0 7C-22 7-21-20-13-42Z", FOX, fill(oval(8, -13, 12, 17), CREAM), depth=4)
    collar = solid("M-19-44H20Q25-35 17-31Q0-25-17-32Q-23-36-19-44Z", TEAL, depth=4, edge=2.6)
    figure = (
        at(x - 10, y - 2, tail(), pose.tail - 10, 0.95)
        + on_body(at(-14, -36, _scarf_end(pose.flutter), pose.scarf - pose.lean) + _arm(9, pose.hands[1], shade(FOX)))
        + _leg((x + 6, y), pose.feet[1], shade(FOX))
        + _leg((x - 6, y), pose.feet[0], FOX)
        + on_body(
            torso
            + collar
            + at(1, -42, at(0, -24, head(pose.eyes, pose.mouth, pose.ears)), pose.nod - pose.lean)
            + _arm(-8, pose.hands[0], FOX, pose.held)
        )
    )
    return pose.behind + at(0, 0, figure, scale=(pose.squash**-0.7, pose.squash))
