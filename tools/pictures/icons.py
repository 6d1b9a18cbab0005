"""The program's icons (32 x 32, 16 colours, transparent around the drawing) and its small notes mark."""

import buttons
from pixmap import Pixmap

SIZE = 32


def icon():
    return Pixmap(SIZE, SIZE)


def rolodex1():
    p = icon()
    p.polygon([(3, 27), (29, 27), (31, 31), (1, 31)], 'k', 'k')
    p.rect(2, 13, 5, 28, 'd', 'k')
    p.rect(26, 13, 29, 28, 'd', 'k')
    p.ellipse(6, 3, 25, 30, 'w', 'k')
    for y in range(6, 13, 2):
        p.line(8, y, 23, y, 'l')
    for x, y, colour in ((8, 2, 'Y'), (15, 1, 'C'), (21, 2, 'G')):
        p.rect(x, y, x + 3, y + 2, colour, 'k')
    p.rect(7, 12, 24, 26, 'w', 'k')
    p.line(8, 14, 23, 14, 'R')
    for y in (17, 20, 23):
        p.line(8, y, 23, y, 'B')
    p.ellipse(0, 15, 6, 21, 'd', 'k')
    p.ellipse(25, 15, 31, 21, 'd', 'k')
    p.put(2, 17, 'w')
    p.put(27, 17, 'w')
    return p


def modify():
    p = icon()
    p.rect(1, 4, 20, 30, 'Y', 'k')
    p.rect(1, 2, 20, 5, 'r', 'k')
    for y in range(9, 29, 3):
        p.line(2, y, 19, y, 'B')
    p.line(4, 23, 10, 23, 'k')
    buttons.pen_and_hand(p, 11, 24)
    return p


def phone_down():
    p = icon()
    buttons.telephone(p, 0, 3)
    return p


def phone_up():
    p = icon()
    x, y = 0, 5
    p.polygon([(x + 5, y + 13), (x + 27, y + 13), (x + 31, y + 26), (x + 1, y + 26)], 'R', 'k')
    p.line(x + 2, y + 25, x + 30, y + 25, 'r')
    p.ellipse(x + 11, y + 15, x + 20, y + 24, 'w', 'k')
    p.rect(x + 14, y + 18, x + 17, y + 21, 'l', 'k')
    p.rect(x + 6, y + 10, x + 8, y + 13, 'k')
    p.rect(x + 23, y + 10, x + 25, y + 13, 'k')
    # The receiver, lifted and tilted, with the hand round its middle.
    p.polygon([(2, 6), (6, 2), (22, 0), (27, 2), (28, 8), (23, 9), (22, 5), (8, 7), (7, 11), (2, 11)], 'k', 'k')
    p.art("""
        ...kkkkk..
        ..kwwwwwk.
        .kwwkwwwwk
        .kwwkwwwwk
        .kwwkwwwk.
        ..kkkwwk..
        ....kkk...""", 11, 3)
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
