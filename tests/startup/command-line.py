#!/usr/bin/env python3
"""What the game says about its command line and its settings file, one row per case: the
arguments, the settings text (None: no --settings), the exit code, and what stdout and stderr
must hold (None: must be empty).

usage: command-line.py JIANGHU RESOURCES_DIR
"""
import csv
import json
import os
import subprocess
import sys
import tempfile


def newest_version(resources):
    with open(os.path.join(resources, "Datas", "Csv", "VersionLog.csv"), encoding="utf-8") as f:
        rows = [r for r in csv.reader(f) if r][1:]
    major, minor = rows[-1][0], rows[-1][1]
    return f"{major}.{minor}"


def free_display():
    for n in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise RuntimeError("no free display number")


def main(argv):
    game, resources = argv[1], argv[2]
    version = newest_version(resources)
    work = tempfile.mkdtemp()
    data = os.path.join(work, "data")
    clean = {"data_folder": data}
    headless = ["--headless", "--frames", "2"]
    # name, arguments, settings, environment changes, exit code, stdout holds, stderr holds
    cases = [
        ("help", ["--help"], None, {}, 0, "usage: jianghu", None),
        ("help after options", ["--headless", "--help"], None, {}, 0, "--version", None),
        ("version", ["--version"], None, {}, 0, f"jianghu {version}\n", None),
        ("unknown option", ["--bogus"], None, {}, 2, None, "jianghu: unknown option --bogus"),
        ("option without its value", ["--size"], None, {}, 2, None, "--size needs a value"),
        ("bad size", ["--size", "540"], None, {}, 2, None, "--size needs WIDTHxHEIGHT in pixels, not \"540\""),
        ("size with trailing text", ["--size", "540x960px"], None, {}, 2, None, "not \"540x960px\""),
        ("server that is no address", ["--server", "127.0.0.1:80"], None, {}, 2, None,
         "--server needs an http:// or https:// address"),
        ("bad frame count", ["--headless", "--frames", "x"], None, {}, 2, None, "--frames needs a count"),
        ("clean settings say nothing", headless, clean, {}, 0, None, None),
        ("misspelt key", headless, dict(clean, fnot="/f.ttf", domian="http://x"), {}, 0, None,
         ['unknown key "domian" (ignored)', 'unknown key "fnot" (ignored)', "settings.json"]),
        ("missing font file", headless, dict(clean, font=os.path.join(work, "no-such.ttf")), {}, 0, None,
         'the font file "' + os.path.join(work, "no-such.ttf") + '" does not exist'),
        ("display without a server", [], None, {"DISPLAY": free_display(), "SDL_VIDEODRIVER": None,
                                                "WAYLAND_DISPLAY": None}, 2, None,
         ["cannot open a window", "--headless"]),
    ]
    failures = 0
    for name, args, settings, env_changes, code, out_holds, err_holds in cases:
        cmd = [game] + list(args)
        if settings is not None:
            path = os.path.join(work, "settings.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(settings, f)
            cmd += ["--settings", path]
        env = dict(os.environ, XDG_DATA_HOME=data, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   JH_RESOURCES=resources)
        for k, v in env_changes.items():
            if v is None:
                env.pop(k, None)
            else:
                env[k] = v
        try:
            # The limit only keeps a hanging game from stalling the suite.
            run = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=20)
        except subprocess.TimeoutExpired:
            print(f"FAIL {name}: still running after 20 s")
            failures += 1
            continue
        problems = []
        if run.returncode != code:
            problems.append(f"exit code {run.returncode}, expected {code}")
        for stream, holds, text in (("stdout", out_holds, run.stdout), ("stderr", err_holds, run.stderr)):
            if holds is None:
                if text:
                    problems.append(f"{stream} is not empty")
                continue
            for part in [holds] if isinstance(holds, str) else holds:
                if part not in text:
                    problems.append(f"{stream} lacks {part!r}")
        if problems:
            failures += 1
            print(f"FAIL {name}: {'; '.join(problems)}\n  stdout: {run.stdout!r}\n  stderr: {run.stderr!r}")
    print(f"command line: {len(cases) - failures} of {len(cases)} cases pass")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
