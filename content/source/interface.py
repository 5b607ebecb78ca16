"""Panels, buttons, icons and touch controls."""
from items import AMBER, coin, heart
from paint import at, fill, line, shine, solid, tube
from palette import (
    BERRY,
    BLUE,
    CREAM,
    FOX,
    GOLD,
    INK,
    LEAF,
    MINT,
    PLUM,
    SAND,
    SKY,
    STONE,
    TEAL,
    WOOD,
    dark,
    light,
    mix,
    shade,
)
from puppet import head
from shapes import HEART, box, oval, polar, rounded, star
from sheet import Sprite, sheet

GEAR = rounded(
    [
        polar(radius, tooth * 45 + turn)
        for tooth in range(8)
        for radius, turn in ((24, -15), (34, -10), (34, 10), (24, 15))
    ],
    0.25,
)
HOLE = "M-10 0a10 10 0 1 0 20 0a10 10 0 1 0-20 0Z"
CONE = "M-30-10H-18L0-26V26L-18 10H-30Z"

# An icon is a filled outline and a stroked one; either may be empty.
ICONS = {
    "pause": (box(-22, -26, 16, 52, 5) + box(6, -26, 16, 52, 5), ""),
    "play": (rounded([(-20, -32), (32, 0), (-20, 32)], 0.16), ""),
    "gear": (GEAR + HOLE, ""),
    "home": ("M0-30L33 0H23V27H8V8H-8V27H-23V0H-33Z", ""),
    "restart": ("M30-31V-5H4Z", "M18-16A24 24 0 1 0 22 11"),
    "close": ("", "M-20-20L20 20M20-20L-20 20"),
    "check": ("", "M-23 2L-7 18L24-18"),
    "back": ("", "M24 0H-22M-3-21L-24 0L-3 21"),
    "next": ("", "M-24 0H22M3-21L24 0L3 21"),
    "lock": (box(-25, -5, 50, 36, 7) + "M-6 12a6 6 0 1 0 12 0a6 6 0 1 0-12 0Z", "M-14-4V-13a14 14 0 0 1 28 0V-4"),
    "video": (box(-32, -20, 44, 40, 8) + "M10-2L32-18V18L10 2Z", ""),
    "music": (oval(-18, 20, 12, 10) + oval(16, 14, 12, 10) + "M-14-22L28-31V14H20V-14L-6-8V20H-14Z", ""),
    "speaker": (CONE + "M9-13Q22 0 9 13Q13 0 9-13ZM16-27Q46 0 16 27Q33 0 16-27Z", ""),
    "speaker_off": (CONE, "M15-8L30 8M30-8L15 8"),
    "trash": ("M-20-10H20L16 30H-16Z" + box(-26, -24, 52, 8, 4) + box(-8, -31, 16, 9, 3), ""),
}


def icon(name):
    filled, stroked = ICONS[name]
    return line(filled, INK, 8) + line(stroked, INK, 18) + fill(filled, CREAM) + line(stroked, CREAM, 10)


def button(width, height, radius, colour, sunk=0):
    """A face on a lip 10 pixels deep, pressed `sunk` pixels into it."""
    x, y = -width / 2, -height / 2 + sunk
    face = box(x, y, width, height - 10, radius)
    return (
        solid(box(x, y, width, height - sunk, radius), mix(colour, PLUM, 0.4), depth=0, edge=4)
        + solid(face, colour, depth=0, edge=0)
        + line(box(x + 3, y + 3, width - 6, height - 16, radius - 3), light(colour, 0.35), 4)
    )


def button_states(name, width, height, radius, colour, border=None):
    states = (
        ("", colour, 0),
        ("_highlighted", mix(colour, light(GOLD, 0.6), 0.28), 0),
        ("_pressed", shade(colour, 0.15), 7),
    )
    sprites = [
        Sprite(name + state, width, height, button(width - 10, height - 10, radius, tone, sunk), border=border)
        for state, tone, sunk in states
    ]
    sprites[1].art += line(box(3 - width / 2, 3 - height / 2, width - 6, height - 6, radius + 2), CREAM, 5)
    return sprites


