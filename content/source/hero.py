"""The hero's animations: each is a function from a phase to a pose."""
from dataclasses import replace

from paint import at, fill, line, solid, tube
from palette import CREAM, GOLD, ICE, LEAF, LIME, SOIL, WHITE
from puppet import Pose, draw
from shapes import box, polar, polyline, star, wave
from sheet import frames, sheet


def stride(t, reach, lift, centre=0):
    """Two feet half a cycle apart: back along the ground, forward through the air."""

    def foot(phase):
        rise = max(0, -wave(phase))
        ahead = wave(phase + 0.25)
        return centre + reach * ahead, -lift * (rise + 0.3 * ahead**2), lift * (rise - 2 * ahead * abs(ahead))

    return foot(t), foot(t + 0.5)


def idle(t):
    breath = wave(t)
    return Pose(
        hip=(0, -30 + breath * 1.4),
        nod=wave(t - 0.15) * 1.5,
        tail=wave(t - 0.2) * 7,
        ears=wave(t - 0.25) * 3,
        flutter=t,
        scarf=-48,
        eyes="shut" if t > 0.9 else "open",
    )


def run(t):
    swing = wave(t + 0.25)
    return Pose(
        hip=(0, -33 + 3.5 * wave(2 * t - 0.2)),
        lean=14,
        nod=4 + 2 * wave(2 * t),
        feet=stride(t, 26, 15),
        hands=((-4 - 22 * swing, -14 - 5 * swing**2), (10 + 20 * swing, -15 - 7 * swing**2)),
        tail=-16 + 8 * wave(2 * t + 0.4),
        ears=-12 + 5 * wave(2 * t + 0.5),
        scarf=8,
        flutter=2 * t,
    )


def jump(t):
    return Pose(
        hip=(0, -34),
        lean=4,
        nod=-9,
        feet=((-13, 1 - 6 * t, 55), (18, -15, 10)),
        hands=((-27, -14), (33, -38)),
        tail=-34 + 14 * t,
        ears=-16,
        scarf=-45,
        flutter=t,
        mouth="grin",
        squash=1.06 - 0.08 * t,
    )


def fall(t):
    return Pose(
        hip=(0, -33),
        lean=-3,
        nod=7,
        feet=((-12, -7 + 5 * t, 25), (16, -2 - 6 * t, -12)),
        hands=((-35, -34 - 8 * t), (36, -30 + 8 * t)),
        tail=-4 + 10 * t,
        ears=4 + 8 * t,
        scarf=35,
        flutter=t,
        mouth="gasp",
    )


def land(t):
    return Pose(
        hip=(0, -21 - 10 * t),
        lean=8,
        nod=6,
        feet=((-14, 0, 0), (14, 0, 0)),
        hands=((-27, -14), (29, -16)),
        ears=-14,
        tail=-8,
        scarf=10,
        eyes="open" if t else "shut",
        squash=0.86 + 0.16 * t,
    )


def hurt(t):
    return Pose(
        hip=(4, -34),
        lean=-16 - 8 * t,
        nod=-18,
        feet=((10, -5, -30), (26, -13, -50)),
        hands=((-30, -30), (34, -26)),
        tail=-22,
        ears=-22,
        scarf=20,
        flutter=t,
        eyes="wince",
        mouth="gasp",
    )


def death(t):
    down = min(1, t * 1.5)
    stars = "".join(
        solid(star(-52 + 34 * wave(t + k / 3), -102 + 8 * wave(t + k / 3 + 0.25), 10, 5), GOLD, depth=2, edge=2)
        for k in range(3)
    )
    return Pose(
        hip=(4 + 22 * down, -34 + 17 * down - 14 * wave(down / 2)),
        lean=-20 - 52 * down,
        nod=-20 - 35 * down,
        feet=((12 + 36 * down, -6, -30 - 40 * down), (26 + 30 * down, -14, -65)),
        hands=((-26 + 18 * down, -20), (30, -24)),
        tail=-15 + 125 * down**3,
        ears=-20,
        scarf=-10 * down,
        eyes="out",
        mouth="gasp",
        behind=stars if down == 1 else "",
    )


