"""The overworld map and the three pages of the story, composed from the game's own scenery."""
from random import Random

import backdrops
import decorations as scenery
import hero
from creatures import boss, elder, flyer, gardener, spiky, walker
from items import prize_star
from paint import at, fade, fill, glow, inside, line, shine, solid, tube, twinkle
from palette import (
    BERRY,
    BLUE,
    CREAM,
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
    dark,
    light,
    mix,
    shade,
)
from props import crate, sign, spikes
from puppet import Pose, draw
from shapes import box, oval, rounded
from sheet import Image

WIDTH, HEIGHT = 1920, 1080
PAGE = box(0, 0, WIDTH, HEIGHT)
SNOWFIELD = mix(WHITE, ICE, 0.3)
HEATH = mix(VIOLET, PLUM, 0.2)


def plateau(points, top, cliff, drop, detail=""):
    """Raised land seen from the south: its outline swept down into a cliff."""
    outline = rounded(points)
    sweep = range(drop, -1, -4)
    return (
        at(0, drop + 12, fill(outline, INK, 0.16))
        + "".join(at(0, y, line(outline, dark(cliff), 6)) for y in sweep)
        + "".join(at(0, y, fill(outline, shade(cliff, 0.3) if y > drop * 0.6 else cliff)) for y in sweep)
        + solid(outline, top, detail, 8, 2.5)
    )


def patches(seed, colour, region, count):
    rng = Random(seed)
    left, top, right, bottom = region
    places = [(rng.uniform(left, right), rng.uniform(top, bottom)) for _ in range(count)]
    return "".join(
        fill(oval(x, y, 70, 20) + oval(x + 40, y + 18, 54, 16), colour, 0.3)
        if i % 3 == 0
        else line(f"M{x - 7} {y - 6}l3 7M{x} {y - 9}v10M{x + 7} {y - 6}l-3 7", colour, 3)
        for i, (x, y) in enumerate(places)
    )


def peak(width, height, rock, snow):
    outline = rounded(
        [
            (x * width, -y * height)
            for x, y in ((-1, 0), (-0.5, 0.52), (-0.36, 0.58), (0, 1), (0.27, 0.7), (0.38, 0.66), (1, 0))
        ],
        0.08,
    )
    drift = "".join(oval(i * width / 4, 4, width / 5, 13 + i % 2 * 7) for i in range(-4, 5))
    return line(outline, dark(rock, 0.6), 6) + backdrops.mountain(width, height, rock, snow) + fill(drift, SNOWFIELD)


def cave_mouth():
    crag = rounded(
        [(-190, 10), (-160, -110), (-70, -150), (-20, -214), (80, -190), (120, -110), (176, -80), (196, 10)], 0.2
    )
    facets = fill("M-160-110L-70-150L-20-214L80-190L20-150L-50-112Z", light(HEATH, 0.2)) + line(
        "M110-100L96-60L120-30M-120-70l20 24", PLUM, 4
    )
    return (
        solid(crag, mix(PLUM, VIOLET, 0.4), facets, 18)
        + solid("M-62 10C-70-124 70-124 62 10Z", INK, glow(0, 0, 70, TEAL, 0.7), 0)
        + fill("M-34-74l10 30l10-38ZM4-84l12 40l12-34Z", HEATH)
    )


def boat():
    return (
        fill(oval(0, 8, 56, 9), WHITE, 0.5)
        + tube("M0-10V-92", SOIL, 4, 2)
        + solid("M6-90Q50-56 44-24H6Z", CREAM, edge=2.4)
        + solid("M-6-78V-24H-36Z", BERRY, edge=2.4)
        + solid("M-48-16H50Q40 8 22 8H-26Q-42 6-48-16Z", WOOD, edge=2.4)
    )