def panel():
    studs = "".join(solid(oval(x, y, 6), GOLD, depth=2, edge=2) for x in (-73, 73) for y in (-77, 69))
    return (
        fill(box(-92, -84, 184, 180, 34), INK, 0.3)
        + solid(box(-88, -92, 176, 176, 30), WOOD, edge=4)
        + solid(box(-74, -78, 148, 148, 20), CREAM, depth=-5, edge=2.5, shadow=SAND)
        + studs
    )


def ribbon():
    tails = "".join(
        at(
            0,
            0,
            solid("M96-20H154L138 12L154 46H96Z", shade(BERRY, 0.35), depth=0)
            + fill("M96 30H120L96 46Z", dark(BERRY, 0.6)),
            scale=(side, 1),
        )
        for side in (-1, 1)
    )
    return tails + solid(box(-120, -46, 240, 76, 10), BERRY, line("M-120-36H120M-120 18H120", light(BERRY), 2.5), 0)


def touch(mark):
    return fill(oval(0, 0, 90), INK, 0.4) + line(oval(0, 0, 88), CREAM, 6, 0.85) + mark


def node(colour, mark=""):
    return (
        fill(oval(0, 20, 60, 36), INK, 0.25)
        + solid(oval(0, 12, 52, 36) + oval(0, -2, 52, 36), shade(CREAM, 0.3), depth=0, edge=4)
        + fill(oval(0, -2, 52, 36), CREAM)
        + solid(oval(0, -3, 41, 27), colour, shine(-20, -16, 11, 3.5, -22), 5, 2)
        + mark
    )


