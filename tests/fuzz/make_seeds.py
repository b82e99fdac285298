"""Writes the fuzz targets' seeds, a few small files for each reader family, into seeds/.

Usage: make_seeds.py [FOLDER]   (default: seeds/ beside this script)
Raster seeds come from ImageMagick's convert (and libtiff's tiffset); the files that no tool here
writes (16-bit grey Targa, icons holding PNG images, DDS with the DX10 header, metafiles) are
written by hand below, and the SVG seeds are what the metafile converter makes of the EMF seeds.
The seeds are checked in: run this only to change them.
"""
import base64
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

CONVERT = "/usr/bin/convert"
BASE = ["-size", "24x16", "gradient:red-blue", "-fill", "white", "-draw", "circle 8,8 12,8"]


def convert(path, *options, source=None):
    subprocess.run([CONVERT, *(source or BASE), *options, path], check=True)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def exif_orientation(orientation):
    """A little-endian TIFF header with one IFD entry: the orientation."""
    return b"II*\0" + struct.pack("<IHHHIHHI", 8, 1, 0x0112, 3, 1, orientation, 0, 0)


def jpeg_seeds(out, work):
    convert(f"{out}/baseline.jpg", "-quality", "80")
    convert(f"{out}/progressive.jpg", "-interlace", "JPEG")
    convert(f"{out}/grey.jpg", "-colorspace", "Gray")
    convert(f"{out}/cmyk.jpg", "-colorspace", "CMYK")
    convert(f"{out}/restarts.jpg", "-sampling-factor", "1x1", "-define", "jpeg:restart-interval=1")
    # An APP1 segment with the EXIF orientation 6, right after the start of image.
    plain = read(f"{out}/baseline.jpg")
    exif = b"Exif\0\0" + exif_orientation(6)
    write(f"{out}/orientation6.jpg",
          plain[:2] + b"\xff\xe1" + struct.pack(">H", len(exif) + 2) + exif + plain[2:])


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_seeds(out, work):
    convert(f"PNG24:{out}/rgb.png", "-strip")
    convert(f"PNG48:{out}/rgba16.png", "-strip", "-alpha", "set", "-channel", "A", "-evaluate",
            "set", "60%", "+channel")
    convert(f"PNG8:{out}/palette.png", "-strip", "-transparent", "white")
    convert(f"PNG8:{out}/grey1.png", "-strip", "-colorspace", "Gray", "-monochrome")
    convert(f"PNG24:{out}/interlaced.png", "-strip", "-interlace", "PNG")
    # An eXIf chunk with the orientation 6 before the image data.
    plain = read(f"{out}/rgb.png")
    at = plain.index(b"IDAT") - 4
    write(f"{out}/orientation6.png", plain[:at] + png_chunk(b"eXIf", exif_orientation(6)) +
          plain[at:])


def netpbm_seeds(out, work):
    convert(f"{out}/binary.ppm")
    convert(f"{out}/deep.ppm", "-depth", "16")
    convert(f"{out}/ascii.ppm", "-compress", "none", "-resize", "6x4")
    convert(f"{out}/grey.pgm", "-colorspace", "Gray")
    convert(f"{out}/bits.pbm", "-monochrome")
    write(f"{out}/comments.ppm", b"P6\n# a comment\n3 # and one more\n2\n255\n" + bytes(range(18)))


