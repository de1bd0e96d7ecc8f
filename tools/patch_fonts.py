#!/usr/bin/python3
"""Prepares Wine's Tahoma faces for the window, as the build bundles them.

usage: patch_fonts.py REGULAR_IN BOLD_IN REGULAR_OUT BOLD_OUT BOLD_FAMILY

- Both faces: the OS/2 flag USE_TYPO_METRICS is cleared, and the embedded bitmaps (8 to 16
  pixels) are dropped, whose strikes carry ascents of their own; text is then placed with
  the Windows ascent and line height at every size, as Windows itself does.
- The bold face: Wine's bold has the regular face's outlines with bold advance widths.
  It becomes the regular face of a family of its own, BOLD_FAMILY, so that a bold request
  for that family has the toolkit embolden the strokes on the bold advance widths.
"""

import sys

from fontTools.ttLib import TTFont

USE_TYPO_METRICS = 1 << 7
BOLD = 1 << 5
REGULAR = 1 << 6
MAC_BOLD = 1 << 0


def place_as_windows(font):
    font["OS/2"].fsSelection &= ~USE_TYPO_METRICS
    for table in ("EBDT", "EBLC", "EBSC", "BDF "):
        if table in font:
            del font[table]


def as_regular_of(font, family):
    os2 = font["OS/2"]
    os2.fsSelection = (os2.fsSelection & ~BOLD) | REGULAR
    os2.usWeightClass = 400
    font["head"].macStyle &= ~MAC_BOLD
    names = font["name"]
    postscript = family.replace(" ", "")
    for record in list(names.names):
        if record.nameID in (1, 4, 16):
            names.setName(family, record.nameID, record.platformID, record.platEncID,
                          record.langID)
        elif record.nameID in (2, 17):
            names.setName("Regular", record.nameID, record.platformID, record.platEncID,
                          record.langID)
        elif record.nameID in (3, 6):
            names.setName(postscript, record.nameID, record.platformID, record.platEncID,
                          record.langID)


def main(regular_in, bold_in, regular_out, bold_out, bold_family):
    regular = TTFont(regular_in)
    place_as_windows(regular)
    regular.save(regular_out)

    bold = TTFont(bold_in)
    place_as_windows(bold)
    as_regular_of(bold, bold_family)
    bold.save(bold_out)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
