#!/usr/bin/env python3
"""Writes the check line font, src/checks/fonts/TessavornMICR.ttf, from E-13B's block geometry.

    tools/micr/make_micr_font.py [OUTPUT.ttf]     (needs fontTools: Debian's python3-fonttools)

E-13B draws every character with blocks on a grid of 0.013 inch; digits stand 9 units (0.117 inch)
tall and characters follow each other at 0.125 inch. At 12 point the em is 1/6 inch, so the advance is
0.75 em. The font has 1024 units per em: FreeType scales a power of two exactly, so every integer
pixel size keeps the pitch without a 1/64 pixel lost per character (with 1000 units it drifts at 8,
11, 24 and 50 pixels). At 12 point every advance of 768 units is then exactly 9 points = 0.125 inch,
one grid unit is 79.872 font units (0.078 em), and outline points are rounded to whole font units: a
digit is 719 units = 0.11703 inch tall, a stroke's width is off by at most 1/1024 em (0.00016 inch).
The checks code names 12 point as the size of the true pitch; other sizes scale the whole line.

Each glyph below is a list of rectangles in grid units (x from the glyph's left edge, y up from the
baseline). The rectangles may overlap: they are merged on a half-unit raster and its outline traced,
so each glyph is closed, non-overlapping contours, clockwise around ink and anticlockwise around
holes, as TrueType fills them.
"""

import sys
from pathlib import Path

try:
    from fontTools.fontBuilder import FontBuilder
    from fontTools.misc import sstruct
    from fontTools.misc.timeTools import timestampFromString
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    from fontTools.ttLib.tables.O_S_2f_2 import Panose, panoseFormat
except ImportError:
    sys.exit("make_micr_font.py needs fontTools (Debian: apt-get install python3-fonttools)")

UNITS_PER_EM = 1024
GRID = 0.078 * UNITS_PER_EM  # font units per 0.013 inch at 12 pt
ADVANCE = 768  # 0.125 inch at 12 pt
HEIGHT = 9  # grid units of a digit
FAMILY = "Tessavorn MICR E13B"
VERSION = "1.000"
CREATED = "Mon Dec 14 00:00:00 2026"

# The digits: thin strokes of one unit above, the heavy strokes of two units below the middle that
# the magnetic reader tells the characters apart by.
DIGITS = {
    "0": [(1, 8, 5, 9), (1, 0, 5, 1), (0, 1, 2, 8), (4, 1, 6, 8)],
    "1": [(0, 8, 3, 9), (2, 4, 3, 8), (0, 0, 3, 4)],
    "2": [(0, 8, 5, 9), (4, 4, 5, 9), (0, 4, 5, 5), (0, 0, 2, 4), (0, 0, 5, 1)],
    "3": [(0, 8, 5, 9), (4, 5, 5, 9), (1, 4, 6, 5), (4, 0, 6, 5), (0, 0, 6, 1)],
    "4": [(0, 4, 1, 9), (0, 3, 7, 4), (4, 0, 6, 6)],
    "5": [(0, 8, 6, 9), (0, 4, 1, 9), (0, 4, 6, 5), (4, 0, 6, 5), (0, 0, 6, 1)],
    "6": [(0, 8, 4, 9), (0, 5, 1, 9), (0, 4, 6, 5), (0, 0, 2, 5), (4, 0, 6, 5), (0, 0, 6, 1)],
    "7": [(0, 8, 6, 9), (5, 5, 6, 9), (3, 5, 6, 6), (3, 0, 5, 6)],
    "8": [(1, 8, 5, 9), (1, 5, 2, 9), (4, 5, 5, 9), (0, 4, 6, 5), (0, 0, 2, 5), (4, 0, 6, 5), (0, 0, 6, 1)],
    "9": [(0, 8, 6, 9), (0, 4, 1, 9), (5, 4, 6, 9), (0, 4, 6, 5), (4, 0, 6, 5)],
}

# The four field symbols, each at its own code point and at the letter a template types for it.
SYMBOLS = {
    # transit: a bar and a colon
    "uni2446": ("A", [(0, 0, 1, 9), (3, 6, 6, 9), (3, 0, 6, 3)]),
    # amount: a colon between two bars, the left one high and the right one low
    "uni2447": ("B", [(0, 3, 1, 9), (3, 5, 5, 7), (3, 2, 5, 4), (6, 0, 7, 6)]),
    # on-us: a pair of bars above and a block beside their foot
    "uni2448": ("C", [(0, 3, 1, 9), (2, 3, 3, 9), (4, 0, 7, 3)]),
    # dash: two short blocks at half height
    "uni2449": ("D", [(0, 3, 2, 6), (3, 3, 5, 6)]),
}

DIGIT_NAMES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]


def raster(rects):
    """The half-unit cells the rectangles cover."""
    cells = set()
    for x0, y0, x1, y1 in rects:
        for x in range(int(x0 * 2), int(x1 * 2)):
            for y in range(int(y0 * 2), int(y1 * 2)):
                cells.add((x, y))
    return cells


