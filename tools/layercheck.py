#!/usr/bin/env python3
"""Fails when a layer includes a header of a layer above it, or a screen header declares two windows.

Layers, lowest first: engine, platform, core, model, battle, screens, startup, app. Every source
file under a layer's folder may include project headers only from its own layer or lower ones.
Each header under screens/ and startup/ declares at most one window (a class that derives, however
far down, from UIWindow); its row components may share the header.
"""
import re
import sys
from pathlib import Path

LAYERS = ["engine", "platform", "core", "model", "battle", "screens", "startup", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
DECLARATION = re.compile(r'^\s*class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+::)*(\w+)', re.M)
WINDOW_ROOT = "UIWindow"
WINDOW_FOLDERS = ["screens", "startup"]


def window_faults(root: Path) -> list[str]:
    """One line for each screen header that declares more than one window class."""
    bases: dict[str, str] = {}
    declared: dict[Path, list[str]] = {}
    for layer in LAYERS:
        for path in sorted((root / layer).rglob("*.h")):
            for match in DECLARATION.finditer(path.read_text(encoding="utf-8", errors="replace")):
                bases[match.group(1)] = match.group(2)
                declared.setdefault(path, []).append(match.group(1))

    def is_window(name: str) -> bool:
        seen = set()
        while name in bases and name not in seen:
            seen.add(name)
            name = bases[name]
            if name == WINDOW_ROOT:
                return True
        return False

    faults = []
    for path, names in declared.items():
        if path.relative_to(root).parts[0] not in WINDOW_FOLDERS:
            continue
        windows = [name for name in names if is_window(name)]
        if len(windows) > 1:
            faults.append(f"{path.relative_to(root)}: declares {len(windows)} windows "
                          f"({', '.join(windows)}); give each its own header")
    return faults


def main(root: Path) -> int:
    rank = {name: i for i, name in enumerate(LAYERS)}
    faults = []
    for layer in LAYERS:
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".h", ".hpp", ".cpp", ".cc"):
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                top = match.group(1).split("/", 1)[0]
                if top in rank and rank[top] > rank[layer]:
                    line = text.count("\n", 0, match.start()) + 1
                    faults.append(f"{path.relative_to(root)}:{line}: {layer}/ includes "
                                  f"{match.group(1)} of the higher layer {top}/")
    for fault in faults:
        print(fault)
    windows = window_faults(root)
    for fault in windows:
        print(fault)
    if faults:
        print(f"layer check: {len(faults)} upward include(s)")
    if windows:
        print(f"layer check: {len(windows)} header(s) with more than one window")
    if faults or windows:
        return 1
    print("layer check: no layer includes a layer above it, and no screen header declares two windows")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)))
