"""Writes DDS files of the layouts that the header's pixel format describes, as fuzz seeds.

Usage: dds_layout_seeds.py FOLDER
Each holds a 12 x 8 picture of random bytes (a fixed seed): uncompressed layouts given by their
channel masks (colour, luminance, alpha alone), the legacy block compressions by their FourCC,
and the signed BC4 and BC5 of the DX10 header.
"""
import os
import random
import struct
import sys

WIDTH, HEIGHT = 12, 8
RGB, ALPHA_PIXELS, ALPHA, FOURCC, LUMINANCE = 0x40, 0x1, 0x2, 0x4, 0x20000

# name, pixel format flags, bits a pixel, masks (red, green, blue, alpha)
MASKED = [
    ("a8b8g8r8", RGB | ALPHA_PIXELS, 32, (0xFF, 0xFF00, 0xFF0000, 0xFF000000)),
    ("r8g8b8", RGB, 24, (0xFF0000, 0xFF00, 0xFF, 0)),
    ("r5g6b5", RGB, 16, (0xF800, 0x7E0, 0x1F, 0)),
    ("a2b10g10r10", RGB | ALPHA_PIXELS, 32, (0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000)),
    ("g16r16", RGB, 32, (0xFFFF, 0xFFFF0000, 0, 0)),
    ("r3g3b2", RGB, 8, (0xE0, 0x1C, 0x3, 0)),
    ("l16", LUMINANCE, 16, (0xFFFF, 0, 0, 0)),
    ("a4l4", LUMINANCE | ALPHA_PIXELS, 8, (0xF, 0, 0, 0xF0)),
    ("a8", ALPHA, 8, (0, 0, 0, 0xFF)),
]

# FourCC, bytes a 4 x 4 block
BLOCKS = [(b"DXT1", 8), (b"DXT2", 16), (b"DXT4", 16), (b"ATI1", 8), (b"BC4S", 8), (b"ATI2", 16),
          (b"BC5S", 16)]

# DXGI format, bytes a 4 x 4 block, name
DX10 = [(81, 8, "bc4-snorm"), (84, 16, "bc5-snorm")]


def header(flags, fourcc, bit_count, masks):
    start = b"DDS " + struct.pack("<7I", 124, 0x1007, HEIGHT, WIDTH, 0, 0, 1) + bytes(44)
    start += struct.pack("<2I", 32, flags) + fourcc + struct.pack("<5I", bit_count, *masks)
    return start + struct.pack("<5I", 0x1000, 0, 0, 0, 0)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    bits = random.Random(2)

    def noise(count):
        return bytes(bits.getrandbits(8) for _ in range(count))

    files = {}
    for name, flags, bit_count, masks in MASKED:
        files[name] = header(flags, bytes(4), bit_count, masks) + noise(
            WIDTH * HEIGHT * bit_count // 8)
    for fourcc, block_bytes in BLOCKS:
        files[fourcc.decode().lower()] = header(FOURCC, fourcc, 0, (0, 0, 0, 0)) + noise(
            WIDTH * HEIGHT // 16 * block_bytes)
    for dxgi_format, block_bytes, name in DX10:
        files[f"dx10-{name}"] = (header(FOURCC, b"DX10", 0, (0, 0, 0, 0)) +
                                 struct.pack("<5I", dxgi_format, 3, 0, 1, 0) +
                                 noise(WIDTH * HEIGHT // 16 * block_bytes))
    for name, data in files.items():
        with open(os.path.join(folder, f"layout-{name}.dds"), "wb") as output:
            output.write(data)


main()