def bmp_seeds(out, work):
    convert(f"BMP3:{out}/rgb24.bmp")
    convert(f"BMP3:{out}/palette8.bmp", "-colors", "200", "-type", "Palette")
    convert(f"BMP3:{out}/rle8.bmp", "-colors", "200", "-type", "Palette", "-compress", "RLE")
    convert(f"BMP3:{out}/palette4.bmp", "-colors", "12", "-type", "Palette")
    convert(f"BMP3:{out}/mono.bmp", "-monochrome", "-type", "Bilevel")
    convert(f"BMP:{out}/bitfields32.bmp", "-alpha", "set")
    convert(f"BMP:{out}/rgb565.bmp", "-define", "bmp:subtype=RGB565")
    convert(f"BMP2:{out}/os2.bmp")
    # The same rows stored from the top down: a negative height.
    plain = bytearray(read(f"{out}/rgb24.bmp"))
    height = struct.unpack_from("<i", plain, 22)[0]
    struct.pack_into("<i", plain, 22, -height)
    write(f"{out}/top-down.bmp", bytes(plain))
    rle8 = bytearray(read(f"{out}/rle8.bmp"))
    struct.pack_into("<i", rle8, 22, -struct.unpack_from("<i", rle8, 22)[0])
    write(f"{out}/rle8-top-down.bmp", bytes(rle8))
    # RLE4, which ImageMagick does not write: a row of one run, a move past a row, a run and an
    # odd literal run that goes past the row's end, and the end of the bitmap before its last rows.
    palette = b"".join(struct.pack("<BBBx", 16 * i, 255 - 16 * i, 128) for i in range(16))
    runs = bytes.fromhex("0c120000" "00020301" "0534" "000556789000" "0000" "0001")
    info = dib_header(12, 6, 4, 2, len(runs), 16)
    offset = 14 + len(info) + len(palette)
    write(f"{out}/rle4.bmp", b"BM" + struct.pack("<IHHI", offset + len(runs), 0, 0, offset) +
          info + palette + runs)
    # The same runs under a top-down height of 16,777,210 rows, which end long before it (found
    # by the fuzz run: the rows after the end were walked one by one, for seconds).
    tall = dib_header(12, -16_777_210, 4, 2, len(runs), 16)
    write(f"{out}/rle4-tall.bmp", b"BM" + struct.pack("<IHHI", offset + len(runs), 0, 0, offset) +
          tall + palette + runs)


def tiff_seeds(out, work):
    convert(f"{out}/none.tif", "-compress", "None")
    convert(f"{out}/lzw.tif", "-compress", "LZW")
    convert(f"{out}/zip-alpha.tif", "-compress", "Zip", "-alpha", "set")
    convert(f"{out}/jpeg.tif", "-compress", "JPEG")
    convert(f"{out}/planar16.tif", "-compress", "None", "-interlace", "Plane", "-depth", "16")
    convert(f"{out}/grey-packbits.tif", "-compress", "RLE", "-colorspace", "Gray")
    convert(f"{out}/palette.tif", "-compress", "None", "-colors", "16", "-type", "Palette")
    convert(f"{out}/tiled.tif", "-compress", "None", "-define", "tiff:tile-geometry=16x16")
    shutil.copy(f"{out}/lzw.tif", f"{out}/orientation6.tif")
    subprocess.run(["tiffset", "-s", "274", "6", f"{out}/orientation6.tif"], check=True)


def gif_seeds(out, work):
    convert(f"{out}/still.gif")
    convert(f"{out}/transparent.gif", "-transparent", "white", "-interlace", "GIF")
    frames = BASE + ["(", "-size", "24x16", "xc:green", ")"]
    convert(f"{out}/animated.gif", "-delay", "10", source=frames)


def ico_entry(width, height, data, offset):
    return struct.pack("<BBBBHHII", width, height, 0, 0, 1, 32, len(data), offset)