def landmarks():
    """Everything that stands on the map, as (x, y, scale, art)."""
    apple, blossom, pine, snowy = scenery.tree(LEAF, BERRY), scenery.tree(PINK), scenery.pine(False), scenery.pine(True)
    rock = mix(STONE, BLUE, 0.4)
    groups = [
        (0.3, apple, [(190, 560), (262, 520), (130, 680), (560, 470), (560, 900), (640, 925), (690, 500)]),
        (0.28, blossom, [(340, 545), (490, 935), (120, 790)]),
        (0.3, pine, [(410, 480), (470, 450), (630, 440), (760, 930), (935, 905), (750, 430)]),
        (0.42, scenery.cottage(), [(250, 720)]),
        (0.32, scenery.cottage(), [(370, 660)]),
        (0.8, backdrops.windmill(WOOD), [(480, 610)]),
        (0.36, scenery.bush(LEAF), [(200, 900), (410, 915), (600, 580), (720, 860)]),
        (0.5, scenery.flower(WHITE, 40, 4), [(330, 900), (352, 908), (540, 660), (660, 850), (170, 740)]),
        (0.95, cave_mouth(), [(1040, 560)]),
        (0.62, scenery.crystals(mix(MINT, TEAL, 0.3)), [(880, 590), (1400, 790)]),
        (0.55, scenery.crystals(PINK), [(1240, 575), (1090, 870), (1560, 730)]),
        (0.85, scenery.mushroom(TEAL, True), [(1270, 850), (1000, 840)]),
        (0.6, scenery.mushroom(PINK, True), [(1316, 846), (1500, 770)]),
        (0.45, scenery.rock(STONE, 1, TEAL), [(1170, 870), (1620, 715), (900, 450), (1180, 580)]),
        (1, peak(190, 270, rock, WHITE), [(1550, 305)]),
        (1, peak(140, 190, light(rock, 0.15), WHITE), [(1390, 312), (1655, 345)]),
        (1, peak(100, 130, rock, WHITE), [(1275, 322)]),
        (0.26, snowy, [(1190, 340), (1235, 372), (1750, 470), (1700, 510), (1790, 420), (1640, 530)]),
        (0.42, scenery.snowman(), [(1540, 530)]),
        (1, boat(), [(1660, 980)]),
        (0.7, boat(), [(420, 250)]),
    ]
    things = sorted((y, x, size, art) for size, art, places in groups for x, y in places)
    return "".join(
        at(x, y, fill(oval(4, 2, 26, 8), INK, 0.15)) + at(x, y, art, scale=size) for y, x, size, art in things
    )


def sea(coast, seed):
    """The sea round a coast, rippled at random, with the surf along it."""
    rng = Random(seed)
    ripples = "".join(
        f"M{rng.uniform(0, WIDTH):.0f} {rng.uniform(0, HEIGHT):.0f}q10 10 20 0q10 10 20 0" for _ in range(110)
    )
    surf = rounded(coast)
    return (
        fill(PAGE, mix(SKY, TEAL, 0.35))
        + line(ripples, ICE, 3.5, 0.6)
        + at(0, 18, line(surf, MINT, 130, 0.25) + line(surf, MINT, 66, 0.4) + line(surf, WHITE, 24, 0.85))
    )


def water(outline, ripple):
    x, y = ripple
    return solid(rounded(outline), SKY, line(f"M{x} {y}q10 8 20 0q10 8 20 0", WHITE, 3), -7, 2.5)


def overworld():
    coast = [
        (40, 760),
        (70, 540),
        (300, 440),
        (470, 360),
        (720, 380),
        (900, 330),
        (1090, 310),
        (1180, 190),
        (1500, 150),
        (1800, 220),
        (1890, 420),
        (1800, 620),
        (1720, 790),
        (1480, 870),
        (1300, 960),
        (1050, 950),
        (880, 970),
        (620, 1020),
        (360, 990),
        (110, 960),
    ]
    pond = water([(650, 590), (700, 550), (800, 560), (820, 610), (740, 640), (670, 630)], (700, 596))
    meadow = plateau(
        [
            (70, 750),
            (100, 540),
            (310, 450),
            (470, 375),
            (730, 395),
            (960, 380),
            (1040, 660),
            (960, 900),
            (630, 975),
            (370, 945),
            (130, 920),
        ],
        mix(LEAF, LIME, 0.5),
        WOOD,
        26,
        patches(1, LEAF, (100, 400, 950, 950), 70) + pond,
    )
    heath = plateau(
        [
            (850, 640),
            (820, 400),
            (1000, 330),
            (1300, 300),
            (1760, 420),
            (1770, 600),
            (1680, 750),
            (1460, 810),
            (1300, 905),
            (1040, 895),
            (880, 800),
        ],
        HEATH,
        PLUM,
        38,
        patches(2, mix(TEAL, VIOLET, 0.3), (880, 400, 1750, 880), 60),
    )
    snow = plateau(
        [
            (1090, 350),
            (1150, 190),
            (1500, 150),
            (1790, 220),
            (1865, 400),
            (1760, 540),
            (1540, 580),
            (1370, 530),
            (1290, 420),
        ],
        SNOWFIELD,
        mix(BLUE, STONE, 0.55),
        56,
        patches(3, mix(ICE, SKY, 0.4), (1150, 200, 1850, 560), 36),
    )
    clouds = "".join(
        at(x, y, backdrops.cloud(), scale=size)
        for x, y, size in ((150, 190, 1), (760, 220, 0.7), (1010, 130, 0.5), (1850, 150, 0.7), (1860, 880, 0.6))
    )
    return sea(coast, 3) + plateau(coast, SAND, WOOD, 8) + meadow + heath + snow + landmarks() + bridge(0) + clouds


