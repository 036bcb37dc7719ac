#!/usr/bin/env python3
"""Makes the form kit's stand-in font (FormText.h) from an installed font.

    make-stand-in-font.py <source font> <font made> <characters made>

The window font draws the parenthesized ideographs U+3220 to U+3243 (the
panel numbers) too small, and the kit draws them in a font that has them at
full height. A whole CJK font for a dozen characters would map megabytes
into every window's process, so the build keeps only those characters of it
(and the few the hinting measures, below), with their outlines, hinting and
layout tables unchanged, under a family name of the kit's own: the font the
programs carry can then never be taken for the installed one, nor the
installed one for it. The font's copyright and licence records stay in it.

The characters of the range it has go, as UTF-8 text, into the second file:
the kit then knows which characters its stand-in draws without asking Qt to
load the font for each of them.

Made the same from the same source every time (no time stamps), so a rebuild
changes nothing.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# FreeType's auto-hinter, which draws CJK glyphs at the sizes of the windows
# under the usual light hinting, places the strokes of every glyph by
# measurements it takes from certain characters of the font: its standard
# characters for Han (田 and 囗) and those of its blue zones. Without them
# the same outlines come out a pixel apart (㈩ at 9 pt, ㈱ at 24 pt), so they
# stay in the font. The stand-in never draws them (FormText.cpp).
HINTING_REFERENCE = (
    "田囗"
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "些们你來們到和地她将將就年得情最样樣理能說说这這通即吗吧听呢品响嗎师師收断斷明眼間间际陈限除陳随際隨"
    "事前學将將情想或政斯新样樣民沒没然特现現球第經谁起例別别制动動吗嗎增指明朝期构物确种調调費费那都間间"
)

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


def main(source, target, listing):
    font = TTFont(source, recalcTimestamp=False)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.recalc_timestamp = False
    cmap = font.getBestCmap()
    characters = [c for c in range(FIRST, LAST + 1) if c in cmap]
    if not characters:
        sys.exit("%s has none of the characters U+%04X to U+%04X" % (source, FIRST, LAST))
    reference = sorted({ord(c) for c in HINTING_REFERENCE if ord(c) in cmap})
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters + reference)
    subsetter.subset(font)
    names = font["name"]
    for record in names.names:
        if record.nameID in RENAMED:
            record.string = RENAMED[record.nameID]
    names.names = [r for r in names.names if r.nameID not in (16, 17) or r.nameID in RENAMED]
    font.save(target)
    with open(listing, "w", encoding="utf-8") as out:
        out.write("".join(chr(c) for c in characters))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3])
