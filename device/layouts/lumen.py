"""The pictorial style's skin: the files its frame, icon column and page tiles name in the Windows folder.

The style loads no layout file; its geometry is computed on the phone from the screen size, so the
numbers below only size the pictures to the rectangles they are shown in (an image is stretched to its
element). The style runs at 240 x 320 and 320 x 240, with 26-pixel shell bars above and below.
"""

import math

import artwork

SHELL_BARS = 26 + 26
STATUS_BAR = 19
ICON = 55
# The text band at the bottom of a page, and how far the page's text panel and glow reach above it.
TEXT_BAND = {"p": 90, "l": 72}
PANEL_EXTRA = 15
PANEL_INSET = 24
LINE_INSET = 55
LINE_BACKGROUND_HEIGHT = 70
INDICATOR = (24, 52)
# The raised tab at the right end of a page's text panel that holds the page arrows.
TAB_WIDTH = 34
TAB_FILLET = 6
TAB_CORNER = 7
PANEL_CORNER = 12
# The icon column: icons at the left edge on a curve that ends flat, the glass this far right of them.
CURVE_END = 130
FLAT_ICON_X = -8
GLASS_MARGIN = 7
GLASS_STEP = 4
# The glass edge follows the icons' average place over this many pixels above and below, so that the
# curve runs into the flat part without a step.
GLASS_SMOOTHING = 12

# Portrait 240 x 320 and landscape 320 x 240.
SCREENS = (("p", 240, 320), ("l", 320, 240))

# The plug-in types the style shows: (file name part, icon).
PLUGIN_ICONS = (
    ("clock", "clock"),
    ("notifications", "notification"),
    ("messages", "emails"),
    ("calendar", "calendar"),
    ("music", "music"),
    ("pictures", "photos"),
    ("favorites", "favorites"),
    ("live", "live"),
    ("settings", "settings"),
    ("operator", "operator"),
)
# The Windows Live plug-in's own icon files, used when its configuration names none: (file, look).
WINDOWS_LIVE_ICONS = (("Plaza_WindowsLive_sat_active.png", "selected"), ("Plaza_WindowsLive_sat_inactive.png", "pulse"),
                      ("Plaza_WindowsLive_desat_inactive.png", "normal"))
# The looks of an icon, in the order of a plug-in's icon list: selected, pulse, normal, new items.
ICON_STATES = (
    ("selected", {"selected": True, "pulse": False, "badge": False}),
    ("pulse", {"selected": False, "pulse": True, "badge": False}),
    ("normal", {"selected": False, "pulse": False, "badge": False}),
    ("new", {"selected": False, "pulse": False, "badge": True}),
)
# Pictures of pages: a card that fits the space above the text panel at either screen (a page shows a
# picture that fits at its own size, so it must be no taller than the 82 pixels landscape leaves), tinted
# in turn by these grounds.
PICTURE = (204, 82)
PICTURE_GROUNDS = (("#2A5C86", "#0F2238"), ("#2D6B73", "#0E2428"), ("#4A4F86", "#161A36"), ("#6A5078", "#221629"))
# Small images (line 2 icons, the clock's alarm and Wi-Fi): icons drawn at twice their size.
SMALL_IMAGE = 44


def icon_file(plugin, state):
    return f"Lumen_icon_{plugin}_{state}.png"


def icon(glyph_name, state):
    """The SVG of a column icon in one of its looks."""
    looks = dict(ICON_STATES)[state]
    glyph = artwork.icon_svg(glyph_name, accent=not (looks["selected"] or looks["pulse"]))
    return artwork.parametric_svg("lumen/icon", ICON, ICON, glyph=glyph, **looks)


def icon_x(y):
    """Where an icon whose top is at `y` stands: on the curve, then flat."""
    if y > CURVE_END:
        return FLAT_ICON_X
    return math.trunc(0.00120480376 * y * y - 0.27186 * y + 15.74716 - 5.0)


