"""Textures as the game loads them: a PNG and its JSON description."""
import json
import subprocess
from dataclasses import dataclass

from paint import at

PIXELS_PER_UNIT = 96
LARGEST_SIDE = 2048
PADDING = 2
CENTRE = (0.5, 0.5)


@dataclass
class Sprite:
    """Art drawn round its pivot. The pivot is a fraction of the size from the bottom left."""

    name: str
    width: int
    height: int
    art: str
    pivot: tuple = CENTRE
    border: tuple = None  # left, bottom, right, top

    def placed(self, x, y):
        art = at(self.width * self.pivot[0], self.height * (1 - self.pivot[1]), self.art)
        return f'<svg x="{x}" y="{y}" width="{self.width}" height="{self.height}">{art}</svg>'


def standing(name, width, height, art, below=8):
    """A sprite whose pivot is on the ground, with room for `below` pixels of art under it."""
    return Sprite(name, width, height, art, (0.5, below / height))


def frames(name, count, width, height, draw, pivot=CENTRE):
    """`draw` takes the phase of the animation, from 0 up to but not including 1."""
    return [Sprite(f"{name}_{i}", width, height, draw(i / count), pivot) for i in range(count)]


def _through(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


class Image:
    """One whole picture, drawn from its top left corner. It is cut to 256 colours unless it needs `full_colour`."""

    def __init__(self, name, width, height, art, pixels_per_unit=PIXELS_PER_UNIT, full_colour=False, **description):
        if max(width, height) > LARGEST_SIDE:
            raise ValueError(f"{name} is {width} x {height}; no side may pass {LARGEST_SIDE}")
        self.name, self.width, self.height, self.art = name, width, height, art
        self.full_colour = full_colour
        self.description = {"type": "Texture", "pixelsPerUnit": pixels_per_unit, **description}

    def write(self, content):
        path = content / "art" / f"{self.name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">{self.art}</svg>'
        png = _through(["rsvg-convert"], svg.encode())
        path.write_bytes(
            png if self.full_colour else _through(["pngquant", "--nofs", "--speed=1", "--strip", "-"], png)
        )
        path.with_suffix(".json").write_text(
            json.dumps(self.description).replace('{"name"', '\n  {"name"').replace(", \n", ",\n") + "\n"
        )


def sheet(name, sprites, width=1024, **description):
    """Packs sprites on shelves, tallest first, and lists them in the order given."""
    corners, x, y, height = {}, 0, 0, 0
    for sprite in sorted(sprites, key=lambda sprite: -sprite.height):
        if x + sprite.width + 2 * PADDING > width:
            x, y = 0, height
        corners[sprite.name] = x + PADDING, y + PADDING
        x += sprite.width + 2 * PADDING
        height = max(height, y + sprite.height + 2 * PADDING)

    def entry(sprite):
        left, top = corners[sprite.name]
        return {
            "name": sprite.name,
            "rect": [left, height - top - sprite.height, sprite.width, sprite.height],
            "pivot": [round(value, 4) for value in sprite.pivot],
            **({"border": sprite.border} if sprite.border else {}),
        }

    art = "".join(sprite.placed(*corners[sprite.name]) for sprite in sprites)
    return Image(name, width, height, art, **description, sprites=[entry(sprite) for sprite in sprites])
