#!/usr/bin/env python3
"""Plays seeds 1 to N side by side with autoplay and checks each seed's climb against the goals.

usage: climb_check.py AUTOPLAY SEEDS HOURS
Every goal whose level or time falls inside HOURS is checked: the first art within 10 minutes,
level 10 within 1 hour, level 45 within 10 hours, level 100 within 40 hours, and no stall over
20.0 minutes (as printed, to 0.1 min) in the first 10 hours. Then what ingots buy: the hero's
second talent slot filled by level 45 (once the climb got there) and at least GEMS_BY_REGION6 gems
worn on first fighting in region 6 (once it got there). And every offer the climb reached was paid
for by the income earned by its level. Last, the late regions' gates: the chance the arriving
lineups had of winning each, averaged over the seeds that got there, lies within GATE_BAND.
"""
import subprocess
import sys

# "Some sockets filled" on arriving in region 6: more than one.
GEMS_BY_REGION6 = 2
# A late region's gate is won on arrival this often (percent): strength-gated, neither a wall nor a
# walk-over.
GATE_BAND = (40.0, 80.0)
GATES = ["r7_chance", "r8_chance", "r9_chance"]
GOALS = [("art_min", 10.0, 10.0 / 60), ("lv10_h", 1.0, 1.0), ("lv45_h", 10.0, 10.0), ("lv100_h", 40.0, 40.0)]


def main():
    autoplay, seeds, hours = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    out = subprocess.run([autoplay, "--seeds", str(seeds), "--hours", str(hours)], check=True,
                         capture_output=True, text=True).stdout
    print(out)
    lines = out.splitlines()
    header = lines[0].split()
    failures = []
    rows = [dict(zip(header, line.split())) for line in lines[1:1 + seeds]]
    for cells in rows:
        seed = cells["seed"]
        for column, limit, within in GOALS:
            if within > hours:
                continue  # not played long enough to tell
            value = cells[column]
            if value == "-" or float(value) > limit:
                failures.append("seed %s: %s is %s, the goal is at most %g" % (seed, column, value, limit))
        if float(cells["stall_min"]) > 20.0:
            failures.append("seed %s: a stall of %s min in the first 10 hours" % (seed, cells["stall_min"]))
        talent2 = cells["talent2_lv"]
        if cells["lv45_h"] != "-" and (talent2 == "-" or int(talent2) > 45):
            failures.append("seed %s: the second talent slot is filled at level %s, the goal is 45" % (seed, talent2))
        if cells["gems_r6"] != "-" and int(cells["gems_r6"]) < GEMS_BY_REGION6:
            failures.append("seed %s: %s gems worn on reaching region 6, the goal is at least %d"
                            % (seed, cells["gems_r6"], GEMS_BY_REGION6))
        paid, judged = cells["afford"].split("/")
        if paid != judged:
            failures.append("seed %s: %s of the %s offers reached were affordable by their level" % (seed, paid, judged))
    for column in GATES:
        chances = [float(cells[column].rstrip("%")) for cells in rows if cells[column] != "-"]
        if not chances:
            continue  # no seed got there
        mean = sum(chances) / len(chances)
        if not GATE_BAND[0] <= mean <= GATE_BAND[1]:
            failures.append("%s: the lineups arriving there win it %.0f %% of the time on average, the goal is %g-%g %%"
                            % (column, mean, GATE_BAND[0], GATE_BAND[1]))
    if len(lines) < 1 + seeds:
        failures.append("the table has fewer rows than seeds")
    for f in failures:
        print(f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
