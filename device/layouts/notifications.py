"""The notification plug-ins' condensed rows, shared by the Slate and Quartz layouts (their expanded pages
are the styles' ordinary pages: title, picture and lines).

A summary row shows the plug-in's name and up to four icon-and-count pairs at its right end (or, with
nothing to count, the summary's title there); a count-badge row shows the name large with the count just
after it, where the view places it. Sizes are 96-dpi pixels (layout_builder).
"""

from layout_builder import ACCENT, TEXT_PRIMARY, TEXT_SECONDARY, image, layer, text

# (layout name, settings key, kind of row in Slate, kind of row in Quartz). The layout name is the
# plug-in class's name; the key is the plug-in's name in the default configuration, whose "LocName"
# the row shows.
PLUGINS = (
    ("Notification", "Plaza", "summary", "summary"),
    ("Phone", "CPhone", "summary", "badge"),
    ("Voicemail", "CVoicemail", "summary", "badge"),
    ("Text", "CText", "summary", "badge"),
    ("Email", "CEmail", "summary", "badge"),
)
PAIRS = 4
PAIR_WIDTH = 28
PAIR_ICON = 14
BADGE_WIDTH = 48


def plugin_rows(style):
    """(layout name, kind) of the plug-ins for the style's PLUGINS list."""
    return tuple((name, f"notification_{slate if style == 'slate' else quartz}")
                 for name, _, slate, quartz in PLUGINS)


def key_of(plugin):
    return next(key for name, key, _, _ in PLUGINS if name == plugin)


def label(screen, plugin, x, w, h, size, **attributes):
    """The plug-in's name as the configuration gave it."""
    element = text(screen, "PluginLabel", x, 0, w, h, size, TEXT_PRIMARY, InnerTextType="RegistryString",
                   **attributes)
    element.text = f"HKLM,Software\\Zerizozed\\Plaza\\{key_of(plugin)},LocName"
    return element


def summary_page(screen, plugin, w, h, left, right_margin, size, **label_attributes):
    """The name from `left`, the pairs ending `right_margin` from the right edge."""
    start = w - right_margin - PAIRS * PAIR_WIDTH
    icon_top = (h - PAIR_ICON) // 2
    pairs = []
    for k in range(PAIRS):
        x = start + k * PAIR_WIDTH
        pairs += [image(f"Image {k + 1}", x, icon_top, PAIR_ICON, PAIR_ICON),
                  text(screen, f"Text {k + 2}", x + PAIR_ICON + 2, 0, PAIR_WIDTH - PAIR_ICON - 2, h, 8,
                       TEXT_SECONDARY)]
    return [label(screen, plugin, left, start - left - 4, h, size, **label_attributes),
            text(screen, "Text 1", start, 0, w - right_margin - start, h, 8, TEXT_SECONDARY,
                 HorizontalAlignment="Right"),
            *pairs]


def badge_page(screen, plugin, w, h, left, size, **label_attributes):
    """The name from `left`; the view moves the badge to just after the name's text."""
    return [label(screen, plugin, left, w - left - BADGE_WIDTH, h, size, **label_attributes),
            text(screen, "Text 2", left, 0, BADGE_WIDTH, h, 10, ACCENT, FontStyle="Bold")]


def condensed(screen, plugin, kind, w, h, left, right_margin, size, leading=(), **label_attributes):
    """The row's "Page": `leading` elements (the style's icon) first."""
    if kind == "notification_badge":
        children = badge_page(screen, plugin, w, h, left, size, **label_attributes)
    else:
        children = summary_page(screen, plugin, w, h, left, right_margin, size, **label_attributes)
    return layer("Page", 0, 0, w, h, *leading, *children)
