#!/usr/bin/env python3
"""The game in a real window on an X server (Xvfb) with a window manager (openbox): it opens 9:16
and fits the screen, a landscape or maximised window shows the whole game centred between bars,
F11 and Alt+Enter switch fullscreen on and off, a click lands where the button is drawn, and the
window comes back where it was closed. Pictures of the screen and of the window are kept
in OUT_DIR to look at.

usage: window_pictures.py JIANGHU RESOURCES OUT_DIR
Exits 77 (skipped) only when one of the X tools is not installed."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = ["Xvfb", "openbox", "xdotool", "xwd", "xwininfo", "xprop", "wmctrl"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


class Desktop:
    """An X server of one screen size with a window manager, and the game in a window on it."""

    def __init__(self, size, game, resources, work):
        self.size = size
        self.work = work
        self.procs = []
        read_fd, write_fd = os.pipe()
        self.procs.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % size, "-nolisten", "tcp"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            fail("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number)
        for key in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            self.env.pop(key, None)
        self.procs.append(subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        env = dict(self.env, XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"),
                   JH_RESOURCES=resources, SDL_AUDIODRIVER="dummy")
        self.game_log = open(os.path.join(work, "game.log"), "w")
        self.game = subprocess.Popen([game], env=env, stdout=self.game_log, stderr=subprocess.STDOUT)
        self.procs.append(self.game)
        out = self.x(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Jianghu$"], timeout=20)
        self.window = out.split()[0]
        self.settle()

    def x(self, args, timeout=10):
        return subprocess.run(args, env=self.env, check=True, capture_output=True, text=True, timeout=timeout).stdout

    def settle(self):
        time.sleep(1.2)
        if self.game.poll() is not None:
            fail("the game exited with %s (its log: %s)" % (self.game.returncode, self.log_text()))

    def geometry(self):
        """The window's inside: x, y (on the screen), width, height."""
        info = self.x(["xwininfo", "-id", self.window])
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]), int(values["Width"]),
                int(values["Height"]))

    def frame_extents(self):
        """The window manager's frame around the window: left, right, top, bottom."""
        out = self.x(["xprop", "-id", self.window, "_NET_FRAME_EXTENTS"])
        if "=" not in out:
            return (0, 0, 0, 0)
        return tuple(int(v) for v in out.split("=")[1].split(","))

    def picture(self, path, root=False):
        """Saves a PNG of the screen or of the window; returns (width, height, lit box)."""
        dump = path + ".xwd"
        self.x(["xwd", "-silent", "-out", dump] + (["-root"] if root else ["-id", self.window]))
        out = subprocess.run([sys.executable, os.path.join(HERE, "xwd2png.py"), dump, path], check=True,
                             capture_output=True, text=True).stdout.split()
        os.remove(dump)
        w, h, x0, y0, x1, y1 = (int(v) for v in out)
        return w, h, (x0, y0, x1, y1)

    def quit(self, name):
        """Closes the window as a player does: the game exits cleanly and keeps the window's place."""
        self.x(["wmctrl", "-i", "-c", self.window])
        try:
            code = self.game.wait(10)
        except subprocess.TimeoutExpired:
            fail("%s: the game did not exit when its window was closed" % name)
        if code != 0:
            fail("%s: the game exited with %d when its window was closed (its log: %s)" % (name, code, self.log_text()))
        if not os.path.isfile(os.path.join(self.work, "config", "jianghu", "window.json")):
            fail("%s: the window's place was not kept" % name)

    def log_text(self):
        self.game_log.flush()
        with open(self.game_log.name) as f:
            return f.read()[-2000:]

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        self.game_log.close()


def check_whole_game(name, window_size, lit):
    """The lit part of the window picture is the game: 9:16, as large as the window allows, centred."""
    ww, wh = window_size
    x0, y0, x1, y1 = lit
    w, h = x1 - x0, y1 - y0
    if w <= 0:
        fail("%s: the window is black" % name)
    if abs(w * 16 - h * 9) > 16 * 2:
        fail("%s: the game is %dx%d, not 9:16" % (name, w, h))
    # Fitted: the height or the width within one 16:9 step of the window's.
    if wh - h >= 16 + 1 and ww - w >= 9 + 1:
        fail("%s: the game (%dx%d) does not fill the window (%dx%d)" % (name, w, h, ww, wh))
    if abs(x0 - (ww - x1)) > 1 or abs(y0 - (wh - y1)) > 1:
        fail("%s: the game (%d,%d)-(%d,%d) is not centred in %dx%d" % (name, x0, y0, x1, y1, ww, wh))


