"""The artwork: SVG sources under device/art, rendered to PNG by rsvg-convert.

Parametric sources (*.svg.in) hold Python expressions in braces, evaluated with the parameters of each
picture (w and h in the picture's own units, the rest as the caller names them). Icons (art/icons) are
24 x 24 line drawings whose strokes are "{ink}" or "{accent}".
"""

import re
import subprocess
from pathlib import Path

ART = Path(__file__).resolve().parent.parent / "art"
INK = "#F2F4F8"
ACCENT = "#4CB8FF"
# Icons and pictures are drawn at twice their 96-dpi size and fitted into their boxes.
ICON_PIXELS = 48
PICTURE_PIXELS = 96

_EXPRESSION = re.compile(r"\{([^{}]+)\}")


def expand(template, values):
    return _EXPRESSION.sub(lambda match: str(eval(match.group(1), {"max": max, "min": min}, values)), template)


def icon_svg(name, accent=True):
    """The icon's SVG, its accent strokes light when `accent` is false."""
    source = (ART / "icons" / f"{name}.svg").read_text()
    return expand(source, {"ink": INK, "accent": ACCENT if accent else INK})


def picture_svg(name):
    inner = re.sub(r"^<svg[^>]*>|</svg>\s*$", "", icon_svg(name).strip(), flags=re.S)
    group = ('<g fill="none" stroke="{0}" stroke-width="1.5" stroke-linecap="round" '
             'stroke-linejoin="round">{1}</g>').format(INK, inner)
    source = (ART / "picture.svg.in").read_text()
    return expand(source, {"w": PICTURE_PIXELS, "h": PICTURE_PIXELS, "icon": group})


def parametric_svg(template, width, height, **values):
    source = (ART / f"{template}.svg.in").read_text()
    return expand(source, dict(values, w=width, h=height))


class Renderer:
    """Collects the pictures to write: (file, svg, pixel width, pixel height)."""

    def __init__(self):
        self.jobs = {}

    def add(self, path, svg, width, height):
        self.jobs[path] = (svg, width, height)

    def files(self):
        return sorted(self.jobs)

    def render(self, root):
        for path, (svg, width, height) in self.jobs.items():
            target = root / path
            target.parent.mkdir(parents=True, exist_ok=True)
            source = target.with_suffix(".svg")
            source.write_text(svg)
            subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(target), str(source)],
                           check=True)
            source.unlink()
