#!/usr/bin/env python3
"""Fails when a layer includes a header of a layer above it.

Layers, lowest first: engine, platform, core, model, battle, screens, startup, app. Every source
file under a layer's folder may include project headers only from its own layer or lower ones.
"""
import re
import sys
from pathlib import Path

LAYERS = ["engine", "platform", "core", "model", "battle", "screens", "startup", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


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
    if faults:
        print(f"layer check: {len(faults)} upward include(s)")
        return 1
    print("layer check: no layer includes a layer above it")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)))