def crouch(t):
    return Pose(
        hip=(-12, -18 + 2 * t),
        lean=52,
        nod=6,
        feet=((-16, 0, 0), (4, 0, 0)),
        hands=((20, -16), (25, -26)),
        ears=-42,
        tail=-6,
        scarf=0,
        squash=0.84,
    )


def crawl(t):
    paw = 8 * wave(t)
    return replace(
        crouch(0),
        hip=(-20, -20 + wave(2 * t)),
        lean=70,
        feet=stride(t, 10, 4, -26),
        tail=-8 + paw / 2,
        hands=((24, -26 + paw), (26, -34 - paw)),
        flutter=t,
    )


def dash(t):
    streaks = line(f"M{-96 + 12 * t}-92h36M{-84 - 16 * t}-8h30", WHITE, 4, 0.8)
    return Pose(
        hip=(-6, -33),
        lean=42,
        nod=10,
        feet=((-38, -14, 90), (-14, -5, 55)),
        hands=((-26, -12), (-14, -4)),
        tail=-18,
        ears=-42,
        scarf=10,
        flutter=t,
        mouth="firm",
        squash=0.95,
        behind=streaks,
    )


def wall_slide(t):
    return Pose(
        hip=(4, -32),
        lean=-12,
        nod=-18,
        feet=((30, -2, -75), (32, -20, -85)),
        hands=((30, -20), (36, -34)),
        tail=-16 + 10 * t,
        ears=6,
        scarf=40,
        flutter=t,
        mouth="firm",
    )


def climb(t):
    reach = wave(t)
    return Pose(
        hip=(-6, -33),
        nod=-16,
        feet=((8, -8 + 8 * reach, -10), (14, -8 - 8 * reach, -10)),
        hands=((24, -28 - 11 * reach), (32, -30 + 11 * reach)),
        tail=-20 + 6 * reach,
        scarf=-55,
        flutter=t,
    )


def hang(t):
    sway = wave(t)
    return Pose(
        hip=(0, -32),
        nod=-14,
        feet=((-7 + 6 * sway, 2, 45), (8 + 6 * wave(t - 0.15), 1, 40)),
        hands=((-24, -10), (30, -108)),
        tail=-30 + 6 * sway,
        ears=-18,
        scarf=-55,
        flutter=t,
    )


def swim(t):
    return Pose(
        hip=(-22, -52),
        lean=64,
        nod=6,
        feet=((-52, -36 + 9 * wave(t), 120), (-48, -36 - 9 * wave(t), 120)),
        hands=(polar(13, 360 * t, 17, -30), polar(13, 360 * t + 180, 22, -36)),
        tail=-12 + 8 * wave(t),
        ears=-35,
        scarf=14,
        flutter=t,
        mouth="firm",
    )


def glide(t):
    veins = line("M-66-2Q0-26 66-2M-30-12l-12-14M0-14l-4-18M30-12l6-16", LIME, 3)
    leaf = solid("M-74 6C-50-48 50-48 76 8Q56-4 38 4Q20-8 0 2Q-20-8-38 4Q-56-6-74 6Z", LEAF, veins)
    canopy = tube("M40-68Q56-120 14-172", LEAF, 4, 2.4) + at(8, -172, leaf, 4 + 3 * wave(t))
    return replace(
        hang(t), lean=8, nod=0, hands=((-28, -20), (35, -46)), tail=-10, scarf=15, mouth="grin", behind=canopy
    )


def slide(t):
    return Pose(
        hip=(12, -16),
        lean=-52,
        nod=-12,
        feet=((40, -1, -50), (50, -6, -60)),
        hands=((-20, -26), (28, -20)),
        tail=-8,
        ears=-42,
        scarf=10,
        flutter=t,
        mouth="grin",
        squash=0.88,
    )


def push(t):
    return Pose(
        hip=(-20, -29 + wave(2 * t)),
        lean=20,
        nod=-10,
        feet=stride(t, 14, 5, -28),
        hands=((38, -34), (40, -44)),
        tail=4 * wave(t),
        ears=-20,
        flutter=t,
        eyes="wince",
        mouth="firm",
    )


