#!/usr/bin/env python3
"""Converts an X window dump (xwd, 24 or 32 bits per pixel, TrueColor) to PNG, and prints the
bounding box of the pixels that are not black: `xwd2png.py IN.xwd OUT.png` prints
"WIDTH HEIGHT X0 Y0 X1 Y1" (X1, Y1 exclusive; all 0 when the picture is black)."""
import struct
import sys
import zlib


def read_xwd(data):
    fields = struct.unpack(">25I", data[:100])
    header_size, _version, _format, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[15], fields[16], fields[17]
    ncolors = fields[19]
    if bits_per_pixel not in (24, 32) or depth < 24:
        raise SystemExit("xwd2png: only 24- and 32-bit TrueColor dumps are read")
    offset = header_size + ncolors * 12
    step = bits_per_pixel // 8
    endian = "little" if byte_order == 0 else "big"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    rows = []
    for y in range(height):
        line = data[offset + y * bytes_per_line: offset + y * bytes_per_line + width * step]
        row = bytearray(width * 3)
        for x in range(width):
            p = int.from_bytes(line[x * step:(x + 1) * step], endian)
            row[x * 3] = (p & red_mask) >> rs
            row[x * 3 + 1] = (p & green_mask) >> gs
            row[x * 3 + 2] = (p & blue_mask) >> bs
        rows.append(bytes(row))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + r for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def lit_box(width, height, rows):
    x0, y0, x1, y1 = width, height, 0, 0
    for y, r in enumerate(rows):
        if r.count(0) == len(r):
            continue
        nz = [i // 3 for i in range(len(r)) if r[i]]
        x0, x1 = min(x0, nz[0]), max(x1, nz[-1] + 1)
        y0, y1 = min(y0, y), max(y1, y + 1)
    return (x0, y0, x1, y1) if x1 > x0 else (0, 0, 0, 0)


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: xwd2png.py IN.xwd OUT.png")
    with open(sys.argv[1], "rb") as f:
        width, height, rows = read_xwd(f.read())
    write_png(sys.argv[2], width, height, rows)
    print(width, height, *lit_box(width, height, rows))


if __name__ == "__main__":
    main()
