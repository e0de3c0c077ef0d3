"""PNG reading and writing for the web tests (zlib only), and the canvas-to-screen mapping."""

import struct
import zlib


def read_png(path):
    """(width, height, rows): rows[y][x] is an (r, g, b) tuple. 8-bit indexed, grey, RGB, RGBA."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    pos, idat, palette = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    channels = {0: 1, 2: 3, 3: 1, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: PNG kind not read here (depth {depth}, colour {colour})")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else upper_left
                line[i] = (line[i] + predictor) & 255
        previous = line
        if colour == 3:
            rows.append([palette[v] for v in line])
        elif colour == 0:
            rows.append([(v, v, v) for v in line])
        else:
            rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
    return width, height, rows


def png_chunk(data, kind):
    """The body of the first chunk of this kind in a PNG's bytes, or None."""
    pos = 8
    while pos + 8 <= len(data):
        length, found = struct.unpack(">I4s", data[pos:pos + 8])
        if found == kind:
            return data[pos + 8:pos + 8 + length]
        pos += 12 + length
    return None


def write_png(path, width, height, rgb_rows):
    """An RGB PNG of rows of (r, g, b) tuples (for looking at a failed comparison)."""
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rgb_rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def screen_row_at(output_row, layout_height):
    """The screen row shown on a row of the picture: the row under the row's centre."""
    return (2 * output_row + 1) * 200 // (2 * layout_height)


def first_picture_row(screen_row, layout_height):
    """The first picture row that shows this screen row or a later one."""
    n = layout_height * screen_row - 100
    return 0 if n <= 0 else (n + 199) // 200


def canvas_to_screen(width, height, rgba, scale):
    """The 320x200 screen (rows of (r, g, b)) read from a canvas's RGBA bytes, and the canvas
    pixels that disagree with the screen pixel they show: a canvas is right only when every
    pixel that shows one screen pixel has the same colour."""
    screen = [[None] * 320 for _ in range(200)]
    disagreeing = []
    for r in range(height):
        y = screen_row_at(r, height)
        base = r * width * 4
        for c in range(width):
            x = c // scale
            i = base + c * 4
            pixel = (rgba[i], rgba[i + 1], rgba[i + 2])
            if screen[y][x] is None:
                screen[y][x] = pixel
            elif screen[y][x] != pixel and len(disagreeing) < 10:
                disagreeing.append((c, r, pixel, screen[y][x]))
    return screen, disagreeing


def with_mouse_cross(rows, x, y):
    """The screen with the editor's mouse cross at (x, y): two pixels out on each side, in the
    text colour, which is also the grid frame's (its right edge at column 161)."""
    colour = rows[100][161]
    crossed = [list(row) for row in rows]
    for d in (-2, -1, 1, 2):
        crossed[y][x + d] = colour
        crossed[y + d][x] = colour
    return crossed


def differences(actual, expected, limit=10):
    """Count and the first few (x, y, actual, expected) of pixels that differ."""
    count, first = 0, []
    for y in range(200):
        for x in range(320):
            if actual[y][x] != expected[y][x]:
                count += 1
                if len(first) < limit:
                    first.append((x, y, actual[y][x], expected[y][x]))
    return count, first
