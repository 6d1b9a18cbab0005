"""The help viewer's pictures: the hand that shows over a link."""

from pixmap import Pixmap

# A right hand pointing up with its forefinger, the other fingers folded; the fingertip is the hot spot.
POINTING_HAND = """
    .....kk.........
    ....kwwk........
    ....kwwk........
    ....kwwk........
    ....kwwk........
    ....kwwkkk......
    ....kwwkwwkkk...
    ....kwwkwwkwwkk.
    .kk.kwwkwwkwwkwk
    kwwkkwwwwwwwwkwk
    kwwwkwwwwwwwwwwk
    .kwwwwwwwwwwwwwk
    ..kwwwwwwwwwwwwk
    ..kwwwwwwwwwwwk.
    ...kwwwwwwwwwwk.
    ...kwwwwwwwwwk..
    ....kwwwwwwwwk..
    ....kwwwwwwwwk..
    ....kkkkkkkkkk.."""


def hand_cursor():
    p = Pixmap(32, 32, hot_spot=(10, 5))
    p.art(POINTING_HAND, 5, 5)
    return p


PICTURES = {
    'help_hand_cursor': hand_cursor,
}