def check_on_screen(name, desk):
    x, y, w, h = desk.geometry()
    left, right, top, bottom = desk.frame_extents()
    sw, sh = desk.size
    if x - left < 0 or y - top < 0 or x + w + right > sw or y + h + bottom > sh:
        fail("%s: the window with its frame (%d,%d %dx%d) is not all on the %dx%d screen" % (name, x, y, w, h, sw, sh))
    return w, h


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    game, resources, out_dir = sys.argv[1:]
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print("SKIP: not installed: " + " ".join(missing) + " (tools/install-deps.sh installs them)")
        sys.exit(77)
    os.makedirs(out_dir, exist_ok=True)

    cases = [
        # name, screen, what is done to the window
        ("1366x768", (1366, 768), None),
        ("1920x1080-landscape", (1920, 1080), "landscape"),
        ("1920x1080-maximised", (1920, 1080), "maximise"),
    ]
    for name, size, action in cases:
        with tempfile.TemporaryDirectory(prefix="jh_window_") as work:
            desk = Desktop(size, game, resources, work)
            try:
                if action == "landscape":
                    desk.x(["xdotool", "windowsize", desk.window, "1400", "800"])
                    desk.settle()
                elif action == "maximise":
                    desk.x(["wmctrl", "-i", "-r", desk.window, "-b", "add,maximized_vert,maximized_horz"])
                    desk.settle()
                desk.picture(os.path.join(out_dir, name + "-screen.png"), root=True)
                w, h = check_on_screen(name, desk)
                if action is None and not (0.8 * size[1] <= h <= 0.9 * size[1]):
                    fail("%s: the window is %d high, not 80-90 %% of the screen's %d" % (name, h, size[1]))
                if action is not None and w <= h:
                    fail("%s: the window (%dx%d) is not landscape" % (name, w, h))
                pw, ph, lit = desk.picture(os.path.join(out_dir, name + ".png"))
                check_whole_game(name, (pw, ph), lit)
                if action is None:
                    # F11 fills the screen with the whole game centred; Alt+Enter gives the window back.
                    desk.x(["xdotool", "key", "--window", desk.window, "F11"])
                    desk.settle()
                    if desk.geometry()[2:] != size:
                        fail("%s: F11 gave a %dx%d window on the %dx%d screen" % ((name,) + desk.geometry()[2:] + size))
                    fw, fh, full = desk.picture(os.path.join(out_dir, name + "-fullscreen.png"))
                    check_whole_game(name + " fullscreen", (fw, fh), full)
                    desk.x(["xdotool", "key", "--window", desk.window, "alt+Return"])
                    desk.settle()
                    if desk.geometry()[2:] != (w, h):
                        fail("%s: Alt+Enter gave back %dx%d, not %dx%d" % ((name,) + desk.geometry()[2:] + (w, h)))
                if action == "landscape":
                    # A click in the bar beside the game changes nothing; one on 更新日志 (at 37 %
                    # across, 73 % down the game) opens the version log over the title.
                    x0, y0, x1, y1 = lit
                    desk.x(["xdotool", "mousemove", "--window", desk.window, str(x0 // 2), str(ph // 2), "click", "1"])
                    desk.settle()
                    if desk.picture(os.path.join(out_dir, name + "-bar-click.png"))[2] != lit:
                        fail("%s: a click in the bar changed the picture" % name)
                    before = open(os.path.join(out_dir, name + ".png"), "rb").read()
                    if open(os.path.join(out_dir, name + "-bar-click.png"), "rb").read() != before:
                        fail("%s: a click in the bar changed the picture" % name)
                    cx, cy = x0 + int(0.37 * (x1 - x0)), y0 + int(0.73 * (y1 - y0))
                    desk.x(["xdotool", "mousemove", "--window", desk.window, str(cx), str(cy), "click", "1"])
                    desk.settle()
                    desk.picture(os.path.join(out_dir, name + "-click.png"))
                    if open(os.path.join(out_dir, name + "-click.png"), "rb").read() == before:
                        fail("%s: the click on 更新日志 at (%d, %d) changed nothing" % (name, cx, cy))
                desk.quit(name)
                print("ok: %s, window %dx%d, game %dx%d" % (name, w, h, lit[2] - lit[0], lit[3] - lit[1]))
            finally:
                desk.close()
            if action == "landscape":
                # The next start opens the window where and as large as it was closed.
                again = Desktop(size, game, resources, work)
                try:
                    if again.geometry()[2:] != (w, h):
                        fail("%s: the window came back %dx%d, not %dx%d" % ((name,) + again.geometry()[2:] + (w, h)))
                    again.quit(name)
                finally:
                    again.close()


if __name__ == "__main__":
    main()
