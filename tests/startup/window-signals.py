#!/usr/bin/env python3
"""Signals to a game in a real window (Xvfb), where the frame loop rests waiting for window events:
SIGTERM to the game itself, and SIGINT to the launcher, which started the game in the background
(so the game inherited SIGINT as ignored) and passes the signal on. Each ends the game with exit
code 0 at once, not at the next mouse movement, and the launcher's server stops with it.

usage: window-signals.py JIANGHU JH_SERVER LAUNCHER RESOURCES
Exits 77 (skipped) only when Xvfb is not installed."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for_window(env, limit=20):
    end = time.time() + limit
    while time.time() < end:
        out = subprocess.run(["xdotool", "search", "--name", "^Jianghu$"], env=env, capture_output=True, text=True)
        if out.stdout.strip():
            return
        time.sleep(0.2)
    fail("no game window appeared")


def main(argv):
    game, server, launcher, resources = argv[1:5]
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("Xvfb or xdotool is not installed")
        return 77
    work = tempfile.mkdtemp()
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        number = f.readline().strip()
    try:
        if not number:
            fail("Xvfb did not start")
        env = dict(os.environ, DISPLAY=":" + number, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"), JH_RESOURCES=resources, SDL_AUDIODRIVER="dummy",
                   JH_GAME=game, JH_SERVER=server)
        for key in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "JH_PORT"):
            env.pop(key, None)
        cases = [("SIGTERM to the game", [game], signal.SIGTERM),
                 ("SIGINT to the launcher", ["bash", launcher], signal.SIGINT)]
        for name, command, sig in cases:
            proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            wait_for_window(env)
            time.sleep(1.5)  # long enough for the loop to rest on a still screen
            proc.send_signal(sig)
            try:
                # The limit only keeps a game that missed the signal from stalling the suite.
                out, _ = proc.communicate(timeout=15)
            except subprocess.TimeoutExpired:
                proc.kill()
                out, _ = proc.communicate()
                fail(f"{name}: the game was still running 15 s after the signal: {out}")
            if proc.returncode != 0:
                fail(f"{name}: exit code {proc.returncode}: {out}")
            left = subprocess.run(["pgrep", "-f", os.path.join(work, "data")], capture_output=True,
                                  text=True).stdout.strip()
            if left:
                fail(f"{name}: the server still runs ({left})")
            print(f"{name}: OK")
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
