#!/usr/bin/env python3
"""Writes the furniture catalog's content: for every entry of every table (the basic "tong" one and one
per floor theme) its picture (<group>/<name>.svg), its thumbnail (<group>/<name>_thumb.svg) and its
template (<group>/<name>.json); the catalog's UI pictures; and the catalog panel template UI/FurnitureCatalog.json.

    tools/catalogart/make_catalog.py [content/resources]
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import parts  # noqa: E402
import pieces as P  # noqa: E402
import theme_tables  # noqa: E402
import tulip  # noqa: E402
from shapes import svg, rect, circle, ellipse, path, line, curve, dot, glow, heart, star, outline  # noqa: E402

G, G0, I, W, C, T = "OnGround", "OnGround0", "InGround", "FrontWall", "Ceiling", "toy"

# (nn, site, picture)
TONG = {
    "bedroom": [
        (G, P.bed(P.OAK, P.WHITE, P.WHITE)),
        (G, P.crib(P.OAK, P.WHITE)),
        (G, P.wardrobe(P.OAK, "#D8B893", P.WHITE)),
        (G, P.drawers(P.OAK, "#D8B893", P.WHITE, n=1, w=90, h=100)),
        (G, P.drawers(P.OAK, "#D8B893", P.WHITE, n=3)),
        (I, P.rug(P.GREY, "round", P.WHITE, w=260)),
        (C, P.paper_lamp(P.WHITE)),
    ],
    "furniture": [
        (G, P.table(P.OAK, P.OAK)),
        (G, P.chair(P.OAK, P.OAK)),
        (G, P.sofa(P.GREY, P.WHITE)),
        (G, P.stool(P.OAK, P.OAK)),
        (G, P.bookshelf(P.OAK, [P.LEAF, P.RED, P.DUSTY, P.YELLOW, P.LEAF])),
        (G, P.cabinet(P.WHITE, P.WHITE, P.OAK)),
        (W, P.wall_shelf(P.OAK, [P.LEAF, P.GREY, P.WHITE])),
        (G, P.coat_stand(P.OAK)),
        (G, P.toy_box(P.OAK, "#D8B893")),
    ],
    "electrical": [
        (G, P.fridge(P.WHITE, P.GREY)),
        (W, P.wall_tv(P.GREY, "#3E4A59")),
        (G0, P.floor_lamp(P.WHITE, P.GREY)),
        (G0, P.standing_fan(P.WHITE, P.LEAF)),
        (G, P.washer(P.WHITE, "#BFE3F0")),
        (G, P.microwave_cart(P.WHITE, P.GREY)),
        (G0, P.radio(P.OAK, "#D8B893")),
        (W, P.digital_clock(P.WHITE)),
        (C, P.ceiling_fan_light(P.OAK)),
        (W, P.air_conditioner(P.WHITE)),
    ],
    "decorate": [
        (G0, P.fern_pot(P.WHITE, P.LEAF)),
        (W, P.framed_picture(P.OAK, ["#CDE7F0", P.LEAF])),
        (W, P.round_mirror(P.OAK)),
        (I, P.rug(P.WHITE, "stripes", P.LEAF)),
        (C, P.star_garland([P.YELLOW, P.WHITE, P.LEAF])),
        (T, P.teddy(P.OAK)),
        (T, P.ball(P.RED, P.WHITE)),
        (T, P.toy_car(P.RED)),
        (T, P.sunglasses(P.DARK, "#3E4A59")),
        (T, P.cap(P.DUSTY)),
        (T, P.lipstick(P.GREY, P.RED)),
        (T, P.outfit(P.WHITE, "#6F8FCB")),
    ],
    "foodf": [
        (T, P.glass("#CFEAF5")),
        (T, P.mug("#CFE0EA")),
        (T, P.apple(P.RED)),
        (T, P.banana()),
        (T, P.bread()),
        (T, P.fried_egg()),
        (T, P.bottle(P.WHITE, P.DUSTY)),
        (T, P.glass(P.ORANGE, straw=P.RED)),
        (T, P.chili()),
        (T, P.cookie("#D9A066", "#6B4A3A")),
    ],
}

INS = {
    "bedroom": [
        (G, P.bed(P.IOAK, P.CREAM, P.BLUSH, head="arch")),
        (G, P.bed(P.RATTAN, P.SAGE, P.CREAM, head="rattan", w=330, h=150)),
        (G, P.wardrobe(P.BLUSH, P.CREAM, P.BRASS, arch=True)),
        (G, P.drawers(P.SAGE, P.CREAM, P.BRASS, n=2, w=100, h=110)),
        (G, P.vanity(P.BLUSH, "#DDEFF5", P.BRASS)),
        (I, P.rug(P.WARM, "fluffy", P.BLUSH, w=260, h=60)),
        (C, P.cloud_lamp(P.WARM)),
    ],
    "furniture": [
        (G, P.sofa(P.BLUSH, P.CREAM)),
        (G, P.coffee_table(P.IOAK, P.IOAK)),
        (G, P.chair(P.IOAK, P.IOAK, wishbone=True)),
        (G, P.side_table("#F1ECEA", P.BRASS)),
        (G, P.bookshelf(P.IOAK, [P.BLUSH, P.SAGE, P.DUSTY], ladder=True, w=120, h=240)),
        (W, P.wall_shelf(P.IOAK, [P.SAGE, P.BLUSH, P.DUSTY])),
        (G, P.egg_chair(P.RATTAN, P.BLUSH)),
        (G, P.pouf(P.SAGE)),
        (G, P.dining_set(P.IOAK, P.DUSTY)),
        (G, P.plant_stand(P.IOAK, P.TERRA)),
    ],
    "electrical": [
        (G, P.fridge(P.MINT, P.WARM, retro=True)),
        (G, P.tv_stand(P.IOAK, "#3E4A59")),
        (G, P.floor_lamp(P.BLUSH, P.BRASS, arm=True)),
        (G0, P.desk_fan(P.SAGE, P.WARM)),
        (G, P.coffee_cart(P.IOAK, P.DUSTY)),
        (G, P.toaster_counter(P.SAGE, P.BLUSH)),
        (G0, P.record_player(P.IOAK, "#4A4A5A")),
        (C, P.globe_pendant(P.WARM)),
        (W, P.neon_heart("#FF8FAB")),
        (W, P.string_curtain([P.BRASS, P.BLUSH, P.WARM])),
        (G0, P.humidifier(P.WARM)),
    ],
    "decorate": [
        (G0, P.monstera_pot(P.TERRA)),
        (G, P.tulip_pot(P.SAGE, P.PINK)),
        (W, P.framed_picture(P.IOAK, [P.CREAM, "#B57A6A"], w=110, h=150, poster=True)),
        (W, P.arch_mirror(P.BRASS)),
        (W, P.macrame(P.WARM)),
        (I, P.rug(P.CREAM, "checker", P.SAGE)),
        (C, P.lantern_trio([P.BLUSH, P.SAGE, P.DUSTY])),
        (G0, P.pampas_vase(P.CREAM)),
        (T, P.bunny_band(P.WARM, P.BLUSH)),
        (T, P.sunglasses(P.PINK, "#FF8FAB", hearts=True)),
        (T, P.blush_brush(P.IOAK, P.BLUSH)),
        (T, P.outfit(P.DUSTY, P.WARM, stripes=False)),
    ],
    "foodf": [
        (T, P.toast("avocado")),
        (T, P.cake_slice(P.WARM, P.RED)),
        (T, P.glass("#C9A27E", straw=P.SAGE, ice=True)),
        (T, P.macaron(P.BLUSH)),
        (T, P.bowl("#C78FC0", fruits=(P.YELLOW, P.RED, P.SAGE))),
        (T, P.croissant()),
        (T, P.boba("#D9B99B")),
        (T, P.tart()),
        (T, P.donut("#FFB7C9")),
        (T, P.glass("#FFF3B0", straw=P.BLUSH, sparkle=True)),
    ],
}

THEMES = {"tong": (TONG, "#F8F8F4"), "ins": (INS, "#F6E7DD")}
THEMES.update(theme_tables.TABLES)  # the five themed floors: royal, sea, magic, cute, tech
GROUPS = ["bedroom", "furniture", "electrical", "decorate", "foodf"]
TOY_TITLES = ["ground", "groundVessel", "rock", "chair", "shelf", "animal"]


def entry_name(group, theme, i):
    return f"{group}_{theme}_{i + 1:02d}"


def thumbnail(w, h, body, card):
    """A rounded card with the piece scaled in to fit."""
    k = min(116 / w, 116 / h, 1.6)
    tx, ty = 75 - w * k / 2, 75 - h * k / 2
    return svg(150, 150, rect(5, 5, 140, 140, card, 24, hl=False)
               + f'<g transform="translate({tx:.1f},{ty:.1f}) scale({k:.3f})">{body}</g>')


# Entries that are Floor1's own furniture: their templates and pictures belong to the floor; the
# catalog draws their thumbnails from those pictures.
FLOOR_PIECES = {
    "bedroom_ins_01": "Floor1/bed", "bedroom_ins_06": "Floor1/rug_fluffy", "bedroom_ins_07": "Floor1/lamp_cloud",
    "decorate_ins_03": "Floor1/poster_lineart", "furniture_ins_01": "Floor1/sofa", "furniture_ins_03": "Floor1/armchair",
}

# What a piece offers the dolls and the toys: seats ("chair", how many it takes) and surfaces ("rock" for
# tops, "shelf" for shelves), each at a height above the piece's centre and with a half width (units).
PARTS = {
    "furniture_tong_02": [("chair", -0.05, 0.36, 1)], "furniture_tong_03": [("chair", -0.1, 1.0, 3)],
    "furniture_tong_04": [("chair", 0.26, 0.25, 1)], "furniture_ins_08": [("chair", 0.21, 0.3, 1)],
    "furniture_ins_07": [("chair", -0.2, 0.35, 1)],
    "furniture_tong_01": [("rock", 0.47, 1.05, -1)], "furniture_ins_02": [("rock", 0.32, 0.85, -1)],
    "furniture_ins_04": [("rock", 0.44, 0.38, -1)], "furniture_tong_06": [("rock", 0.44, 0.8, -1)],
    "bedroom_tong_04": [("rock", 0.42, 0.35, -1)], "bedroom_tong_05": [("rock", 0.62, 0.7, -1)],
    "bedroom_ins_04": [("rock", 0.47, 0.4, -1)], "furniture_tong_09": [("rock", 0.39, 0.6, -1)],
    "furniture_tong_07": [("shelf", -0.13, 0.7, -1)], "furniture_ins_06": [("shelf", -0.13, 0.7, -1)],
}
PARTS.update(theme_tables.PARTS)
SEAT_PAIRS = {"furniture_ins_09": [(-1.16, -0.11, 0.26), (1.16, -0.11, 0.26)]}  # the dining set's two chairs


def part_components(kind, y, half, max_count):
    comp = {"type": "Chair" if kind == "chair" else "Vessel", "Mytitle": kind, "pointCount": 2}
    if max_count >= 0:
        comp["maxCount"] = max_count
    area = {"type": "BoxCollider2D", "offset": [0, round(y + 0.1 if kind == "chair" else y - 0.05, 3)],
            "size": [round(2 * half + 0.2, 3), 0.85 if kind == "chair" else 0.3]}
    points = [{"name": "P0", "pos": [round(-half, 3), round(y, 3)]}, {"name": "P1", "pos": [round(half, 3), round(y, 3)]}]
    return [comp, area], points


FURNITURE_CLASS = {G: "Furniture_OnGround", G0: "Furniture", I: "Furniture_InGround", W: "Furniture_FrontWall",
                   C: "Furniture_Ceiling"}
SORTING = {G: -25, G0: -25, I: -40, W: -55, C: -30}


def template(name, group, site, w, h):
    """The piece's template: its node is the picture's centre. A furniture's footprint is the child
    "GroundColl": a strip along its bottom for floor pieces, the whole picture for rugs, wall and
    ceiling pieces; a ceiling piece also marks its top and bottom ("UpPoint", "DownPoint")."""
    uw, uh = round(w / 100, 3), round(h / 100, 3)
    sprite = f"{group}/{name}"
    if site == T:
        return {"template": {"name": name, "components": [
            {"type": "SortingGroup", "sortingOrder": 0},
            {"type": "BoxCollider", "center": [0, round(uh / 2, 3), 0], "size": [round(max(uw, 0.4), 3), round(max(uh, 0.4), 3), 1]},
            {"type": "Toys_F", "DragRotateZ": 12, "hitTitles": TOY_TITLES},
            {"type": "DragMoveCam"}],
            "children": [{"name": "Pic", "pos": [0, round(uh / 2, 3)],
                          "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": 0}]}]}}
    if site in (G, G0):
        foot = {"offset": [0, round(-uh / 2 + 0.18, 3)], "size": [round(uw * 0.9, 3), 0.36]}
    elif site == I:
        foot = {"size": [round(uw * 0.95, 3), round(uh * 0.9, 3)]}
    else:
        foot = {"size": [uw, uh]}
    children = []
    extra = []
    for kind, y, half, max_count in PARTS.get(name, []):
        comps, points = part_components(kind, y, half, max_count)
        extra += comps
        children += points  # a container's outline points come first among its children
    for i, (x, y, half) in enumerate(SEAT_PAIRS.get(name, [])):
        comps, points = part_components("chair", y, half, 1)
        comps[1]["offset"][1] = round(comps[1]["offset"][1] - y, 3)
        for pt in points:
            pt["pos"][1] = 0
        children.append({"name": f"Seat{i + 1}", "pos": [x, y], "components": comps, "children": points})
    if site == C:
        children += [{"name": "UpPoint", "pos": [0, round(uh / 2, 3)]}, {"name": "DownPoint", "pos": [0, round(-uh / 2, 3)]}]
    children.append({"name": "GroundColl", "layer": 2, "components": [dict({"type": "BoxCollider2D"}, **foot)]})
    return {"template": {"name": name, "components": [
        {"type": "SortingGroup", "sortingOrder": 0},
        {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": SORTING[site]}] + extra + [
        {"type": "BoxCollider", "enabled": False, "center": [0, 0, 0], "size": [uw, uh, 1.1]},
        {"type": FURNITURE_CLASS[site], "furnitureType": name},
        {"type": "CreateTexture"},
        {"type": "DragMoveCam"}],
        "children": children}}


def svg_body(file):
    """The drawing inside an SVG file and its size, to scale into a thumbnail."""
    import re
    text = open(file).read()
    m = re.search(r'<svg[^>]*width="([0-9.]+)"[^>]*height="([0-9.]+)"[^>]*>', text)
    body = text[m.end():text.rindex("</svg>")]
    return float(m.group(1)), float(m.group(2)), body


def write(path_, text):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w") as f:
        f.write(text)


def write_json(path_, obj):
    write(path_, json.dumps(obj, ensure_ascii=False, indent=1) + "\n")


# ---------------------------------------------------------------- UI pictures
def ui_pictures(res):
    tabs = {
        "bedroom": lambda: P.bed(P.BLUSH, P.WARM, P.SAGE, head="arch"),
        "furniture": lambda: P.sofa(P.DUSTY, P.WARM),
        "electrical": lambda: (90, 90, rect(20, 4, 12, 24, P.GREY, 5, hl=False) + rect(58, 4, 12, 24, P.GREY, 5, hl=False)
                               + path("M10,24 L80,24 L80,44 Q80,70 52,72 L52,86 L38,86 L38,72 Q10,70 10,44 Z", P.YELLOW, (10, 24, 70, 50))),
        "decorate": lambda: P.framed_picture(P.BRASS, ["#CDE7F0", P.LEAF]),
        "foodf": lambda: (90, 90, path("M14,44 L76,44 L66,86 L24,86 Z", P.BLUSH, (14, 44, 62, 42))
                          + path("M10,46 Q10,12 45,12 Q80,12 80,46 Z", P.WARM, (10, 12, 70, 34)) + dot(45, 10, 8, P.RED)),
    }
    for g, make in tabs.items():
        w, h, body = make()
        k = min(96 / w, 96 / h)
        write(f"{res}/UI/catalog_tab_{g}.svg", svg(120, 120, circle(60, 60, 56, P.WARM, hl=False)
              + f'<g transform="translate({60 - w * k / 2:.1f},{60 - h * k / 2:.1f}) scale({k:.3f})">{body}</g>'))
    write(f"{res}/UI/catalog_tabs.svg", svg(412, 110, rect(4, 4, 404, 102, P.CREAM, 50)))
    write(f"{res}/UI/catalog_panel.svg", svg(400, 880, rect(4, 4, 392, 872, P.CREAM, 40)
          + rect(70, 24, 306, 832, P.WARM, 28, hl=False)))
    write(f"{res}/UI/catalog_handle.svg", svg(70, 180, rect(4, 4, 62, 172, P.BLUSH, 28)))
    write(f"{res}/UI/catalog_arrow.svg", svg(48, 48, path("M14,8 L38,24 L14,40 Z", P.WARM)))
    write(f"{res}/UI/catalog_help.svg", svg(120, 120, circle(60, 60, 54, P.SAGE)
          + curve("M42,46 Q42,26 60,26 Q78,26 78,44 Q78,56 62,62 L60,74", P.WARM, 12) + dot(60, 92, 8, P.WARM)))
    write(f"{res}/UI/catalog_arrow_left.svg", svg(100, 100, circle(50, 50, 44, P.DUSTY) + path("M62,26 L34,50 L62,74 Z", P.WARM)))
    write(f"{res}/UI/catalog_arrow_right.svg", svg(100, 100, circle(50, 50, 44, P.DUSTY) + path("M38,26 L66,50 L38,74 Z", P.WARM)))
    # The room-full picture: a house with a red badge.
    write(f"{res}/UI/catalog_room_full.svg", svg(300, 300, path("M40,140 L150,50 L260,140 L260,260 L40,260 Z", P.CREAM, (40, 50, 220, 210))
          + rect(120, 180, 60, 80, P.IOAK, 12) + rect(60, 160, 44, 44, "#CDE7F0", 10) + rect(196, 160, 44, 44, "#CDE7F0", 10)
          + circle(236, 84, 44, "#E8505B") + line(216, 84, 256, 84, P.WARM, 12)))
    write(f"{res}/UI/catalog_bin.svg", svg(140, 170, rect(-30, 6, 164, 158, "#F4C7C3", 36, hl=False)
          + rect(34, 58, 64, 84, "#E8505B", 14) + rect(26, 40, 80, 20, "#E8505B", 9) + rect(52, 28, 28, 16, "#E8505B", 7, hl=False)
          + line(52, 74, 52, 126, P.WARM, 6) + line(80, 74, 80, 126, P.WARM, 6)))
    hint_pictures(res)


def hint_pictures(res):
    """Four wordless pages: open the catalog, drag an entry left, drop it on floor/wall/ceiling, drag
    onto the bin."""
    bg = lambda: rect(6, 6, 788, 438, "#FBF8F4", 30, hl=False) + rect(6, 330, 788, 114, P.IOAK, 30, hl=False)
    hand = lambda x, y: (path(f"M{x},{y} Q{x - 8},{y + 30} {x + 6},{y + 60} L{x + 44},{y + 60} Q{x + 52},{y + 30} {x + 40},{y + 14} "
                              f"Q{x + 36},{y + 6} {x + 28},{y + 14} Q{x + 26},{y - 2} {x + 16},{y + 4} L{x + 14},{y - 30} Q{x + 8},{y - 40} {x + 2},{y - 30} Z",
                              "#FBE1D0", (x, y - 36, 48, 96)))
    sofa_btn = circle(660, 110, 60, "#FFD1DC") + rect(620, 102, 80, 34, P.WARM, 12, hl=False) + rect(628, 86, 64, 28, P.WARM, 12, hl=False)
    write(f"{res}/UI/catalog_hint_1.svg", svg(800, 450, bg() + sofa_btn + glow(660, 110, 100, P.YELLOW, "h1") + hand(650, 150)))
    panel = rect(560, 40, 200, 360, P.CREAM, 30) + rect(590, 70, 140, 120, P.WARM, 20, hl=False) + rect(590, 210, 140, 120, P.WARM, 20, hl=False)
    _, _, bedbody = P.bed(P.IOAK, P.CREAM, P.BLUSH, head="arch")
    arrow = path("M470,250 L350,250 L350,226 L300,262 L350,298 L350,274 L470,274 Z", P.YELLOW, (300, 226, 170, 72))
    write(f"{res}/UI/catalog_hint_2.svg", svg(800, 450, bg() + panel
          + f'<g transform="translate(600,90) scale(0.34)">{bedbody}</g>' + arrow + hand(600, 260)))
    _, _, lamp = P.cloud_lamp(P.WARM)
    _, _, pic = P.framed_picture(P.BRASS, ["#CDE7F0", P.LEAF])
    _, _, sofa = P.sofa(P.BLUSH, P.CREAM)
    write(f"{res}/UI/catalog_hint_3.svg", svg(800, 450, bg() + line(6, 20, 794, 20, P.IOAK, 12)
          + f'<g transform="translate(120,14)">{lamp}</g>' + f'<g transform="translate(340,110)">{pic}</g>'
          + f'<g transform="translate(470,230) scale(0.8)">{sofa}</g>'
          + path(star(200, 230, 20), P.YELLOW) + path(star(410, 80, 20), P.YELLOW) + path(star(600, 200, 20), P.YELLOW)))
    bin_ = rect(80, 300, 110, 130, "#E8505B", 20) + rect(70, 282, 130, 26, "#E8505B", 12) + line(110, 330, 110, 400, P.WARM, 8) + line(160, 330, 160, 400, P.WARM, 8)
    _, _, chair = P.chair(P.IOAK, P.IOAK, wishbone=True)
    arrow2 = path("M420,230 L300,230 L300,206 L250,242 L300,278 L300,254 L420,254 Z", P.YELLOW, (250, 206, 170, 72))
    write(f"{res}/UI/catalog_hint_4.svg", svg(800, 450, bg() + bin_ + f'<g transform="translate(470,150)">{chair}</g>' + arrow2 + hand(520, 240)))


# ---------------------------------------------------------------- the panel template
def rt(anchor_min, anchor_max, pivot, pos, size):
    return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "anchoredPosition": pos, "sizeDelta": size}


ENTRY = 150       # entry size, reference pixels
COLUMNS = (-78, 78)
ROW = 160


GUIDED_ENTRY = "bedroom_ins_01"  # the pastel bed


def section(theme, table, group, active):
    children = []
    for i, (site, (w, h, _)) in enumerate(table.get(group, [])):
        name = entry_name(group, theme, i)
        x = COLUMNS[i % 2]
        y = -(ENTRY / 2 + (i // 2) * ROW)
        kind = "BanshiItem_Toy" if site == T else "BanshiItem_Furniture"
        site_type = {G: "OnGround", G0: "OnGround", T: "toy"}.get(site, site)
        children.append({"name": name, "components": [
            rt([0.5, 1], [0.5, 1], [0.5, 0.5], [x, y], [ENTRY, ENTRY]),
            {"type": "Image", "sprite": f"{group}/{name}_thumb"},
            {"type": kind, "furnitureType": name, "siteType": site_type}]})
        if name == GUIDED_ENTRY:
            # The first-run guide shows this entry's drag; its lead reads the entry's drag state.
            children[-1]["components"].append({"type": "Lead_BanshiFurniture"})
    node = {"name": theme, "active": active, "components": [rt([0.5, 1], [0.5, 1], [0.5, 1], [0, -20], [320, 0])]}
    if children:
        node["children"] = children
    return node


def panel_template():
    contents = []
    for gi, g in enumerate(GROUPS):
        sections = [section("tong", TONG, g, True)]
        for theme in ("ins", "royal", "sea", "magic", "cute", "tech"):
            sections.append(section(theme, THEMES[theme][0] if theme in THEMES else {}, g, False))
        contents.append({"name": f"Content_{g}", "active": gi == 0, "components": [
            rt([0.5, 1], [0.5, 1], [0.5, 1], [0, 0], [320, 1000]),
            {"type": "Banshi_Furniture_Content"}], "children": sections})
    tab_path = "FurnitureCatalogUI/TitlePanel"
    tabs = [{"name": f"Tab_{g}", "components": [rt([0, 0.5], [0, 0.5], [0.5, 0.5], [56 + i * 78, 0], [76, 76]),
                                                 {"type": "Image", "sprite": f"UI/catalog_tab_{g}"},
                                                 {"type": "Button", "transition": "None"}]} for i, g in enumerate(GROUPS)]
    scroll = "SidePanel/Scroll"
    root = {"name": "FurnitureCatalogUI", "components": [
        {"type": "Canvas", "planeDistance": 1, "sortingOrder": 460},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1},
        {"type": "Banshi_Furniture", "furnitureSpr": "UI/btn_furniture",
         "furniture_Btn": "FurnitureBtn", "banOpenClose_Btn": "SidePanel/Handle",
         "furnitureTitlePanel_RectTf": "TitlePanel", "furnitureBanshiPanel_RectTf": "SidePanel",
         "banScrollRect": scroll, "banshiScrollRect": scroll,
         "furnitureContent": [f"{scroll}/Content_{g}" for g in GROUPS],
         "arrowTf": "SidePanel/Handle/Arrow", "roomFullPanel": "SidePanel/RoomFull"}],
        "children": [
            {"name": "TitlePanel", "components": [
                rt([1, 1], [1, 1], [1, 1], [640, -16], [640, 110]),
                {"type": "BanshiTitle_Furniture", "titleButtons": [f"TitlePanel/Tab_{g}" for g in GROUPS]}],
             "children": [{"name": "Bg", "components": [rt([0, 0], [0, 1], [0, 0.5], [6, 0], [412, 0]),
                                                        {"type": "Image", "sprite": "UI/catalog_tabs", "raycastTarget": False}]}] + tabs},
            {"name": "SidePanel", "components": [rt([1, 0.5], [1, 0.5], [0.5, 0.5], [250, -60], [400, 880])],
             "children": [
                 {"name": "Bg", "components": [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                                               {"type": "Image", "sprite": "UI/catalog_panel"}]},
                 {"name": "Handle", "components": [rt([0, 0.5], [0, 0.5], [0.5, 0.5], [34, 0], [64, 170]),
                                                   {"type": "Image", "sprite": "UI/catalog_handle"}, {"type": "Button"}],
                  "children": [{"name": "Arrow", "components": [rt([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [44, 44]),
                                                                {"type": "Image", "sprite": "UI/catalog_arrow", "raycastTarget": False}]}]},
                 {"name": "Scroll", "components": [rt([0, 0], [1, 1], [0.5, 0.5], [34, 0], [-90, -50]),
                                                   {"type": "Image", "color": [1, 1, 1, 0.01]},
                                                   {"type": "Mask", "showMaskGraphic": False},
                                                   {"type": "ScrollView", "content": f"{scroll}/Content_bedroom", "horizontal": False,
                                                    "vertical": True}],
                  "children": contents},
                 {"name": "RoomFull", "active": False, "components": [rt([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [34, 0], [280, 280]),
                                                                      {"type": "Image", "sprite": "UI/catalog_room_full"}]}]},
            {"name": "DelTool", "components": [rt([0, 0.5], [0, 0.5], [0.5, 0.5], [-78, -60], [140, 170]),
                                               {"type": "Image", "sprite": "UI/catalog_bin", "raycastTarget": False},
                                               {"type": "FurnitureDel"}]},
            {"name": "FurnitureBtn", "active": False, "components": [
                rt([1, 1], [1, 1], [0.5, 0.5], [-110, -110], [140, 140]),
                {"type": "Image", "sprite": "UI/btn_confirm"}, {"type": "Button", "transition": "Scale"}]},
            {"name": "FurnitureHint", "components": [
                rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                {"type": "FurnitureHintPanel", "hintSprs": [f"UI/catalog_hint_{i}" for i in range(1, 5)],
                 "furnitureHintBtn": "FurnitureHint/HintBtn", "maskBtn": "FurnitureHint/MaskButton",
                 "leftBtn": "FurnitureHint/Panel/lBtn", "rightBtn": "FurnitureHint/Panel/rBtn",
                 "panel": "FurnitureHint/Panel", "hintImg": "FurnitureHint/Panel/HintImage",
                 "closeBtn": "FurnitureHint/Panel/CloseBtn"}],
             "children": [
                 {"name": "HintBtn", "components": [rt([1, 1], [1, 1], [0.5, 0.5], [-720, 78], [110, 110]),
                                                    {"type": "Image", "sprite": "UI/catalog_help"}, {"type": "Button", "transition": "Scale"}]},
                 {"name": "MaskButton", "active": False, "components": [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                                                                        {"type": "Image", "color": [0.2, 0.15, 0.2, 0.45]},
                                                                        {"type": "Button", "transition": "None"}]},
                 {"name": "Panel", "active": False, "components": [rt([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [940, 600]),
                                                                   {"type": "Image", "sprite": "UI/panel"}],
                  "children": [
                      {"name": "HintImage", "components": [rt([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 10], [800, 450]),
                                                           {"type": "Image", "sprite": "UI/catalog_hint_1", "raycastTarget": False}]},
                      {"name": "lBtn", "components": [rt([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [-470, 0], [100, 100]),
                                                      {"type": "Image", "sprite": "UI/catalog_arrow_left"}, {"type": "Button", "transition": "Scale"}]},
                      {"name": "rBtn", "components": [rt([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [470, 0], [100, 100]),
                                                      {"type": "Image", "sprite": "UI/catalog_arrow_right"}, {"type": "Button", "transition": "Scale"}]},
                      {"name": "CloseBtn", "components": [rt([1, 1], [1, 1], [0.5, 0.5], [-20, -20], [100, 100]),
                                                          {"type": "Image", "sprite": "UI/btn_close"}, {"type": "Button", "transition": "Scale"}]}]}]}]}
    # The first-run guide's covers over the catalog, each with a hole the guide opens over one control.
    def lead_mask(name):
        parts = [{"name": part, "components": [rt([0, 0], [0, 0], [0, 0], [0, 0], [0, 0]),
                                               {"type": "Image", "color": [0.23, 0.14, 0.29, 0.55]}]}
                 for part in ("Top", "Bottom", "Left", "Right")]
        return {"name": name, "active": False, "components": [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                                                            {"type": "GuideMask", "padding": 10, "margin": 0}],
                "children": parts}
    root["children"] += [lead_mask("LeadMask"), lead_mask("LeadMask2")]
    del tab_path
    return {"template": root}


def main():
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../content/resources")
    for theme, (table, card) in THEMES.items():
        for group in GROUPS:
            for i, (site, (w, h, body)) in enumerate(table[group]):
                name = entry_name(group, theme, i)
                if name in FLOOR_PIECES:
                    fw, fh, fbody = svg_body(f"{res}/{FLOOR_PIECES[name]}.svg")
                    write(f"{res}/{group}/{name}_thumb.svg", thumbnail(fw, fh, fbody, card))
                    continue
                write(f"{res}/{group}/{name}.svg", svg(int(w), int(h), body))
                tpl = parts.item_template(name, group, w, h, res, write) if site == T else None
                if tpl is None:
                    tpl = template(name, group, site, w, h)
                if site != T:
                    parts.furniture_parts(name, group, site, w, h, tpl, res, write)
                if name in parts.ITEM_PICTURES:  # an item of existing art: its thumbnail shows that picture
                    w, h, body = svg_body(f"{res}/{parts.ITEM_PICTURES[name]}.svg")
                write(f"{res}/{group}/{name}_thumb.svg", thumbnail(w, h, body, card))
                write_json(f"{res}/{group}/{name}.json", tpl)
                if name == tulip.NAME:
                    tulip.write(res, tpl, write, write_json)
    parts.extra_pictures(res, write)
    ui_pictures(res)
    write_json(f"{res}/UI/FurnitureCatalog.json", panel_template())


if __name__ == "__main__":
    main()
