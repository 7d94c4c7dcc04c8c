"""Writes the device's generated files: every style's layout for every screen, the artwork they name and
the members of the resource modules.

  generate.py OUTPUT          writes them below OUTPUT
  generate.py OUTPUT --list   prints their paths relative to OUTPUT, one a line, and writes nothing

Below OUTPUT: layouts/<style>_<W>x<H>[_0411].cpr, windows/<picture>.png (laid into the Windows folder)
and modules/<module>/ (strings.txt and <type>/<id>.png, archived by the build into <module>).
"""

import shutil
import sys
from pathlib import Path

import artwork
import layout_builder
import quartz
import slate

DEVICE = Path(__file__).resolve().parent.parent
STYLES = ((slate, layout_builder.SCREENS + layout_builder.JAPANESE_SCREENS), (quartz, layout_builder.SCREENS))
MODULES = ("atriumres.dll", "slateres.dll", "tapres.dll")
# Resource type of the pictures of a style module.
PICTURE_TYPE = 10

# Plug-in icons: (page icon id, row icon id, icon). The page icon carries the accent; the row icon is
# all light.
PLUGIN_ICONS = (
    (2200, 2201, "clock"),
    (2202, 2203, "settings"),
    (2204, 2205, "operator"),
    (2206, 2207, "welcome"),
)
# Pictures of pages and of the clock: (id, icon).
PAGE_PICTURES = (
    (2100, "page"),
    (2300, "wifi"),
    (2301, "silent"),
    (2302, "profile"),
    (2303, "ringtone"),
    (2304, "background"),
    (2305, "battery"),
    (2310, "store"),
    (2311, "help"),
    (2320, "tips"),
    (2321, "email"),
    (2322, "welcome"),
    (2402, "clock"),
)
# Small images of the clock: (id, icon).
CLOCK_IMAGES = ((2400, "alarm"), (2401, "wifi"))


class Assets:
    """The pictures the layouts name, laid into the Windows folder."""

    def __init__(self, renderer):
        self.renderer = renderer

    def _file(self, name, svg, width, height):
        file = f"atrium_{name}_{width}x{height}.png"
        self.renderer.add(f"windows/{file}", svg, width, height)
        return file

    def wallpaper(self, screen):
        w, h = screen.form_width, screen.form_height
        svg = artwork.parametric_svg("wallpaper", w, h)
        return self._file("wallpaper", svg, w * screen.scale, h * screen.scale)

    def art(self, screen, template, w, h, **values):
        svg = artwork.parametric_svg(template, w, h, **values)
        tags = [template] + [f"{key}{round(value * 100)}" if isinstance(value, float) else key
                             for key, value in sorted(values.items())
                             if value is True or isinstance(value, float)]
        return self._file("_".join(tags), svg, w * screen.scale, h * screen.scale)


def module_pictures(renderer):
    folder = f"modules/slateres.dll/{PICTURE_TYPE}"
    for page, row, icon in PLUGIN_ICONS:
        for picture, accent in ((page, True), (row, False)):
            renderer.add(f"{folder}/{picture}.png", artwork.icon_svg(icon, accent), artwork.ICON_PIXELS,
                         artwork.ICON_PIXELS)
    for picture, icon in PAGE_PICTURES:
        renderer.add(f"{folder}/{picture}.png", artwork.picture_svg(icon), artwork.PICTURE_PIXELS,
                     artwork.PICTURE_PIXELS)
    for picture, icon in CLOCK_IMAGES:
        renderer.add(f"{folder}/{picture}.png", artwork.icon_svg(icon), artwork.ICON_PIXELS, artwork.ICON_PIXELS)
    for style, screens in STYLES:
        for picture, template, w, h, values in style.module_pictures(screens):
            renderer.add(f"{folder}/{picture}.png", artwork.parametric_svg(template, w, h, **values), w, h)


def main(arguments):
    output = Path(arguments[1])
    listing = "--list" in arguments[2:]
    renderer = artwork.Renderer()
    layouts = {}
    assets = Assets(renderer)
    for style, screens in STYLES:
        for screen in screens:
            root = style.layout(screen, assets)
            layouts[f"layouts/{screen.file_name(style.NAME)}"] = layout_builder.document(screen, root)
    module_pictures(renderer)
    strings = [f"modules/{module}/strings.txt" for module in MODULES]
    if listing:
        print("\n".join(sorted(layouts) + strings + renderer.files()))
        return 0
    for path, content in layouts.items():
        (output / path).parent.mkdir(parents=True, exist_ok=True)
        (output / path).write_text(content, encoding="utf-8")
    for module in MODULES:
        target = output / "modules" / module
        target.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(DEVICE / "strings" / f"{Path(module).stem}.txt", target / "strings.txt")
    renderer.render(output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
