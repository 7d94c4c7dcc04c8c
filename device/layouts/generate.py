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
import lumen
import lumen_clock
import quartz
import slate

DEVICE = Path(__file__).resolve().parent.parent
STYLES = ((slate, layout_builder.SCREENS + layout_builder.JAPANESE_SCREENS), (quartz, layout_builder.SCREENS))
MODULES = ("atriumres.dll", "slateres.dll", "tapres.dll", "outres.dll")
# Resource type of the pictures of a style module.
PICTURE_TYPE = 10

# Plug-in icons: (page icon id, row icon id, icon). The page icon carries the accent; the row icon is
# all light.
PLUGIN_ICONS = (
    (2200, 2201, "clock"),
    (2202, 2203, "settings"),
    (2204, 2205, "operator"),
    (2206, 2207, "welcome"),
    (2208, 2209, "music"),
    (2210, 2211, "calendar"),
    (2230, 2231, "notification"),
    (2232, 2233, "missedcall"),
    (2234, 2235, "voicemail"),
    (2236, 2237, "text"),
    (2238, 2239, "email"),
    (2240, 2241, "texts"),
    (2212, 2213, "photos"),
    (2214, 2215, "favorites"),
    (2216, 2217, "broadcast"),
    (2218, 2219, "presence"),
    (2220, 2221, "weather"),
    (2222, 2223, "live"),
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
    (2403, "cover"),
    (2404, "library"),
    (2330, "text"),
    (2331, "texts"),
    (2332, "media"),
    (2333, "sync"),
    (2334, "emails"),
    (2335, "allclear"),
    (2336, "addaccount"),
    (2337, "missedcall"),
    (2338, "voicemail"),
    (2339, "notification"),
    # Pictures and favourites: no pictures yet, a protected picture, the browser and the add/remove page.
    (2440, "photos"),
    (2453, "protected"),
    (2441, "browser"),
    (2442, "editfavorites"),
    # The calendar: timed and all-day appointments, each also in conflict, and the two fixed pages.
    (2460, "appointment"),
    (2461, "allday"),
    (2462, "conflict"),
    (2463, "allday_conflict"),
    (2464, "addappointment"),
    (2465, "noappointments"),
    # The sample weather service's pages.
    (2470, "weather"),
)
# Small images of the clock and of the music page (the action select offers): (id, icon).
CLOCK_IMAGES = ((2400, "alarm"), (2401, "wifi"), (2410, "pause"), (2411, "play"),
                # The notification summary's entries (2019: the ActiveSync entry, named by number) and the
                # zones of a caller's number.
                (2430, "missedcall"), (2431, "voicemail"), (2432, "text"), (2433, "media"), (2434, "email"),
                (2019, "sync"), (2435, "cell"), (2436, "work"), (2437, "home"))
# The Windows Live client's pictures in the Windows folder: (file, icon, page picture or small icon).
WINDOWS_LIVE_PICTURES = (
    [(f"Plaza_WindowsLive_{name}.png", icon, True) for name, icon in
     (("Signin", "live"), ("Messenger", "text"), ("Profile", "presence"), ("Sync", "sync"),
      ("Search", "browser"))]
    + [(f"Plaza_WindowsLive_presence_{state}.png", "presence", False) for state in
       ("offline", "online", "busy", "berightback", "away", "onthephone", "outtolunch", "unknown")]
    + [(f"Plaza_WindowsLive_connection_{state}.png", "cell", False) for state in
       ("connected", "reconnecting", "disconnected")])
# The sample pictures of a new phone: (name, width, height), drawn in device/art/samples/.
SAMPLE_PICTURES = (("harbour", 320, 240), ("hills", 320, 240),
                   ("cover_tide", 120, 120), ("cover_north", 120, 120), ("cover_ember", 120, 120))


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
    for name, width, height in SAMPLE_PICTURES:
        svg = (DEVICE / "art" / "samples" / f"{name}.svg").read_text(encoding="utf-8")
        renderer.add(f"windows/atrium_sample_{name}.png", svg, width, height)
    for file, svg, width, height in lumen.windows_pictures([icon for _, icon in PAGE_PICTURES],
                                                           [icon for _, icon in CLOCK_IMAGES]):
        renderer.add(f"windows/{file}", svg, width, height)
    for file, svg, width, height in lumen_clock.windows_pictures():
        renderer.add(f"windows/{file}", svg, width, height)
    for file, icon, page in WINDOWS_LIVE_PICTURES:
        if page:
            renderer.add(f"windows/{file}", artwork.picture_svg(icon), artwork.PICTURE_PIXELS, artwork.PICTURE_PIXELS)
        else:
            renderer.add(f"windows/{file}", artwork.icon_svg(icon), artwork.ICON_PIXELS, artwork.ICON_PIXELS)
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
