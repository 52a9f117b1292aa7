#!/usr/bin/env python3
"""Draws the program's icons and writes them as .ico files.

Usage: make-icons.py [--check] [output folder]
The folder defaults to src/resources/icons. With --check nothing is written;
the exit code says whether the files there are what this script would write.

Each size is drawn on its own pixel grid from a hand-tuned row of numbers, so
the small icons stay sharp instead of being blurred copies of the large one.
All strokes are horizontal, vertical or at 45 degrees, which pixels show
exactly; nothing is anti-aliased. Standard library only, and no timestamps,
so regenerating gives byte-identical files.
"""

import struct
import sys
from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class Layout:
    size: int
    margin: int  # transparent border around the frame
    frame: int  # frame line width
    gap: int  # space between the frame and an arrow's tip
    shaft: int  # shaft half-width: pixels with |x - y| <= shaft
    head: int  # leg length of the arrowhead, a right triangle at the tip
    barb: int  # width of the head's two legs; the head is filled if >= head
    centre: int  # empty pixels between opposite arrows at the centre


LAYOUTS = {
    96: Layout(96, margin=3, frame=5, gap=7, shaft=3, head=26, barb=7, centre=10),
    64: Layout(64, margin=2, frame=3, gap=5, shaft=2, head=17, barb=5, centre=6),
    48: Layout(48, margin=1, frame=3, gap=4, shaft=1, head=13, barb=4, centre=4),
    32: Layout(32, margin=1, frame=2, gap=2, shaft=1, head=6, barb=2, centre=4),
    16: Layout(16, margin=0, frame=1, gap=1, shaft=0, head=3, barb=3, centre=2),
}

TRANSPARENT = (0, 0, 0, 0)


@dataclass(frozen=True)
class Palette:
    ink: tuple  # frame and arrows, (r, g, b, a)
    paper: tuple  # inside the frame


BLUE = Palette(ink=(0x1C, 0x5C, 0xC8, 0xFF), paper=(0xF2, 0xF7, 0xFF, 0xFF))
GREEN = Palette(ink=(0x1B, 0x8A, 0x3A, 0xFF), paper=(0xF0, 0xFA, 0xF2, 0xFF))

# (file name, palette, sizes, largest first as icon editors order them)
ICONS = [
    ("normal.ico", BLUE, (96, 64, 48, 32, 16)),
    ("waiting.ico", GREEN, (32, 16)),
]


def quarter_pixel(layout, x, y, palette):
    """Colour of pixel (x, y) in the top-left quarter; the others mirror it."""
    inner = layout.margin + layout.frame
    if x < layout.margin or y < layout.margin:
        return TRANSPARENT
    if x < inner or y < inner:
        return palette.ink
    tip = inner + layout.gap
    # The quarter ends at size / 2; stop short of it so the arrows stay apart.
    end = layout.size // 2 - (layout.centre + 1) // 2
    if tip <= x < end and tip <= y < end:
        in_head = x + y <= 2 * tip + layout.head - 1 and (
            x < tip + layout.barb or y < tip + layout.barb
        )
        in_shaft = abs(x - y) <= layout.shaft
        if in_head or in_shaft:
            return palette.ink
    return palette.paper


def draw(layout, palette):
    """Rows of (r, g, b, a), top row first."""
    half = layout.size // 2
    last = layout.size - 1
    rows = []
    for y in range(layout.size):
        qy = y if y < half else last - y
        row = []
        for x in range(layout.size):
            qx = x if x < half else last - x
            row.append(quarter_pixel(layout, qx, qy, palette))
        rows.append(row)
    return rows


def dib(rows):
    """An icon image as Windows stores it: BITMAPINFOHEADER, BGRA, AND mask."""
    size = len(rows)
    mask_stride = (size + 31) // 32 * 4
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bottom-up
        bits = bytearray(mask_stride)
        for x, (r, g, b, a) in enumerate(row):
            colour += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack(
        "<IiiHHIIiiII",
        40,  # biSize
        size,
        size * 2,  # colour and mask stacked
        1,  # planes
        32,  # bits per pixel
        0,  # BI_RGB
        len(colour) + len(mask),
        0, 0, 0, 0,
    )
    return header + bytes(colour) + bytes(mask)


def ico(images):
    """An .ico file from (size, dib bytes) pairs."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = bytearray()
    data = bytearray()
    for size, image in images:
        entries += struct.pack(
            "<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset
        )
        offset += len(image)
        data += image
    return directory + bytes(entries) + bytes(data)


def build():
    """{file name: bytes} for every icon."""
    return {
        name: ico([(size, dib(draw(LAYOUTS[size], palette))) for size in sizes])
        for name, palette, sizes in ICONS
    }


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    root = Path(__file__).resolve().parent.parent
    folder = Path(rest[0]) if rest else root / "src" / "resources" / "icons"
    stale = []
    for name, data in build().items():
        path = folder / name
        if check:
            if not path.is_file() or path.read_bytes() != data:
                stale.append(str(path))
        else:
            folder.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    for path in stale:
        print(f"out of date: {path} (run scripts/make-icons.py)", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
