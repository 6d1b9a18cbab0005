"""Pixel canvases in the 16 VGA colours, drawn from text art, written as XPM and PNG.

Art is a block of text, one character a pixel:

    k black      r dark red     g dark green   y olive (dark yellow)
    b navy       m purple       c teal         l light grey
    d dark grey  R red          G green        Y yellow
    B blue       M magenta      C cyan         w white
    .            nothing: the pixel below shows through (in a finished picture:
                 transparent for icons and cursors, the light grey ground for buttons)

Cursors use only k, w and '.'.
"""

import struct
import zlib

PALETTE = {
    'k': (0, 0, 0),
    'r': (128, 0, 0),
    'g': (0, 128, 0),
    'y': (128, 128, 0),
    'b': (0, 0, 128),
    'm': (128, 0, 128),
    'c': (0, 128, 128),
    'l': (192, 192, 192),
    'd': (128, 128, 128),
    'R': (255, 0, 0),
    'G': (0, 255, 0),
    'Y': (255, 255, 0),
    'B': (0, 0, 255),
    'M': (255, 0, 255),
    'C': (0, 255, 255),
    'w': (255, 255, 255),
}
TRANSPARENT = '.'
ORDER = '.klwdrgybmcRGYBMC'


def parse_art(text):
    """Rows of an art block: blank lines and surrounding blanks are ignored."""
    rows = [line.strip() for line in text.strip('\n').splitlines()]
    rows = [row for row in rows if row]
    width = max(len(row) for row in rows)
    for number, row in enumerate(rows):
        if len(row) != width:
            raise ValueError(f'art row {number} is {len(row)} wide, not {width}: {row!r}')
        for char in row:
            if char != TRANSPARENT and char not in PALETTE:
                raise ValueError(f'art row {number} has unknown colour {char!r}')
    return rows


class Pixmap:
    def __init__(self, width, height, ground=TRANSPARENT, hot_spot=None):
        self.width = width
        self.height = height
        self.hot_spot = hot_spot
        self.rows = [[ground] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def get(self, x, y):
        return self.rows[y][x]

    def art(self, text, x=0, y=0):
        """Lays an art block with its top left at (x, y); its '.' pixels leave what is below."""
        for dy, row in enumerate(parse_art(text)):
            for dx, char in enumerate(row):
                if char != TRANSPARENT:
                    self.put(x + dx, y + dy, char)
        return self

    def art_centred(self, text, y, centre_x):
        rows = parse_art(text)
        return self.art(text, round(centre_x - len(rows[0]) / 2), y)

    def fill(self, x0, y0, x1, y1, colour):
        """Fills the rectangle with corners (x0, y0) and (x1, y1), both included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def shape(self, inside, fill=None, outline=None):
        """Paints the pixels whose centres satisfy inside(x, y): the border ring in outline, the rest in fill."""
        mask = {(x, y) for y in range(self.height) for x in range(self.width) if inside(x + 0.5, y + 0.5)}
        for (x, y) in mask:
            edge = any((x + dx, y + dy) not in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            colour = outline if edge and outline else fill
            if colour:
                self.put(x, y, colour)
        return mask

    def rect(self, x0, y0, x1, y1, fill=None, outline=None):
        return self.shape(lambda x, y: x0 <= x <= x1 + 1 and y0 <= y <= y1 + 1, fill, outline)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None):
        """The ellipse within the box from (x0, y0) to (x1, y1), both included."""
        cx, cy = (x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2
        rx, ry = (x1 - x0 + 1) / 2, (y1 - y0 + 1) / 2
        return self.shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, fill, outline)

    def polygon(self, points, fill=None, outline=None):
        """A polygon through pixel corners (x, y); a point (x, y) is the top left corner of pixel (x, y)."""
        def inside(px, py):
            result = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                    result = not result
            return result
        return self.shape(inside, fill, outline)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(width):
                for dy in range(width):
                    self.put(x + dx, y + dy, colour)

    def flood(self, x, y, colour):
        target = self.get(x, y)
        if target == colour:
            return
        todo = [(x, y)]
        while todo:
            x, y = todo.pop()
            if 0 <= x < self.width and 0 <= y < self.height and self.rows[y][x] == target:
                self.rows[y][x] = colour
                todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]

    def replace(self, old, new, region=None):
        for y in range(self.height):
            for x in range(self.width):
                if self.rows[y][x] == old and (region is None or (x, y) in region):
                    self.rows[y][x] = new

    def outline_around(self, colour='k'):
        """Puts a one-pixel ring of colour round everything that is not transparent."""
        solid = {(x, y) for y in range(self.height) for x in range(self.width) if self.rows[y][x] != TRANSPARENT}
        for (x, y) in solid:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if (x + dx, y + dy) not in solid:
                    self.put(x + dx, y + dy, colour)

    def colours(self):
        used = {char for row in self.rows for char in row}
        return [char for char in ORDER if char in used]

    def xpm(self, name):
        colours = self.colours()
        header = f'{self.width} {self.height} {len(colours)} 1'
        if self.hot_spot is not None:
            header += f' {self.hot_spot[0]} {self.hot_spot[1]}'
        lines = ['/* XPM */', f'static char *{name}[] = {{', f'"{header}",']
        for char in colours:
            value = 'None' if char == TRANSPARENT else '#%02X%02X%02X' % PALETTE[char]
            lines.append(f'"{char} c {value}",')
        for number, row in enumerate(self.rows):
            end = ',' if number + 1 < self.height else ''
            lines.append('"' + ''.join(row) + '"' + end)
        lines.append('};')
        return '\n'.join(lines) + '\n'

    def rgb(self, ground):
        """The pixels as RGB triples, transparent ones in the ground colour."""
        return [[ground if c == TRANSPARENT else PALETTE[c] for c in row] for row in self.rows]


def write_png(path, rgb_rows):
    height = len(rgb_rows)
    width = len(rgb_rows[0])
    raw = b''.join(b'\0' + bytes(v for pixel in row for v in pixel) for row in rgb_rows)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + \
            struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as out:
        out.write(png)


def scaled(rgb_rows, factor):
    out = []
    for row in rgb_rows:
        wide = [pixel for pixel in row for _ in range(factor)]
        out.extend([wide] * factor)
    return out
