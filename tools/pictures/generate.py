#!/usr/bin/env python3
"""Writes every picture of the system as an XPM file, from the drawings in this folder.

    tools/pictures/generate.py                 rewrite the XPM files in the source tree
    tools/pictures/generate.py --review DIR    also write each picture as PNG at 4x, and contact
                                               sheets at 1x and 4x, into DIR
    tools/pictures/generate.py --check         write nothing; fail when an XPM file differs from
                                               its drawing (a drawing changed without the XPM, or
                                               an XPM edited by hand that the next run would undo)

The XPM files are committed; the build reads them and never runs this script.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import buttons  # noqa: E402
import commdlg  # noqa: E402
import cursors  # noqa: E402
import help  # noqa: E402
import icons  # noqa: E402
import library  # noqa: E402
import standard  # noqa: E402
from pixmap import PALETTE, scaled, write_png  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))

GROUPS = [
    ('resources/pictures', {**icons.PICTURES, **buttons.PICTURES, **cursors.PICTURES}),
    ('controls/pictures', library.PICTURES),
    ('platform/user/resources', standard.PICTURES),
    ('platform/commdlg/resources', commdlg.PICTURES),
    ('platform/help/resources', help.PICTURES),
]

GREY = PALETTE['l']
WHITE = PALETTE['w']
TEAL = PALETTE['c']


def pictures():
    for folder, group in GROUPS:
        for name, draw in group.items():
            yield folder, name, draw()


def contact_sheet(path, entries):
    """Each picture at 1x and 4x on grey, white and the desktop's teal, in rows."""
    grounds = [GREY, WHITE, TEAL]
    cell_w = max(p.width for _, p in entries) * 4 + 8
    cell_h = max(p.height for _, p in entries) * 4 + 8
    small_w = max(p.width for _, p in entries) + 8
    per_row = 3
    width = per_row * (len(grounds) * (small_w + cell_w) + 16)
    rows = (len(entries) + per_row - 1) // per_row
    height = rows * cell_h
    sheet = [[(96, 96, 96)] * width for _ in range(height)]
    for index, (_, picture) in enumerate(entries):
        ox = (index % per_row) * (len(grounds) * (small_w + cell_w) + 16)
        oy = (index // per_row) * cell_h
        for ground in grounds:
            for x0, factor, w in ((ox, 1, small_w), (ox + small_w, 4, cell_w)):
                for y in range(cell_h - 2):
                    for x in range(w - 2):
                        sheet[oy + y][x0 + x] = ground
                pixels = scaled(picture.rgb(ground), factor)
                for y, line in enumerate(pixels):
                    for x, rgb in enumerate(line):
                        sheet[oy + 4 + y][x0 + 4 + x] = rgb
            ox += small_w + cell_w
    write_png(path, sheet)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--review', metavar='DIR', help='write review PNGs into DIR')
    parser.add_argument('--check', action='store_true', help='only compare the XPM files with the drawings')
    args = parser.parse_args()
    entries = []
    stale = []
    for folder, name, picture in pictures():
        target = os.path.join(ROOT, folder, name + '.xpm')
        os.makedirs(os.path.dirname(target), exist_ok=True)
        text = picture.xpm(name)
        old = open(target).read() if os.path.exists(target) else None
        if text != old and args.check:
            stale.append(os.path.relpath(target, ROOT))
        elif text != old:
            with open(target, 'w') as out:
                out.write(text)
            print('wrote', os.path.relpath(target, ROOT))
        entries.append((name, picture))
        if args.review:
            os.makedirs(args.review, exist_ok=True)
            for ground_name, ground in (('grey', GREY), ('white', WHITE)):
                write_png(os.path.join(args.review, f'{name}_{ground_name}.png'),
                          scaled(picture.rgb(ground), 4))
    for name in stale:
        print(f'{name} differs from its drawing; run tools/pictures/generate.py', file=sys.stderr)
    if stale:
        sys.exit(1)
    if args.review:
        contact_sheet(os.path.join(args.review, 'sheet.png'), entries)
        for folder, group in GROUPS:
            subset = [(n, p) for n, p in entries if n in group]
            contact_sheet(os.path.join(args.review, folder.replace('/', '_') + '.png'), subset)


if __name__ == '__main__':
    main()