# The bridge runs from the workshop's road on the meadow down to the village on the isle below, along the road that
# joins their two nodes, and is drawn on both pictures: the isle's stands 1080 pixels lower.
BRIDGE_FROM, BRIDGE_TO = (874, 780), (720, 1380)


def bridge(top):
    (x0, y0), (x1, y1) = BRIDGE_FROM, BRIDGE_TO

    def along(y):
        return x0 + (x1 - x0) * (y - y0) / (y1 - y0), y - top

    (ax, ay), (bx, by) = along(950), along(1280)
    planks = "".join(
        f"M{px - 40:.0f} {py:.0f}h80" for px, py in (along(950 + i * 330 / 24) for i in range(25))
    )
    shadow = fill(f"M{ax - 44:.0f} {ay + 16:.0f}L{bx - 44:.0f} {by + 16:.0f}h88L{ax + 44:.0f} {ay + 16:.0f}Z", INK, 0.2)
    posts = "".join(
        solid(box(px + side - 5, py - 16, 10, 30, 3), SOIL, depth=2, edge=2)
        for px, py in (along(950 + i * 330 / 6) for i in range(7))
        for side in (-44, 44)
    )
    return (
        shadow
        + line(planks, dark(WOOD), 16)
        + line(planks, WOOD, 11)
        + tube(f"M{ax - 44:.0f} {ay:.0f}L{bx - 44:.0f} {by:.0f}M{ax + 44:.0f} {ay:.0f}L{bx + 44:.0f} {by:.0f}", SOIL, 5, 2)
        + posts
    )


def isle_landmarks():
    """What stands on the isle south of the map, near the node of the course it belongs to."""
    apple, blossom, pine = scenery.tree(LEAF, BERRY), scenery.tree(PINK), scenery.pine(False)
    autumn = scenery.tree(mix(GOLD, BERRY, 0.3), CREAM)
    groups = [
        (0.3, apple, [(210, 420), (330, 250), (980, 430), (150, 760), (1010, 290)]),
        (0.28, blossom, [(470, 250), (240, 780)]),
        (0.3, pine, [(760, 520), (840, 470), (1060, 560)]),
        (0.3, autumn, [(1250, 300), (1380, 260), (1700, 470), (1560, 800), (1720, 660), (1150, 520)]),
        (0.34, scenery.cottage(), [(590, 235)]),
        (0.3, scenery.cottage(), [(865, 240)]),
        (0.5, elder(0), [(820, 300)]),
        (0.5, gardener(0.3), [(900, 360)]),
        (0.45, sign(line("M-26-90H26M10-106L27-90L10-74", BERRY, 10)), [(300, 360)]),
        (0.45, crate(), [(545, 340), (575, 352)]),
        (0.45, spikes(), [(150, 580), (375, 575)]),
        (0.55, walker(0.2), [(395, 795)]),
        (0.5, flyer(0.6), [(515, 680)]),
        (0.55, spiky(0.4), [(715, 860)]),
        (0.4, scenery.rock(STONE, 1, LEAF), [(990, 560), (820, 700)]),
        (0.6, scenery.crystals(mix(SKY, TEAL, 0.4)), [(1290, 860)]),
        (0.38, boss(0.1), [(1580, 580)]),
        (0.45, crate(), [(1330, 560)]),
        (0.8, scenery.lamp(), [(1830, 500)]),
        (0.36, scenery.bush(LEAF), [(640, 450), (1110, 880), (1480, 410)]),
        (0.5, scenery.flower(WHITE, 40, 4), [(440, 520), (470, 530), (1220, 700), (1630, 420)]),
        (0.7, boat(), [(260, 1010)]),
    ]
    things = sorted((y, x, size, art) for size, art, places in groups for x, y in places)
    return "".join(
        at(x, y, fill(oval(4, 2, 26, 8), INK, 0.15)) + at(x, y, art, scale=size) for y, x, size, art in things
    )


