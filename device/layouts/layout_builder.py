"""Builds layout files from a style's description.

A style module (slate.py, quartz.py) describes its form with the helpers below, in pixels of a
96-pixel-per-inch screen; `Screen.scale` turns them into the screen's pixels, so one description serves
every screen size and density. Font sizes are points and stay as they are: the platform turns points
into pixels by the screen's density.
"""

from dataclasses import dataclass, field
from xml.sax.saxutils import quoteattr

# Bars above and below the form, in 96-dpi pixels.
BAR_HEIGHT = 26
BASE_DPI = 96

# Colours of the look: light text on a dark wallpaper and one accent.
TEXT_PRIMARY = "F2F4F8"
TEXT_SECONDARY = "A8B3C5"
ACCENT = "4CB8FF"

GEOMETRY = ("Left", "Top", "Width", "Height", "ItemWidth", "ItemHeight")


@dataclass(frozen=True)
class Screen:
    """One screen the layouts are written for."""

    width: int
    height: int
    dpi: int
    suffix: str = ""
    font: str = "DejaVu Sans"

    @property
    def scale(self):
        return self.dpi // BASE_DPI

    @property
    def landscape(self):
        return self.width > self.height

    @property
    def form_width(self):
        """The form's width in 96-dpi pixels."""
        return self.width // self.scale

    @property
    def form_height(self):
        """The form's height in 96-dpi pixels: the host window's, the screen less the soft-key bar. The top
        bar lies over the form's top."""
        return self.height // self.scale - BAR_HEIGHT

    @property
    def content_top(self):
        """Where content starts: below the top bar."""
        return BAR_HEIGHT

    @property
    def content_height(self):
        """The content's height: from below the top bar, leaving a bar's height of wallpaper free above the
        soft-key bar."""
        return self.height // self.scale - 3 * BAR_HEIGHT

    def file_name(self, base):
        return f"{base}_{self.width}x{self.height}{self.suffix}.cpr"


SCREENS = (
    Screen(240, 320, 96),
    Screen(320, 240, 96),
    Screen(480, 800, 192),
    Screen(800, 480, 192),
)
JAPANESE_SCREENS = (
    Screen(240, 320, 96, "_0411", "IPAPGothic"),
    Screen(480, 800, 192, "_0411", "IPAPGothic"),
)


@dataclass
class Element:
    kind: str
    attributes: dict
    children: list = field(default_factory=list)
    text: str = ""

    def render(self, screen, depth=0):
        pad = "  " * depth
        parts = [self.kind]
        for name, value in self.attributes.items():
            if value is None:
                continue
            if name in GEOMETRY:
                value = int(round(value * screen.scale))
            elif isinstance(value, bool):
                value = "True" if value else "False"
            parts.append(f"{name}={quoteattr(str(value))}")
        head = " ".join(parts)
        if not self.children and not self.text:
            return f"{pad}<{head}/>\n"
        inner = "".join(child.render(screen, depth + 1) for child in self.children)
        if self.text:
            return f"{pad}<{head}>{self.text}</{self.kind}>\n"
        return f"{pad}<{head}>\n{inner}{pad}</{self.kind}>\n"


def box(kind, name, x, y, w, h, *children, **attributes):
    """An element with an ID and a box; None children are skipped."""
    attrs = {"ID": name, "Left": x, "Top": y, "Width": w, "Height": h}
    attrs.update(attributes)
    return Element(kind, attrs, [child for child in children if child is not None])


def layer(name, x, y, w, h, *children, kind="Layer", **attributes):
    """A container; `kind` names another container element (a list, a sequence)."""
    return box(kind, name, x, y, w, h, *children, **attributes)


def text(screen, name, x, y, w, h, size, color=TEXT_PRIMARY, **attributes):
    """A one-line text that ends in an ellipsis when it does not fit."""
    attrs = {
        "FontFamily": screen.font,
        "FontSize": size,
        "ForeColor": color,
        "Trimming": "EllipsisCharacter",
        "VerticalAlignment": "Middle",
    }
    attrs.update(attributes)
    return box("Text", name, x, y, w, h, **attrs)


def image(name, x, y, w, h, source=None, **attributes):
    attrs = {"ScaleStyle": "Fit"}
    if source:
        attrs["Source"] = source
    attrs.update(attributes)
    return box("Image", name, x, y, w, h, **attrs)


def form(screen, *children):
    return Element("Form", {"Width": screen.form_width, "Height": screen.form_height}, list(children))


def document(screen, root):
    return '<?xml version="1.0" encoding="utf-8"?>\n' + root.render(screen)
