#!/usr/bin/env python3
"""Fails when a C++ source names something in the trailing-underscore form (name_).

Members are written _name in every layer (docs/architecture.md, "Names"); the check keeps the
other spelling from coming back.
"""
import re
import sys
from pathlib import Path

FOLDERS = ["engine", "platform", "core", "model", "battle", "screens", "startup", "app", "server",
           "tools", "tests", "bench", "fuzz"]
TRAILING = re.compile(r"(?<![A-Za-z0-9_])([a-z][A-Za-z0-9]*_)(?![A-Za-z0-9_])")
STRING = re.compile(r'"(?:\\.|[^"\\])*"')


def main(root: Path) -> int:
    faults = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".hpp", ".cpp", ".cc"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                code = STRING.sub('""', line.split("//", 1)[0])
                for match in TRAILING.finditer(code):
                    faults.append(f"{path.relative_to(root)}:{number}: {match.group(1)} (members are written _name)")
    for fault in faults:
        print(fault)
    if faults:
        print(f"name check: {len(faults)} name(s) in the trailing-underscore form")
        return 1
    print("name check: every member is written _name")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)))