def ico(images):
    """An icon whose entries each point at (width, height, bytes), in order."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, body = b"", b""
    for width, height, data in images:
        entries += ico_entry(width, height, data, offset + len(body))
        body += data
    return header + entries + body


def dib_for_icon(bmp):
    """A 32-bit bitmap's header and rows as an icon holds them: twice the height, with the
    transparency mask (here all shown) after the colour rows."""
    dib = bytearray(bmp[14:])
    width, height = struct.unpack_from("<ii", dib, 4)
    struct.pack_into("<i", dib, 8, 2 * height)
    mask_row = (width + 31) // 32 * 4
    return width, height, bytes(dib) + bytes(mask_row * height)


def icon_seeds(out, work):
    convert(f"PNG32:{work}/icon.png", "-strip")
    png = read(f"{work}/icon.png")
    convert(f"BMP3:{work}/icon.bmp", "-alpha", "set", "-define", "bmp3:alpha=true")
    width, height, dib = dib_for_icon(read(f"{work}/icon.bmp"))
    write(f"{out}/png.ico", ico([(24, 16, png)]))
    write(f"{out}/bmp.ico", ico([(width, height, dib)]))
    write(f"{out}/png-and-bmp.ico", ico([(24, 16, png), (width, height, dib)]))
    # Two entries that point at the same PNG image, as the checks of chunk counts must allow for.
    shared = bytearray(ico([(24, 16, png), (24, 16, png)]))
    struct.pack_into("<I", shared, 6 + 16 + 12, struct.unpack_from("<I", shared, 6 + 12)[0])
    write(f"{out}/shared-png.ico", bytes(shared[:6 + 32 + len(png)]))
    convert(f"ICO:{out}/magick.ico", "-define", "icon:auto-resize=16")


def packbits(row):
    """One row packed as literal runs of up to 128 bytes."""
    return b"".join(bytes([len(row[at:at + 128]) - 1]) + row[at:at + 128]
                    for at in range(0, len(row), 128))


def psd(width, height, mode, depth, planes, packed, colour_data=b"", large=False):
    """A Photoshop file whose merged picture holds the given planes, raw or packed."""
    header = b"8BPS" + struct.pack(">H6xHIIHH", 2 if large else 1, len(planes), height, width,
                                   depth, mode)
    layers = struct.pack(">Q" if large else ">I", 0)
    data = struct.pack(">I", len(colour_data)) + colour_data + struct.pack(">I", 0) + layers
    row_bytes = (width * depth + 7) // 8
    if not packed:
        return header + data + struct.pack(">H", 0) + b"".join(planes)
    rows = [packbits(plane[at:at + row_bytes])
            for plane in planes for at in range(0, len(plane), row_bytes)]
    lengths = b"".join(struct.pack(">I" if large else ">H", len(row)) for row in rows)
    return header + data + struct.pack(">H", 1) + lengths + b"".join(rows)


def psd_seeds(out, work):
    convert(f"{out}/rgb.psd", "-compress", "None")
    convert(f"{out}/rle-alpha.psd", "-compress", "RLE", "-alpha", "set")
    convert(f"{out}/grey.psd", "-colorspace", "Gray")
    convert(f"{out}/cmyk.psd", "-colorspace", "CMYK")
    convert(f"PSB:{out}/large.psd", "-compress", "RLE")
    layers = BASE + ["(", "-size", "12x8", "xc:green", ")"]
    convert(f"{out}/layers.psd", source=layers)
    # The kinds that ImageMagick does not write: 12 x 8 random samples.
    bits = random.Random(2)

    def plane(depth, width=12, height=8):
        return bytes(bits.getrandbits(8) for _ in range((width * depth + 7) // 8 * height))

    palette = bytes(bits.getrandbits(8) for _ in range(768))
    write(f"{out}/indexed.psd", psd(12, 8, 2, 8, [plane(8)], True, palette))
    write(f"{out}/bitmap.psd", psd(12, 8, 0, 1, [plane(1)], True))
    write(f"{out}/lab-16.psd", psd(12, 8, 9, 16, [plane(16) for _ in range(3)], False))
    write(f"{out}/float.psd", psd(12, 8, 1, 32, [plane(32)], True, large=True))
    write(f"{out}/57-channels.psd", psd(12, 8, 3, 8, [plane(8) for _ in range(57)], True))
    write(f"{out}/multichannel.psd", psd(12, 8, 7, 8, [plane(8) for _ in range(5)], True))


def pam_seeds(out, work):
    convert(f"{out}/rgb.pam")
    convert(f"{out}/rgb-alpha.pam", "-alpha", "on")
    convert(f"{out}/grey.pam", "-colorspace", "Gray")
    convert(f"{out}/deep.pam", "-depth", "16")


def pcx(bits, planes, lines, version=5, rle=True, width=12, vga=None):
    """A PCX file of the given scan lines, each holding its planes one after the other."""
    bytes_per_line = len(lines[0]) // planes
    colours = bytes(range(0, 240, 5))
    header = struct.pack("<BBBBHHHHHH48sBBHH58s", 10, version, 1 if rle else 0, bits, 0, 0,
                         width - 1, len(lines) - 1, 72, 72, colours, 0, planes, bytes_per_line, 1,
                         b"")
    data = b"".join(lines)
    if rle:
        # One stream over every scan line, its runs crossing their ends, as most writers do.
        encoded = bytearray()
        i = 0
        while i < len(data):
            run = 1
            while i + run < len(data) and run < 63 and data[i + run] == data[i]:
                run += 1
            if run > 1 or data[i] >= 0xc0:
                encoded.append(0xc0 | run)
            encoded.append(data[i])
            i += run
        data = bytes(encoded)
    return header + data + (b"\x0c" + vga if vga else b"")


def pcx_seeds(out, work):
    bits = random.Random(3)

    def lines(bytes_per_line, planes, height=8):
        return [bytes(bits.getrandbits(8) >> 6 << 6 for _ in range(bytes_per_line * planes))
                for _ in range(height)]

    vga = bytes(bits.getrandbits(8) for _ in range(768))
    write(f"{out}/1-bit.pcx", pcx(1, 1, lines(2, 1)))
    write(f"{out}/2-bit.pcx", pcx(2, 1, lines(4, 1)))
    write(f"{out}/4-bit.pcx", pcx(4, 1, lines(6, 1)))
    write(f"{out}/8-bit.pcx", pcx(8, 1, lines(12, 1), vga=vga))
    write(f"{out}/8-bit-grey.pcx", pcx(8, 1, lines(12, 1)))
    write(f"{out}/ega.pcx", pcx(1, 4, lines(2, 4), version=3))
    write(f"{out}/3-planes.pcx", pcx(1, 3, lines(2, 3), version=2))
    write(f"{out}/rgb.pcx", pcx(8, 3, lines(12, 3)))
    write(f"{out}/rgba-raw.pcx", pcx(8, 4, lines(14, 4), rle=False))
    # ImageMagick's own.
    convert(f"{out}/magick-rgb.pcx")
    convert(f"{out}/magick-bilevel.pcx", "-monochrome")


def grey_targa(width, height, pixels, rle, identification=b"", descriptor=0x28):
    header = struct.pack("<BBBHHBHHHHBB", len(identification), 0, 11 if rle else 3, 0, 0, 0, 0, 0,
                         width, height, 16, descriptor)
    return header + identification + pixels


def targa_seeds(out, work):
    width, height = 12, 8
    pixels = b"".join(bytes([(x * 20 + y * 9) & 0xff, 255 - x * 10]) for y in range(height)
                      for x in range(width))
    write(f"{out}/grey16.tga", grey_targa(width, height, pixels, False, b"seed"))
    # Run-length packets: a run of one pixel repeated, then stored pixels, row after row.
    packets = b""
    for y in range(height):
        packets += bytes([0x80 | 5]) + bytes([y * 30, 200])
        packets += bytes([5]) + pixels[2 * (y * width + 6):2 * (y * width + 12)]
    write(f"{out}/grey16-rle.tga", grey_targa(width, height, packets, True, descriptor=0x08))
    convert(f"{out}/colour.tga", "-compress", "None")
    convert(f"{out}/colour-rle.tga", "-compress", "RLE")
    convert(f"{out}/grey8.tga", "-colorspace", "Gray")


def wmf_record(function, *words):
    return struct.pack("<IH", 3 + len(words), function) + struct.pack(f"<{len(words)}H",
                                                                     *[w & 0xffff for w in words])


def wmf(width, height, records, placeable=True):
    body = b"".join(records) + wmf_record(0)
    largest = max(struct.unpack_from("<I", record)[0] for record in records)
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, 9 + len(body) // 2, 4, largest, 0)
    if not placeable:
        return header + body
    words = [0xCDD7, 0x9AC6, 0, 0, 0, width, height, 96, 0, 0]
    checksum = 0
    for word in words:
        checksum ^= word
    return struct.pack("<11H", *words, checksum) + header + body


def wmf_seeds(out, work):
    width, height = 64, 48
    text = b"Seed"
    shapes = [
        wmf_record(0x020B, 0, 0),                       # window origin
        wmf_record(0x020C, height, width),              # window extent
        wmf_record(0x02FA, 0, 2, 0, 0x00ff, 0),         # solid pen, 2 units, red
        wmf_record(0x012D, 0),
        wmf_record(0x02FC, 0, 0xff00, 0x0000, 0),       # solid brush, green
        wmf_record(0x012D, 1),
        wmf_record(0x041B, 30, 40, 4, 4),               # rectangle
        wmf_record(0x0418, 44, 60, 20, 30),             # ellipse
        wmf_record(0x0324, 3, 2, 40, 30, 46, 12, 46),   # polygon
        wmf_record(0x0214, 40, 2),                      # move to
        wmf_record(0x0213, 10, 60),                     # line to
        wmf_record(0x02FB, -12, 0, 0, 0, 400, 0, 0, 0, 0, 0x6241, 0x6C65, 0),  # font "Abel"
        wmf_record(0x012D, 2),
        wmf_record(0x0521, len(text), *struct.unpack("<2H", text), 20, 6),  # text out
        wmf_record(0x01F0, 1),                          # delete the brush
    ]
    write(f"{out}/shapes.wmf", wmf(width, height, shapes))
    write(f"{out}/plain.wmf", wmf(width, height, shapes[:8], placeable=False))
    # A bitmap stretched into the picture: StretchDIB of a 2 x 2, 24-bit DIB.
    dib = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, 16, 0, 0, 0, 0) + bytes(
        [0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0])
    stretch = struct.pack("<IH", 3 + 11 + len(dib) // 2, 0x0F43) + struct.pack(
        "<IHHHHHHHHH", 0x00CC0020, 0, 2, 2, 0, 0, height, width, 0, 0) + dib
    write(f"{out}/bitmap.wmf", wmf(width, height, shapes[:2] + [stretch]))


def emf_record(kind, data):
    return struct.pack("<II", kind, 8 + len(data)) + data


def ints(*values):
    return struct.pack(f"<{len(values)}i", *values)


def emf(width, height, records, handles=4):
    records = records + [emf_record(14, ints(0, 16, 20))]
    body = b"".join(records)
    millimetres = lambda pixels: pixels * 2540 // 96
    header = ints(0, 0, width - 1, height - 1, 0, 0, millimetres(width), millimetres(height))
    header += struct.pack("<IIIIHHIII", 0x464D4520, 0x10000, 88 + len(body), len(records) + 1,
                          handles, 0, 0, 0, 0)
    header += ints(960, 960, 254, 254)
    return emf_record(1, header) + body


def emf_text(text, utf16, x, y):
    characters = text.encode("utf-16-le") if utf16 else text.encode("latin-1")
    padded = characters + bytes(-len(characters) % 4)
    offset = 76
    record = ints(0, 0, 400, 100, 1) + struct.pack("<ff", 1.0, 1.0)
    record += ints(x, y, len(text), offset, 0, 0, 0, 0, 0, offset + len(padded))
    return emf_record(84 if utf16 else 83, record + padded + bytes(4 * len(text)))


def emf_font(slot, face):
    font = ints(-14, 0, 0, 0, 700, 0, 0) + face.encode("utf-16-le").ljust(64, b"\0")
    return emf_record(82, ints(slot) + font.ljust(348, b"\0"))


def emf_seeds(out, work):
    width, height = 64, 48
    shapes = [
        emf_record(39, ints(1, 0, 0x00ff00, 0)),             # solid brush in slot 1
        emf_record(37, ints(1)),
        emf_record(38, ints(2, 0, 3, 0, 0x0000ff)),          # pen in slot 2
        emf_record(37, ints(2)),
        emf_record(43, ints(4, 4, 40, 30)),                  # rectangle
        emf_record(33, b""),                                 # save the drawing state
        emf_record(30, ints(10, 10, 50, 40)),                # intersect the clip
        emf_record(42, ints(20, 30, 60, 44)),                # ellipse
        emf_record(34, ints(-1)),                            # restore it
        emf_record(86, ints(0, 0, 60, 46, 3) + struct.pack("<6h", 2, 40, 30, 46, 12, 46)),  # polygon16
        emf_record(35, struct.pack("<6f", 1.0, 0.2, 0.0, 1.0, 2.0, 3.0)),  # world transform
        emf_record(87, ints(0, 0, 60, 46, 3) + struct.pack("<6h", 2, 2, 30, 10, 60, 2)),   # polyline16
        emf_record(40, ints(1)),                             # delete the brush
    ]
    write(f"{out}/shapes.emf", emf(width, height, shapes))
    # The texts as the converter gets them: each run a placeholder, one letter repeated.
    texts = [emf_font(3, "DejaVu Sans"), emf_record(37, ints(3)),
             emf_text("AAAA", True, 4, 20), emf_text("BB", False, 4, 40)]
    write(f"{out}/text.emf", emf(width, height, texts))
    write(f"{out}/small-frame.emf", emf(3, 2, shapes[:5]))
    write(f"{out}/bitmaps.emf", emf(width, height, emf_bitmaps()))


def dib_header(width, height, bits, compression, data_bytes, colours):
    return ints(40, width, height) + struct.pack("<HH", 1, bits) + ints(compression, data_bytes,
                                                                        0, 0, colours, 0)


def stretch_dibits(destination, operation, info, bits):
    """A STRETCHDIBITS record of the whole bitmap at destination (x, y, width, height)."""
    x, y, cx, cy = destination
    width, height = struct.unpack_from("<ii", info, 4)
    fixed = ints(x, y, x + cx - 1, y + cy - 1, x, y, 0, 0, width, abs(height), 80, len(info),
                 80 + len(info), len(bits), 0, operation, cx, cy)
    return emf_record(81, fixed + info + bits)


def emf_bitmaps():
    """A masked pair (SRCAND, then SRCPAINT) of 24-bit bitmaps, and a run-length bitmap."""
    def rows(pixels):
        row = b"".join(struct.pack("<I", p)[:3] for p in pixels)
        return row + bytes(-len(row) % 4)
    mask = rows([0xffffff, 0, 0, 0xffffff]) * 2
    colour = rows([0, 0xff0000, 0x00ff00, 0]) * 2
    runs = bytes([2, 1, 0, 2, 1, 1, 1, 2, 0, 1])
    palette = ints(0, 0x0000ff, 0xff0000)
    return [
        stretch_dibits((4, 4, 40, 10), 0x008800C6, dib_header(4, 2, 24, 0, len(mask), 0), mask),
        stretch_dibits((4, 4, 40, 10), 0x00EE0086, dib_header(4, 2, 24, 0, len(colour), 0),
                       colour),
        stretch_dibits((10, 20, 30, 20), 0x00CC0020,
                       dib_header(4, 2, 8, 1, len(runs), 3) + palette, runs + bytes(2)),
    ]


def svg_seeds(out, work, emf_folder):
    for name in sorted(os.listdir(emf_folder)):
        # The converter never gets a file's bitmaps (pictures.svg below is what it makes of their
        # stand-ins), and it refuses run-length ones.
        if name == "bitmaps.emf":
            continue
        svg = f"{out}/{os.path.splitext(name)[0]}.svg"
        subprocess.run(["emf2svg-conv", "-i", f"{emf_folder}/{name}", "-o", svg], check=True)
    namespace = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
    write(f"{out}/paint.svg", f"""<?xml version="1.0"?>
