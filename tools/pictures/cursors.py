"""The card list's drag cursors: 32 x 32 monochrome (black, white, transparent) with hot spots."""

from pixmap import Pixmap

# A hand seen from the back, its fingers closed over the top edge of something it holds.
GRIP = """
    ..kk.kk.kk..
    .kwwkwwkwwk.
    .kwwkwwkwwkk
    kkwwkwwkwwkwk
    kwkwwkwwkwwk
    kwwwwwwwwwwk
    kwwwwwwwwwwk
    .kwwwwwwwwk.
    ..kwwwwwwk..
    ...kwwwwk...
    ...kwwwwk...
    ...kkkkkk..."""


def card(p, x0, y0, x1, y1):
    p.rect(x0, y0, x1, y1, 'w', 'k')
    for y in range(y0 + 3, y1 - 1, 3):
        p.line(x0 + 2, y, x1 - 2, y, 'k')


def drag():
    p = Pixmap(32, 32, hot_spot=(15, 15))
    card(p, 6, 14, 25, 27)
    p.rect(6, 14, 25, 27, None, 'k')
    p.art("""
        ..kk.kk.kk...
        .kwwkwwkwwk..
        .kwwkwwkwwkk.
        kkwwkwwkwwkwk
        kwkwwkwwkwwwk
        kwwwwwwwwwwwk
        kwwwwwwwwwwk.
        .kwwwwwwwwwk.
        ..kwwwwwwwk..
        ...kwwwwwk...
        ...kwwwwwk...
        ...kkkkkkk...""", 9, 4)
    return p


def drop():
    p = Pixmap(32, 32, hot_spot=(15, 27))
    # The open tray, its mouth at the hot spot.
    p.polygon([(4, 24), (27, 24), (27, 31), (4, 31)], 'w', 'k')
    p.polygon([(5, 25), (26, 25), (26, 27), (5, 27)], 'k', 'k')
    p.line(8, 29, 23, 29, 'k')
    # The card, tilted, on its way down.
    p.polygon([(10, 12), (22, 10), (23, 20), (11, 22)], 'w', 'k')
    p.line(12, 15, 21, 13, 'k')
    p.line(12, 18, 21, 16, 'k')
    # The hand above, opened.
    p.art("""
        ..kk.kk.kk.kk..
        .kwwkwwkwwkwwk.
        .kwwkwwkwwkwwk.
        .kwwkwwkwwkwwk.
        .kwwwwwwwwwwwk.
        kkwwwwwwwwwwwk.
        kwkwwwwwwwwwk..
        .kkkkkkkkkkk...""", 9, 0)
    return p


def forbid():
    p = Pixmap(32, 32, hot_spot=(15, 15))
    p.ellipse(2, 2, 28, 28, 'w')
    p.ellipse(3, 3, 27, 27, 'k')
    p.ellipse(7, 7, 23, 23, 'w')
    p.ellipse(8, 8, 22, 22, '.')
    p.line(8, 10, 20, 22, 'w', 3)
    p.line(9, 10, 20, 21, 'k', 2)
    p.line(10, 9, 21, 20, 'k', 2)
    return p


PICTURES = {
    'drag_cursor': drag,
    'drop_cursor': drop,
    'forbid_cursor': forbid,
}
