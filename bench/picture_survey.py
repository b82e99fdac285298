#!/usr/bin/python3
"""Real picture files through the window's load, compared with other readers.

    bench/picture_survey.py BUILD_FOLDER LABEL [--work FOLDER] [--jobs N] [--magick-reads EXTS]

Reads WORK/files.tsv (package TAB path, one file a line; made from WORK/src/<package>, the
unpacked source packages, and a few icon themes when it is missing) and runs
BUILD_FOLDER/bin/picture_survey over it. Decodes each file also with Pillow, ImageMagick's
convert, Qt 5 with the KDE image plugins and, for enhanced metafiles, emf2svg-conv drawn by
rsvg-convert; their squares are kept in WORK/ref and made once for every run. Writes
WORK/report-LABEL.md: per package, the files loaded, refused, crashed and hung; the wrong-picture
candidates (our square differs from that of every other reader that opened the file); the
refusals that another reader opens; every refusal reason. WORK/look-LABEL holds each candidate
beside the other readers' squares, ours first, to be looked at. --magick-reads names the kinds
the build reads with ImageMagick, whose convert is then no other reader (add dds for builds
before the program's own DDS reader). The other readers come from Debian's python3-pil,
imagemagick, python3-pyqt5 with kimageformat-plugins and qt5-image-formats-plugins, emf2svg and
librsvg2-bin.

What was seen by looking is kept in WORK/judgements.tsv, key TAB verdict TAB why: for a candidate
the report's path#square key (path#* for every other square of a file), wrong, fine or unsure; for a
refusal that another reader opens its path, open, misnamed, damaged or unreadable.
WORK/messages.tsv holds the reasons' verdicts, clear or unclear, keyed by the reason with the
file's name as <file>, or by path#reason where the same words are true of one file and not of
another. The counts use them; what is not judged shows as unjudged.
"""

import argparse
import collections
import hashlib
import io
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageOps, ImageStat

SIDE = 280
READERS = ("pillow", "magick", "qt5", "emf2svg")
# Mean absolute difference, 0-255, of the squares shrunk to 28 x 28: over it the pictures differ
# in content, not in resampling, colour management or anti-aliasing.
WRONG_OVER = 24
# A square whose every channel varies less than this is blank: no plausible picture.
BLANK_UNDER = 2.0
TIMEOUT = 30
# The extensions of imaging/core/PictureFormatRegistry.cpp.
EXTENSIONS = set("wmf emf ico bmp dib xpm pcx psd pdd tif tiff jp2 j2k j2c jpx jpc pbm pgm ppm pam "
                 "pfm tga dds gif jpg jpeg jfif jpe jif png mng jng".split())
# Where the icon themes' pictures of a size near the board's are.
ICON_FOLDERS = {"adwaita-icon-theme": ["Adwaita/512x512", "Adwaita/256x256", "Adwaita/96x96"],
                "oxygen-icon-theme": ["oxygen/base/256x256"], "hicolor-icon-theme": ["hicolor"]}
# The kinds that the program itself reads with ImageMagick: there convert is no other reader.
MAGICK_READS = "jp2,j2k,j2c,jpx,jpc,pam,pfm,tga,jng,wmf"


def md5(path):
    return hashlib.md5(path.encode()).hexdigest()


def board_square(image):
    """The centred square of the picture stretched so that its shorter side is SIDE, as the
    window makes it (pixel copies when enlarged), with its transparency. Colour and alpha are
    stretched apart, so that the colour stored under transparent pixels stays."""
    image = image.convert("RGBA")
    width, height = image.size
    crop = min(width, height)
    box = ((width - crop) / 2, (height - crop) / 2, (width + crop) / 2, (height + crop) / 2)
    way = Image.NEAREST if crop < SIDE else Image.LANCZOS
    colour = image.convert("RGB").resize((SIDE, SIDE), way, box=box)
    colour.putalpha(image.getchannel("A").resize((SIDE, SIDE), way, box=box))
    return colour


def seen_ways(square):
    """The reader's square as the window may show it: drawn over white (icons and metafiles), or
    with every pixel in the colour stored for it, transparent or not (the other formats)."""
    white = Image.new("RGBA", square.size, (255, 255, 255, 255))
    return [Image.alpha_composite(white, square).convert("RGB"), square.convert("RGB")]


