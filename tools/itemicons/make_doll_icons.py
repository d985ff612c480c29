#!/usr/bin/env python3
"""Writes the dolls' item icons, content/art/items/dolls/doll<id>.svg, from the doll skins
(content/data/run/doll_skins.json) and the doll's own art: the chest, the head with its face
and the headwear, in each skin's colours, as the doll template paints them.

Run it from the repository's root after changing a skin or a piece of the doll's art."""

import json
import re
from pathlib import Path

ART = Path("content/art")
OUT = ART / "items" / "dolls"
SIZE = 256
SCALE = 170.0  # icon pixels per doll unit
HEAD_SIZE = 0.84  # the head's size and centre in its bone's frame (DollSkeleton)
HEAD_CENTRE = (0.05, 0.42)
HEAD_AT = (128.0, 112.0)  # where the head's centre sits in the icon

# Headwear: art, size and centre in the head's frame (DollTemplate's table).
HATS = {
    "cap": ((0.9, 0.4), (0.12, 0.76)), "helmet": ((0.95, 0.6), (0.04, 0.66)),
    "beanie": ((0.85, 0.45), (0.04, 0.75)), "bubble": ((1.1, 1.1), (0.05, 0.44)),
    "chef": ((0.8, 0.7), (0.02, 0.98)), "bandana": ((0.9, 0.35), (0.02, 0.66)),
    "pirate": ((1.0, 0.5), (0.04, 0.82)), "headband": ((0.86, 0.2), (0.05, 0.62)),
    "crown": ((0.6, 0.4), (0.04, 0.92)), "afro": ((1.1, 0.9), (0.0, 0.62)),
    "goggles": ((0.6, 0.3), (0.24, 0.5)), "firehelmet": ((1.0, 0.55), (0.0, 0.74)),
    "horns": ((1.2, 0.7), (0.04, 0.78)), "antenna": ((0.3, 0.5), (0.05, 1.0)),
    "santa": ((0.9, 0.7), (-0.04, 0.9)), "stem": ((0.3, 0.3), (0.05, 0.9)),
    "bandage": ((0.84, 0.84), (0.05, 0.42)),
}

DEFAULTS = {"skin": "#F1C27D", "shirt": "#3A7BD5", "pants": "#2E3A59", "shoes": "#1E1E1E",
            "hair": "#5B3A1E", "accent": "#E94B3C"}


def palette(skin):
    get = lambda key: skin.get(key, DEFAULTS[key])
    return {"#F1C27D": get("skin"), "#E0A96D": get("skin"), "#3A7BD5": get("shirt"),
            "#2E3A59": get("pants"), "#1E1E1E": get("shoes"), "#5B3A1E": get("hair"),
            "#E94B3C": get("accent")}


def recolour(text, colours):
    keys = {k.upper(): v for k, v in colours.items()}
    return re.sub(r"#[0-9A-Fa-f]{6}", lambda m: keys.get(m.group(0).upper(), m.group(0)), text)


def shapes(name):
    """The drawing of an art file and its document size."""
    text = (ART / f"{name}.svg").read_text()
    head = re.search(r"<svg[^>]*>", text).group(0)
    width = float(re.search(r'width="([\d.]+)"', head).group(1))
    height = float(re.search(r'height="([\d.]+)"', head).group(1))
    body = text[text.index(head) + len(head):text.rindex("</svg>")]
    return re.sub(r"<!--.*?-->", "", body, flags=re.S).strip(), width, height


def placed(name, centre, size, colours):
    """The art drawn at `size` pixels around `centre` (icon pixels)."""
    body, width, height = shapes(name)
    x = centre[0] - size[0] / 2
    y = centre[1] - size[1] / 2
    return (f'<g transform="translate({x:.1f} {y:.1f}) scale({size[0] / width:.4f} '
            f'{size[1] / height:.4f})">{recolour(body, colours)}</g>')


def in_head(point):
    """A point of the head's frame in icon pixels (y grows downward)."""
    return (HEAD_AT[0] + (point[0] - HEAD_CENTRE[0]) * SCALE,
            HEAD_AT[1] - (point[1] - HEAD_CENTRE[1]) * SCALE)


def icon(skin):
    colours = palette(skin)
    head = HEAD_SIZE * SCALE
    parts = [
        f'<circle cx="128" cy="128" r="120" fill="#ffffff" opacity="0.12"/>',
        placed("doll/chest", (128, 212), (150, 118), colours),
        placed("doll/head", HEAD_AT, (head, head), colours),
        placed("doll/face", HEAD_AT, (head, head), colours),
    ]
    hat = HATS.get(skin.get("hat", "none"))
    if hat:
        size, centre = hat
        parts.append(placed(f"doll/hats/{skin['hat']}", in_head(centre),
                            (size[0] * SCALE, size[1] * SCALE), colours))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n  ' + "\n  ".join(parts) + "\n</svg>\n")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for skin in json.loads(Path("content/data/run/doll_skins.json").read_text()):
        (OUT / f"doll{skin['id']}.svg").write_text(icon(skin))


if __name__ == "__main__":
    main()
