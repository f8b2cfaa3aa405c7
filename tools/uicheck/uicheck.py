#!/usr/bin/env python3
"""Contrast check of the shipped layouts.

Walks every layout under Resources/Prefabs (with the layouts it includes put in place) and, for
each Text, finds the nearest Image drawn below it: an earlier sibling that fills its parent, or
the nearest parent with an Image. It computes the contrast ratio of the text's colour against
that Image's colour (the tint times the sprite's fill, blended over what lies below when it is
not opaque) and fails when a ratio is under 4.5:1. A text with an outline is measured against
its outline, which is what borders every glyph ("auto": black or white, whichever suits the
colour the text has at run time; "light": the same ring only around the runs under luminance
0.23, too dim for a dark ground). Where nothing lies below, the screen is black.

With --pictures, it measures the pictures the game's tests take instead: every "texts/NAME.json"
under the folders given (written beside each picture by the test driver) names each text run's
box, colour and outline, and "texts/NAME.bmp" is the same frame drawn without its texts. Each run
is measured against the pixels actually under its box (or against its outline, which borders
every glyph): the ratio that nine in ten of those pixels reach must be 4.5:1, or 3:1 for text of
24 pixels and up at 540 wide (48 design units). A run that leaves no pixel of its box changed is
hidden under something drawn later and is not measured; a fading text is measured at its colour.

usage: uicheck.py [RESOURCES_DIR] [--min RATIO] [--list]
       uicheck.py --pictures FOLDER... [--list]
"""
import collections
import struct
import json
import os
import struct
import sys
import zlib

SCREEN = (0.0, 0.0, 0.0, 1.0)


def parse_colour(text):
    h = text.lstrip("#")
    if len(h) not in (6, 8):
        raise ValueError("bad colour " + text)
    vals = [int(h[i:i + 2], 16) / 255.0 for i in range(0, len(h), 2)]
    if len(vals) == 3:
        vals.append(1.0)
    return tuple(vals)


