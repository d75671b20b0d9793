#!/usr/bin/env python3
"""Writes the Space Lab arcade's star catcher: its pictures (a star, the jar the stars fly into, the
score star) and its template Games/StarCatcher, set over the cabinet's screen (1.24 x 1.0 units) by the
cabinet's LittleGame.

    tools/arcadeart/make_star_catcher.py [content/resources]
"""

import json
import math
import os
import sys


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'


def star_path(cx, cy, r_out, r_in):
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + 36 * i)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


PICTURES = {
    "Floor6/game_star": svg(34, 34, f'<path d="{star_path(17, 18, 15, 7)}" fill="#FDE047" stroke="#CA8A04" '
                                    'stroke-width="3" stroke-linejoin="round"/>'
                                    '<ellipse cx="13" cy="13" rx="4" ry="2.5" fill="#FFFFFF" opacity="0.6"/>'),
    "Floor6/game_jar": svg(40, 44, '<rect x="12" y="2" width="16" height="8" rx="3" fill="#A3E635" stroke="#65A30D" stroke-width="3"/>'
                                   '<path d="M8,12 L32,12 Q38,14 36,22 L34,38 Q33,42 28,42 L12,42 Q7,42 6,38 L4,22 Q2,14 8,12 Z" '
                                   'fill="#A5F3FC" fill-opacity="0.55" stroke="#22D3EE" stroke-width="3" stroke-linejoin="round"/>'
                                   '<rect x="10" y="18" width="4" height="14" rx="2" fill="#FFFFFF" opacity="0.7"/>'),
    "Floor6/game_score": svg(28, 28, f'<circle cx="14" cy="14" r="12" fill="#7C3AED" stroke="#4C1D95" stroke-width="2"/>'
                                     f'<path d="{star_path(14, 15, 8, 3.6)}" fill="#FDE047"/>'),
}

STARS = [(-0.38, 0.2), (-0.05, -0.05), (0.2, 0.3)]


def template():
    stars = [{"name": f"Star_{i + 1}", "pos": [x, y], "components": [
        {"type": "SpriteRenderer", "sprite": "Floor6/game_star", "sortingOrder": -28},
        {"type": "SpriteButton"},
        {"type": "Move_Star", "canMove": False}]} for i, (x, y) in enumerate(STARS)]
    sparkles = {"name": "Sparkles", "active": False, "components": [
        {"type": "ParticleSystem", "sortingOrder": -27, "looping": False, "duration": 0.4, "rateOverTime": 0,
         "burstCount": 8, "maxParticles": 24, "startLifetime": [1.4, 1.8], "startSpeed": [0, 0],
         "shapeRadius": 0.12, "startSize": [0.06, 0.1], "endSize": [0.03, 0.05],
         "startColor": [1, 0.92, 0.35, 1], "endColor": [1, 1, 1, 0.2]},
        {"type": "ParMove", "delayTime": 0.3, "speed": 5}]}
    root = {"name": "StarCatcher", "components": [
        {"type": "StarCatcher", "stars": [f"Star_{i + 1}" for i in range(len(STARS))], "jar": "Jar",
         "scoreIcon": "ScoreIcon", "sparkles": "Sparkles", "lRangePoint": "BackArea/L", "rRangePoint": "BackArea/R"}],
        "children": stars + [
            {"name": "Jar", "pos": [0.42, -0.28], "components": [{"type": "SpriteRenderer", "sprite": "Floor6/game_jar", "sortingOrder": -29}]},
            {"name": "ScoreIcon", "pos": [-0.46, -0.3], "components": [{"type": "SpriteRenderer", "sprite": "Floor6/game_score", "sortingOrder": -29}]},
            {"name": "BackArea", "children": [{"name": "L", "pos": [-0.5, -0.12]}, {"name": "R", "pos": [0.3, 0.38]}]},
            sparkles]}
    return {"template": root}


def main():
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content", "resources")
    for name, text in PICTURES.items():
        with open(os.path.join(res, name + ".svg"), "w") as f:
            f.write(text)
    os.makedirs(os.path.join(res, "Games"), exist_ok=True)
    with open(os.path.join(res, "Games", "StarCatcher.json"), "w") as f:
        json.dump(template(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
