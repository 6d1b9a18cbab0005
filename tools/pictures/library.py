"""The controls library's own pictures: the balloon's pointing figure and its checkered ground."""

from pixmap import Pixmap


def luarrow():
    p = Pixmap(32, 32)
    p.line(4, 4, 15, 15, 'k', 3)
    p.line(5, 5, 15, 15, 'R', 1)
    p.polygon([(2, 2), (11, 3), (3, 11)], 'R', 'k')
    p.ellipse(16, 6, 24, 14, 'Y', 'k')
    p.put(18, 9, 'k')
    p.put(21, 9, 'k')
    p.polygon([(15, 15), (25, 15), (27, 25), (13, 25)], 'B', 'k')
    p.rect(14, 25, 18, 30, 'b', 'k')
    p.rect(22, 25, 26, 30, 'b', 'k')
    return p


def help_bkgnd():
    p = Pixmap(8, 8)
    for y in range(8):
        for x in range(8):
            p.put(x, y, 'Y' if (x + y) % 2 == 0 else 'w')
    return p


PICTURES = {
    'luarrow_icon': luarrow,
    'help_bkgnd_bitmap': help_bkgnd,
}
