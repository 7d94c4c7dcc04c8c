"""The Quartz style: large light names that fade with their distance from a fixed central band, in
which the focused plug-in's page shows.

Sizes are 96-dpi pixels (layout_builder). Every picture is named by the layout: the style module's
navigation pictures are Slate's.
"""

import appointments
import custom
import music
import photos
import notification_list
import notifications
from layout_builder import ACCENT, TEXT_PRIMARY, TEXT_SECONDARY, form, image, layer, text

NAME = "quartz"
MARGIN = 16
# Rows of the names: (height, font size) in portrait and in landscape, where the band leaves room for
# one short row on either side.
PORTRAIT_ROW = (40, 14)
LANDSCAPE_ROW = (26, 11)
LIGHT = "DejaVu Sans Light"
INDICATOR_WIDTH = 8
INDICATOR_HEIGHT = 16
ACTION_FRAMES = 3
FRAME_RATE = 12

PLUGINS = (
    ("Clock", "clock"),
    ("MessageCenter", "pages"),
    ("Settings", "pages"),
    ("OperatorServices", "pages"),
    ("WelcomeCenter", "pages"),
    ("Music", "music"),
    ("Calendar", "calendar"),
    ("Photos", "photos"),
    ("Favorites", "pages"),
    ("WindowsLive", "pages"),
    ("CellBroadcast", "pages"),
    ("TestUIPlugin", "pages"),
) + custom.plugin_rows() + notifications.plugin_rows("quartz") + notification_list.plugin_rows()


def row_height(screen):
    return (LANDSCAPE_ROW if screen.landscape else PORTRAIT_ROW)[0]


def name_size(screen):
    return (LANDSCAPE_ROW if screen.landscape else PORTRAIT_ROW)[1]


