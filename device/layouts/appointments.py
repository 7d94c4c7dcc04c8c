"""The calendar's row, shared by the Slate and Quartz layouts: the subject of the appointment the row
names ("Text 1") and its time and place ("Text 2") beneath it. Its card is the styles' page of lines.

Sizes are 96-dpi pixels (layout_builder).
"""

from layout_builder import TEXT_SECONDARY, layer, text


def condensed(screen, w, h, left, right_margin, size, leading=(), **subject_attributes):
    """The row's "Page": `leading` elements (the style's icon) first, then the two lines from `left`."""
    width = w - left - right_margin
    first = h * 5 // 9
    return layer("Page", 0, 0, w, h, *leading,
                 text(screen, "Text 1", left, 0, width, first, size, **subject_attributes),
                 text(screen, "Text 2", left, first, width, h - first, 8, TEXT_SECONDARY))
