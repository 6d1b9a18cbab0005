"""The platform's standard cursors (IDC_) and icons (IDI_), in the look the system has always had."""

from pixmap import Pixmap


def cursor(hot_spot, art=None, x=0, y=0):
    p = Pixmap(32, 32, hot_spot=hot_spot)
    if art:
        p.art(art, x, y)
    return p


ARROW = """
    k...........
    kk..........
    kwk.........
    kwwk........
    kwwwk.......
    kwwwwk......
    kwwwwwk.....
    kwwwwwwk....
    kwwwwwwwk...
    kwwwwwwwwk..
    kwwwwwkkkkk.
    kwwkwwk.....
    kwk.kwwk....
    kk..kwwk....
    k....kwwk...
    .....kwwk...
    ......kwwk..
    ......kwwk..
    .......kk..."""


def arrow():
    return cursor((0, 0), ARROW)


def ibeam():
    return cursor((15, 15), """
        kkk.kkk
        ...k...
        ...k...
        ...k...
        ...k...
        ...k...
        ...k...
        ...k...
        ...k...
        ...k...
        ...k...
        ...k...
        ...k...
        ...k...
        ...k...
        ...k...
        kkk.kkk""", 12, 7)


def wait():
    return cursor((15, 15), """
        kkkkkkkkkkkkkkkkk
        kwwwwwwwwwwwwwwwk
        kkkkkkkkkkkkkkkkk
        .kwwwwwwwwwwwwwk.
        .kwwwwwwwwwwwwwk.
        .kwkkkkkkkkkkkwk.
        ..kwkkkkkkkkkwk..
        ...kwkkkkkkkwk...
        ....kwkkkkkwk....
        .....kwkkkwk.....
        ......kwkwk......
        .......kkk.......
        ......kwkwk......
        .....kwwkwwk.....
        ....kwwwkwwwk....
        ...kwwwwkwwwwk...
        ..kwwwwwkwwwwwk..
        .kwwwwwkkkwwwwwk.
        .kwwwkkkkkkkwwwk.
        .kwkkkkkkkkkkkwk.
        kkkkkkkkkkkkkkkkk
        kwwwwwwwwwwwwwwwk
        kkkkkkkkkkkkkkkkk""", 7, 4)


def cross():
    p = cursor((15, 15))
    p.rect(14, 2, 16, 28, 'w')
    p.rect(2, 14, 28, 16, 'w')
    p.line(15, 3, 15, 27, 'k')
    p.line(3, 15, 27, 15, 'k')
    return p


def uparrow():
    return cursor((15, 0), """
        ....k....
        ...kwk...
        ..kwwwk..
        .kwwwwwk.
        kwwwwwwwk
        kkkwwwkkk
        ..kwwwk..
        ..kwwwk..
        ..kwwwk..
        ..kwwwk..
        ..kwwwk..
        ..kwwwk..
        ..kwwwk..
        ..kwwwk..
        ..kwwwk..
        ..kkkkk..""", 11, 0)


def double_arrow(horizontal):
    """A two-headed arrow through the centre, along x when horizontal, else along y."""
    art = """
        ....k....
        ...kwk...
        ..kwwwk..
        .kwwwwwk.
        kkkkwkkkk
        ...kwk...
        ...kwk...
        ...kwk...
        ...kwk...
        ...kwk...
        ...kwk...
        ...kwk...
        ...kwk...
        ...kwk...
        kkkkwkkkk
        .kwwwwwk.
        ..kwwwk..
        ...kwk...
        ....k...."""
    rows = [r.strip() for r in art.strip().splitlines()]
    if horizontal:
        rows = [''.join(r[i] for r in rows) for i in range(len(rows[0]))]
        return cursor((15, 15), '\n'.join(rows), 6, 11)
    return cursor((15, 15), '\n'.join(rows), 11, 6)


def diagonal_arrow(falling):
    """A two-headed arrow on a diagonal: falling from top left to bottom right, else rising."""
    p = cursor((15, 15))
    head = """
        kkkkkkk.
        kwwwwk..
        kwwwk...
        kwwwwk..
        kwkwwwk.
        kk.kwwwk
        k...kwk.
        .....k.."""
    rows = [r.strip() for r in head.strip().splitlines()]
    back = [row[::-1] for row in rows[::-1]]
    p.line(8, 8, 22, 22, 'w', 2)
    p.line(8, 8, 22, 22, 'k')
    p.art('\n'.join(rows), 5, 5)
    p.art('\n'.join(back), 19, 19)
    if not falling:
        p.rows = [row[::-1] for row in p.rows]
        mirrored = Pixmap(32, 32, hot_spot=(15, 15))
        mirrored.rows = [row[1:] + ['.'] for row in p.rows]
        p = mirrored
    return p


