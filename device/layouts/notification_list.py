"""The notifications list's layouts, shared by the Slate and Quartz forms: a condensed row with the list's
name, and an expanded strip "PluginDisplay" that shows one notification page per item. The item's children
are named after the data set's columns, which fill them; no other child of the strip has "Item" in its
name, as a keyed list requires. Sizes are 96-dpi pixels (layout_builder).
"""

from layout_builder import TEXT_PRIMARY, TEXT_SECONDARY, image, layer, text

NAME = "VioletNotification"
KIND = "violet"
PICTURE = 32


def plugin_rows():
    """(layout name, kind) for the style's PLUGINS list."""
    return ((NAME, KIND),)


def condensed(screen, w, h, left, size, **label_attributes):
    """The row's "Page": the list's name, shown while there is nothing to list."""
    label = text(screen, "PluginLabel", left, 0, w - 2 * left, h, size, TEXT_PRIMARY, Text="Notifications",
                 **label_attributes)
    return layer("Page", 0, 0, w, h, label)


def expanded(screen, w, h, margin, size, **title_attributes):
    """The strip of pages, one page wide: picture, title, two lines and the count."""
    lines_left = margin + PICTURE + margin
    lines_width = w - lines_left - margin
    row = max(16, (h - 2 * margin) // 4)
    item = layer("ListItem", 0, 0, w, h,
                 image("PictureName", margin, margin, PICTURE, PICTURE),
                 text(screen, "Title", lines_left, margin, lines_width, row, size, TEXT_PRIMARY, **title_attributes),
                 text(screen, "Line1", lines_left, margin + row, lines_width, row, 9, TEXT_PRIMARY),
                 text(screen, "Line2", lines_left, margin + 2 * row, lines_width, row, 8, TEXT_SECONDARY),
                 text(screen, "Count", margin, margin + PICTURE + 4, PICTURE, row, 8, TEXT_SECONDARY,
                      HorizontalAlignment="Center"))
    strip = layer("PluginDisplay", 0, 0, w, h, item, kind="HorizontalListView", Columns=1, ItemWidth=w,
                  ItemHeight=h, GearedScrolling=False, ShortList=False)
    return layer(f"{NAME}Expanded", 0, 0, w, h, strip, Visible=False)
