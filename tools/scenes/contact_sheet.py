#!/usr/bin/env python3
"""Puts the main screens' pictures side by side into docs/screens.png (for the README).

The pictures are the ones the screen tests take (ctest -R startup_screens) at 540×960: a new
player's menu, world, area, shop, smithy and item dialog, and the tabs and a battle of a hero some
hours in.
Needs Debian's python3-pil.
usage: python3 tools/scenes/contact_sheet.py [SHOTS_FOLDER] [OUT.png]
"""
import os
import sys

from PIL import Image

SCREENS = ["01-menu", "20-later-juese", "21-later-beibao", "22-later-wuxue",
           "23-later-zhenfa", "24-later-dizi", "14-tab-jianghu", "16-area",
           "17-shop", "15b-smithy", "10-bag-dialog", "25-later-battle"]
COLUMNS, SCALE, GAP = 4, 0.5, 8


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, "..", "..")
    shots = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "release", "tests", "startup", "shots", "540x960")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "docs", "screens.png")
    pictures = [Image.open(os.path.join(shots, name + ".png")).convert("RGB") for name in SCREENS]
    w, h = int(pictures[0].width * SCALE), int(pictures[0].height * SCALE)
    rows = (len(pictures) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGB", (COLUMNS * w + (COLUMNS + 1) * GAP, rows * h + (rows + 1) * GAP), (12, 10, 8))
    for i, picture in enumerate(pictures):
        x = GAP + (i % COLUMNS) * (w + GAP)
        y = GAP + (i // COLUMNS) * (h + GAP)
        sheet.paste(picture.resize((w, h), Image.LANCZOS), (x, y))
    sheet.save(out, optimize=True)
    print(f"{len(pictures)} screens written to {out}")


if __name__ == "__main__":
    main()
