#!/usr/bin/env python3
"""Paints the game's ink-wash backdrops: layered mountain ridges fading into mist over paper grain.

Deterministic (a fixed seed per scene; no network, no clock) and committed like the generated
tables: one backdrop for the title screen, one for battle, one per region (each with its own
palette) and the panel texture. Output goes to Resources/Textures/Scenes as "<name>.png".
Needs Debian's python3-numpy and python3-pil.

Usage: python3 tools/scenes/generate.py [resource folder]
"""
import os
import sys

import numpy as np
from PIL import Image

# The stored size: a third of the large screen. Backdrops are soft, so the engine's smooth
# scaling to the screen loses nothing a player sees, and a small file loads quickly.
WIDTH, HEIGHT = 360, 640

# name: (seed, sky top, sky bottom, ink of the far ridge, ink of the near ridge, ridge count, sun)
# Colours are dark so that light texts and panels keep their contrast over them.
SCENES = {
    "title":  (11, "#1E1A17", "#2E2822", "#3A322A", "#120F0D", 5, ("#6E2A22", 0.70, 0.24, 0.075)),
    "battle": (12, "#1B1A17", "#29251F", "#34302A", "#100F0D", 4, None),
    "青石镇":  (21, "#1A1E1C", "#27302C", "#34403A", "#101412", 4, None),
    "落霞山":  (22, "#22181A", "#3A2624", "#4A302C", "#140E0E", 5, ("#7A3A26", 0.30, 0.30, 0.06)),
    "烟雨江南": (23, "#18201F", "#283634", "#364A46", "#0E1413", 5, None),
    "大漠孤烟": (24, "#221D15", "#3A3020", "#4A3C26", "#15110B", 3, ("#7A5A28", 0.72, 0.26, 0.07)),
    "苗疆十万山": (25, "#141C16", "#203024", "#2C4232", "#0B120D", 6, None),
    "雪域天山": (26, "#1C2026", "#2E3440", "#454E5C", "#13161B", 4, None),
    "中原武林": (27, "#201A15", "#332A20", "#433628", "#130F0B", 4, ("#6A3020", 0.62, 0.22, 0.05)),
    "东海仙岛": (28, "#141C20", "#1F3036", "#2A4650", "#0B1316", 3, None),
    "昆仑绝顶": (29, "#1A1822", "#2A2636", "#3A3448", "#100E16", 5, ("#5A5470", 0.26, 0.20, 0.05)),
}


def hex_rgb(text):
    text = text.lstrip("#")
    return np.array([int(text[i:i + 2], 16) for i in (0, 2, 4)], dtype=np.float64)


def value_noise(rng, length, octaves):
    """A 1-D fractal profile in 0 … 1: octaves of smoothly interpolated random values."""
    x = np.linspace(0.0, 1.0, length)
    total = np.zeros(length)
    amplitude, weight = 1.0, 0.0
    for o in range(octaves):
        knots = 3 * 2 ** o + 1
        values = rng.random_sample(knots)
        t = x * (knots - 1)
        i = np.minimum(t.astype(int), knots - 2)
        f = t - i
        f = f * f * (3 - 2 * f)
        total += amplitude * (values[i] * (1 - f) + values[i + 1] * f)
        weight += amplitude
        amplitude *= 0.5
    return total / weight


def blur(image, radius):
    """A box blur applied three times (close to a Gaussian), along both axes."""
    out = image
    for axis in (0, 1):
        for _ in range(3):
            pad = [(0, 0)] * out.ndim
            pad[axis] = (radius, radius)
            padded = np.pad(out, pad, mode="edge")
            c = np.cumsum(padded, axis=axis)
            c = np.concatenate([np.zeros_like(np.take(c, [0], axis=axis)), c], axis=axis)
            n = out.shape[axis]
            out = (np.take(c, range(2 * radius + 1, 2 * radius + 1 + n), axis=axis) -
                   np.take(c, range(0, n), axis=axis)) / (2 * radius + 1)
    return out