def read_with(reader, path):
    """The file's first picture as one reader decodes it, upright."""
    if reader == "pillow":
        with Image.open(path) as image:
            image.load()
            return ImageOps.exif_transpose(image)
    if reader == "emf2svg":
        # libemf2svg's own SVG, drawn by librsvg: the program rebuilds and filters that SVG.
        out_svg = os.path.join(os.environ.get("TMPDIR", "/tmp"), md5(path) + ".svg")
        subprocess.run(["emf2svg-conv", "-p", "-i", path, "-o", out_svg], capture_output=True,
                       timeout=TIMEOUT, check=True)
        png = subprocess.run(["rsvg-convert", out_svg], capture_output=True, timeout=TIMEOUT,
                             check=True).stdout
        image = Image.open(io.BytesIO(png))
        if min(image.size) < SIDE:
            zoom = str(SIDE / min(image.size) + 0.01)
            png = subprocess.run(["rsvg-convert", "-z", zoom, out_svg], capture_output=True,
                                 timeout=TIMEOUT, check=True).stdout
            image = Image.open(io.BytesIO(png))
        os.remove(out_svg)
        return image
    if reader == "magick":
        png = subprocess.run(["convert", path + "[0]", "-auto-orient", "png32:-"],
                             capture_output=True, timeout=TIMEOUT, check=True).stdout
        return Image.open(io.BytesIO(png))
    from PyQt5.QtGui import QImage, QImageReader
    reader = QImageReader(path)
    reader.setAutoTransform(True)
    image = reader.read()
    if image.isNull():
        raise ValueError(reader.errorString())
    image = image.convertToFormat(QImage.Format_RGBA8888)
    data = image.constBits().asstring(image.sizeInBytes())
    return Image.frombuffer("RGBA", (image.width(), image.height()), data, "raw", "RGBA",
                            image.bytesPerLine(), 1)


def reference_square(reader, path, out):
    """The child of one reference decode: writes out.png, or out.fail with the reason."""
    try:
        board_square(read_with(reader, path)).save(out + ".png")
    except Exception as error:  # Any reader's refusal is only noted.
        with open(out + ".fail", "w") as fail:
            fail.write(str(error).replace("\n", " ")[:300])


