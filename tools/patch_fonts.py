#!/usr/bin/python3
"""Prepares Wine's Tahoma faces for the window, as the build bundles them.

usage: patch_fonts.py REGULAR_IN BOLD_IN REGULAR_OUT BOLD_OUT

- Both faces: the OS/2 flag USE_TYPO_METRICS is cleared, and the embedded bitmaps (8 to 16
  pixels) are dropped, whose strikes carry ascents of their own; text is then placed with
  the Windows ascent and line height at every size, as Windows itself does.
- The bold face: Wine's bold has the regular face's outlines with bold advance widths.
  Its outlines are emboldened here by a twenty-fourth of the em (FreeType's synthetic
  bold, done once in font units, so that the strokes are bold at every size and scale
  factor), on the bold advance widths, which stay as they are. The hinting programs,
  written for the thinner outlines, are dropped.
"""

import math
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram

USE_TYPO_METRICS = 1 << 7


def place_as_windows(font):
    font["OS/2"].fsSelection &= ~USE_TYPO_METRICS
    for table in ("EBDT", "EBLC", "EBSC", "BDF "):
        if table in font:
            del font[table]


def contours(glyph):
    start = 0
    for end in glyph.endPtsOfContours:
        yield list(range(start, end + 1))
        start = end + 1


def clockwise(points, glyph):
    """Whether the glyph's outer contours run clockwise (the TrueType way)."""
    area = 0
    for contour in contours(glyph):
        previous = points[contour[-1]]
        for index in contour:
            current = points[index]
            area += (current[1] - previous[1]) * (current[0] + previous[0])
            previous = current
    return area < 0


def unit(vector):
    length = math.hypot(*vector)
    return (vector[0] / length, vector[1] / length), length


def embolden(glyph, strength):
    """Grows the outline by `strength` across and up, keeping its left and bottom edges:
    each point moves along the bisector of its two edges, as FreeType's
    FT_Outline_EmboldenXY moves them."""
    points = [tuple(map(float, point)) for point in glyph.coordinates]
    if not points:
        return
    truetype = clockwise(points, glyph)
    half = strength / 2
    moved = list(points)
    for contour in contours(glyph):
        count = len(contour)
        for position, index in enumerate(contour):
            point = points[index]
            # The nearest points before and after that do not coincide with this one.
            before = next((points[contour[(position - k) % count]] for k in range(1, count)
                           if points[contour[(position - k) % count]] != point), None)
            after = next((points[contour[(position + k) % count]] for k in range(1, count)
                          if points[contour[(position + k) % count]] != point), None)
            if before is None or after is None:
                continue
            into, length_in = unit((point[0] - before[0], point[1] - before[1]))
            out, length_out = unit((after[0] - point[0], after[1] - point[1]))
            d = into[0] * out[0] + into[1] * out[1]
            shift = [0.0, 0.0]
            # Only where the outline turns by less than about 160 degrees.
            if d > -0.9375:
                d += 1
                shift = [into[1] + out[1], into[0] + out[0]]
                q = out[0] * into[1] - out[1] * into[0]
                if truetype:
                    shift[0] = -shift[0]
                    q = -q
                else:
                    shift[1] = -shift[1]
                # Short edges limit the move, so that thin parts do not fold over.
                shortest = min(length_in, length_out)
                for axis in (0, 1):
                    if half * q <= shortest * d:
                        shift[axis] = shift[axis] * half / d
                    else:
                        shift[axis] = shift[axis] * shortest / q
            moved[index] = (point[0] + half + shift[0], point[1] + half + shift[1])
    glyph.coordinates[:] = [(round(x), round(y)) for x, y in moved]


def embolden_face(font):
    strength = font["head"].unitsPerEm / 24
    glyphs = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        if glyph.numberOfContours > 0:
            embolden(glyph, strength)
        if hasattr(glyph, "program"):
            glyph.program = ttProgram.Program()
            glyph.program.fromBytecode(b"")
    for table in ("fpgm", "prep", "cvt ", "hdmx", "LTSH", "VDMX"):
        if table in font:
            del font[table]


def main(regular_in, bold_in, regular_out, bold_out):
    regular = TTFont(regular_in)
    place_as_windows(regular)
    regular.save(regular_out)

    bold = TTFont(bold_in)
    place_as_windows(bold)
    embolden_face(bold)
    bold.save(bold_out)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
