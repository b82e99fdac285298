"""Decodes a picture file with Pillow and writes its pixels as raw RGBA bytes, row by row.

Usage: pillow_decode.py PICTURE OUTPUT
"""
import sys

from PIL import Image

with Image.open(sys.argv[1]) as picture:
    rgba = picture.convert("RGBA")
    with open(sys.argv[2], "wb") as output:
        output.write(rgba.tobytes())