def make_reference(reader, path, out):
    if os.path.exists(out + ".png") or os.path.exists(out + ".fail"):
        return
    if reader == "emf2svg" and not path.lower().endswith(".emf"):
        with open(out + ".fail", "w") as fail:
            fail.write("not an enhanced metafile")
        return
    try:
        subprocess.run([sys.executable, __file__, "--reference", reader, path, out],
                       timeout=TIMEOUT, capture_output=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    except subprocess.TimeoutExpired:
        pass
    if not os.path.exists(out + ".png") and not os.path.exists(out + ".fail"):
        with open(out + ".fail", "w") as fail:
            fail.write("no answer: crash or hang")


def collect_files(work):
    """WORK/files.tsv from the unpacked sources in WORK/src/<package> and the icon themes."""
    folders = [(package, os.path.join(work, "src", package))
               for package in sorted(os.listdir(os.path.join(work, "src")))]
    folders += [(package, os.path.join("/usr/share/icons", folder))
                for package, under in ICON_FOLDERS.items() for folder in under]
    with open(os.path.join(work, "files.tsv"), "w", encoding="utf-8") as out:
        for package, top in folders:
            for root, dirs, names in os.walk(top):
                dirs.sort()
                for name in sorted(names):
                    path = os.path.join(root, name)
                    extension = os.path.splitext(name)[1][1:].lower()
                    if extension in EXTENSIONS and not os.path.islink(path):
                        out.write(f"{package}\t{path}\n")


def run_ours(build, files, squares, jobs):
    """Our load of every file, by picture_survey in jobs processes."""
    tool = os.path.join(build, "bin", "picture_survey")
    chunks = [files[i::jobs] for i in range(jobs)]

    def run(chunk):
        return subprocess.run([tool, squares, str(TIMEOUT)], input="\n".join(chunk) + "\n",
                              capture_output=True, text=True, errors="replace").stdout

    outcomes = {}
    with ThreadPoolExecutor(jobs) as pool:
        for lines in pool.map(run, chunks):
            for line in lines.splitlines():
                path, status, message, ms = line.split("\t")
                outcomes[path] = (status, message, int(ms))
    return outcomes


def difference(one, other):
    small = (28, 28)
    a, b = one.resize(small, Image.BOX), other.resize(small, Image.BOX)
    pairs = zip(a.tobytes(), b.tobytes())
    return sum(abs(x - y) for x, y in pairs) / (small[0] * small[1] * 3)


def blank(square):
    return max(ImageStat.Stat(square).stddev) < BLANK_UNDER


def read_table(path, columns):
    table = {}
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= columns and not line.startswith("#"):
                table[parts[0]] = parts[1:]
    return table


def side_by_side(squares, out):
    strip = Image.new("RGB", (SIDE * len(squares) + 8 * (len(squares) - 1), SIDE), (255, 0, 255))
    for i, square in enumerate(squares):
        strip.paste(square, (i * (SIDE + 8), 0))
    strip.save(out)


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--reference":
        reference_square(*sys.argv[2:])
        return
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build")
    parser.add_argument("label")
    parser.add_argument("--work", default="/work/realfiles")
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--magick-reads", default=MAGICK_READS,
                        help="the extensions that the build reads with ImageMagick")
    args = parser.parse_args()
    work = args.work
    if not os.path.exists(os.path.join(work, "files.tsv")):
        collect_files(work)
    packages = {}
    for line in open(os.path.join(work, "files.tsv"), encoding="utf-8"):
        package, path = line.rstrip("\n").split("\t")
        packages[path] = package
    files = list(packages)
    squares = os.path.join(work, "squares-" + args.label)
    look = os.path.join(work, "look-" + args.label)
    refs = os.path.join(work, "ref")
    shutil.rmtree(look, ignore_errors=True)
    for folder in [squares, look] + [os.path.join(refs, r) for r in READERS]:
        os.makedirs(folder, exist_ok=True)

    ours = run_ours(args.build, files, squares, args.jobs)
    with open(os.path.join(work, "ours-" + args.label + ".tsv"), "w", encoding="utf-8") as out:
        for path, (status, message, ms) in ours.items():
            out.write(f"{path}\t{status}\t{message}\t{ms}\n")
    with ThreadPoolExecutor(args.jobs) as pool:
        list(pool.map(lambda job: make_reference(*job),
                      [(r, p, os.path.join(refs, r, md5(p))) for p in files for r in READERS]))

    judged = read_table(os.path.join(work, "judgements.tsv"), 3)
    judged.update(read_table(os.path.join(work, "messages.tsv"), 3))
    count = collections.defaultdict(collections.Counter)
    wrong, refusals, reasons = [], [], []
    for path in files:
        package = packages[path]
        status, message, _ = ours.get(path, ("crash", "no line from picture_survey", 0))
        count[package]["files"] += 1
        count[package][status] += 1
        opened = {}
        for reader in READERS:
            ref = os.path.join(refs, reader, md5(path) + ".png")
            if os.path.exists(ref):
                opened[reader] = Image.open(ref).convert("RGBA")
        if status == "ok":
            mine = Image.open(os.path.join(squares, md5(path) + ".png")).convert("RGB")
            # A verdict holds for the square that was looked at, not for a later one.
            key = path + "#" + hashlib.md5(mine.tobytes()).hexdigest()[:12]
            extension = os.path.splitext(path)[1][1:].lower()
            others = {r: s for r, s in opened.items()
                      if r != "magick" or extension not in args.magick_reads.split(",")}
            # Each reader's square in the way of showing it that is nearer ours.
            shown = {r: min(seen_ways(s), key=lambda way: difference(mine, way))
                     for r, s in others.items()}
            distances = {r: difference(mine, s) for r, s in shown.items()}
            # A square that differs from run to run (memory the reader never wrote) is judged
            # as path#* for all its squares that have no verdict of their own.
            if key not in judged and path + "#*" in judged:
                key = path + "#*"
            # Wrong pictures that no other reader opens right are judged by looking alone.
            if (distances and min(distances.values()) > WRONG_OVER) or key in judged:
                verdict = judged.get(key, ["unjudged"])[0]
                count[package]["wrong" if verdict == "wrong" else "candidate " + verdict] += 1
                wrong.append((package, key, distances))
                side_by_side([mine] + list(shown.values()), os.path.join(look, md5(path) + ".png"))
        if status == "refused":
            plausible = [seen_ways(s)[0] for s in opened.values()]
            plausible = {r: s for r, s in zip(opened, plausible) if not blank(s)}
            if plausible:
                verdict = judged.get(path, ["unjudged"])[0]
                count[package]["refused, others open" if verdict in ("open", "unjudged")
                               else "refused, others open, judged " + verdict] += 1
                refusals.append((package, path, message, sorted(plausible)))
                side_by_side(list(plausible.values()), os.path.join(look, md5(path) + ".png"))
            # The messages name the file; the reasons are what they share. A reason's verdict
            # may be the file's own: "damaged" is true of one file and untrue of another.
            reason = message.replace(os.path.basename(path), "<file>")
            verdict = judged.get(path + "#" + reason, judged.get(reason, ["unjudged"]))[0]
            count[package]["unclear reason" if verdict == "unclear" else "reason " + verdict] += 1
            reasons.append((package, path, reason, verdict))

    write_report(os.path.join(work, "report-" + args.label + ".md"), args, count, wrong,
                 refusals, reasons, judged, look)