def paint(seed, top, bottom, far, near, ridges, sun):
    rng = np.random.RandomState(seed)
    h, w = HEIGHT, WIDTH
    y = np.linspace(0.0, 1.0, h)[:, None]
    # The sky: a vertical wash from top to bottom.
    image = hex_rgb(top) * (1 - y[..., None]) + hex_rgb(bottom) * y[..., None]
    image = np.broadcast_to(image, (h, w, 3)).copy()
    if sun:
        colour, cx, cy, r = hex_rgb(sun[0]), sun[1] * w, sun[2] * h, sun[3] * w
        yy, xx = np.mgrid[0:h, 0:w]
        d = np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2)
        disc = np.clip((r - d) / 2.0, 0.0, 1.0)
        glow = np.exp(-((d / (r * 3.0)) ** 2)) * 0.25
        a = np.clip(disc * 0.85 + glow, 0.0, 1.0)[..., None]
        image = image * (1 - a) + colour * a
    # Ridges from far (high, pale) to near (low, dark); each fades into mist at its foot.
    for k in range(ridges):
        t = k / max(1, ridges - 1)
        ink = hex_rgb(far) * (1 - t) + hex_rgb(near) * t
        base = 0.30 + 0.42 * t + rng.uniform(-0.03, 0.03)
        height = 0.10 + 0.10 * (1 - t) + rng.uniform(0.0, 0.05)
        profile = value_noise(rng, w, 5)
        profile = (profile - profile.min()) / max(1e-9, profile.max() - profile.min())
        crest = (base - height * profile) * h
        rows = np.arange(h)[:, None]
        depth = rows - crest[None, :]
        # Soft edge at the crest, then the ink thins out downward into mist.
        body = np.clip(depth / 3.0, 0.0, 1.0)
        mist = np.clip(1.0 - depth / (h * (0.16 + 0.08 * t)), 0.25 + 0.6 * t, 1.0)
        alpha = body * mist * (0.55 + 0.45 * t)
        # Brush texture: streaks along the slope.
        streak = blur(rng.random_sample((h, w)), 2)
        alpha *= 0.85 + 0.3 * (streak - 0.5)
        alpha = blur(alpha, 1)[..., None]
        image = image * (1 - alpha) + ink * alpha
    # Paper grain: fine fibres and a faint mottle.
    fibre = blur(rng.random_sample((h, w)), 1) - 0.5
    mottle = blur(rng.random_sample((h // 8, w // 8)), 2)
    mottle = np.kron(mottle, np.ones((8, 8)))[:h, :w] - 0.5
    image += (fibre * 10.0 + mottle * 8.0)[..., None]
    return np.clip(np.rint(image), 0, 255).astype(np.uint8)


def paint_paper(seed, size=128, base="#2A2622"):
    """A texture that tiles: a base colour with fine grain and soft streaks, seamless at its edges.
    The dark base is the lacquer under panels; a light one is the paper that a tint colours."""
    rng = np.random.RandomState(seed)
    base = hex_rgb(base)
    noise = rng.random_sample((size, size))
    # Wrap before blurring so that the tile has no seam.
    wrapped = np.tile(noise, (3, 3))
    grain = blur(wrapped, 1)[size:2 * size, size:2 * size] - 0.5
    streak = blur(np.tile(rng.random_sample((size, size)), (3, 3)), 4)[size:2 * size, size:2 * size] - 0.5
    image = base + (grain * 9.0 + streak * 10.0)[..., None]
    return np.clip(np.rint(image), 0, 255).astype(np.uint8)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    resources = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "Resources"))
    out = os.path.join(resources, "Textures", "Scenes")
    os.makedirs(out, exist_ok=True)
    for name, (seed, top, bottom, far, near, ridges, sun) in SCENES.items():
        Image.fromarray(paint(seed, top, bottom, far, near, ridges, sun), "RGB").save(
            os.path.join(out, name + ".png"), optimize=True)
    Image.fromarray(paint_paper(99), "RGB").save(os.path.join(out, "paper.png"), optimize=True)
    # Near white, so that the colour of whatever lies on it (a toast's kind) shows through the grain.
    Image.fromarray(paint_paper(98, base="#F0EDE6"), "RGB").save(os.path.join(out, "paper_light.png"), optimize=True)
    print(f"{len(SCENES) + 2} pictures written to {out}")


if __name__ == "__main__":
    main()
