"""The game's colours. Every other tone is a mix of these, which is what keeps the pictures together."""
INK = "#33224a"
PLUM = "#64407f"
VIOLET = "#9a72d0"
PINK = "#f79ab4"
BERRY = "#e5495f"
FOX = "#f5863a"
GOLD = "#ffcb45"
SAND = "#f2d29b"
CREAM = "#fff5df"
WOOD = "#c98c55"
SOIL = "#8d5a44"
LIME = "#b4de5a"
LEAF = "#6dbb4f"
PINE = "#2f8466"
TEAL = "#27b3ab"
MINT = "#9ff3dc"
SKY = "#72c6f0"
BLUE = "#4c74c9"
ICE = "#cbe6fa"
STONE = "#a3a1bb"
WHITE = "#ffffff"


def mix(a, b, amount):
    channels = (int(a[i : i + 2], 16) * (1 - amount) + int(b[i : i + 2], 16) * amount for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def shade(colour, amount=0.24):
    """Shadows lean to plum and lights to cream, never to black and white."""
    return mix(colour, PLUM, amount)


def light(colour, amount=0.4):
    return mix(colour, CREAM, amount)


def dark(colour, amount=0.75):
    return mix(colour, INK, amount)
