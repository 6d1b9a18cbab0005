"""The card list's drag cursors: 32 x 32 monochrome (black, white, transparent) with hot spots."""

import math

from pixmap import Pixmap

# A hand from the back, fingers curled down over the edge of what it holds; a black sleeve above.
HOLDING_HAND = """
    ..kkkkkkkkk..
    ..kkkkkkkkk..
    ..kkkkkkkkk..
    ..kwwwwwwwk..
    .kwwwwwwwwwk.
    kwwwwwwwwwwwk
    kwwwwwwwwwwwk
    kwwkwwkwwkwwk
    kwwkwwkwwkwwk
    kwwkwwkwwkwwk
    kwwkwwkwwkwwk
    .kk.kk.kk.kk."""

# The same hand opened: the fingers straight and apart, letting go.
OPEN_HAND = """
    ....kkkkkkkkk....
    ....kkkkkkkkk....
    ....kwwwwwwwk....
    ...kwwwwwwwwwk...
    ..kwwwwwwwwwwwk..
    .kwwwkwwkwwkwwwk.
    kwwk.kwwkwwk.kwwk
    kwk..kwwkwwk..kwk
    kwk..kwwkwwk..kwk
    kwk..kwwkwwk..kwk
    .k...kwwkwwk...k.
    ......kk.kk......"""


def card(p, corners, line_rows=()):
    """A white card with a black edge through the four corners, with written lines across it."""
    p.polygon(corners, 'w', 'k')
    for (x0, y0, x1, y1) in line_rows:
        p.line(x0, y0, x1, y1, 'k')


def drag():
    p = Pixmap(32, 32, hot_spot=(15, 15))
    card(p, [(3, 16), (29, 16), (29, 31), (3, 31)], [(5, 22, 26, 22), (5, 25, 26, 25), (5, 28, 18, 28)])
    p.art(HOLDING_HAND, 9, 7)
    return p


def drop():
    p = Pixmap(32, 32, hot_spot=(15, 27))
    # The tray's back wall and dark inside, behind the falling card.
    p.rect(2, 23, 29, 27, 'k')
    p.line(3, 24, 28, 24, 'w')
    # The card on its way down, its lower edge already in the tray's mouth.
    card(p, [(8, 14), (24, 14), (24, 28), (8, 28)], [(10, 18, 21, 18), (10, 21, 21, 21)])
    # The front wall, over the card.
    p.rect(2, 27, 29, 31, 'w', 'k')
    # Motion marks beside the card.
    for x in (5, 26):
        p.line(x, 14, x, 16, 'k')
        p.line(x, 19, x, 21, 'k')
    p.art(OPEN_HAND, 7, 0)
    return p


def forbid():
    p = Pixmap(32, 32, hot_spot=(15, 15))
    c = 16.0

    def sign(x, y):
        r = math.hypot(x - c, y - c)
        bar = abs((x - c) - (y - c)) / math.sqrt(2) <= 1.8
        return 8.6 <= r <= 12.2 or (bar and r <= 10)

    p.shape(sign, 'k')
    p.outline_around('w')
    return p


PICTURES = {
    'drag_cursor': drag,
    'drop_cursor': drop,
    'forbid_cursor': forbid,
}
