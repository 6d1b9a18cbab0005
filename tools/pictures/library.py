"""The controls library's own pictures: the balloon's pointing figure and its checkered ground."""

from pixmap import Pixmap


def luarrow():
    """A little man pointing up and to the left, where the balloon's subject lies."""
    p = Pixmap(32, 32)
    # The raised arm, in its sleeve, and the pointing hand at its end.
    p.line(5, 5, 15, 15, 'k', 4)
    p.line(6, 6, 16, 16, 'B', 2)
    p.art("""
        kk.....
        kwk....
        .kwkkk.
        .kwwwwk
        ..kwwwk
        ..kwwk.
        ...kk..""", 1, 1)
    # Legs and shoes.
    p.rect(15, 23, 18, 29, 'd', 'k')
    p.rect(20, 23, 23, 29, 'd', 'k')
    p.rect(13, 29, 18, 31, 'k')
    p.rect(20, 29, 25, 31, 'k')
    # The body, the other arm hanging down, and the head.
    p.polygon([(14, 12), (25, 12), (24, 24), (15, 24)], 'B', 'k')
    p.line(24, 13, 27, 22, 'k', 3)
    p.line(25, 14, 27, 21, 'B')
    p.rect(26, 22, 28, 24, 'w', 'k')
    p.ellipse(15, 2, 23, 11, 'w', 'k')
    p.put(17, 5, 'k')
    p.put(18, 5, 'k')
    p.line(17, 8, 18, 8, 'k')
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
