"""Writes an RGBA PNG for the resource scripts, without any imaging library."""
import struct
import zlib


def write_png(name, width, height, pixels):
    """pixels: width x height (r, g, b, a) tuples, row by row."""
    rows = b"".join(
        b"\x00" + bytes(channel for pixel in pixels[y * width:(y + 1) * width] for channel in pixel)
        for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    with open(name, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))
