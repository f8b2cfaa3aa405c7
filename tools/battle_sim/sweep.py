#!/usr/bin/env python3
"""Win rates of the dungeons per region for a party a player has by then (geared, recruited size).

    sweep.py BATTLE_SIM [--tables DIR] [--regions 3-9] [--seeds 20] [--plus 0,5]

For every dungeon of the asked regions and every level (the region's entry level plus each offset)
it fights the seeds 1..N and prints the share of seeds whose ordinary steps were all won and the
share that also beat the boss.
"""
import argparse
import csv
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

AREA_FUBEN = 1


def read(folder, name):
    with open(os.path.join(folder, name + ".csv"), encoding="utf-8") as f:
        return list(csv.DictReader(f))


def fight(sim, tables, area, level, seeds):
    out = subprocess.run([sim, "--area", str(area), "--seed", "1", "--seeds", str(seeds), "--level", str(level),
                          "--party", "region", "--gear", "--tables", tables], check=True, capture_output=True,
                         text=True).stdout
    boss_step = int(re.search(r"boss step (\d+)", out).group(1))
    party = int(re.search(r"party (\d+)", out).group(1))
    steps = [int(m.group(1)) for m in re.finditer(r"steps won (\d+)", out)]
    ordinary = sum(1 for s in steps if s >= boss_step - 1)
    boss = len(re.findall(r", won$", out, re.M))
    return party, boss_step, ordinary, boss


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("sim")
    ap.add_argument("--tables", default=os.path.join(here, "..", "..", "Resources", "Datas", "Csv"))
    ap.add_argument("--regions", default="3-9")
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--plus", default="0,5")
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()
    lo, _, hi = args.regions.partition("-")
    wanted = range(int(lo), int(hi or lo) + 1)
    plus = [int(p) for p in args.plus.split(",")]
    areas = {int(a["AreaId"]): a for a in read(args.tables, "Area")}
    jobs = []
    for region in read(args.tables, "Jianghu"):
        rid = int(region["JianghuId"])
        if rid not in wanted:
            continue
        for aid in (int(x) for x in region["AreaIds"].split("#")):
            if int(areas[aid]["AreaType"]) != AREA_FUBEN:
                continue
            for p in plus:
                jobs.append((rid, aid, areas[aid]["AreaName"], int(region["EnterLevel"]) + p, p))
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda j: fight(args.sim, args.tables, j[1], j[3], args.seeds), jobs))
    print("| region | dungeon | level | party | steps | ordinary won | boss won |")
    print("|---|---|---|---|---|---|---|")
    for (rid, aid, name, level, p), (party, boss_step, ordinary, boss) in zip(jobs, results):
        print("| %d | %d %s | %d (+%d) | %d | %d | %d%% | %d%% |" % (rid, aid, name, level, p, party, boss_step,
                                                               100 * ordinary // args.seeds,
                                                               100 * boss // args.seeds))
    return 0


if __name__ == "__main__":
    sys.exit(main())
