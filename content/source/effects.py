"""Sound effects. Their peaks set the balance, so all of them can be played at full volume."""
from synth import Sound, hiss, mixed, note, pitch, sweep


def run(timbre, names, gap, hold=0.1):
    """Notes one after another; the last is held."""
    names = names.split()
    return mixed(
        *((i * gap, 1, note(timbre, pitch(name), hold if i == len(names) - 1 else gap)) for i, name in enumerate(names))
    )


def chord(timbre, names, hold):
    return mixed(*((i * 0.02, 1, note(timbre, pitch(name), hold)) for i, name in enumerate(names.split())))


def assets():
    yield Sound("jump", 0.4, sweep(270, 760, 0.19, 0.3))
    yield Sound("land", 0.35, mixed((0, 1, sweep(170, 60, 0.11)), (0, 0.4, hiss(900, 300, 0.09))))
    yield Sound("step", 0.14, mixed((0, 1, hiss(1300, 600, 0.05)), (0, 0.6, sweep(190, 120, 0.04))))
    yield Sound("coin", 0.36, mixed((0, 1, run("marimba", "g5 c6 g6", 0.04)), (0.08, 0.3, sweep(3136, 3136, 0.25, 0))))
    yield Sound("star", 0.55, run("bell", "c5 g5 d6 e6 g6 c7", 0.07, 0.4))
    yield Sound("heart", 0.45, run("harp", "f5 a5 c6 f6", 0.07, 0.2))
    yield Sound(
        "stomp",
        0.55,
        mixed((0, 1, sweep(420, 90, 0.12, 0.4)), (0, 0.4, hiss(1500, 400, 0.07)), (0.07, 0.6, sweep(300, 680, 0.13))),
    )
    yield Sound("hurt", 0.55, mixed((0, 1, sweep(640, 190, 0.3, 0.6, 0.08)), (0, 0.6, hiss(2000, 500, 0.1))))
    yield Sound(
        "death",
        0.55,
        mixed((0, 0.8, sweep(700, 160, 0.3, 0.5, 0.06)), (0.2, 0.7, run("marimba", "a5 f5 d5 bb4 a4 d4", 0.11, 0.4))),
    )
    yield Sound("fall", 0.42, sweep(1300, 180, 1.0, 0.08, 0.015))
    yield Sound(
        "checkpoint", 0.5, mixed((0, 1, run("harp", "g4 c5 e5", 0.08)), (0.26, 0.6, chord("bell", "g5 c6 e6", 0.3)))
    )
    yield Sound("spring", 0.5, sweep(150, 720, 0.45, 0.4, 0.2))
    yield Sound("dash", 0.4, mixed((0, 1, hiss(500, 3600, 0.26, 0.04)), (0, 0.2, sweep(200, 520, 0.18))))
    yield Sound(
        "splash",
        0.5,
        mixed(
            (0, 1, hiss(3200, 700, 0.5, 0.015)),
            *((0.06 * i, 0.3, sweep(hertz, hertz * 2, 0.07, 0)) for i, hertz in enumerate((260, 520, 380, 700, 560)))
        ),
    )
    yield Sound("shoot", 0.4, mixed((0, 1, sweep(1250, 240, 0.15, 0.4)), (0, 0.4, hiss(3000, 1200, 0.04))))
    yield Sound("swing", 0.35, hiss(3000, 600, 0.18, 0.06))
    yield Sound("hit", 0.55, mixed((0, 1, sweep(300, 80, 0.12, 0.6)), (0, 0.9, hiss(2600, 700, 0.08))))
    yield Sound(
        "explosion",
        0.7,
        mixed((0, 1, hiss(900, 60, 0.95)), (0, 0.9, sweep(120, 30, 0.6)), (0, 0.5, hiss(3500, 500, 0.2))),
    )
    yield Sound("ui_move", 0.2, sweep(780, 880, 0.06, 0.1))
    yield Sound("ui_click", 0.35, run("marimba", "g5 c6", 0.055, 0.04))
    yield Sound("ui_back", 0.32, run("marimba", "e5 c5", 0.06, 0.04))
    yield Sound(
        "level_complete",
        0.65,
        mixed(
            (0, 1, run("flute", "e5 g5 a5 g5 c6 a5 d6 b5 c6", 0.14, 0.9)),
            (0, 0.4, chord("harp", "c3 g3 e4", 0.5)),
            (0.56, 0.4, chord("harp", "f3 c4 a4", 0.25)),
            (0.84, 0.4, chord("harp", "g3 d4 b4", 0.25)),
            (1.12, 0.45, chord("bell", "c3 g4 e5 g5 e6", 1)),
        ),
    )
    yield Sound(
        "game_over",
        0.55,
        mixed(
            (0, 1, run("flute", "e5 c5 d5 b4 a4", 0.34, 1)),
            (0, 0.4, chord("harp", "f3 c4 a4", 0.6)),
            (0.68, 0.4, chord("harp", "e3 b3 g#4", 0.6)),
            (1.36, 0.45, chord("harp", "a2 e3 c4", 1.2)),
        ),
    )
