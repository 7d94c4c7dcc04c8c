"""The Slate style: rows of icon, name and a short status; the focused row opens into a card.

Sizes are 96-dpi pixels (layout_builder). The card's pictures at 96 dpi come from the style module
(slateres.dll), which the navigation loads into every image left without a source; at higher densities
the layout names pictures drawn for it.
"""

import appointments
import custom
import music
import photos
import notification_list
import notifications
from layout_builder import ACCENT, TEXT_PRIMARY, TEXT_SECONDARY, form, image, layer, text

NAME = "slate"
MARGIN = 8
ROW_HEIGHT = 36
ICON = 24
LINE_HEIGHT = 16
INDICATOR_WIDTH = 8
INDICATOR_HEIGHT = 16
ACTION_FRAMES = 3
FRAME_RATE = 12

# Plug-ins of the form: (layout name, kind of page). The layout name is the plug-in class's name.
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
) + custom.plugin_rows() + notifications.plugin_rows("slate") + notification_list.plugin_rows()


def card_height(screen):
    """The focused card: what is left of the content area for whole rows (three below it on a small
    portrait screen, four on a tall one, one in landscape)."""
    rows = 1 if screen.landscape else 3 if screen.content_height < 300 else 4
    return screen.content_height - rows * ROW_HEIGHT


def navigation_pictures(screen, size):
    """Style-module ids of the card, its action frames and the indicators, by orientation."""
    base = 4000 if size.landscape else 3000
    return {
        "card": base,
        "frames": [base + 300 + k for k in range(ACTION_FRAMES)],
        "npi": (base + 600, base + 601),
        "mpi": (base + 602, base + 603),
    }


def module_pictures(screens):
    """(id, template, width, height, parameters) of the style module's navigation pictures."""
    pictures = []
    for screen in screens:
        if screen.scale != 1 or screen.suffix:
            continue
        ids = navigation_pictures(screen, screen)
        height = card_height(screen)
        pictures.append((ids["card"], "slate_card", screen.form_width, height, {"glow": 0}))
        for k, picture in enumerate(ids["frames"]):
            pictures.append((picture, "slate_card", screen.form_width, height, {"glow": (k + 1) / ACTION_FRAMES}))
        for side, picture in enumerate(ids["npi"]):
            pictures.append((picture, "indicator", INDICATOR_WIDTH, INDICATOR_HEIGHT,
                             {"left": side == 0, "single": True, "colour": "#" + ACCENT}))
        for side, picture in enumerate(ids["mpi"]):
            pictures.append((picture, "indicator", INDICATOR_WIDTH, INDICATOR_HEIGHT,
                             {"left": side == 0, "single": False, "colour": "#" + ACCENT}))
    return pictures


def picture(assets, screen, template, w, h, **values):
    """A drawn picture at high density; at 96 dpi none, so that the style module's is loaded."""
    return assets.art(screen, template, w, h, **values) if screen.scale > 1 else None


def focus(assets, screen):
    w, h = screen.form_width, card_height(screen)
    frames = [image(f"Frame {k + 1}", 0, 0, w, h, picture(assets, screen, "slate_card", w, h,
                                                          glow=(k + 1) / ACTION_FRAMES), ScaleStyle="Control")
              for k in range(ACTION_FRAMES)]
    return layer("Focus", 0, 0, w, h,
                 image("Image Default", 0, 0, w, h, picture(assets, screen, "slate_card", w, h, glow=0),
                       ScaleStyle="Control"),
                 layer("Action Sequence", 0, 0, w, h, *frames, kind="ControlSequence",
                       FramesPerSecond=FRAME_RATE, Loop=False))


def indicators(assets, screen, name, single):
    w, h = screen.form_width, card_height(screen)
    top = (h - INDICATOR_HEIGHT) // 2

    def side(label, x, left):
        source = picture(assets, screen, "indicator", INDICATOR_WIDTH, INDICATOR_HEIGHT,
                         left=left, single=single, colour="#" + ACCENT)
        return image(label, x, top, INDICATOR_WIDTH, INDICATOR_HEIGHT, source, Visible=False)

    return layer(name, 0, 0, w, h, side("Left", MARGIN, True), side("Right", w - MARGIN - INDICATOR_WIDTH, False))


def page_header(screen, w):
    return [
        image("Icon", MARGIN + 12, 10, 20, 20),
        text(screen, "Text 1", MARGIN + 40, 8, w - MARGIN * 2 - 40 - 56, 24, 10, FontStyle="Bold"),
        text(screen, "PageCounter", w - MARGIN - 12 - 44, 8, 44, 24, 8, TEXT_SECONDARY, HorizontalAlignment="Right"),
    ]


