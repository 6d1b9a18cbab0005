"""Hands, drawn once and used by several pictures so that they all look alike."""


# A hand from the back, in a navy sleeve, its fingers closed round a handle below it.
GRIPPING_HAND = """
    ..kbbbbbbk..
    ..kbbbbbbk..
    ..kkkkkkkk..
    .kwwwwwwwwk.
    kwwwwwwwwwlk
    kwwwwwwwwwlk
    kwkwwkwwkwlk
    kwkwwkwwkwlk
    kwkwwkwwkwlk
    kwkwwkwwkwlk
    .kkkkkkkkkk."""


# A right hand from the back, its fist round a yellow pencil; the pencil's point is at (2, 19).
PENCIL_HAND = """
    ................kkk.
    ...............kRRrk
    ..............kRRrrk
    .............kllddk.
    ............kYYyyk..
    ...........kYYyyk...
    ..........kYYyyk....
    ........kkYYyyk.....
    .......kwwkYyk......
    ......kwwwwkk.kkk...
    .....kwwkwwwkkwwwkk.
    .....kwkwwkwwwwwwwwk
    .....kwwkwwkwwwwwwlk
    ......kwwkwwkwwwwllk
    .....kYkwwkwwkkwllk.
    ....kYYkkkkkkk.kkk..
    ...kYyk.............
    ..kwwk..............
    ..kwk...............
    ..kk................
"""


def pen_and_hand(p, tip_x, tip_y):
    """A hand writing with a pencil whose point is at (tip_x, tip_y)."""
    p.art(PENCIL_HAND, tip_x - 2, tip_y - 19)
