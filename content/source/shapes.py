"""Outlines as SVG path data, in pixels with y down. All wind clockwise, so adding two strings unites them."""
import math


def polar(radius, degrees, x=0, y=0):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def wave(phase):
    """A sine with a period of 1."""
    return math.sin(phase * math.tau)


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{x - rx:.2f} {y:.2f}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def discs(*circles):
    return "".join(oval(*circle) for circle in circles)


def box(x, y, w, h, r=0):
    arc = f"a{r} {r} 0 0 1"
    return (
        f"M{x + r} {y}h{w - 2 * r}{arc} {r} {r}v{h - 2 * r}{arc} {-r} {r}"
        f"h{2 * r - w}{arc} {-r} {-r}v{2 * r - h}{arc} {r} {-r}Z"
    )


def polyline(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def rounded(points, amount=0.5):
    """A closed polygon whose corners are cut back by `amount` of each side; 0.5 gives a smooth blob."""

    def towards(a, b):
        return f"{a[0] + (b[0] - a[0]) * amount:.2f} {a[1] + (b[1] - a[1]) * amount:.2f}"

    corners = (
        f"{towards(p, points[i - 1])}Q{p[0]:.2f} {p[1]:.2f} {towards(p, points[(i + 1) % len(points)])}"
        for i, p in enumerate(points)
    )
    return "M" + "L".join(corners) + "Z"


def star(x, y, outer, inner, points=5, soft=0.18):
    return rounded([polar(inner if i % 2 else outer, i * 180 / points - 90, x, y) for i in range(points * 2)], soft)


def pebble(rng, x, y, rx, ry, soft=0.35):
    corners = (polar(rng.uniform(0.85, 1.15), i * 60 + rng.uniform(-16, 16)) for i in range(6))
    return rounded([(x + u * rx, y + v * ry) for u, v in corners], soft)


def blade(x, y, width, height, lean):
    """A pointed leaf standing on (x, y). A negative height hangs."""
    middle = y - height * 0.6
    return (
        f"M{x - width / 2:.2f} {y}Q{x - width / 2:.2f} {middle:.2f} {x + lean:.2f} {y - height:.2f}"
        f"Q{x + width / 2:.2f} {middle:.2f} {x + width / 2:.2f} {y}Z"
    )


def ridge(width, level, swells, step=8):
    """Points of a skyline that repeats every `width`; a swell is (cycles, height, phase)."""
    return [
        (x, level + sum(height * wave(x / width * cycles + phase) for cycles, height, phase in swells))
        for x in range(-2 * step, width + 3 * step, step)
    ]


def closed_at(points, y):
    return polyline(points + [(points[-1][0], y), (points[0][0], y)]) + "Z"


HEART = "M0 30C-46 0-36-30-16-30Q-5-30 0-18Q5-30 16-30C36-30 46 0 0 30Z"