def glass_paths(height):
    """The glass column behind the icons (a closed path) and its right edge."""
    points = []
    for y in range(0, height + GLASS_STEP, GLASS_STEP):
        y = min(y, height)
        tops = [max(y - ICON // 2 + d, 0) for d in range(-GLASS_SMOOTHING, GLASS_SMOOTHING + 1)]
        x = sum(icon_x(top) for top in tops) / len(tops)
        points.append((round(x + ICON + GLASS_MARGIN, 1), y))
    edge = "M" + " L".join(f"{x} {y}" for x, y in points)
    return f"M0 0 L{edge[1:]} L0 {height} Z", edge


def panel_outline(width, tab):
    """The top edge of a text panel, from its left foot to its right end; with `tab` the page arrows'
    tab rises at the right."""
    top = PANEL_EXTRA if tab else 0
    start = f"M0 {top + PANEL_CORNER} Q0 {top} {PANEL_CORNER} {top}"
    if not tab:
        return f"{start} H{width}"
    tab_x = width - TAB_WIDTH
    return (f"{start} H{tab_x - TAB_FILLET} Q{tab_x} {top} {tab_x} {top - TAB_FILLET} V{TAB_CORNER}"
            f" Q{tab_x} 0 {tab_x + TAB_CORNER} 0 H{width}")


def skin(orientation, width, height):
    """(file, svg, width, height) of one orientation's skin files."""
    wh = height - SHELL_BARS
    h = wh - STATUS_BAR
    band = TEXT_BAND[orientation]
    column, edge = glass_paths(h)
    panel_width = width - PANEL_INSET
    pictures = [
        ("Background", artwork.parametric_svg("lumen/background", width, wh), width, wh),
        ("glass", artwork.parametric_svg("lumen/glass", width, h, column=column, edge=edge), width, h),
        ("textpanel", artwork.parametric_svg("lumen/text_panel", panel_width, band + PANEL_EXTRA,
                                             outline=panel_outline(panel_width, True)),
         panel_width, band + PANEL_EXTRA),
        ("textpanel_NoNPI", artwork.parametric_svg("lumen/text_panel", panel_width, band,
                                                   outline=panel_outline(panel_width, False)),
         panel_width, band),
        ("TextGlow", artwork.parametric_svg("lumen/text_glow", width - LINE_INSET, LINE_BACKGROUND_HEIGHT),
         width - LINE_INSET, LINE_BACKGROUND_HEIGHT),
    ]
    return [(f"Lumen_framework_{name}_{orientation}.png", svg, w, h) for name, svg, w, h in pictures]


def picture(glyph_name, index):
    """The SVG of a page picture, on the index-th of the grounds in turn."""
    top, bottom = PICTURE_GROUNDS[index % len(PICTURE_GROUNDS)]
    return artwork.parametric_svg("lumen/picture", *PICTURE, top=top, bottom=bottom, glyph=artwork.icon_svg(glyph_name))


def page_pictures(page_icons, small_icons):
    """(file, svg, width, height) of the pictures and small images that the style's settings name: one
    "Lumen_picture_<icon>.png" for each of `page_icons`, one "Lumen_image_<icon>.png" for each of
    `small_icons`."""
    pictures = []
    for index, name in enumerate(dict.fromkeys(page_icons)):
        pictures.append((f"Lumen_picture_{name}.png", picture(name, index), *PICTURE))
    # The pictures page shows a protected picture as this file under this style.
    pictures.append(("Plaza_MyPhotos_DRM.png", picture("protected", 0), *PICTURE))
    for name in dict.fromkeys(small_icons):
        pictures.append((f"Lumen_image_{name}.png", artwork.icon_svg(name), SMALL_IMAGE, SMALL_IMAGE))
    return pictures


def windows_pictures(page_icons, small_icons):
    """(file, svg, width, height) of every skin file, plug-in icon, page picture and small image of the
    style."""
    pictures = page_pictures(page_icons, small_icons)
    for orientation, width, height in SCREENS:
        pictures += skin(orientation, width, height)
    pictures.append(("Lumen_framework_NavIconSelectionPanel.png", artwork.parametric_svg("lumen/highlight", ICON, ICON),
                     ICON, ICON))
    for side in ("left", "right"):
        for look in ("more", "new"):
            svg = artwork.parametric_svg("lumen/indicator", *INDICATOR, left=side == "left", new=look == "new")
            pictures.append((f"Lumen_NPI_{side}_{look}.png", svg, *INDICATOR))
    for plugin, glyph in PLUGIN_ICONS:
        for state, _ in ICON_STATES:
            pictures.append((icon_file(plugin, state), icon(glyph, state), ICON, ICON))
    live = dict(PLUGIN_ICONS)["live"]
    for file, state in WINDOWS_LIVE_ICONS:
        pictures.append((file, icon(live, state), ICON, ICON))
    return pictures