def widgets():
    corners = "".join(at(0, 0, tube("M-52-24V-36Q-52-52-36-52H-24", GOLD, 9), 90 * i) for i in range(4))
    arrow = rounded([(-30, -46), (46, 0), (-30, 46)], 0.18)
    return [
        Sprite("panel", 192, 196, panel(), border=[52, 56, 52, 52]),
        Sprite("ribbon", 320, 104, ribbon(), border=[76, 0, 76, 0]),
        Sprite("panel_dark", 96, 96, fill(box(-46, -46, 92, 92, 28), INK, 0.72), border=[32] * 4),
        *button_states("button", 160, 96, 28, TEAL, [40, 48, 40, 44]),
        *button_states("button_primary", 160, 96, 28, FOX, [40, 48, 40, 44]),
        *button_states("button_danger", 160, 96, 28, BERRY, [40, 48, 40, 44]),
        *button_states("button_round", 120, 128, 54, TEAL),
        Sprite("button_disabled", 160, 96, button(150, 86, 28, STONE), border=[40, 48, 40, 44]),
        Sprite(
            "slider_track",
            96,
            36,
            solid(box(-44, -14, 88, 28, 14), mix(SAND, WOOD, 0.4), depth=-4),
            border=[20, 0, 20, 0],
        ),
        Sprite(
            "slider_fill",
            96,
            36,
            solid(box(-44, -14, 88, 28, 14), TEAL, line("M-32-6H32", MINT, 4)),
            border=[20, 0, 20, 0],
        ),
        Sprite("slider_handle", 60, 60, solid(oval(0, 0, 25), GOLD, shine(-9, -11, 8, 4), edge=3.5, shadow=AMBER)),
        Sprite("toggle_box", 64, 64, solid(box(-27, -27, 54, 54, 14), SAND, depth=-5)),
        Sprite("toggle_check", 64, 64, tube("M-17 0L-4 14L21-18", LEAF, 10)),
        *(
            Sprite(name, 112, 64, solid(box(-52, -26, 104, 52, 26), colour, depth=-4) + solid(oval(x, 0, 20), CREAM))
            for name, colour, x in (("switch_off", STONE, -26), ("switch_on", LEAF, 26))
        ),
        Sprite("reticle", 128, 128, corners, border=[50] * 4),
        Sprite("pointer", 56, 64, at(-3, 0, solid(arrow, GOLD, edge=6, depth=9), scale=0.6)),
        *(
            Sprite(name, 192, 192, touch(at(0, 0, fill(arrow, CREAM, 0.92), turn)))
            for name, turn in (("touch_left", 180), ("touch_right", 0))
        ),
        Sprite("touch_jump", 192, 192, touch(line("M-36-2L0-38L36-2M-26 36L0 10L26 36", CREAM, 18, 0.92))),
        Sprite("touch_act", 192, 192, touch(line("M0-42V6", CREAM, 20, 0.92) + fill(oval(0, 34, 11), CREAM, 0.92))),
        Sprite("touch_fire", 192, 192, touch(fill(star(0, 0, 46, 20, 8), CREAM, 0.92))),
        Sprite("touch_dash", 192, 192, touch(line("M-34-30L-4 0L-34 30M4-30L34 0L4 30", CREAM, 16, 0.92))),
        Sprite(
            "touch_journal",
            192,
            192,
            touch(line("M0-26Q-20-38-44-32V30Q-20 24 0 36Q20 24 44 30V-32Q20-38 0-26V36", CREAM, 9, 0.92)),
        ),
        Sprite("key_cap", 80, 80, button(70, 70, 14, CREAM), border=[24, 32, 24, 24]),
        Sprite("speech_bubble", 128, 96, solid(box(-60, -44, 120, 88, 26), CREAM, depth=0), border=[34] * 4),
        Sprite(
            "speech_tail",
            40,
            32,
            solid("M-18-8H18L-4 24Z", CREAM, depth=0) + fill(box(-16, -8, 32, 4), CREAM),
            (0.5, 0.88),
        ),
        *(
            Sprite(
                name,
                112,
                112,
                solid(box(-52, -52, 104, 104, 20), rim) + solid(box(-42, -42, 84, 84, 13), SAND, depth=-6, edge=2),
                border=[30] * 4,
            )
            for name, rim in (("slot", WOOD), ("slot_selected", GOLD))
        ),
        Sprite("node_open", 128, 116, node(FOX)),
        Sprite("node_done", 128, 116, node(TEAL)),
        Sprite("node_locked", 128, 116, node(STONE, at(0, -8, icon("lock"), scale=0.66))),
        Sprite("path_dot", 28, 24, solid(oval(0, 0, 10, 8), CREAM, depth=2, edge=2.4)),
    ]


def icons():
    shield = "M0-38Q16-28 33-28Q36 22 0 40Q-36 22-33-28Q-16-28 0-38Z"
    badge = star(0, 3, 48, 24)
    coloured = {
        "heart_full": at(0, 0, heart(), scale=1.2),
        "heart_empty": at(0, 0, solid(HEART, mix(PLUM, STONE, 0.35), depth=-5), scale=1.2),
        "star_full": solid(badge, GOLD, shine(-7, -18, 9, 3, -62), 6, shadow=AMBER),
        "star_empty": solid(badge, mix(PLUM, STONE, 0.35), depth=-5),
        "coin": at(0, 0, coin(), scale=1.4),
        "hero": at(-2, 16, head(), scale=0.86),
        "shield": solid(
            shield,
            SKY,
            fill(box(0, -40, 40, 90), BLUE, 0.45) + line(shield, CREAM, 11) + fill(star(0, 0, 19, 9), CREAM),
            0,
        ),
    }
    return [
        Sprite(name, 96, 96, art)
        for name, art in ({name: at(0, 0, icon(name), scale=1.1) for name in ICONS} | coloured).items()
    ]


def assets():
    yield sheet("ui", widgets())
    yield sheet("icons", icons(), 600)
    stars = [sprite for sprite in icons() if sprite.name.startswith("star")]
    yield sheet("awards", [Sprite(sprite.name, 224, 224, at(0, 0, sprite.art, scale=2.3)) for sprite in stars], 456)
