#!/usr/bin/env python3
"""Every scroll list of the shipped layouts can be scrolled by the wheel and a drag anywhere over
it: the list object itself carries a graphic that takes hits (a transparent one will do), so the
pointer finds the list and not what lies behind it; and its content grows with what it holds
(a ContentSizeFitter), so there is something to scroll to.

usage: scroll-lists.py PREFABS_DIR
"""
import glob
import json
import os
import sys


def takes_hits(node):
    return any(c.get("type") in ("Image", "RawImage", "Text") and c.get("raycastTarget", True)
               for c in node.get("components", []))


def check(node, path, faults):
    if any(c.get("type") == "ScrollRect" for c in node.get("components", [])):
        if not takes_hits(node):
            faults.append(f"{path}: no graphic takes the wheel or a drag over the list")
        viewport = next((c for c in node.get("children", []) if c.get("name") == "Viewport"), None)
        content = next((c for c in (viewport or {}).get("children", []) if c.get("name") == "Content"), None)
        if content is None:
            faults.append(f"{path}: no Viewport/Content")
        elif not any(c.get("type") == "ContentSizeFitter" for c in content.get("components", [])):
            faults.append(f"{path}/Viewport/Content: does not grow with what it holds")
    for child in node.get("children", []):
        check(child, path + "/" + child.get("name", "?"), faults)


def main(argv):
    root = argv[1]
    faults = []
    files = sorted(glob.glob(os.path.join(root, "**", "*.json"), recursive=True))
    for file in files:
        with open(file, encoding="utf-8") as f:
            tree = json.load(f)
        if isinstance(tree, dict) and "name" in tree:
            check(tree, os.path.relpath(file, root) + ":" + tree["name"], faults)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
