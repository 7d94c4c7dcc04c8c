"""The pictures of the pictorial style's digit clock, laid into the Windows folder.

The clock's geometry is computed on the phone; its digit cells are 22 x 33 pixels in portrait and
18 x 28 in landscape, and each picture is stretched to its cell. The pictures are drawn at twice the
portrait size so that both orientations scale them down.
"""

from pathlib import Path

CLOCK_ART = Path(__file__).resolve().parent.parent / "art" / "lumen" / "clock"
SCALE = 2

# (file in the Windows folder, source in art/lumen/clock, width, height at the portrait size).
PICTURES = ([(f"Lumen_clock_{digit}_large.png", f"digit_{digit}", 22, 33) for digit in range(10)]
            + [("Lumen_clock_0_faded.png", "digit_blank", 22, 33),
               ("Lumen_clock_HHMMSeparator.png", "separator", 4, 15),
               ("Lumen_clock_alarm.png", "alarm", 18, 16)])


def windows_pictures():
    """(file, svg, pixel width, pixel height) of every clock picture."""
    return [(file, (CLOCK_ART / f"{source}.svg").read_text(encoding="utf-8"), width * SCALE, height * SCALE)
            for file, source, width, height in PICTURES]