<svg {namespace} version="1.1" width="160" height="120" viewBox="0 0 160 120">
<defs>
<linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="red"/>\
<stop offset="1" stop-color="blue" stop-opacity="0.5"/></linearGradient>
<radialGradient id="r" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff"/>\
<stop offset="1" stop-color="#000"/></radialGradient>
<pattern id="p" width="8" height="8" patternUnits="userSpaceOnUse">\
<rect width="4" height="4" fill="green"/></pattern>
<clipPath id="c"><rect x="10" y="10" width="100" height="80"/></clipPath>
</defs>
<g clip-path="url(#c)" transform="rotate(10 80 60)">
<rect x="0" y="0" width="160" height="120" fill="url(#g)"/>
<circle cx="60" cy="60" r="30" fill="url(#r)" stroke="url(#p)" stroke-width="6"/>
<path d="M10 10 L150 110 Q80 0 10 110 Z" fill="none" stroke="black" stroke-dasharray="4 2"/>
<polygon points="100,10 150,50 120,90" fill="url(#p)" fill-rule="evenodd"/>
<text x="10" y="100" font-family="DejaVu Sans" font-size="12">AAAAAAA<tspan \
font-weight="bold">BB</tspan></text>
<text x="10" y="110" style="font-size:10px">CCC</text>
</g>
</svg>
""".encode())
    write(f"{out}/left-out.svg", f"""<svg {namespace} width="40" height="30">