def boundary_edges(cells):
    """Each cell side that borders no ink, directed so that ink lies on its right (y up)."""
    edges = {}
    for x, y in cells:
        if (x - 1, y) not in cells:
            edges.setdefault((x, y), []).append((x, y + 1))
        if (x, y + 1) not in cells:
            edges.setdefault((x, y + 1), []).append((x + 1, y + 1))
        if (x + 1, y) not in cells:
            edges.setdefault((x + 1, y + 1), []).append((x + 1, y))
        if (x, y - 1) not in cells:
            edges.setdefault((x + 1, y), []).append((x, y))
    return edges


def turn(prev, here, nxt):
    """Positive for a right turn, so two cells touching at a corner give two contours."""
    ax, ay = here[0] - prev[0], here[1] - prev[1]
    bx, by = nxt[0] - here[0], nxt[1] - here[1]
    return -(ax * by - ay * bx)


def trace(cells):
    edges = boundary_edges(cells)
    contours = []
    while edges:
        start = min(edges)
        path = [start]
        here = start
        while True:
            outs = edges[here]
            nxt = max(outs, key=lambda p: turn(path[-2], here, p)) if len(path) > 1 else outs[0]
            outs.remove(nxt)
            if not outs:
                del edges[here]
            if nxt == start:
                break
            path.append(nxt)
            here = nxt
        contours.append(corners(path))
    return contours


def corners(path):
    """The points where the outline changes direction."""
    kept = []
    n = len(path)
    for i, p in enumerate(path):
        a, b = path[i - 1], path[(i + 1) % n]
        if (p[0] - a[0]) * (b[1] - p[1]) != (p[1] - a[1]) * (b[0] - p[0]):
            kept.append(p)
    return kept


def draw(rects, width_units):
    """The glyph's outline against the right end of its advance: a reader places each character by its
    right edge, so right edges must fall on the pitch whatever the character's width."""
    left = ADVANCE - width_units * GRID
    pen = TTGlyphPen(None)
    for contour in trace(raster(rects)):
        points = [(round(left + x * GRID / 2), round(y * GRID / 2)) for x, y in contour]
        pen.moveTo(points[0])
        for p in points[1:]:
            pen.lineTo(p)
        pen.closePath()
    return pen.glyph()


def width(rects):
    return max(r[2] for r in rects)


def empty_glyph():
    return TTGlyphPen(None).glyph()


def notdef():
    # An open box, so a character the font lacks shows as missing rather than as a digit.
    rects = [(0, 0, 6, 1), (0, 8, 6, 9), (0, 0, 1, 9), (5, 0, 6, 9)]
    return draw(rects, 6)


def monospaced_panose():
    panose = Panose()
    panose_fields = sstruct.getformat(panoseFormat)[1]
    for field in panose_fields:
        setattr(panose, field, 0)
    panose.bFamilyType = 2  # text and display
    panose.bProportion = 9  # monospaced
    return panose


def build(output):
    glyphs = {".notdef": notdef(), "space": empty_glyph()}
    cmap = {0x20: "space"}
    for digit, rects in DIGITS.items():
        name = DIGIT_NAMES[int(digit)]
        glyphs[name] = draw(rects, width(rects))
        cmap[ord(digit)] = name
    for name, (letter, rects) in SYMBOLS.items():
        glyphs[name] = draw(rects, width(rects))
        cmap[int(name[3:], 16)] = name
        cmap[ord(letter)] = name

    order = list(glyphs)
    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    metrics = {}
    for name in order:
        glyph = glyphs[name]
        glyph.recalcBounds(fb.font["glyf"])
        metrics[name] = (ADVANCE, getattr(glyph, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)
    ascent, descent = 900, -200
    fb.setupHorizontalHeader(ascent=ascent, descent=descent)
    fb.setupNameTable(
        {
            "familyName": FAMILY,
            "styleName": "Regular",
            "uniqueFontIdentifier": f"{FAMILY} {VERSION}",
            "fullName": FAMILY,
            "psName": FAMILY.replace(" ", ""),
            "version": f"Version {VERSION}",
        }
    )
    fb.setupOS2(
        sTypoAscender=ascent,
        sTypoDescender=descent,
        sTypoLineGap=0,
        usWinAscent=ascent,
        usWinDescent=-descent,
        sxHeight=round(HEIGHT * GRID),
        sCapHeight=round(HEIGHT * GRID),
        xAvgCharWidth=ADVANCE,
        fsType=0,  # installable: PDF writers may embed it
        panose=monospaced_panose(),
    )
    fb.setupPost(isFixedPitch=1)
    # The same outlines give the same bytes, so a remade font shows in a diff only when it changed.
    fb.font["head"].created = fb.font["head"].modified = timestampFromString(CREATED)
    fb.font.recalcTimestamp = False
    fb.save(output)


if __name__ == "__main__":
    here = Path(__file__).resolve().parents[2]
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else here / "src/checks/fonts/TessavornMICR.ttf"
    target.parent.mkdir(parents=True, exist_ok=True)
    build(str(target))
    print(f"{target}: {target.stat().st_size} bytes")
