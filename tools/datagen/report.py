#!/usr/bin/env python3
"""Content report of the shipped tables.

Lists, per region, its areas with their kinds, levels and enemies, then checks that every item of
the "Item" table can be obtained in play: from a loot pool (dungeon steps, bosses, challenges), a
shop, a workshop, a recipe, a daily reward or a built-in gift pack. Exits non-zero when an item is
unobtainable and not listed in MEANT_UNOBTAINABLE.

Usage: tools/datagen/report.py [Resources folder]
"""
import csv
import os
import re
import sys

# Items that the player may hold without a way to get more in play. Empty: everything drops.
MEANT_UNOBTAINABLE = {}

# Fixed grants of the daily rewards and the built-in gift packs.
DAILY = [20017, 20013, 20001, 20020, 10047]
GIFT_PACKS = [20013, 20001, 20020, 20017, 20006]
AREA_KIND = {0: "区域", 1: "副本", 2: "店铺", 3: "挑战", 4: "工坊"}


def rows(folder, name):
    with open(os.path.join(folder, "Datas", "Csv", name + ".csv"), encoding="utf-8") as f:
        data = list(csv.reader(f))
    return [r for r in data[1:] if len(r) > 1]


def pool_items(cell):
    """Item ids named by a reward-pool cell."""
    out = []
    if not cell:
        return out
    for piece in cell.split("*"):
        choices = piece.split("!")[0]
        if choices:
            out += [int(c.split("]")[0]) for c in choices.split("[")]
    return out


def enemy_roles(cell):
    return [int(p.split("[")[0]) for p in cell.split("*") if p]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "Resources")
    items = {int(r[0]): (r[1], int(r[4]), r[7]) for r in rows(folder, "Item")}
    roles = {int(r[0]): r[1] for r in rows(folder, "Role")}
    areas = {int(r[0]): r for r in rows(folder, "Area")}
    sources = {}

    def found(iid, how):
        sources.setdefault(iid, set()).add(how)

    for iid in DAILY:
        found(iid, "每日福利")
    for iid in GIFT_PACKS:
        found(iid, "礼包")

    for aid, r in areas.items():
        kind, param = int(r[2]), r[5]
        if kind == 1:
            f = param.split("#")
            for i in pool_items(f[3]):
                found(i, "副本掉落")
            boss = f[5].split("^")
            for i in pool_items(boss[1]):
                found(i, "首领掉落")
        elif kind == 3:
            f = param.split("#")
            for i in pool_items(f[2]):
                found(i, "挑战奖励")
        elif kind == 2 and param:
            for offer in param.split("#"):
                found(int(offer.split("@")[0]), "商店")
        elif kind == 4:
            for recipe in param.split("#"):
                found(int(recipe.split("@")[0]), "工坊")
    for iid, (name, itype, param) in items.items():
        if itype == 6:  # a recipe makes its item
            if iid in sources:
                found(int(param.split("#")[1]), "配方")

    print("== 区域一览")
    for r in rows(folder, "Jianghu"):
        print("%s %s（进入等级 %s）" % (r[0], r[1], r[4]))

        def show(aid, depth):
            a = areas[aid]
            kind = int(a[2])
            extra = ""
            if kind == 1:
                f = a[5].split("#")
                foes = sorted(set(roles[x] for x in enemy_roles(f[0])))
                boss = sorted(set(roles[x] for x in enemy_roles(f[5].split("^")[0])))
                extra = "副本等级 %s，%s 步，敌人：%s；首领：%s%s%s" % (
                    f[8], f[4], "、".join(foes), "、".join(boss),
                    "，可招募（声望 %s）" % f[6] if int(f[6]) > 0 else "",
                    "，需 %s" % items[int(f[7])][0] if int(f[7]) > 0 else "")
            elif kind == 3:
                f = a[5].split("#")
                extra = "挑战等级 %s，%d 阵" % (f[5], len(f[1].split("@")))
            elif kind in (2, 4):
                extra = "%d 项" % (len(a[5].split("#")) if a[5] else 0)
            print("%s- %s [%s] 等级 %s %s" % ("  " * depth, a[1], AREA_KIND[kind], a[4], extra))
            if kind == 0 and a[5]:
                for sub in a[5].split("#"):
                    show(int(sub), depth + 1)

        for aid in (int(x) for x in r[3].split("#") if x):
            show(aid, 1)

    missing = [iid for iid in items if iid not in sources and iid not in MEANT_UNOBTAINABLE]
    print("== 物品来源：%d 种物品，%d 种可获得" % (len(items), len(items) - len(missing)))
    for iid, why in MEANT_UNOBTAINABLE.items():
        print("  有意不可获得：%d %s（%s）" % (iid, items[iid][0], why))
    for iid in missing:
        print("  无法获得：%d %s" % (iid, items[iid][0]))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