def pages_page(screen, name):
    """Title, picture and up to six short lines (four in landscape) between the indicators."""
    w, h = screen.form_width, card_height(screen)
    left = MARGIN + 12
    panel_left = left + 52
    lines = min(6, (h - 46) // LINE_HEIGHT)
    line_height = LINE_HEIGHT
    # The style slides the panel in to x 0, so it spans the page and its lines keep the margin.
    panel = layer("TextPanel", 0, 38, w, lines * line_height,
                  *[text(screen, f"Text {n}", panel_left, (n - 1) * line_height, w - panel_left - MARGIN - 16, line_height,
                         9 if n == 1 else 8, TEXT_PRIMARY if n == 1 else TEXT_SECONDARY)
                    for n in range(1, lines + 1)])
    return layer(name, 0, 0, w, h, *page_header(screen, w), image("Image 1", left, 42, 44, 44), panel)


def clock_page(screen, name):
    """The expanded clock: the network above, the time large with its day period beside it, then the day,
    the date and the Wi-Fi network beneath it (beside it in landscape)."""
    w, h = screen.form_width, card_height(screen)
    left = MARGIN + 12
    time_width = 116
    time_top, time_height = 32, 44
    rows = LINE_HEIGHT
    time_font = "DejaVu Sans Light" if not screen.suffix else screen.font
    period_left = left + time_width + 6
    if screen.landscape:
        column = period_left + 52
        lines_left, lines_top, lines_width = column, time_top + 2, w - column - MARGIN - 16
    else:
        lines_left, lines_top, lines_width = left, time_top + time_height + 2, w - left * 2
    return layer(name, 0, 0, w, h,
                 image("Icon", left, 10, 20, 20),
                 text(screen, "Network Name", left + 28, 8, w - left - 28 - MARGIN - 16, 24, 9, TEXT_SECONDARY),
                 text(screen, "Time", left, time_top, time_width, time_height, 28, FontFamily=time_font,
                      HorizontalAlignment="Right"),
                 image("Alarm", period_left, time_top + 6, 14, 14),
                 text(screen, "AMPM", period_left, time_top + 22, 44, 16, 9, TEXT_SECONDARY),
                 text(screen, "Day of Week", lines_left, lines_top, lines_width, rows, 9),
                 text(screen, "Date", lines_left, lines_top + rows, lines_width, rows, 8, TEXT_SECONDARY),
                 text(screen, "WiFi", lines_left, lines_top + rows * 2, lines_width, rows, 8, TEXT_SECONDARY))


def music_page(screen, name):
    w, h = screen.form_width, card_height(screen)
    return music.page(screen, name, w, h, page_header(screen, w), MARGIN + 12, 40, MARGIN + 16)


def photos_page(screen, name):
    w, h = screen.form_width, card_height(screen)
    return photos.page(screen, name, w, h, page_header(screen, w), MARGIN + 12, 40, MARGIN + 16)


def expanded(screen, plugin, kind):
    w, h = screen.form_width, card_height(screen)
    if kind == notification_list.KIND:
        return notification_list.expanded(screen, w, h, MARGIN, 10)
    make = {"clock": clock_page, "music": music_page, "photos": photos_page}.get(kind, pages_page)
    return layer(f"{plugin}Expanded", 0, 0, w, h, make(screen, "Page"), make(screen, "TransitionPage"),
                 Visible=False)


def condensed_page(screen, kind):
    w = screen.form_width
    icon_top = (ROW_HEIGHT - ICON) // 2
    name_left = MARGIN + ICON + MARGIN
    children = [image("Icon", MARGIN, icon_top, ICON, ICON)]
    if kind == "clock":
        # The clock's row: time, short date and the operator, each in its own column; the time's is wide
        # enough for "12:55 PM".
        status = w - name_left - MARGIN
        children += [
            text(screen, "Text 2", name_left, 0, 72, ROW_HEIGHT, 10, FontStyle="Bold"),
            text(screen, "Text 5", name_left + 76, 0, 68, ROW_HEIGHT, 8, TEXT_SECONDARY),
            text(screen, "Text 1", name_left + 148, 0, status - 148, ROW_HEIGHT, 8, TEXT_SECONDARY,
                 HorizontalAlignment="Right"),
        ]
    else:
        children.append(text(screen, "Text 1", name_left, 0, w - name_left - MARGIN, ROW_HEIGHT, 9))
    return layer("Page", 0, 0, w, ROW_HEIGHT, *children)


def condensed(screen, plugin, kind):
    if kind == notification_list.KIND:
        page = notification_list.condensed(screen, screen.form_width, ROW_HEIGHT, MARGIN + ICON + MARGIN, 9)
    elif kind.startswith("notification"):
        w = screen.form_width
        icon = image("Icon", MARGIN, (ROW_HEIGHT - ICON) // 2, ICON, ICON)
        page = notifications.condensed(screen, plugin, kind, w, ROW_HEIGHT, MARGIN + ICON + MARGIN, MARGIN, 9,
                                       leading=(icon,))
    elif kind == "calendar":
        w = screen.form_width
        icon = image("Icon", MARGIN, (ROW_HEIGHT - ICON) // 2, ICON, ICON)
        page = appointments.condensed(screen, w, ROW_HEIGHT, MARGIN + ICON + MARGIN, MARGIN, 9, leading=(icon,))
    else:
        page = condensed_page(screen, kind)
    return layer(f"{plugin}Condensed", 0, 0, screen.form_width, ROW_HEIGHT, page, Visible=False)


def layout(screen, assets):
    w, h = screen.form_width, screen.form_height
    top, height = screen.content_top, screen.content_height
    rows = -(-(height - card_height(screen)) // ROW_HEIGHT) + 1
    row = layer("ListItem", 0, 0, w, ROW_HEIGHT,
                layer("Divider", MARGIN, ROW_HEIGHT - 1, w - 2 * MARGIN, 1, Color="2A3448"))
    home = layer("HomeNav", 0, top, w, height, focus(assets, screen), row, kind="SlateListView", Columns=1,
                 Rows=rows, ItemWidth=w, ItemHeight=ROW_HEIGHT)
    children = [image("Background", 0, 0, w, h, assets.wallpaper(screen), ScaleStyle="Control"), home,
                indicators(assets, screen, "NPI", True), indicators(assets, screen, "MPI", False)]
    for plugin, kind in PLUGINS:
        children += [expanded(screen, plugin, kind), condensed(screen, plugin, kind)]
    return form(screen, *children)
