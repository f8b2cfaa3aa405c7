#!/usr/bin/env python3
"""Fails when code outside tests/ asks an item's kind other than through Kind().

An item's kind is asked through `Kind()` of its table row (ItemData) or bag entry (Item), and its
class through `ItemAs<T>` / `ItemDataAs<T>`, which answer null for another kind. This check fails on
a cast to one of the item classes (the classes that derive from Item or ItemData, read from the
headers) and on a read of the row's `ItemType` member, in every source folder but tests/.
"""
import re
import sys
from pathlib import Path

SKIPPED = {"tests", "Resources", "build", ".git", "docs", "cmake", "config"}
SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
ITEM_CLASS = re.compile(r'^\s*class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:Item|ItemData)\b', re.M)
MEMBER_READ = re.compile(r'(?:\.|->)\s*ItemType\b')


def cast_pattern(classes: list[str]) -> re.Pattern:
    names = "|".join(sorted(classes))
    return re.compile(r'\b(?:dynamic|static|reinterpret)_(?:pointer_)?cast\s*<\s*(?:const\s+)?(?:' + names + r')\b')


def faults_in(text: str, casts: re.Pattern) -> list[tuple[int, str]]:
    """(line, what) for each cast to an item class and each read of the ItemType member."""
    found = []
    for pattern, what in ((casts, "casts to an item class"), (MEMBER_READ, "reads the ItemType member")):
        for match in pattern.finditer(text):
            found.append((text.count("\n", 0, match.start()) + 1, what))
    return sorted(found)


def self_check() -> list[str]:
    """The check's own cases: what it must report and what it must leave alone."""
    casts = cast_pattern(["EquipItem", "PillItemData"])
    cases = [
        ("auto* e = dynamic_cast<const EquipItem*>(&item);", 1),
        ("auto e = std::static_pointer_cast<EquipItem>(item);", 1),
        ("const auto& p = static_cast<const PillItemData&>(data);", 1),
        ("if (data->ItemType == ItemType::丹药) {}", 1),
        ("if (row.ItemType != ::ItemType::装备) {}", 1),
        ("auto* e = ItemAs<EquipItem>(&item);", 0),
        ("auto up = std::static_pointer_cast<Item>(piece);", 0),
        ("::ItemType Kind() const { return ItemType; }", 0),
        ("auto* x = static_cast<EquipItemRow*>(p);", 0),
    ]
    wrong = []
    for text, expected in cases:
        got = len(faults_in(text, casts))
        if got != expected:
            wrong.append(f"kind check: {got} fault(s) in `{text}`, expected {expected}")
    return wrong


def main(root: Path) -> int:
    wrong = self_check()
    for line in wrong:
        print(line)
    if wrong:
        return 1
    sources = [p for p in sorted(root.rglob("*"))
               if p.suffix in SUFFIXES and p.relative_to(root).parts[0] not in SKIPPED
               and not p.relative_to(root).parts[0].startswith("build")]
    classes = sorted({m.group(1) for p in sources if p.suffix in (".h", ".hpp")
                      for m in ITEM_CLASS.finditer(p.read_text(encoding="utf-8", errors="replace"))})
    if not classes:
        print("kind check: found no item classes under", root)
        return 1
    casts = cast_pattern(classes)
    faults = []
    for path in sources:
        for line, what in faults_in(path.read_text(encoding="utf-8", errors="replace"), casts):
            faults.append(f"{path.relative_to(root)}:{line}: {what}; ask Kind(), ItemAs<T> or ItemDataAs<T>")
    for fault in faults:
        print(fault)
    if faults:
        print(f"kind check: {len(faults)} place(s) ask an item's kind another way")
        return 1
    print(f"kind check: {len(classes)} item classes, every kind asked through Kind()")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)))
