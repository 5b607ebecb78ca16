"""Renders the assets of the named modules, or of all of them. Each module's `assets()` yields things to `write`."""
import importlib
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent
MODULES = [
    "music",
    "effects",
    "hero",
    "terrain",
    "backdrops",
    "decorations",
    "creatures",
    "items",
    "weapons",
    "props",
    "interface",
    "lettering",
    "pictures",
]


def render(module):
    for asset in importlib.import_module(module).assets():
        asset.write(CONTENT)


def main(modules):
    for module in modules:
        if module not in MODULES:
            sys.exit(f"No module '{module}'. Choose from: {', '.join(MODULES)}")
    with ProcessPoolExecutor() as pool:
        list(pool.map(render, modules or MODULES))


if __name__ == "__main__":
    main(sys.argv[1:])
