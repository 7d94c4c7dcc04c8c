"""The layouts of custom plug-ins, shared by the Slate and Quartz layouts. A custom plug-in's key names one
of these in "Layout"; its pages show, in every text and image of the style's page of lines, the value its
data source holds under the element's dotted path ("Text 1", "TextPanel.Text 1", "Image 1"). The
subtree has the same elements, in the same order, in both orientations.
"""

# Layout names a configuration may give a custom plug-in.
LAYOUTS = ("Weather",)


def plugin_rows():
    """(layout name, kind of page) rows for a style's PLUGINS list."""
    return tuple((name, "pages") for name in LAYOUTS)
