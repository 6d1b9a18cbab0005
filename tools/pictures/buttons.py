"""The button bar's pictures: 50 x 55, a small picture above a bold caption word, on light grey.

The button draws its own raised frame over the outer pixels (two at the top and left, four at the
right and bottom), so the picture keeps to the face inside: x 4..43, y 3..38, caption at y 41..48.
"""

from font import draw_text
from hands import GRIPPING_HAND, pen_and_hand
from pixmap import Pixmap

WIDTH, HEIGHT = 50, 55
CENTRE_X = 24
CAPTION_TOP = 41


def button(word, picture=None):
    p = Pixmap(WIDTH, HEIGHT, ground='l')
    if picture:
        picture(p)
    if word:
        draw_text(p, word, CENTRE_X, CAPTION_TOP)
    return p


def arrow_down(p, cx, top, length, colour='R'):
    """A fat arrow pointing down with its tip at (cx, top + length)."""
    head = 7
    shaft_bottom = top + length - head
    p.polygon([(cx - 2, top), (cx + 2, top), (cx + 2, shaft_bottom), (cx + 6, shaft_bottom),
               (cx, top + length), (cx - 6, shaft_bottom), (cx - 2, shaft_bottom)], colour, 'k')


def arrow_right(p, left, cy, length, colour='R'):
    """A fat arrow pointing right with its tip at (left + length, cy)."""
    head = 7
    shaft_end = left + length - head
    p.polygon([(left, cy - 2), (shaft_end, cy - 2), (shaft_end, cy - 6), (left + length, cy),
               (shaft_end, cy + 6), (shaft_end, cy + 2), (left, cy + 2)], colour, 'k')


