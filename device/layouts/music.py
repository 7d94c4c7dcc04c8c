"""The music plug-in's now-playing page, shared by the Slate and Quartz layouts: the cover at the left,
the track and its artist beside it, and in front of the artist the icon of the action select offers
(pause while a track plays, play while it is paused). The style gives the page's header and metrics.

Sizes are 96-dpi pixels (layout_builder).
"""

from layout_builder import TEXT_PRIMARY, TEXT_SECONDARY, image, layer, text

LINE_HEIGHT = 18
ACTION_ICON = 14
GAP = 10
# The cover is square: at most this side, less where the page is shorter.
COVER = 72


def page(screen, name, w, h, header, left, top, right_margin):
    """`header` holds the style's title row ("Icon", "Text 1", "PageCounter"); the cover starts at
    (`left`, `top`) and the lines end `right_margin` from the page's right edge."""
    cover = max(24, min(COVER, h - top - 6))
    panel_left = left + cover + GAP
    panel_width = w - panel_left - right_margin
    second = LINE_HEIGHT + 4
    # The panel spans the page, as the styles slide it in to x 0.
    panel = layer("TextPanel", 0, top, w, second + LINE_HEIGHT,
                  text(screen, "Text 1", panel_left, 0, panel_width, LINE_HEIGHT, 10, TEXT_PRIMARY, FontStyle="Bold"),
                  image("Image 1", panel_left, second + (LINE_HEIGHT - ACTION_ICON) // 2, ACTION_ICON, ACTION_ICON),
                  text(screen, "Text 2", panel_left + ACTION_ICON + 4, second, panel_width - ACTION_ICON - 4,
                       LINE_HEIGHT, 8, TEXT_SECONDARY))
    return layer(name, 0, 0, w, h, *header, image("Image 1", left, top, cover, cover), panel)
