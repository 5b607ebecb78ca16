"""Turns outlines into SVG elements in the house style: tinted outlines, light from the upper left."""
import hashlib

from palette import CREAM, INK, WHITE, dark, shade
from shapes import oval, star


def _id(text):
    return "i" + hashlib.sha1(text.encode()).hexdigest()[:12]


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def line(path, colour=INK, width=3, opacity=1):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def at(x, y, art, turn=0, scale=1, opacity=1):
    """Places art; `turn` is in degrees clockwise and `scale` a number or a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return (
        f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx} {sy})" opacity="{opacity}">{art}</g>'
    )


def inside(path, art):
    return f'<clipPath id="{_id(path)}"><path d="{path}"/></clipPath><g clip-path="url(#{_id(path)})">{art}</g>'


def solid(path, colour, detail="", depth=5, edge=3, shadow=None):
    """An outlined body with a crescent of shadow `depth` thick; `detail` is clipped to it."""
    outline = line(path, dark(colour), edge * 2) if edge else ""
    lit = at(-depth * 0.6, -depth, fill(path, colour))
    return outline + fill(path, shadow or shade(colour)) + inside(path, lit + detail)


def tube(path, colour, width, edge=3):
    return line(path, dark(colour), width + edge * 2) + line(path, colour, width)


def _gradient(kind, attributes, path, stops):
    """A stop is a colour, or a colour and its opacity."""
    stops = [stop if isinstance(stop, tuple) else (stop, 1) for stop in stops]
    body = "".join(
        f'<stop offset="{i / (len(stops) - 1):.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        for i, (colour, opacity) in enumerate(stops)
    )
    name = _id(attributes + body)
    return f'<{kind} id="{name}" {attributes}>{body}</{kind}>' + fill(path, f"url(#{name})")


def fade(path, top, bottom, *stops):
    return _gradient(
        "linearGradient", f'gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{top}" y2="{bottom}"', path, stops
    )


def glow(x, y, radius, colour, strength=0.6):
    return _gradient(
        "radialGradient", "", oval(x, y, radius), [(colour, strength * k) for k in (1, 0.85, 0.55, 0.27, 0.1, 0.025, 0)]
    )


def tiled(art, width, height=0):
    """Repeats art to each side, so that what leaves one edge of a tile comes in at the other."""
    rows = (-height, 0, height) if height else (0,)
    return "".join(at(x, y, art) for y in rows for x in (-width, 0, width))


def shine(x, y, rx, ry, turn=-35, opacity=0.65):
    return at(x, y, fill(oval(0, 0, rx, ry), WHITE, opacity), turn)


def twinkle(x, y, size, colour=CREAM, opacity=1):
    return fill(star(x, y, size, size * 0.25, 4, 0.3), colour, opacity)


def eye(x, y, mood="open", size=1):
    moods = {
        "open": fill(oval(0, 0, 4.4, 6.6), INK) + fill(oval(1.2, -2.6, 1.9), WHITE),
        "shut": line("M-5 1Q0 5 5 1"),
        "happy": line("M-5 2Q0-6 5 2"),
        "wince": line("M-4-5L4 0L-4 5"),
        "out": line("M-4-4L4 4M4-4L-4 4"),
    }
    return at(x, y, moods[mood], scale=size)