def card_tray(p, x0, y0, x1, y1):
    """An open tray seen from the front and a little above: back rim, inside, front panel."""
    p.polygon([(x0 + 3, y0), (x1 - 2, y0), (x1 + 1, y0 + 4), (x0, y0 + 4)], 'k', 'k')
    p.rect(x0, y0 + 4, x1, y1, 'y', 'k')
    p.line(x0 + 1, y0 + 5, x1 - 1, y0 + 5, 'Y')
    p.line(x1 - 1, y0 + 6, x1 - 1, y1 - 1, 'k')
    p.rect((x0 + x1) // 2 - 3, y0 + 8, (x0 + x1) // 2 + 3, y0 + 10, 'w', 'k')


def add_card(p):
    card_tray(p, 5, 25, 32, 38)
    p.rect(11, 12, 26, 31, 'w', 'k')
    p.line(25, 13, 25, 30, 'l')
    p.line(13, 18, 23, 18, 'R')
    for y in range(21, 30, 3):
        p.line(13, y, 23, y, 'B')
    # The tray's front again, over the sheet going in.
    p.rect(5, 29, 32, 38, 'y', 'k')
    p.line(6, 30, 31, 30, 'Y')
    p.line(31, 31, 31, 37, 'r')
    p.rect(15, 32, 22, 34, 'w', 'k')
    p.art(GRIPPING_HAND, 13, 3)
    arrow_down(p, 39, 8, 24)


def edit_card(p):
    p.rect(3, 12, 30, 36, 'w', 'k')
    p.line(29, 13, 29, 35, 'l')
    p.line(4, 35, 29, 35, 'l')
    p.line(5, 16, 28, 16, 'R')
    for y in range(20, 34, 4):
        p.line(5, y, 28, y, 'B')
    p.line(14, 31, 16, 29, 'k')
    p.line(16, 29, 18, 31, 'k')
    p.line(18, 31, 20, 30, 'k')
    pen_and_hand(p, 21, 31)


def waste_bin(p, full):
    body = 'd' if full else 'w'
    rib = 'k' if full else 'd'
    p.polygon([(11, 10), (37, 10), (34, 38), (14, 38)], body, 'k')
    for x in (17, 21, 24, 27, 31):
        p.line(x, 14, x + (0 if x == 24 else (1 if x < 24 else -1)), 35, rib)
    if full:
        p.ellipse(12, 3, 21, 11, 'w', 'k')
        p.ellipse(19, 2, 30, 10, 'w', 'k')
        p.ellipse(27, 4, 36, 11, 'Y', 'k')
        p.line(15, 6, 18, 5, 'd')
        p.line(22, 5, 26, 6, 'd')
    p.ellipse(9, 7, 39, 13, None, 'k')
    if not full:
        p.ellipse(10, 8, 38, 12, 'd', 'k')
    p.line(10, 10, 38, 10, 'k')


def delete1(p):
    waste_bin(p, full=False)


def delete2(p):
    waste_bin(p, full=True)


def notes(p):
    note_sheet(p, 11, 4, 36, 37)


def note_sheet(p, x0, y0, x1, y1):
    p.polygon([(x0, y0), (x1 - 5, y0), (x1 + 1, y0 + 6), (x1 + 1, y1 + 1), (x0, y1 + 1)], 'Y', 'k')
    p.polygon([(x1 - 5, y0), (x1 + 1, y0 + 6), (x1 - 5, y0 + 6)], 'w', 'k')
    p.line(x0 + 4, y0 + 1, x0 + 4, y1, 'R')
    for y in range(y0 + 9, y1 - 1, 3):
        p.line(x0 + 1, y, x1 - 1, y, 'B')


def telephone(p, x, y):
    """A desk telephone 32 wide and 26 high with its top left at (x, y), receiver on the hook."""
    p.polygon([(x + 5, y + 9), (x + 27, y + 9), (x + 31, y + 25), (x + 1, y + 25)], 'R', 'k')
    p.line(x + 27, y + 11, x + 29, y + 23, 'r')
    p.line(x + 2, y + 24, x + 30, y + 24, 'r')
    p.ellipse(x + 10, y + 11, x + 21, y + 22, 'w', 'k')
    for dx, dy in ((5, 2), (8, 4), (9, 7), (8, 10), (2, 2), (2, 9), (5, 11)):
        p.put(x + 10 + dx, y + 11 + dy, 'd')
    p.rect(x + 14, y + 15, x + 17, y + 18, 'w', 'k')
    p.rect(x + 6, y + 6, x + 8, y + 9, 'k')
    p.rect(x + 23, y + 6, x + 25, y + 9, 'k')
    p.polygon([(x + 3, y + 1), (x + 29, y + 1), (x + 31, y + 4), (x + 31, y + 8), (x + 21, y + 8),
               (x + 21, y + 5), (x + 11, y + 5), (x + 11, y + 8), (x + 1, y + 8), (x + 1, y + 4)], 'k', 'k')
    p.line(x + 4, y + 2, x + 28, y + 2, 'd')
    p.line(x + 2, y + 4, x + 2, y + 7, 'd')


def dial(p):
    telephone(p, 8, 9)


def card_file(p, x, y):
    """A small card file: an open box of index cards with tabs, 26 wide and 22 high."""
    for i, dx in enumerate((3, 7, 11, 15)):
        p.rect(x + dx, y + 2 + i, x + dx + 10, y + 14, 'w', 'k')
    p.rect(x + 5, y, x + 9, y + 3, 'Y', 'k')
    p.rect(x + 17, y + 3, x + 21, y + 6, 'C', 'k')
    p.polygon([(x, y + 10), (x + 27, y + 10), (x + 27, y + 23), (x, y + 23)], 'r', 'k')
    p.line(x + 1, y + 11, x + 26, y + 11, 'R')
    p.rect(x + 10, y + 15, x + 16, y + 17, 'w', 'k')


def magnifier(p, x, y, size=16):
    """A magnifying glass whose lens has its top left at (x, y); what lies under the glass is tinted."""
    end = x + size - 1
    p.line(end - 2, end - x + y - 2, end + 8, end - x + y + 8, 'k', 4)
    p.line(end - 1, end - x + y - 1, end + 8, end - x + y + 8, 'y', 2)
    lens = p.ellipse(x, y, end, y + size - 1)
    for (px, py) in lens:
        if p.get(px, py) in ('l', 'w'):
            p.put(px, py, 'C')
    p.ellipse(x, y, end, y + size - 1, None, 'k')
    p.ellipse(x + 1, y + 1, end - 1, y + size - 2, None, 'k')
    p.line(x + 4, y + 6, x + 6, y + 4, 'w')
    p.line(x + 4, y + 7, x + 7, y + 4, 'w')


def find(p):
    card_file(p, 5, 15)
    magnifier(p, 18, 3, 17)


def door(p):
    # The doorway, daylight outside; the door swung open towards the viewer at the right.
    p.rect(16, 3, 38, 38, 'k', 'k')
    p.rect(18, 5, 36, 30, 'C')
    p.rect(18, 31, 36, 38, 'g')
    p.line(18, 31, 36, 31, 'G')
    p.polygon([(37, 4), (44, 2), (44, 39), (37, 38)], 'y', 'k')
    p.line(38, 6, 38, 36, 'Y')
    p.rect(40, 20, 41, 21, 'Y')
    arrow_right(p, 3, 21, 27)


def printer(p):
    p.polygon([(13, 3), (32, 3), (34, 18), (11, 18)], 'w', 'k')
    for y in (7, 10, 13):
        p.line(15, y, 30, y, 'd')
    p.polygon([(8, 16), (39, 16), (43, 22), (4, 22)], 'w', 'k')
    p.rect(4, 22, 43, 34, 'l', 'k')
    p.line(5, 33, 42, 33, 'd')
    p.line(42, 23, 42, 33, 'd')
    p.rect(10, 26, 37, 29, 'k')
    p.rect(36, 23, 39, 25, 'G', 'k')
    p.rect(8, 34, 39, 37, 'd', 'k')


PICTURES = {
    'add_card_bitmap': lambda: button('Add', add_card),
    'edit_card_bitmap': lambda: button('Edit', edit_card),
    'delete1_bitmap': lambda: button('Delete', delete1),
    'delete2_bitmap': lambda: button('Delete', delete2),
    'notes_bitmap': lambda: button('Notes', notes),
    'dial_bitmap': lambda: button('Dial', dial),
    'exit_bitmap': lambda: button('Exit', door),
    'find_by_name_bitmap': lambda: button('Name', find),
    'find_by_phone_bitmap': lambda: button('Phone', find),
    'find_by_notes_bitmap': lambda: button('Notes', find),
    'print_card_bitmap': lambda: button('Print', printer),
    'empty_bitmap': lambda: button(None),
}