<image xlink:href="file:///etc/passwd" width="10" height="10"/>
<use xlink:href="#a"/><script>alert(1)</script><style>rect {{ fill: red }}</style>
<rect id="a" width="10" height="10" fill="url(http://example/x)" style="fill:url(#b)"/>
<foreignObject><div xmlns="http://www.w3.org/1999/xhtml">x</div></foreignObject>
<text x="1" y="20">A&amp;B<![CDATA[<rect/>]]></text>
</svg>
""".encode())
    # The converter's copy of a metafile's bitmaps holds one-pixel stand-ins, colours 1 and 2.
    stand_in = lambda index: base64.b64encode(
        b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0))
        + png_chunk(b"IDAT", zlib.compress(bytes([0, 0, 0, index])))
        + png_chunk(b"IEND", b"")).decode()
    write(f"{out}/pictures.svg", f"""<svg {namespace} width="160" height="120">
<g transform="translate(-0.0000, -0.0000)">
<image width="40.0000" height="40.0000" x="20.0000" y="10.0000" \
xlink:href="data:image/png;base64,{stand_in(1)}" />
<image width="4" height="1" x="0" y="100" transform="scale(30 2)" \
xlink:href="data:image/png;base64,{stand_in(2)}" />
<image width="4" height="1" xlink:href="data:image/png;base64,{stand_in(3)}" />
</g>
</svg>
""".encode())
    write(f"{out}/doctype.svg", b"""<?xml version="1.0"?>
