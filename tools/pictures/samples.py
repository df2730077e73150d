#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Draws the sample pictures of the simulated host's picture chooser
# (host/data/pictures/): standard library only, deterministic output.
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "host", "data", "pictures")


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def sun(x, y):
    cx, cy = 300, 200
    d = math.hypot(x - cx, y - cy)
    a = math.atan2(y - cy, x - cx)
    if d < 90:
        return (40, 40, 40)
    if d < 180 and math.cos(a * 12) > 0.55:
        return (90, 90, 90)
    return (245, 245, 245)


def waves(x, y):
    v = math.sin(x / 23.0) * 30 + math.sin(y / 17.0) * 30
    band = int((y + v) / 25) % 2
    return (30, 30, 30) if band else (235, 235, 235)


def checker(x, y):
    return (20, 20, 20) if ((x // 40) + (y // 40)) % 2 == 0 else (250, 250, 250)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "sun.png"), 600, 400, sun)
    write_png(os.path.join(OUT, "waves.png"), 400, 400, waves)
    write_png(os.path.join(OUT, "checker.png"), 320, 240, checker)