def verdict_and_why(judged, *keys):
    for key in keys:
        if key in judged:
            return (judged[key] + [""])[:2]
    return "unjudged", ""


def write_report(out, args, count, wrong, refusals, reasons, judged, look):
    total = collections.Counter()
    for counter in count.values():
        total.update(counter)
    columns = ["files", "ok", "refused", "crash", "hang", "wrong", "refused, others open",
               "unclear reason"]
    columns += sorted(set(total) - set(columns))
    lines = [f"# Picture survey: {args.label}", "",
             f"Build {args.build}. Wrong-picture candidates: mean absolute difference over "
             f"{WRONG_OVER} (0-255, squares at 28 x 28) from every other reader that opened the "
             f"file; verdicts from judgements.tsv and messages.tsv. Side-by-side squares (ours "
             f"first, then {', '.join(READERS)} where they opened it): {look}/<md5 of path>.png.",
             "", "| package | " + " | ".join(columns) + " |", "|---" * (len(columns) + 1) + "|"]
    for package in sorted(count) + ["all"]:
        row = total if package == "all" else count[package]
        lines.append(f"| {package} | " + " | ".join(str(row[c]) for c in columns) + " |")

    lines += ["", "## Wrong-picture candidates", "",
              "| package | file#square | difference per reader | verdict | why |",
              "|---|---|---|---|---|"]
    for package, key, distances in wrong:
        shown = ", ".join(f"{r} {d:.0f}" for r, d in distances.items()) or "no other reader"
        lines.append(f"| {package} | {key} | {shown} | " +
                     " | ".join(verdict_and_why(judged, key)) + " |")

    lines += ["", "## Refusals that another reader opens", "",
              "| package | file | our message | opened by | verdict | why |",
              "|---|---|---|---|---|---|"]
    for package, path, message, readers in refusals:
        lines.append(f"| {package} | {path} | {message} | {', '.join(readers)} | " +
                     " | ".join(verdict_and_why(judged, path)) + " |")

    grouped = collections.defaultdict(collections.Counter)
    for _, _, reason, verdict in reasons:
        grouped[reason][verdict] += 1
    lines += ["", f"## Refusal reasons ({len(grouped)} distinct)", "",
              "| files | reason | verdicts of its files | why |", "|---|---|---|---|"]
    for reason, verdicts in sorted(grouped.items(), key=lambda g: -sum(g[1].values())):
        shown = ", ".join(f"{v} {n}" for v, n in verdicts.most_common())
        lines.append(f"| {sum(verdicts.values())} | {reason} | {shown} | "
                     f"{verdict_and_why(judged, reason)[1] or 'by file, below'} |")
    lines += ["", "## Every refusal and its reason", "",
              "| package | file | reason | verdict | why |", "|---|---|---|---|---|"]
    for package, path, reason, _ in reasons:
        lines.append(f"| {package} | {path} | {reason} | " +
                     " | ".join(verdict_and_why(judged, path + "#" + reason, reason)) + " |")
    with open(out, "w", encoding="utf-8") as report:
        report.write("\n".join(lines) + "\n")
    print(out)


if __name__ == "__main__":
    main()
