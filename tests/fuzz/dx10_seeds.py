"""Writes DDS files with the DX10 header, the ones the program decodes itself, as fuzz seeds.

Usage: dx10_seeds.py FOLDER
Each holds a 12 x 8 picture of random bytes (a fixed seed): uncompressed RGBA, BC1, BC3, BC5,
BC6H unsigned and signed, and BC7.
"""
import os
import random
import struct
import sys

# DXGI format, bytes a 4 x 4 block (0: 4 bytes a pixel), file name
FORMATS = [(28, 0, "rgba"), (71, 8, "bc1"), (77, 16, "bc3"), (83, 16, "bc5"),
           (95, 16, "bc6h-unsigned"), (96, 16, "bc6h-signed"), (98, 16, "bc7")]
WIDTH, HEIGHT = 12, 8


def dds(dxgi_format, pixels):
    header = b"DDS " + struct.pack("<7I", 124, 0x1007, HEIGHT, WIDTH, 0, 0, 1) + bytes(44)
    header += struct.pack("<2I", 32, 4) + b"DX10" + bytes(20)
    header += struct.pack("<5I", 0x1000, 0, 0, 0, 0)
    header += struct.pack("<5I", dxgi_format, 3, 0, 1, 0)
    return header + pixels


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    bits = random.Random(1)
    for dxgi_format, block_bytes, name in FORMATS:
        size = WIDTH * HEIGHT * 4 if block_bytes == 0 else WIDTH * HEIGHT // 16 * block_bytes
        with open(os.path.join(folder, f"dx10-{name}.dds"), "wb") as output:
            output.write(dds(dxgi_format, bytes(bits.getrandbits(8) for _ in range(size))))


main()
