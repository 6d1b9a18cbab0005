"""A bold pixel font for the caption words of the button pictures.

Letters stand eight pixels high (capitals and ascenders; the small letters six), with
two-pixel stems so that they read as bold type at the button's size. Only the letters the
captions use are drawn; asking for another one is an error, not a gap in a picture.
"""

from pixmap import parse_art

GLYPHS = {
    'A': """
        ..###..
        ..###..
        .##.##.
        .##.##.
        ##...##
        #######
        ##...##
        ##...##""",
    'D': """
        #####..
        ##..##.
        ##...##
        ##...##
        ##...##
        ##...##
        ##..##.
        #####..""",
    'E': """
        ######
        ##....
        ##....
        #####.
        ##....
        ##....
        ##....
        ######""",
    'N': """
        ##...##
        ###..##
        ###..##
        ####.##
        ##.####
        ##..###
        ##..###
        ##...##""",
    'P': """
        #####.
        ##..##
        ##..##
        ##..##
        #####.
        ##....
        ##....
        ##....""",
    'a': """
        .####.
        ....##
        .#####
        ##..##
        ##..##
        .#####""",
    'd': """
        ....##
        ....##
        .#####
        ##..##
        ##..##
        ##..##
        ##..##
        .#####""",
    'e': """
        .####.
        ##..##
        ######
        ##....
        ##..##
        .####.""",
    'h': """
        ##....
        ##....
        #####.
        ##..##
        ##..##
        ##..##
        ##..##
        ##..##""",
    'i': """
        ##
        ..
        ##
        ##
        ##
        ##
        ##
        ##""",
    'l': """
        ##
        ##
        ##
        ##
        ##
        ##
        ##
        ##""",
    'm': """
        #######.
        ##.##.##
        ##.##.##
        ##.##.##
        ##.##.##
        ##.##.##""",
    'n': """
        #####.
        ##..##
        ##..##
        ##..##
        ##..##
        ##..##""",
    'o': """
        .####.
        ##..##
        ##..##
        ##..##
        ##..##
        .####.""",
    'r': """
        ##.##
        #####
        ##...
        ##...
        ##...
        ##...""",
    's': """
        .####
        ##...
        ####.
        .####
        ...##
        ####.""",
    't': """
        .##.
        .##.
        ####
        .##.
        .##.
        .##.
        .##.
        ..##""",
    'x': """
        ##..##
        .####.
        ..##..
        ..##..
        .####.
        ##..##""",
}

HEIGHT = 8
SPACING = 1


def glyph(char):
    if char not in GLYPHS:
        raise KeyError(f'the caption font has no letter {char!r}')
    rows = parse_art(GLYPHS[char].replace('#', 'k'))
    # Small letters sit on the same base line as the capitals.
    return ['.' * len(rows[0])] * (HEIGHT - len(rows)) + rows


def text_width(word):
    return sum(len(glyph(c)[0]) for c in word) + SPACING * (len(word) - 1)


def draw_text(pixmap, word, centre_x, top, colour='k'):
    x = round(centre_x - text_width(word) / 2)
    for char in word:
        rows = glyph(char)
        for dy, row in enumerate(rows):
            for dx, pixel in enumerate(row):
                if pixel != '.':
                    pixmap.put(x + dx, top + dy, colour)
        x += len(rows[0]) + SPACING