def png_mean_colour(path):
    """The mean colour of an 8-bit RGB or RGBA PNG without interlacing, or None for another kind."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if not header:
        return None
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        return None
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    previous = bytearray(stride)
    sums = [0] * bpp
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        for c in range(bpp):
            sums[c] += sum(row[c::bpp])
        previous = row
    n = width * height * 255.0
    mean = [v / n for v in sums]
    return tuple(mean[:3]) + ((mean[3],) if bpp == 4 else (1.0,))


def over(top, below):
    a = top[3]
    return tuple(top[i] * a + below[i] * (1 - a) for i in range(3)) + (1.0,)


def luminance(c):
    def lin(v):
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    return 0.2126 * lin(c[0]) + 0.7152 * lin(c[1]) + 0.0722 * lin(c[2])


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    hi, lo = max(la, lb), min(la, lb)
    return (hi + 0.05) / (lo + 0.05)


class Layouts:
    def __init__(self, root):
        self.root = root
        self.cache = {}
        atlas_file = os.path.join(root, "Textures", "SpriteAtlas.json")
        self.sprites = {}
        if os.path.exists(atlas_file):
            with open(atlas_file, encoding="utf-8") as f:
                for s in json.load(f).get("sprites", []):
                    self.sprites[s["name"]] = s

    def load(self, path):
        if path not in self.cache:
            with open(os.path.join(self.root, path + ".json"), encoding="utf-8") as f:
                self.cache[path] = json.load(f)
        return self.cache[path]

    def expand(self, node):
        """The node with every included layout put in its place (name and active overridden, the
        include's rect keys set over the template's, as the engine reads them)."""
        if "prefab" in node:
            base = dict(self.expand(self.load(node["prefab"])))
            for key in ("name", "active"):
                if key in node:
                    base[key] = node[key]
            if "rect" in node:
                base["rect"] = merged_rect(base.get("rect", {}), node["rect"])
            return base
        out = dict(node)
        out["children"] = [self.expand(c) for c in copies(node.get("children", []))]
        return out

    def image_colour(self, comp):
        tint = parse_colour(comp.get("color", "#FFFFFF"))
        sprite = self.sprites.get(comp.get("sprite", ""))
        if not sprite:
            return tint
        # A picture counts with its mean colour: a backdrop drawn as it is, a texture times the fill.
        if sprite.get("png"):
            picture = self.picture_colour(sprite["png"])
            if picture:
                return tuple(tint[i] * picture[i] for i in range(4))
        fill = parse_colour(sprite.get("fill", "#FFFFFF"))
        if sprite.get("tile"):
            picture = self.picture_colour(sprite["tile"])
            if picture:
                fill = tuple(fill[i] * picture[i] for i in range(4))
        return tuple(tint[i] * fill[i] for i in range(4))

    def picture_colour(self, path):
        if path not in self.cache:
            file = os.path.join(self.root, path + ".png")
            self.cache[path] = png_mean_colour(file) if os.path.exists(file) else None
        return self.cache[path]


def copies(children):
    """The children with each "repeat" entry replaced by its copies, named and placed as the engine
    reads them: "count" copies numbered from "from" after the name, or one for each of "names";
    "step" moves each copy along its line of "columns" by x and each line by y. Their texts do not
    change a colour, so "texts" is not applied."""
    out = []
    for c in children:
        spec = c.get("repeat")
        if spec is None:
            out.append(c)
            continue
        if "names" in spec:
            names = list(spec["names"])
        else:
            names = [c["name"] + str(spec.get("from", 0) + i) for i in range(spec["count"])]
        columns = spec.get("columns", len(names))
        step = spec.get("step")
        origin = c.get("rect", {}).get("pos", [0, 0])
        for i, name in enumerate(names):
            copy = {k: v for k, v in c.items() if k != "repeat"}
            copy["name"] = name
            if step:
                copy["rect"] = dict(copy.get("rect", {}))
                copy["rect"]["pos"] = [origin[0] + (i % columns) * step[0], origin[1] + (i // columns) * step[1]]
            out.append(copy)
    return out


def merged_rect(base, over):
    """The template's rectangle with the include's keys set over it ("anchor" sets both anchors)."""
    rect = dict(base)
    for key, value in over.items():
        if key == "anchor":
            rect.pop("anchorMin", None)
            rect.pop("anchorMax", None)
        elif key in ("anchorMin", "anchorMax") and "anchor" in rect:
            point = rect.pop("anchor")
            rect["anchorMin"], rect["anchorMax"] = point, point
        rect[key] = value
    return rect


def fills_parent(node):
    rect = node.get("rect", {})
    lo, hi = rect.get("anchorMin"), rect.get("anchorMax")
    return lo == [0, 0] and hi == [1, 1]


def outside_parent(node):
    """Whether a point-anchored rectangle lies wholly beyond an edge of its parent (a label beside a bar)."""
    rect = node.get("rect", {})
    if "anchorMin" in rect or "anchorMax" in rect:
        return False
    anchor, pivot = rect.get("anchor", [0.5, 0.5]), rect.get("pivot", [0.5, 0.5])
    pos, size = rect.get("pos", [0, 0]), rect.get("size", [0, 0])
    for axis in (0, 1):
        low = pos[axis] - pivot[axis] * size[axis]
        high = pos[axis] + (1 - pivot[axis]) * size[axis]
        if (anchor[axis] == 0 and high <= 0) or (anchor[axis] == 1 and low >= 0):
            return True
    return False


def component(node, kind):
    for c in node.get("components", []):
        if c.get("type") == kind:
            return c
    return None


def check(layouts, file, tree, minimum, report):
    failures = 0

    def background(chain):
        """The colour below the last node of chain: (colour, path of the Image or 'screen')."""
        layers = []
        for depth in range(len(chain) - 1, -1, -1):
            node = chain[depth]
            if depth < len(chain) - 1 and not outside_parent(chain[depth + 1]):
                img = component(node, "Image")
                if img:
                    layers.append((layouts.image_colour(img), "/".join(n["name"] for n in chain[:depth + 1])))
            if depth > 0 and not outside_parent(node):
                siblings = chain[depth - 1].get("children", [])
                idx = next(i for i, s in enumerate(siblings) if s is node)
                for s in reversed(siblings[:idx]):
                    img = component(s, "Image")
                    if img and fills_parent(s):
                        path = "/".join(n["name"] for n in chain[:depth]) + "/" + s["name"]
                        layers.append((layouts.image_colour(img), path))
                        break
            if layers and layers[-1][0][3] >= 1.0:
                break
        colour, source = SCREEN, "screen"
        for c, path in reversed(layers):
            colour = over(c, colour)
            source = path
        return colour, source

    def walk(chain):
        nonlocal failures
        node = chain[-1]
        text = component(node, "Text")
        if text:
            below, source = background(chain)
            fg0 = over(parse_colour(text.get("color", "#000000")), below)
            ring = max((SCREEN, (1.0, 1.0, 1.0, 1.0)), key=lambda c: contrast(fg0, c))
            if text.get("outline") == "auto" or (text.get("outline") == "light" and luminance(fg0) < 0.23):
                below, source = ring, "its outline"
            elif text.get("outline") == "light":
                pass
            elif text.get("outline"):
                below, source = over(parse_colour(text["outline"]), below), "its outline"
            fg = over(parse_colour(text.get("color", "#000000")), below)
            ratio = contrast(fg, below)
            path = "/".join(n["name"] for n in chain)
            if ratio < minimum:
                failures += 1
                print(f"{file}: {path}: {text.get('color')} on {source}: {ratio:.2f} < {minimum}")
            elif report:
                print(f"{file}: {path}: {ratio:.2f}")
        for c in node.get("children", []):
            walk(chain + [c])

    walk([tree])
    return failures


LARGE_SIZE = 48        # design units: 24 pixels on a screen 540 wide
BODY_MIN, LARGE_MIN = 4.5, 3.0
SHARE = 0.1            # the worst tenth of the pixels under a box may fall short


def read_bmp(path):
    """(width, height, rows, bytes per pixel, (r, g, b) byte offsets) of an uncompressed BMP; rows top first."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError(path + ": not a BMP")
    offset = struct.unpack_from("<I", data, 10)[0]
    header = struct.unpack_from("<I", data, 14)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bpp = struct.unpack_from("<H", data, 28)[0]
    compression = struct.unpack_from("<I", data, 30)[0]
    if bpp not in (24, 32) or compression not in (0, 3):
        raise ValueError(f"{path}: {bpp}-bit BMP with compression {compression} is not read")
    order = (2, 1, 0)
    if compression == 3:
        masks = struct.unpack_from("<III", data, 54 if header >= 52 else 14 + header)
        order = tuple(m.bit_length() // 8 - 1 for m in masks)
    step = bpp // 8
    stride = (width * step + 3) & ~3
    rows = [data[offset + y * stride: offset + y * stride + width * step] for y in range(abs(height))]
    if height > 0:
        rows.reverse()
    return width, abs(height), rows, step, order


_LIN = [(v / 255.0) / 12.92 if v / 255.0 <= 0.03928 else ((v / 255.0 + 0.055) / 1.055) ** 2.4 for v in range(256)]


def pixel_luminance(px, order):
    return 0.2126 * _LIN[px[order[0]]] + 0.7152 * _LIN[px[order[1]]] + 0.0722 * _LIN[px[order[2]]]


def box_ratio(text_lum, rows, step, order, box):
    """The contrast ratio that all but the worst tenth of the pixels in box reach against text_lum."""
    x, y, w, h = box
    counts = collections.Counter()
    for row in rows[y:y + h]:
        part = row[x * step:(x + w) * step]
        counts.update(part[i:i + step] for i in range(0, len(part), step))
    ratios = []
    for px, n in counts.items():
        lum = pixel_luminance(px, order)
        hi, lo = max(lum, text_lum), min(lum, text_lum)
        ratios.append(((hi + 0.05) / (lo + 0.05), n))
    ratios.sort()
    total = sum(n for _, n in ratios)
    seen = 0
    for ratio, n in ratios:
        seen += n
        if seen > total * SHARE:
            return ratio
    return ratios[-1][0] if ratios else 21.0


def check_pictures(folders, report):
    failures = measured = 0
    found = []
    for folder in folders:
        for dirpath, _, files in os.walk(folder):
            if os.path.basename(dirpath) == "texts":
                found += [os.path.join(dirpath, f) for f in sorted(files) if f.endswith(".json")]
    if not found:
        print("uicheck: no pictures with text boxes under " + ", ".join(folders))
        return 1
    for sheet in sorted(found):
        with open(sheet, encoding="utf-8") as f:
            doc = json.load(f)
        width, height, rows, step, order = read_bmp(os.path.join(os.path.dirname(sheet), doc["under"]))
        if (width, height) != (doc["width"], doc["height"]):
            raise ValueError(f"{sheet}: the picture is {width}x{height}, the boxes are for {doc['width']}x{doc['height']}")
        picture = os.path.join(os.path.relpath(os.path.dirname(os.path.dirname(sheet))), doc["picture"])
        for t in doc["texts"]:
            if not t["visible"]:
                continue
            measured += 1
            colour = parse_colour(t["color"])[:3] + (1.0,)
            minimum = LARGE_MIN if t["size"] >= LARGE_SIZE else BODY_MIN
            if "outline" in t:
                ratio, below = contrast(colour, parse_colour(t["outline"])[:3] + (1.0,)), "its outline " + t["outline"]
            else:
                ratio, below = box_ratio(luminance(colour), rows, step, order, t["box"]), "the pixels under it"
            where = "box {} {} {}x{}".format(*t["box"])
            if ratio < minimum:
                failures += 1
                print(f"{picture}: \"{t['text']}\" {t['color'][:7]} ({t['size']}) on {below}, {where}: {ratio:.2f} < {minimum}")
            elif report:
                print(f"{picture}: \"{t['text']}\" {ratio:.2f}")
    if failures:
        print(f"uicheck: {failures} of {measured} texts in {len(found)} pictures under their contrast")
        return 1
    print(f"uicheck: all {measured} texts in {len(found)} pictures reach their contrast")
    return 0


def main(argv):
    if "--pictures" in argv:
        return check_pictures([a for a in argv if not a.startswith("--")], "--list" in argv)
    args = [a for a in argv if not a.startswith("--")]
    minimum = 4.5
    if "--min" in argv:
        minimum = float(argv[argv.index("--min") + 1])
        args = [a for a in args if a != argv[argv.index("--min") + 1]]
    root = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "..", "Resources")
    layouts = Layouts(root)
    failures = texts = 0
    prefabs = os.path.join(root, "Prefabs")
    for folder, _, files in sorted(os.walk(prefabs)):
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            rel = os.path.relpath(os.path.join(folder, name), root)[:-5]
            tree = layouts.expand(layouts.load(rel))
            failures += check(layouts, rel, tree, minimum, "--list" in argv)
    if failures:
        print(f"uicheck: {failures} text(s) under {minimum}:1")
        return 1
    print("uicheck: every text reaches", f"{minimum}:1")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