def band_height(screen):
    """The band in the middle of the content area with whole rows above and below it: one on a small
    screen and in landscape, two on a tall portrait screen."""
    rows = 2 if not screen.landscape and screen.content_height >= 300 else 1
    return screen.content_height - 2 * rows * row_height(screen)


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
    line_height = 18
    lines = 6
    # Where fewer rows fit (landscape), lines 4 to 6 take the rows of lines 1 to 3: the style writes a
    # page's texts either to the first three lines or, for its message pages, to the last three.
    rows = min(lines, (h - 52) // line_height)
    panel_width = w - panel_left - MARGIN
    # The style slides the panel in to x 0, so it spans the page and its lines keep the margin.
    panel = layer("TextPanel", 0, 44, w, rows * line_height,
                  *[text(screen, f"Text {n}", panel_left, (n - 1) % rows * line_height, panel_width, line_height,
                         9 if n == 1 else 8, TEXT_PRIMARY if n == 1 else TEXT_SECONDARY)
                    for n in range(1, lines + 1)])
    return layer(name, 0, 0, w, h,
                 text(screen, "Text 1", MARGIN, 6, w - 2 * MARGIN - 48, 32, PORTRAIT_ROW[1], FontFamily=LIGHT),
                 text(screen, "PageCounter", w - MARGIN - 48, 6, 48, 32, 8, TEXT_SECONDARY,
                      HorizontalAlignment="Right"),
                 image("Image 1", MARGIN, 48, 44, 44), panel)


def clock_page(screen, name):
    """The time in large light figures with its day period beside them, the alarm above that; the day,
    date, network and Wi-Fi beneath them (beside them in landscape)."""
    w, h = screen.form_width, band_height(screen)
    # The time ends where its day-period marker begins: the view does not move the marker. Wide enough
    # for four figures and the colon.
    time_width = 144
    time_height, rows = 56, 16
    # Centred in the band in portrait, where the lines lie beneath the time.
    time_top = 8 if screen.landscape else max(8, (h - time_height - 4 - 4 * rows) // 2)
    period_left = MARGIN + time_width + 4
    font = LIGHT if not screen.suffix else screen.font
    if screen.landscape:
        left = period_left + 48
        top, width = time_top + 6, w - left - MARGIN
    else:
        left, top, width = MARGIN, time_top + time_height + 4, w - 2 * MARGIN
    return layer(name, 0, 0, w, h,
                 text(screen, "Time", MARGIN, time_top, time_width, time_height, 36, FontFamily=font,
                      HorizontalAlignment="Right"),
                 image("Alarm", period_left, time_top + 14, 14, 14),
                 text(screen, "AMPM", period_left, time_top + 30, 44, 18, 10, TEXT_SECONDARY),
                 text(screen, "Day of Week", left, top, width, rows, 9),
                 text(screen, "Date", left, top + rows, width, rows, 8, TEXT_SECONDARY),
                 text(screen, "Network Name", left, top + 2 * rows, width, rows, 8, TEXT_SECONDARY),
                 text(screen, "WiFi", left, top + 3 * rows, width, rows, 8, TEXT_SECONDARY))


def music_page(screen, name):
    w, h = screen.form_width, band_height(screen)
    header = [text(screen, "Text 1", MARGIN, 6, w - 2 * MARGIN - 48, 32, PORTRAIT_ROW[1], FontFamily=LIGHT),
              text(screen, "PageCounter", w - MARGIN - 48, 6, 48, 32, 8, TEXT_SECONDARY, HorizontalAlignment="Right")]
    return music.page(screen, name, w, h, header, MARGIN, 46, MARGIN)


def photos_page(screen, name):
    w, h = screen.form_width, band_height(screen)
    header = [text(screen, "Text 1", MARGIN, 6, w - 2 * MARGIN - 48, 32, PORTRAIT_ROW[1], FontFamily=LIGHT),
              text(screen, "PageCounter", w - MARGIN - 48, 6, 48, 32, 8, TEXT_SECONDARY, HorizontalAlignment="Right")]
    return photos.page(screen, name, w, h, header, MARGIN, 46, MARGIN)


def expanded(screen, plugin, kind):
    w, h = screen.form_width, band_height(screen)
    if kind == notification_list.KIND:
        return notification_list.expanded(screen, w, h, MARGIN, name_size(screen), FontFamily=LIGHT)
    make = {"clock": clock_page, "music": music_page, "photos": photos_page}.get(kind, pages_page)
    return layer(f"{plugin}Expanded", 0, 0, w, h, make(screen, "Page"), make(screen, "TransitionPage"),
                 Visible=False)


def condensed_page(screen, kind):
    w, row, size = screen.form_width, row_height(screen), name_size(screen)
    if kind == "clock":
        # The time, its day-period marker placed right of it by the view, and the short date.
        children = [
            text(screen, "Text 2", MARGIN, 0, 104, row, size, FontFamily=LIGHT),
            text(screen, "AMPM", MARGIN + 64, 0, 40, row, 8, TEXT_SECONDARY),
            text(screen, "Text 5", w - MARGIN - 96, 0, 96, row, 8, TEXT_SECONDARY, HorizontalAlignment="Right"),
        ]
    else:
        children = [text(screen, "Text 1", MARGIN, 0, w - 2 * MARGIN, row, size, FontFamily=LIGHT)]
    return layer("Page", 0, 0, w, row, *children)


def condensed(screen, plugin, kind):
    if kind == notification_list.KIND:
        page = notification_list.condensed(screen, screen.form_width, row_height(screen), MARGIN, name_size(screen),
                                           FontFamily=LIGHT)
    elif kind.startswith("notification"):
        page = notifications.condensed(screen, plugin, kind, screen.form_width, row_height(screen), MARGIN, MARGIN,
                                       name_size(screen), FontFamily=LIGHT)
    elif kind == "calendar":
        page = appointments.condensed(screen, screen.form_width, row_height(screen), MARGIN, MARGIN, name_size(screen),
                                      FontFamily=LIGHT)
    else:
        page = condensed_page(screen, kind)
    return layer(f"{plugin}Condensed", 0, 0, screen.form_width, row_height(screen), page, Visible=False)


def layout(screen, assets):
    w, h = screen.form_width, screen.form_height
    top, height = screen.content_top, screen.content_height
    row_pixels = row_height(screen)
    rows = -(-(height - band_height(screen)) // row_pixels) + 1
    row = layer("ListItem", 0, 0, w, row_pixels)
    home = layer("HomeNav", 0, top, w, height, focus(assets, screen), row, kind="QuartzListView", Columns=1, Rows=rows,
                 ItemWidth=w, ItemHeight=row_pixels)
    children = [image("Background", 0, 0, w, h, assets.wallpaper(screen), ScaleStyle="Control"), home,
                indicators(assets, screen, "NPI", True), indicators(assets, screen, "MPI", False)]
    for plugin, kind in PLUGINS:
        children += [expanded(screen, plugin, kind), condensed(screen, plugin, kind)]
    return form(screen, *children)