def size():
    p = cursor((15, 15))
    head = """
        ....k....
        ...kwk...
        ..kwwwk..
        .kwwwwwk.
        kkkkwkkkk"""
    up = [r.strip() for r in head.strip().splitlines()]
    down = up[::-1]
    left = [''.join(r[i] for r in up) for i in range(len(up[0]))]
    right = [row[::-1] for row in left]
    p.line(15, 5, 15, 25, 'w', 1)
    p.rect(14, 5, 16, 25, 'w')
    p.rect(5, 14, 25, 16, 'w')
    p.line(15, 5, 15, 25, 'k')
    p.line(5, 15, 25, 15, 'k')
    p.art('\n'.join(up), 11, 1)
    p.art('\n'.join(down), 11, 25)
    p.art('\n'.join(left), 1, 11)
    p.art('\n'.join(right), 25, 11)
    return p


def icon_cursor():
    p = cursor((15, 15))
    p.rect(4, 4, 27, 27, 'k')
    p.rect(5, 5, 26, 26, 'w')
    p.rect(7, 7, 24, 24, 'k')
    p.rect(8, 8, 23, 23, '.')
    return p


def icon():
    return Pixmap(32, 32)


def application():
    p = icon()
    p.rect(1, 3, 30, 28, 'w', 'k')
    p.rect(1, 3, 30, 7, 'b', 'k')
    p.rect(2, 4, 5, 6, 'l', 'k')
    p.line(2, 8, 29, 8, 'k')
    return p


SMALL = {
    'S': ['kkk', 'k..', 'kkk', '..k', 'kkk'],
    'T': ['kkk', '.k.', '.k.', '.k.', '.k.'],
    'O': ['kkk', 'k.k', 'k.k', 'k.k', 'kkk'],
    'P': ['kkk', 'k.k', 'kkk', 'k..', 'k..'],
}


def hand():
    p = icon()
    p.polygon([(9, 1), (22, 1), (31, 10), (31, 22), (22, 31), (9, 31), (0, 22), (0, 10)], 'k', 'k')
    p.polygon([(10, 2), (21, 2), (30, 11), (30, 21), (21, 30), (10, 30), (1, 21), (1, 11)], 'w', 'w')
    p.polygon([(11, 4), (20, 4), (28, 12), (28, 20), (20, 28), (11, 28), (3, 20), (3, 12)], 'R', 'R')
    x = 8
    for letter in 'STOP':
        for dy, row in enumerate(SMALL[letter]):
            for dx, ch in enumerate(row):
                if ch == 'k':
                    p.put(x + dx, 14 + dy, 'w')
        x += 4
    return p


def balloon(mark_art, mark_colour):
    p = icon()
    p.ellipse(1, 1, 30, 24, 'w', 'k')
    p.art("""
        ..kwwwwwwk
        ..kwwwwwk.
        ..kwwwwk..
        .kwwwkk...
        .kwwk.....
        kwkk......
        kk........""", 5, 22)
    art = mark_art.replace('#', mark_colour)
    p.art_centred(art, 7, 16)
    return p


def question():
    return balloon("""
        ..######..
        .########.
        ###....###
        ###....###
        ......###.
        .....###..
        ....###...
        ....###...
        ..........
        ....###...
        ....###...""", 'B')


def asterisk():
    return balloon("""
        ..###..
        ..###..
        .......
        ####...
        ..###..
        ..###..
        ..###..
        ..###..
        ..###..
        #######""", 'B')


def exclamation():
    p = icon()
    p.ellipse(1, 1, 30, 30, 'Y', 'k')
    p.art_centred("""
        .kkkk.
        kkkkkk
        kkkkkk
        kkkkkk
        .kkkk.
        .kkkk.
        .kkkk.
        ..kk..
        ..kk..
        ......
        ..kk..
        .kkkk.
        ..kk..""", 7, 16)
    return p


PICTURES = {
    'idc_arrow': arrow,
    'idc_ibeam': ibeam,
    'idc_wait': wait,
    'idc_cross': cross,
    'idc_uparrow': uparrow,
    'idc_size': size,
    'idc_sizenwse': lambda: diagonal_arrow(True),
    'idc_sizenesw': lambda: diagonal_arrow(False),
    'idc_sizewe': lambda: double_arrow(True),
    'idc_sizens': lambda: double_arrow(False),
    'idc_icon': icon_cursor,
    'idi_application': application,
    'idi_hand': hand,
    'idi_question': question,
    'idi_exclamation': exclamation,
    'idi_asterisk': asterisk,
}