def carry(t):
    return Pose(
        hip=(0, -31 + 2 * wave(2 * t)),
        lean=-5,
        feet=stride(t, 17, 8),
        hands=((24, -14), (34, -20)),
        tail=6 * wave(2 * t),
        scarf=-15,
        flutter=t,
    )


def cheer(t):
    hop = 9 * max(0, wave(t))
    return Pose(
        hip=(0, -30 - hop),
        nod=-8,
        feet=((-11, -hop, 2 * hop), (12, -hop, hop)),
        hands=((-36, -40), (38, -42)),
        tail=12 * wave(t),
        flutter=t,
        scarf=-10,
        eyes="happy",
        mouth="grin",
    )


def sword():
    """Points right, with its grip at the origin."""
    return (
        tube("M-9 0H8", SOIL, 5, 2.4)
        + solid("M10-6H52L64 0L52 6H10Z", ICE, fill(box(10, -6, 60, 6), WHITE), 0, 2.4)
        + tube("M10-10V10", GOLD, 5, 2.4)
    )


def swing(angles, reaches):
    """A sword stroke in four keys: wind up, strike, follow through, recover."""

    def pose(t):
        key = round(t * 4)
        lean = (-8, 12, 18, 8)[key]
        trail = ""
        if key in (1, 2):
            sweep = [angles[key - 1] + (angles[key] - angles[key - 1]) * i / 12 for i in range(13)]
            rim = [polar(98, angle, 8, -62) for angle in sweep]
            core = [polar(98 - 2.6 * i, angle, 8, -62) for i, angle in enumerate(sweep)]
            trail = fill(polyline(rim + core[::-1]), CREAM, 0.85)
            if angles[key] == 0:
                trail = line("M66-70h44M60-36h38", CREAM, 4)
        return Pose(
            hip=(lean / 3, -28),
            lean=lean,
            nod=lean / 3,
            feet=((-19, 0, 0), (20, 0, 0)),
            tail=-lean,
            ears=-lean,
            hands=(polar(reaches[key], angles[key] - lean, -4, -28), (-22, -18)),
            scarf=0,
            flutter=t,
            mouth="firm",
            held=at(0, 0, sword(), angles[key] - lean),
            behind=trail,
        )

    return pose


# Frame width, height and pivot.
UPRIGHT = (180, 192, (0.54, 14 / 192))
WIDE = (240, 184, (0.5, 8 / 184))
LOW = (224, 148, (0.54, 8 / 148))
TALL = (184, 234, (0.52, 14 / 234))

ANIMATIONS = [
    ("idle", 12, idle, UPRIGHT),
    ("run", 10, run, UPRIGHT),
    ("jump", 2, jump, UPRIGHT),
    ("fall", 2, fall, UPRIGHT),
    ("land", 2, land, UPRIGHT),
    ("hurt", 2, hurt, UPRIGHT),
    ("death", 6, death, WIDE),
    ("crouch", 2, crouch, LOW),
    ("crawl", 6, crawl, LOW),
    ("dash", 2, dash, WIDE),
    ("wall_slide", 2, wall_slide, UPRIGHT),
    ("climb", 4, climb, UPRIGHT),
    ("hang", 4, hang, UPRIGHT),
    ("swim", 6, swim, WIDE),
    ("glide", 3, glide, TALL),
    ("slide", 2, slide, LOW),
    ("push", 4, push, WIDE),
    ("carry", 6, carry, UPRIGHT),
    ("cheer", 3, cheer, UPRIGHT),
    ("melee1", 4, swing((-140, -20, 28, 22), (30, 30, 30, 24)), WIDE),
    ("melee2", 4, swing((32, -5, -50, -30), (22, 32, 34, 28)), WIDE),
    ("melee3", 4, swing((2, 0, 0, 6), (-14, 36, 42, 22)), WIDE),
]


def assets():
    sprites = []
    for name, count, pose, (width, height, pivot) in ANIMATIONS:
        sprites += frames(name, count, width, height, lambda t: draw(pose(t)), pivot)
    yield sheet("hero", sprites, 2048)
