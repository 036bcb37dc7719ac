#!/usr/bin/env python3
"""Makes the form kit's stand-in font (FormText.h) from an installed font.

    make-stand-in-font.py <source font> <font made>

The window font draws the parenthesized ideographs U+3220 to U+3243 (the
panel numbers) too small, and the kit draws them in a font that has them at
full height. A whole CJK font for a dozen characters would map megabytes
into every window's process, so the build keeps only those characters of it,
with their outlines, hinting and layout tables unchanged, under a family name
of the kit's own: the font the programs carry can then never be taken for the
installed one, nor the installed one for it. The font's copyright and licence
records stay in it.

Made the same from the same source every time (no time stamps), so a rebuild
changes nothing.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "KVT Stand-in"
POSTSCRIPT_NAME = "KVTStand-in"
FIRST, LAST = 0x3220, 0x3243

# The name records that name the font; every other record (copyright,
# licence, designer) is kept as the source has it.
RENAMED = {
    1: FAMILY,
    3: FAMILY,
    4: FAMILY,
    6: POSTSCRIPT_NAME,
    16: FAMILY,
}


def main(source, target):
    font = TTFont(source, recalcTimestamp=False)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    characters = [c for c in range(FIRST, LAST + 1) if c in font.getBestCmap()]
    if not characters:
        sys.exit("%s has none of the characters U+%04X to U+%04X" % (source, FIRST, LAST))
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters)
    subsetter.subset(font)
    names = font["name"]
    for record in names.names:
        if record.nameID in RENAMED:
            record.string = RENAMED[record.nameID]
    names.names = [r for r in names.names if r.nameID not in (16, 17) or r.nameID in RENAMED]
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
