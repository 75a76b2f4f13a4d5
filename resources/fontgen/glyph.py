"""One character of the font: its outline, advance and what it stands for."""
from dataclasses import dataclass


@dataclass
class Glyph:
    cp: int
    advance: int
    contours: list
    group: str
    meaning: str


def mirrored(contours, advance):
    """Left-right mirror image; reversing each contour keeps the fill directions."""
    return [list(reversed([(advance - x, y) for x, y in c])) for c in contours]
