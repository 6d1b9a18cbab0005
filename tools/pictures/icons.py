"""The program's icons (32 x 32, 16 colours, transparent around the drawing) and its small notes mark."""

import buttons
from hands import GRIPPING_HAND, pen_and_hand
from pixmap import Pixmap

SIZE = 32


def icon():
    return Pixmap(SIZE, SIZE)


def rolodex1():
    p = icon()
    # The drum of cards round the axle, seen by their edges, tabs standing up over the top.
    drum = p.shape(lambda x, y: ((x - 16) / 12) ** 4 + ((y - 17) / 15) ** 4 <= 1, 'w', 'k')
    for y in range(5, 28, 2):
        p.replace('w', 'l', {(x, y) for (x, yy) in drum if yy == y})
    for x, y, colour in ((8, 2, 'Y'), (14, 0, 'C'), (20, 1, 'G')):
        p.rect(x, y, x + 4, y + 3, colour, 'k')
    # The base and the two arms that carry the axle.
    p.polygon([(4, 27), (28, 27), (31, 31), (1, 31)], 'd', 'k')
    p.line(3, 30, 29, 30, 'k')
    p.polygon([(2, 19), (5, 19), (7, 28), (4, 28)], 'd', 'k')
    p.polygon([(26, 19), (29, 19), (27, 28), (24, 28)], 'd', 'k')
    # The front card, tipped towards the reader.
    p.polygon([(7, 11), (25, 11), (27, 26), (5, 26)], 'w', 'k')
    p.line(8, 14, 23, 14, 'R')
    for y in (17, 20, 23):
        p.line(7, y, 24, y, 'B')
    # The knobs at the ends of the axle.
    for x in (0, 26):
        p.ellipse(x, 15, x + 5, 20, 'r', 'k')
        p.put(x + 2, 16, 'R')
        p.put(x + 1, 17, 'R')
    return p


def modify():
    p = icon()
    p.rect(1, 3, 22, 31, 'Y', 'k')
    p.line(21, 4, 21, 30, 'y')
    p.line(2, 30, 21, 30, 'y')
    p.rect(1, 1, 22, 5, 'r', 'k')
    for x in range(3, 21, 3):
        p.line(x, 0, x, 2, 'd')
        p.put(x, 0, 'k')
    p.line(2, 2, 21, 2, 'R')
    p.line(4, 6, 4, 29, 'R')
    for y in range(9, 30, 3):
        p.line(2, y, 20, y, 'B')
    p.line(6, 25, 8, 23, 'k')
    p.line(8, 23, 10, 25, 'k')
    p.line(10, 25, 12, 24, 'k')
    pen_and_hand(p, 13, 25)
    return p


def phone_down():
    p = icon()
    buttons.telephone(p, 0, 3)
    return p


def phone_up():
    p = icon()
    # The telephone, its cradle empty.
    x, y = 0, 5
    p.polygon([(x + 5, y + 14), (x + 27, y + 14), (x + 31, y + 26), (x + 1, y + 26)], 'R', 'k')
    p.line(x + 2, y + 25, x + 30, y + 25, 'r')
    p.line(x + 27, y + 16, x + 29, y + 24, 'r')
    p.ellipse(x + 11, y + 15, x + 20, y + 24, 'w', 'k')
    p.rect(x + 14, y + 18, x + 17, y + 21, 'w', 'k')
    p.rect(x + 5, y + 11, x + 8, y + 14, 'k')
    p.rect(x + 23, y + 11, x + 26, y + 14, 'k')
    # The coiled cord, from the receiver down to the telephone.
    for i, y in enumerate(range(12, 22)):
        p.put(29 + (0, 1, 0, -1)[i % 4], y, 'k')
        p.put(30 + (0, 1, 0, -1)[i % 4], y, 'k')
    # The receiver, lifted well clear of the cradle, and the hand holding it.
    p.polygon([(2, 4), (29, 4), (31, 7), (31, 11), (22, 11), (22, 8), (11, 8), (11, 11),
               (1, 11), (1, 7)], 'k', 'k')
    p.line(3, 5, 28, 5, 'd')
    p.line(2, 7, 2, 10, 'd')
    p.art(GRIPPING_HAND, 10, -3)
    return p


def yesnotes():
    p = Pixmap(12, 14, ground='w')
    p.polygon([(0, 0), (8, 0), (12, 4), (12, 14), (0, 14)], 'Y', 'k')
    p.polygon([(8, 0), (12, 4), (8, 4)], 'w', 'k')
    for y in (5, 8, 11):
        p.line(2, y, 9, y, 'B')
    return p


PICTURES = {
    'rolodex1_icon': rolodex1,
    'modify_icon': modify,
    'phone_down_icon': phone_down,
    'phone_up_icon': phone_up,
    'yesnotes_bitmap': yesnotes,
}