<!DOCTYPE svg [<!ENTITY e "AAAA">]>
<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><text>&e;</text></svg>
""")


# DXGI format, bytes a 4 x 4 block (0: 4 bytes a pixel), file name
DX10_FORMATS = [(28, 0, "rgba"), (71, 8, "bc1"), (77, 16, "bc3"), (83, 16, "bc5"),
                (95, 16, "bc6h-unsigned"), (96, 16, "bc6h-signed"), (98, 16, "bc7")]


def dx10(width, height, dxgi_format, pixels):
    header = b"DDS " + struct.pack("<7I", 124, 0x1007, height, width, 0, 0, 1) + bytes(44)
    header += struct.pack("<2I", 32, 4) + b"DX10" + bytes(20)
    header += struct.pack("<5I", 0x1000, 0, 0, 0, 0)
    header += struct.pack("<5I", dxgi_format, 3, 0, 1, 0)
    return header + pixels


# The layouts of the header's pixel format: name, pixel format flags, bits a pixel, masks (red,
# green, blue, alpha) of the uncompressed ones; FourCC and bytes a 4 x 4 block of the legacy block
# compressions; the signed BC4 and BC5 of the DX10 header.
DDS_RGB, DDS_ALPHA_PIXELS, DDS_ALPHA, DDS_FOURCC, DDS_LUMINANCE = 0x40, 0x1, 0x2, 0x4, 0x20000
DDS_MASKED = [
    ("a8b8g8r8", DDS_RGB | DDS_ALPHA_PIXELS, 32, (0xFF, 0xFF00, 0xFF0000, 0xFF000000)),
    ("r8g8b8", DDS_RGB, 24, (0xFF0000, 0xFF00, 0xFF, 0)),
    ("r5g6b5", DDS_RGB, 16, (0xF800, 0x7E0, 0x1F, 0)),
    ("a2b10g10r10", DDS_RGB | DDS_ALPHA_PIXELS, 32, (0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000)),
    ("g16r16", DDS_RGB, 32, (0xFFFF, 0xFFFF0000, 0, 0)),
    ("r3g3b2", DDS_RGB, 8, (0xE0, 0x1C, 0x3, 0)),
    ("l16", DDS_LUMINANCE, 16, (0xFFFF, 0, 0, 0)),
    ("a4l4", DDS_LUMINANCE | DDS_ALPHA_PIXELS, 8, (0xF, 0, 0, 0xF0)),
    ("a8", DDS_ALPHA, 8, (0, 0, 0, 0xFF)),
]
DDS_BLOCKS = [(b"DXT1", 8), (b"DXT2", 16), (b"DXT4", 16), (b"ATI1", 8), (b"BC4S", 8),
              (b"ATI2", 16), (b"BC5S", 16)]
DDS_SIGNED_DX10 = [(81, 8, "bc4-snorm"), (84, 16, "bc5-snorm")]


def dds_header(width, height, flags, fourcc, bit_count, masks):
    header = b"DDS " + struct.pack("<7I", 124, 0x1007, height, width, 0, 0, 1) + bytes(44)
    header += struct.pack("<2I", 32, flags) + fourcc + struct.pack("<5I", bit_count, *masks)
    return header + struct.pack("<5I", 0x1000, 0, 0, 0, 0)


def dds_layout_seeds(out):
    bits = random.Random(2)

    def noise(count):
        return bytes(bits.getrandbits(8) for _ in range(count))

    for name, flags, bit_count, masks in DDS_MASKED:
        write(f"{out}/layout-{name}.dds",
              dds_header(12, 8, flags, bytes(4), bit_count, masks) + noise(12 * 8 * bit_count // 8))
    for fourcc, block_bytes in DDS_BLOCKS:
        write(f"{out}/layout-{fourcc.decode().lower()}.dds",
              dds_header(12, 8, DDS_FOURCC, fourcc, 0, (0, 0, 0, 0)) +
              noise(12 * 8 // 16 * block_bytes))
    for dxgi_format, block_bytes, name in DDS_SIGNED_DX10:
        write(f"{out}/layout-dx10-{name}.dds",
              dx10(12, 8, dxgi_format, noise(12 * 8 // 16 * block_bytes)))


def dds_seeds(out, work):
    # The files with the DX10 header, which the program reads itself: 12 x 8 random bytes.
    bits = random.Random(1)
    for dxgi_format, block_bytes, name in DX10_FORMATS:
        size = 12 * 8 * 4 if block_bytes == 0 else 12 * 8 // 16 * block_bytes
        write(f"{out}/dx10-{name}.dds",
              dx10(12, 8, dxgi_format, bytes(bits.getrandbits(8) for _ in range(size))))
    dds_layout_seeds(out)
    # ImageMagick's, without the DX10 header.
    for compression in ("dxt1", "dxt5", "none"):
        convert(f"DDS:{out}/{compression}.dds", "-define", f"dds:compression={compression}",
                "-define", "dds:mipmaps=0")


FAMILIES = {"jpeg": jpeg_seeds, "png": png_seeds, "netpbm": netpbm_seeds, "bmp": bmp_seeds,
            "tiff": tiff_seeds, "qt": gif_seeds, "icons": icon_seeds, "psd": psd_seeds,
            "magick": pam_seeds, "pcx": pcx_seeds, "targa": targa_seeds, "wmf": wmf_seeds, "emf": emf_seeds,
            "dds": dds_seeds}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "seeds")
    with tempfile.TemporaryDirectory() as work:
        for family, make in FAMILIES.items():
            folder = os.path.join(root, family)
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
            make(folder, work)
        folder = os.path.join(root, "svg")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        svg_seeds(folder, work, os.path.join(root, "emf"))


main()