def isle():
    """The isle of the courses, south of the map: the village and the playground on its green west, the hazards and
    the enemies below them, and the terraces of the terrain, the themes, the puppets and the lighthouse to the east."""
    coast = [
        (110, 300),
        (260, 160),
        (560, 140),
        (1000, 130),
        (1300, 160),
        (1620, 140),
        (1840, 260),
        (1880, 520),
        (1780, 770),
        (1500, 910),
        (1150, 970),
        (800, 950),
        (480, 975),
        (200, 900),
        (80, 620),
    ]
    pond = water([(940, 830), (990, 800), (1070, 810), (1090, 850), (1020, 880), (950, 870)], (985, 840))
    ball = glow(1330, 745, 60, SKY, 0.5) + solid(oval(1330, 745, 34), mix(SKY, TEAL, 0.3), shine(1320, 735, 12, 6), 0)
    terraces = plateau(
        [
            (980, 330),
            (1010, 190),
            (1300, 200),
            (1610, 180),
            (1810, 290),
            (1840, 520),
            (1740, 740),
            (1480, 860),
            (1150, 915),
            (860, 890),
            (760, 760),
            (940, 650),
        ],
        mix(GOLD, LIME, 0.45),
        WOOD,
        30,
        patches(5, mix(GOLD, WOOD, 0.3), (900, 220, 1800, 880), 50) + pond + ball,
    )
    glade = plateau(
        [
            (130, 330),
            (270, 190),
            (560, 170),
            (800, 190),
            (960, 260),
            (1000, 470),
            (900, 630),
            (640, 700),
            (620, 900),
            (380, 930),
            (180, 860),
            (110, 560),
        ],
        mix(LEAF, LIME, 0.5),
        WOOD,
        26,
        patches(6, LEAF, (130, 200, 980, 900), 50),
    )
    clouds = "".join(
        at(x, y, backdrops.cloud(), scale=size) for x, y, size in ((1860, 90, 0.6), (60, 420, 0.5), (1900, 960, 0.7))
    )
    return sea(coast, 4) + plateau(coast, SAND, WOOD, 8) + terraces + glade + isle_landmarks() + bridge(1080) + clouds


def knoll(colour):
    """The near ground, kept plain along the bottom for a caption."""
    crest = "M-20 800Q420 730 960 790T1940 770V1100H-20Z"
    return (
        line(crest, dark(colour), 8)
        + fade(crest, 760, HEIGHT, colour, dark(colour, 0.55))
        + inside(crest, line(crest.split("V")[0], light(colour, 0.25), 30))
    )


def standing_on_knoll(*figures):
    return "".join(at(x, y, fill(oval(0, 0, 50, 9), INK, 0.22) + art, scale=size) for x, y, size, art in figures)


def stars(places, mood):
    return "".join(at(x, y, glow(0, 0, 130, GOLD, 0.45) + prize_star(mood), turn, size) for x, y, size, turn in places)


