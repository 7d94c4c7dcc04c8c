"""The pictures plug-in's page, shared by the Slate and Quartz layouts: the picture large at the left in
a thin frame ("Border", which the page view hides for a picture of the style's own), and beside it the
picture's name and when it was taken. The style gives the page's header and metrics.

Sizes are 96-dpi pixels (layout_builder).
"""

from layout_builder import TEXT_PRIMARY, TEXT_SECONDARY, image, layer, text

LINE_HEIGHT = 18
FRAME = 1
GAP = 10
# The picture keeps the proportions of a camera's, 4:3, at most this wide.
PICTURE_WIDTH = 96
FRAME_COLOR = "5A6478"


def page(screen, name, w, h, header, left, top, right_margin):
    """`header` holds the style's title row; the picture starts at (`left`, `top`) and the lines end
    `right_margin` from the page's right edge."""
    picture_height = max(24, min(PICTURE_WIDTH * 3 // 4, h - top - 6))
    picture_width = picture_height * 4 // 3
    panel_left = left + picture_width + GAP
    panel_width = w - panel_left - right_margin
    # The panel spans the page, as the styles slide it in to x 0.
    panel = layer("TextPanel", 0, top, w, 2 * LINE_HEIGHT + 4,
                  text(screen, "Text 1", panel_left, 0, panel_width, LINE_HEIGHT, 10, TEXT_PRIMARY, FontStyle="Bold"),
                  text(screen, "Text 2", panel_left, LINE_HEIGHT + 4, panel_width, LINE_HEIGHT, 8, TEXT_SECONDARY))
    border = layer("Border", left - FRAME, top - FRAME, picture_width + 2 * FRAME, picture_height + 2 * FRAME,
                   Color=FRAME_COLOR)
    return layer(name, 0, 0, w, h, *header, border, image("Image 1", left, top, picture_width, picture_height), panel)
