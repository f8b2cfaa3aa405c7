#!/usr/bin/env python3
"""CPU of the game in a real 540×960 window under Xvfb (software drawing), per screen: the still
title screen, the 背包 tab, the 角色 tab (whose 加点 icon pulses while points are free) and a
playing battle. Each figure is the share of one core the game process used over a fixed span,
read from /proc/PID/stat. Several builds are measured in one run, one after the other, on fresh
desktops and data folders, so their figures stand side by side.

usage: window_cpu.py BUILD_DIR [BUILD_DIR ...]   (each holding app/jianghu and server/jh_server)
Needs Xvfb, openbox, xdotool and a free loopback port."""
import os
import socket
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TICKS = os.sysconf("SC_CLK_TCK")

# Points in the 540×960 window (pixels from its top-left corner).
ENTER = (270, 614)       # 进入游戏 on the title screen
CREATE = (270, 647)      # 踏入江湖 on the character creation
TAB_BAG = (135, 922)     # 背包
TAB_WORLD = (495, 922)   # 江湖
REGION = (138, 112)      # 青石镇
AREA = (250, 248)        # Lv4.后山树林: a battle starts


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def share(pid, seconds):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return 100.0 * (cpu_seconds(pid) - before) / seconds


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def measure(build, work):
    procs = []
    read_fd, write_fd = os.pipe()
    procs.append(subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1080x24", "-nolisten",
                                   "tcp"], pass_fds=[write_fd], stderr=subprocess.DEVNULL))
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = ":" + f.readline().strip()
    env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_DATA_HOME=os.path.join(work, "data"), JH_RESOURCES=os.path.join(ROOT, "Resources"),
               SDL_AUDIODRIVER="dummy")
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("SDL_VIDEODRIVER", None)
    try:
        procs.append(subprocess.Popen(["openbox"], env=env, stderr=subprocess.DEVNULL))
        port = free_port()
        os.makedirs(os.path.join(work, "data"))
        procs.append(subprocess.Popen([os.path.join(build, "server/jh_server"), "--port", str(port), "--db",
                                       os.path.join(work, "data/server.db")], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL))
        settings = os.path.join(work, "settings.json")
        with open(os.path.join(ROOT, "config/settings.example.json")) as f, open(settings, "w") as out:
            import json
            values = json.load(f)
            values["domain"] = "http://127.0.0.1:%d" % port
            json.dump(values, out)
        time.sleep(1.0)
        game = subprocess.Popen([os.path.join(build, "app/jianghu"), "--size", "540x960", "--settings", settings],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(game)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Jianghu$"], env=env,
                                check=True, capture_output=True, text=True, timeout=20).stdout.split()[0]

        def click(point, wait):
            subprocess.run(["xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1"],
                           env=env, check=True)
            time.sleep(wait)

        time.sleep(3)
        figures = {"title (still)": share(game.pid, 10)}
        click(ENTER, 2.5)
        click(CREATE, 2.5)
        figures["角色 tab (加点 icon pulsing)"] = share(game.pid, 10)
        click(TAB_BAG, 2)
        figures["背包 tab (still)"] = share(game.pid, 10)
        click(TAB_WORLD, 1.5)
        click(REGION, 1.5)
        click(AREA, 1)
        figures["battle (playing)"] = share(game.pid, 4)
        return figures
    finally:
        for p in reversed(procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    results = []
    for build in sys.argv[1:]:
        with tempfile.TemporaryDirectory(prefix="jh_cpu_") as work:
            results.append((build, measure(os.path.abspath(build), work)))
    names = list(results[0][1])
    print("| screen | " + " | ".join(b for b, _ in results) + " |")
    print("|---|" + "---|" * len(results))
    for n in names:
        print("| %s | " % n + " | ".join("%.1f %%" % r[n] for _, r in results) + " |")


if __name__ == "__main__":
    main()