def starlit_valley():
    land = backdrops.dusk_layers()
    gazing = Pose(nod=-18, hands=((-16, -8), (38, -42)), mouth="grin")
    return (
        backdrops.sky(backdrops.DUSK)
        + backdrops.starfield(WIDTH, 560, 150)
        + at(0, 130, land["far"])
        + at(0, 330, land["middle"])
        + stars(
            [
                (560, 190, 0.9, -14),
                (860, 120, 0.7, 10),
                (1130, 220, 1.5, 8),
                (1450, 120, 0.9, -8),
                (1700, 270, 0.75, 18),
                (250, 130, 0.6, 6),
            ],
            "happy",
        )
        + knoll(mix(PINE, TEAL, 0.3))
        + at(250, 805, scenery.cottage(), scale=1.35)
        + at(1720, 830, scenery.tree(mix(PINE, LEAF, 0.4), GOLD), scale=1.1)
        + standing_on_knoll(
            (520, 800, 1.2, scenery.lamp()),
            (860, 830, 2, draw(gazing)),
            (1200, 850, (-1.6, 1.6), elder(0)),
            (1420, 860, (-1.4, 1.4), gardener(0)),
            (680, 830, 1, scenery.mushroom(PINK, True)),
        )
    )


def theft():
    gloom = dark(PLUM, 0.55)
    forest = backdrops.hills(350, [(3, 30, 0.6), (4, 18, 0.2)], gloom, INK, [backdrops.fir(gloom)], 40, 1.3)
    sack = solid(
        "M-16-96L-34-126H30L14-96C120-60 110 80 0 80S-120-60-16-96Z",
        SAND,
        fill(box(-70, -6, 44, 40, 5), WOOD) + line("M-74 6h12M-74 22h12M-34 6h12M-34 22h12", SOIL, 3),
        12,
    )
    loot = (
        at(-14, -132, prize_star("wince"), -20, 0.5)
        + at(22, -136, prize_star("wince"), 16, 0.42)
        + sack
        + tube("M-20-96H18", BERRY, 7)
    )
    trail = "".join(
        twinkle(960 - i * 44, 360 - 130 * (i / 9) + 4 * (i - 9) ** 2 / 3 + i % 3 * 22, 7 + i % 3 * 5, GOLD)
        for i in range(20)
    )
    shocked = Pose(lean=-10, nod=-14, hands=((-34, -34), (36, -34)), mouth="gasp", ears=-18)
    return (
        backdrops.sky((INK, dark(PLUM, 0.4), mix(VIOLET, BLUE, 0.4), PINK))
        + backdrops.sun(1400, 330, 210)
        + at(0, 330, forest)
        + trail
        + knoll(mix(PLUM, BLUE, 0.45))
        + at(1110, 500, glow(0, 0, 190, GOLD, 0.4) + loot, -24, 1.7)
        + standing_on_knoll((1420, 850, 2.2, boss(0.2, arms=0.8)), (330, 810, 1.6, draw(shocked)))
        + stars([(790, 330, 0.85, -24), (520, 250, 0.7, 20), (220, 330, 0.55, -10)], "wince")
        + at(1790, 170, flyer(0.7), scale=1.3)
        + at(980, 130, flyer(0.2))
    )


def setting_out():
    land = backdrops.meadow_layers()
    flowers = "".join(
        at(x, y, scenery.flower(colour, 48, 5), scale=1.5)
        for x, y, colour in (
            (560, 800, WHITE),
            (620, 815, PINK),
            (1560, 850, GOLD),
            (1630, 840, WHITE),
            (1810, 820, VIOLET),
        )
    )
    return (
        backdrops.sky(backdrops.DAY)
        + backdrops.sun(1560, 200, 80)
        + at(0, -30, land["clouds"])
        + at(0, 30, land["far"])
        + at(0, 290, land["middle"])
        + stars([(1180, 330, 0.7, 10), (1480, 480, 0.5, -12), (1760, 360, 0.4, 8)], "open")
        + knoll(LEAF)
        + at(130, 800, scenery.tree(PINK), scale=1.5)
        + flowers
        + standing_on_knoll(
            (300, 810, 1.3, elder(0)),
            (470, 810, 1.2, gardener(0.2)),
            (940, 850, 2.5, draw(hero.run(0.05))),
            (1380, 850, 1.6, sign(line("M-26-90H26M10-106L27-90L10-74", BERRY, 10))),
        )
    )


def assets():
    yield Image("map", WIDTH, HEIGHT, overworld(), full_colour=True)
    yield Image("map_isle", WIDTH, HEIGHT, isle(), full_colour=True)
    for number, page in enumerate((starlit_valley, theft, setting_out), 1):
        yield Image(f"story/page_{number}", WIDTH, HEIGHT, page(), full_colour=True)
