"""The Quartz style: large light names that fade with their distance from a fixed central band, in
which the focused plug-in's page shows.

Sizes are 96-dpi pixels (layout_builder). Every picture is named by the layout: the style module's
navigation pictures are Slate's.
"""

from layout_builder import ACCENT, TEXT_PRIMARY, TEXT_SECONDARY, form, image, layer, text

NAME = "quartz"
MARGIN = 16
ROW_HEIGHT = 40
NAME_SIZE = 14
LIGHT = "DejaVu Sans Light"
INDICATOR_WIDTH = 8
INDICATOR_HEIGHT = 16
ACTION_FRAMES = 3
FRAME_RATE = 12

PLUGINS = (
    ("Clock", "clock"),
    ("Settings", "pages"),
    ("OperatorServices", "pages"),
    ("WelcomeCenter", "pages"),
)


def band_height(screen):
    if screen.landscape:
        return 116
    return 132 if screen.form_height < 300 else 164


def module_pictures(screens):
    return []


def focus(assets, screen):
    w, h = screen.form_width, band_height(screen)
    frames = [image(f"Frame {k + 1}", 0, 0, w, h,
                    assets.art(screen, "quartz_band", w, h, glow=(k + 1) / ACTION_FRAMES), ScaleStyle="Control")
              for k in range(ACTION_FRAMES)]
    return layer("Focus", 0, 0, w, h,
                 image("Image Default", 0, 0, w, h, assets.art(screen, "quartz_band", w, h, glow=0),
                       ScaleStyle="Control"),
                 layer("Action Sequence", 0, 0, w, h, *frames, kind="ControlSequence", FramesPerSecond=FRAME_RATE,
                       Loop=False))


def indicators(assets, screen, name, single):
    w, h = screen.form_width, band_height(screen)
    top = (h - INDICATOR_HEIGHT) // 2

    def side(label, x, left):
        source = assets.art(screen, "indicator", INDICATOR_WIDTH, INDICATOR_HEIGHT, left=left, single=single,
                            colour="#" + ACCENT)
        return image(label, x, top, INDICATOR_WIDTH, INDICATOR_HEIGHT, source, Visible=False)

    return layer(name, 0, 0, w, h, side("Left", 4, True), side("Right", w - 4 - INDICATOR_WIDTH, False))


def pages_page(screen, name):
    """The page's title in the names' light face, its picture and the lines beside it."""
    w, h = screen.form_width, band_height(screen)
    panel_left = MARGIN + 56
    lines = 5 if h >= 132 else 4
    line_height = min(18, (h - 48) // lines)
    panel_width = w - panel_left - MARGIN
    # The style slides the panel in to x 0, so it spans the page and its lines keep the margin.
    panel = layer("TextPanel", 0, 44, w, lines * line_height,
                  *[text(screen, f"Text {n}", panel_left, (n - 1) * line_height, panel_width, line_height,
                         9 if n == 1 else 8, TEXT_PRIMARY if n == 1 else TEXT_SECONDARY)
                    for n in range(1, lines + 1)])
    return layer(name, 0, 0, w, h,
                 text(screen, "Text 1", MARGIN, 6, w - 2 * MARGIN - 48, 32, NAME_SIZE, FontFamily=LIGHT),
                 text(screen, "PageCounter", w - MARGIN - 48, 6, 48, 32, 8, TEXT_SECONDARY,
                      HorizontalAlignment="Right"),
                 image("Image 1", MARGIN, 48, 44, 44), panel)


def clock_page(screen, name):
    """The time in large light figures, the day, date and network beneath."""
    w, h = screen.form_width, band_height(screen)
    # The time ends where its day-period marker begins: the view does not move the marker.
    time_width = 120
    rows = 16
    below = h - 3 * rows - 6
    font = LIGHT if not screen.suffix else screen.font
    return layer(name, 0, 0, w, h,
                 text(screen, "Time", MARGIN, 4, time_width, below - 8, 36, FontFamily=font,
                      HorizontalAlignment="Right"),
                 text(screen, "AMPM", MARGIN + time_width + 4, below - 34, 44, 24, 10, TEXT_SECONDARY),
                 image("Alarm", w - MARGIN - 20, 14, 20, 20),
                 text(screen, "Day of Week", MARGIN, below, w - 2 * MARGIN, rows, 9),
                 text(screen, "Date", MARGIN, below + rows, w - 2 * MARGIN, rows, 8, TEXT_SECONDARY),
                 text(screen, "Network Name", MARGIN, below + 2 * rows, (w - 2 * MARGIN) // 2, rows, 8,
                      TEXT_SECONDARY),
                 text(screen, "WiFi", w // 2, below + 2 * rows, w // 2 - MARGIN, rows, 8, TEXT_SECONDARY,
                      HorizontalAlignment="Right"))


def expanded(screen, plugin, kind):
    w, h = screen.form_width, band_height(screen)
    make = clock_page if kind == "clock" else pages_page
    return layer(f"{plugin}Expanded", 0, 0, w, h, make(screen, "Page"), make(screen, "TransitionPage"),
                 Visible=False)


def condensed_page(screen, kind):
    w = screen.form_width
    if kind == "clock":
        # The time, its day-period marker placed right of it by the view, and the short date.
        children = [
            text(screen, "Text 2", MARGIN, 0, 104, ROW_HEIGHT, NAME_SIZE, FontFamily=LIGHT),
            text(screen, "AMPM", MARGIN + 64, 0, 40, ROW_HEIGHT, 8, TEXT_SECONDARY),
            text(screen, "Text 5", w - MARGIN - 96, 0, 96, ROW_HEIGHT, 8, TEXT_SECONDARY,
                 HorizontalAlignment="Right"),
        ]
    else:
        children = [text(screen, "Text 1", MARGIN, 0, w - 2 * MARGIN, ROW_HEIGHT, NAME_SIZE, FontFamily=LIGHT)]
    return layer("Page", 0, 0, w, ROW_HEIGHT, *children)


def condensed(screen, plugin, kind):
    return layer(f"{plugin}Condensed", 0, 0, screen.form_width, ROW_HEIGHT, condensed_page(screen, kind),
                 Visible=False)


def layout(screen, assets):
    w, h = screen.form_width, screen.form_height
    rows = -(-(h - band_height(screen)) // ROW_HEIGHT) + 1
    row = layer("ListItem", 0, 0, w, ROW_HEIGHT)
    home = layer("HomeNav", 0, 0, w, h, focus(assets, screen), row, kind="QuartzListView", Columns=1, Rows=rows,
                 ItemWidth=w, ItemHeight=ROW_HEIGHT)
    children = [image("Background", 0, 0, w, h, assets.wallpaper(screen), ScaleStyle="Control"), home,
                indicators(assets, screen, "NPI", True), indicators(assets, screen, "MPI", False)]
    for plugin, kind in PLUGINS:
        children += [expanded(screen, plugin, kind), condensed(screen, plugin, kind)]
    return form(screen, *children)
