"""What the catalog's pieces do besides standing about: lamps that light, cupboards that open, screens
that switch, beds, and the catalog items that are food, cups, headwear, make-up and clothes. Each
piece's part is the floor props' own component (OpenLight, OpenCloseShelf_Coll, WardrobeClothes,
SwitchScreen, OpenCloseDrawer, Bed_Vessel) on a child node of the furniture, so that the finger picks the
furniture by its box while the catalog is open and works the part on its own collider otherwise.

make_catalog.py calls `furniture_parts` for every furniture template and `item_template` for every
catalog item; both may write the extra pictures a part needs."""

import pieces as P
from shapes import svg, rect, line, dot, outline

CLICK_LIGHT = "clickLight"

# Lamps: where the light sits on the picture (pixels from its top left) and how far it reaches.
LAMPS = {
    "bedroom_tong_07": (55, 130, 110), "electrical_tong_03": (50, 48, 110), "electrical_tong_09": (100, 96, 100),
    "electrical_ins_03": (50, 48, 110), "electrical_ins_08": (50, 148, 100), "electrical_ins_09": (65, 60, 120),
    "decorate_ins_07": (95, 120, 130),
}
GLOW = "electrical/lamp_light"  # one light picture for every lamp, scaled to its reach
GLOW_PX = 240

# Wardrobes: their two outfits and the colours of their inside.
WARDROBES = {"bedroom_tong_03": (["tee", "overall"], P.OAK, "#EADBC8"),
             "bedroom_ins_03": (["pajama", "overall"], P.BLUSH, P.CREAM)}
# Fridges: body and inside colours.
FRIDGES = {"electrical_tong_01": (P.WHITE, "#E4F1F6", False), "electrical_ins_01": (P.MINT, "#F1FAF7", True)}
# Screens: the screen's centre (pixels from the top left) and size.
SCREENS = {"electrical_tong_02": (95, 60, 154, 84), "electrical_ins_02": (100, 56, 116, 76)}
SCREEN_PICS = ["Floor1/tv_fish", "Floor1/tv_rainbow", "Floor1/tv_cooking", ""]
SCREEN_PX = (100, 76)  # the screen pictures' size
# Drawers: (body, front, knob, drawers, which one opens, w, h) as drawn by pieces.drawers.
DRAWERS = {"bedroom_tong_05": (P.OAK, "#D8B893", P.WHITE, 3, 2, 160, 140),
           "bedroom_ins_04": (P.SAGE, P.CREAM, P.BRASS, 2, 1, 100, 110)}
# Beds: the sleeping place (units from the centre) and the quilt's picture.
BEDS = {"bedroom_tong_01": ((1.2, 0.45), P.WHITE, 350, 160), "bedroom_tong_02": ((0.7, 0.35), P.WHITE, 220, 170),
        "bedroom_ins_02": ((1.15, 0.4), P.CREAM, 330, 150)}


def u(px):
    return round(px / 100, 3)


def at(px, py, w, h):
    """A point of the picture (pixels from its top left) below the piece's node (its centre)."""
    return [u(px - w / 2), u(h / 2 - py)]


def box2d(size, offset=(0, 0)):
    return {"type": "BoxCollider2D", "offset": [round(offset[0], 3), round(offset[1], 3)],
            "size": [round(size[0], 3), round(size[1], 3)]}


def sprite(pic, order, enabled=True):
    c = {"type": "SpriteRenderer", "sprite": pic, "sortingOrder": order}
    if not enabled:
        c["enabled"] = False
    return c


def write_svg(write, res, name, w, h, body):
    write(f"{res}/{name}.svg", svg(int(w), int(h), body))


# ---------------------------------------------------------------- pictures of the parts
def light_picture():
    """A warm pool of light, strongest in the middle, that fades out at its edge."""
    c = GLOW_PX / 2
    return ('<defs><radialGradient id="lamp"><stop offset="0" stop-color="#FFF1B8" stop-opacity="0.95"/>'
            '<stop offset="0.45" stop-color="#FFE39A" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#FFE39A" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#lamp)"/>')


def wardrobe_open(body, inside, w=220, h=340):
    """The wardrobe with its doors swung open: the inside, a rail, the doors' edges at both sides."""
    b = rect(8, 6, w - 16, h - 18, body, 14)
    b += rect(22, 22, w - 44, h - 56, inside, 10, hl=False)
    b += line(30, 48, w - 30, 48, outline(body), 6)
    b += rect(2, 22, 16, h - 56, body, 6, hl=False) + rect(w - 18, 22, 16, h - 56, body, 6, hl=False)
    b += rect(22, h - 16, 22, 14, body, 6, hl=False) + rect(w - 44, h - 16, 22, 14, body, 6, hl=False)
    return b


def fridge_open(body, inside, retro, w=130, h=280):
    b = rect(6, 6, w - 12, h - 18, body, 30 if retro else 14)
    b += rect(16, 16, w - 32, h - 40, inside, 10, hl=False)
    b += line(20, 100, w - 20, 100, outline(inside), 4) + line(20, 180, w - 20, 180, outline(inside), 4)
    b += rect(20, h - 14, 18, 12, P.GREY, 5, hl=False) + rect(w - 38, h - 14, 18, 12, P.GREY, 5, hl=False)
    return b


def fridge_door(body, w=40, h=262):
    return rect(4, 4, w - 8, h - 8, body, 12) + rect(w - 18, 30, 8, 44, P.GREY, 4, hl=False)


def drawer_front(front, knob, w, h):
    return rect(2, 2, w - 4, h - 4, front, 8, hl=False) + dot(w / 2, h / 2, 7, knob)


def drawer_open(body, front, knob, w, h):
    """The drawer pulled out: its inside above the front."""
    return (rect(6, 2, w - 12, h * 0.55, outline(body), 6, hl=False)
            + rect(2, h * 0.4, w - 4, h * 0.6 - 2, front, 8, hl=False) + dot(w / 2, h * 0.7, 7, knob))


def quilt(color, w, h):
    return rect(2, 2, w - 4, h - 4, color, 16) + line(12, h * 0.35, w - 12, h * 0.35, outline(color), 3)


# ---------------------------------------------------------------- furniture
def furniture_parts(name, group, site, w, h, tpl, res, write):
    """Adds the piece's part to its template (in place)."""
    root = tpl["template"]
    comps, children = root["components"], root.setdefault("children", [])
    root_sprite = next(c for c in comps if c["type"] == "SpriteRenderer")
    order = root_sprite["sortingOrder"]
    texture = next(c for c in comps if c["type"] == "CreateTexture")

    def before_ground(node):  # the furniture's own children after a container's outline points
        i = next((k for k, c in enumerate(children) if c.get("name") in ("UpPoint", "DownPoint", "GroundColl")),
                 len(children))
        children.insert(i, node)

    if name in LAMPS:
        gx, gy, reach = LAMPS[name]
        k = round(2 * reach / GLOW_PX, 3)
        before_ground({"name": "Lamp", "components": [box2d((u(w), u(h))), {"type": "OpenLight", "playSound": CLICK_LIGHT}],
                       "children": [{"name": "Light", "active": False, "pos": at(gx, gy, w, h), "scale": [k, k, 1],
                                     "components": [sprite(GLOW, order - 1)]}]})
        texture["sprs"] = [""]  # the outline goes round the lamp, not its light
    elif name in WARDROBES:
        outfits, body, inside = WARDROBES[name]
        write_svg(write, res, f"{group}/{name}_open", w, h, wardrobe_open(body, inside, w, h))
        hangers = []
        for i, outfit in enumerate(outfits):
            x = round((i - (len(outfits) - 1) / 2) * 0.8, 3)
            hangers.append({"name": outfit.capitalize(), "pos": [x, 0.5, -0.01], "scale": [0.8, 0.8],
                            "components": [sprite(f"yifu/{outfit}_jia", order - 1),
                                           {"type": "BoxCollider", "center": [0, -0.05, 0], "size": [0.9, 1.3, 1]},
                                           {"type": "SetClothes", "clothesName": outfit}, {"type": "WardrobeClothes"}],
                            "children": [{"name": "Body", "layer": 2, "components": [box2d((0.9, 1.2))],
                                          "children": [{"name": "HitBodyPoint", "pos": [0, -0.1]}]}]})
        comps.remove(root_sprite)
        before_ground({"name": "Cupboard", "components": [box2d((u(w - 16), u(h - 18))), {"type": "MyCollButton"},
                                                         {"type": "OpenCloseShelf_Coll", "openShifSound": "openClothesShelf"}],
                       "children": [{"name": "Closed", "components": [sprite(f"{group}/{name}", order)]},
                                    {"name": "Opened", "components": [sprite(f"{group}/{name}_open", order - 2)],
                                     "children": [{"name": "Hangers", "children": hangers}]}]})
        texture["sprs"] = ["Cupboard/Closed"]
    elif name in FRIDGES:
        body, inside, retro = FRIDGES[name]
        write_svg(write, res, f"{group}/{name}_open", w, h, fridge_open(body, inside, retro, w, h))
        write_svg(write, res, f"{group}/{name}_door", 40, h - 18, fridge_door(body, 40, h - 18))

        def shelf(label, y):
            return {"name": label, "pos": [0, y], "components": [{"type": "SortingGroup", "sortingOrder": order - 1},
                                                                 {"type": "Vessel", "Mytitle": "shelf", "pointCount": 2, "maxCount": 2},
                                                                 box2d((u(w - 40), 0.6), (0, 0.3))],
                    "children": [{"name": "P0", "pos": [u(-(w - 44) / 2), 0]}, {"name": "P1", "pos": [u((w - 44) / 2), 0]}]}
        comps.remove(root_sprite)
        before_ground({"name": "Cupboard", "components": [box2d((u(w - 12), u(h - 18))), {"type": "MyCollButton"},
                                                         {"type": "OpenCloseShelf_Coll", "openShifSound": "openClothesShelf"}],
                       "children": [{"name": "Closed", "components": [sprite(f"{group}/{name}", order)]},
                                    {"name": "Opened", "components": [sprite(f"{group}/{name}_open", order - 2)],
                                     "children": [{"name": "Door", "pos": [u(w / 2 + 18), u(9)],
                                                   "components": [sprite(f"{group}/{name}_door", order - 2)]},
                                                  shelf("ShelfLow", u(h / 2 - 180)), shelf("ShelfHigh", u(h / 2 - 100))]}]})
        texture["sprs"] = ["Cupboard/Closed"]
    elif name in SCREENS:
        cx, cy, sw, sh = SCREENS[name]
        scale = [round(sw / SCREEN_PX[0], 3), round(sh / SCREEN_PX[1], 3), 1]
        before_ground({"name": "Set", "pos": at(cx, cy, w, h), "components": [
            box2d((u(sw), u(sh))),
            {"type": "SwitchScreen", "screenSprs": SCREEN_PICS, "screen_SR": "Set/Screen", "eye_Obj": "Set/Eyes"}],
            "children": [{"name": "Screen", "scale": scale, "components": [sprite(SCREEN_PICS[0], order + 1)]},
                         {"name": "Eyes", "active": False, "scale": scale, "components": [sprite("Floor1/tv_eye", order + 2)]}]})
        texture["sprs"] = [""]
    elif name in DRAWERS:
        body, front, knob, n, which, dw, dh = DRAWERS[name]
        top, bh = 8, dh - 22
        step = (bh - top - 16) / n
        fy = top + 8 + which * step + 3  # the opening drawer's front, as pieces.drawers draws it
        fw, fh = dw - 32, step - 8
        write_svg(write, res, f"{group}/{name}_drawer", fw, fh, drawer_front(front, knob, fw, fh))
        write_svg(write, res, f"{group}/{name}_drawer_open", fw, fh * 1.8, drawer_open(body, front, knob, fw, fh * 1.8))
        before_ground({"name": "DrawerBox", "pos": at(dw / 2, fy + fh / 2, dw, dh) + [-0.01], "components": [
            box2d((u(fw), u(fh))), {"type": "MyCollButton"}, {"type": "OpenCloseDrawer", "openStateLocalPos": [0, -0.12, 0]}],
            "children": [{"name": "Drawer", "children": [
                {"name": "Closed", "components": [sprite(f"{group}/{name}_drawer", order + 1)]},
                {"name": "Opened", "active": False, "pos": [0, u(fh * 0.4)],
                 "components": [sprite(f"{group}/{name}_drawer_open", order + 1)]}]}]})
        texture["sprs"] = [""]
    elif name in BEDS:
        (sx, sy), color, bw, bh = BEDS[name]
        qw, qh = bw * 0.62, 44
        write_svg(write, res, f"{group}/{name}_quilt", qw, qh, quilt(color, qw, qh))
        i = next(k for k, c in enumerate(comps) if c["type"] == "BoxCollider")
        comps[i:i] = [{"type": "Bed_Vessel", "quilt": "Quilt", "openScale": [0.35, 1, 1]},
                      box2d((u(bw * 0.85), 0.8), (0, 0.15)), {"type": "MyCollButton"}]
        # The quilt is folded back from its right end, where the sleeper's head lies.
        children[0:0] = [{"name": "SleepPoint", "pos": [sx, sy], "rot": [0, 0, 90]},
                         {"name": "Quilt", "pos": [round(sx + 0.05, 3), round(sy - 0.45, 3)],
                          "components": [sprite(f"{group}/{name}_quilt", 1200)] },
                         {"template": "Effect/Z_Particle", "name": "Z_Particle", "active": False, "pos": [-0.6, round(sy + 0.45, 3)]}]
        texture["sprs"] = [""]


# ---------------------------------------------------------------- catalog items
FOOD_TITLES = ["ground", "groundVessel", "rock", "chair", "shelf", "food"]
CUP_TITLES = ["ground", "groundVessel", "rock", "chair", "shelf", "cup"]
WEAR_TITLES = ["ground", "groundVessel", "rock", "chair", "shelf", "hatShelf"]

# Cups: the drink each is full of ("" for an empty one) and the same cup drawn empty.
CUPS = {
    "foodf_tong_01": ("water", lambda: P.glass(None)), "foodf_tong_02": ("", lambda: P.mug("#CFE0EA")),
    "foodf_tong_07": ("milk", lambda: P.bottle("#E8F4F8", P.DUSTY)),
    "foodf_tong_08": ("juice", lambda: P.glass(None, straw=P.RED)),
    "foodf_ins_03": ("coffee", lambda: P.glass(None, straw=P.SAGE, ice=True)),
    "foodf_ins_07": ("tea", lambda: P.boba("#E8F4F8")),
    "foodf_ins_10": ("juice", lambda: P.glass(None, straw=P.BLUSH)),
}
MUG_DRINKS = {"water": "#CFEAF5", "coffee": "#7A4A2B", "tea": "#C98B4E", "milk": "#FBF8F4", "juice": P.ORANGE,
              "cocoa": "#8B5A3C"}

# Headwear and make-up taken from the wearables (their loose and worn pictures, boxes and points).
WEARABLES = {
    "decorate_tong_09": ("TouShi_F", "glasses_round", "glasses", (0.6, 0.45, 0.22), (0.8, 0.4, 0), (0, 0), (0, 0)),
    "decorate_tong_10": ("TouShi_F", "baseball_cap", "hat", (0.96, 0.73, 0.115), (0.96, 0.5, 0.18), (0, 0.18), (0, -0.62)),
    "decorate_ins_09": ("TouShi_F", "bunny_ears", "hat", (0.8, 1.1, 0.3), (0.8, 0.7, 0.28), (0, 0.28), (0, -0.62)),
    "decorate_ins_10": ("TouShi_F", "glasses_heart", "glasses", (0.72, 0.45, 0.25), (0.8, 0.35, 0), (0, 0), (0, 0)),
}
MAKEUP = {"decorate_tong_11": ("lipstick", 0.22, 20), "decorate_ins_11": ("blush_brush", 0.27, 25)}
# Loose outfits: the outfit each is.
CLOTHES = {"decorate_tong_12": "tee", "decorate_ins_12": "pajama"}

# Entries whose catalog picture is an existing one: their thumbnails are drawn from it.
ITEM_PICTURES = {**{n: f"Toys/{v[1]}" for n, v in WEARABLES.items()}, **{n: f"Toys/{v[0]}" for n, v in MAKEUP.items()},
                 **{n: f"yifu/{v}_jia" for n, v in CLOTHES.items()}}


def item_root(name, box, kind, extra=(), children=()):
    return {"template": {"name": name, "components": [
        {"type": "SortingGroup", "sortingOrder": 0},
        {"type": "BoxCollider", "center": [0, box[2], 0], "size": [box[0], box[1], 1]},
        kind, *extra, {"type": "DragMoveCam"}], "children": list(children)}}


def item_template(name, group, w, h, res, write):
    """The template of a catalog item that is more than a plain toy, or None for a plain toy."""
    uw, uh = u(max(w, 40)), u(max(h, 40))
    pic = {"name": "Pic", "pos": [0, u(h / 2)], "components": [sprite(f"{group}/{name}", 0)]}
    box = (uw, uh, u(h / 2))
    if group == "foodf" and name in CUPS:
        drink, empty = CUPS[name]
        ew, eh, ebody = empty()
        write_svg(write, res, f"{group}/{name}_empty", ew, eh, ebody)
        pic["components"][0]["sprite"] = f"{group}/{name}_empty"
        drinks = []
        if name == "foodf_tong_02":  # the mug takes any drink the floor pours
            for d, colour in MUG_DRINKS.items():
                dw, dh, dbody = P.mug("#CFE0EA", fill=colour)
                write_svg(write, res, f"{group}/{name}_{d}", dw, dh, dbody)
                drinks.append({"name": f"water_{d}", "active": False, "pos": [0, u(h / 2)],
                               "components": [sprite(f"{group}/{name}_{d}", 1)]})
        else:
            drinks.append({"name": f"water_{drink}", "pos": [0, u(h / 2)], "components": [sprite(f"{group}/{name}", 1)]})
        return item_root(name, box, {"type": "Cup_F", "isEmpty": drink == "", "hitTitles": CUP_TITLES},
                         [{"type": "FoodTitle", "foodType": "water", "canComplate": False}], [pic] + drinks)
    if group == "foodf":
        return item_root(name, box, {"type": "Food_F", "hitTitles": FOOD_TITLES},
                         [{"type": "FoodTitle", "foodType": "other"}], [pic])
    if name in WEARABLES:
        kind, worn, slot, loose_box, worn_box, head, point = WEARABLES[name]
        return {"template": {"name": name, "components": [
            {"type": "SortingGroup", "sortingOrder": 0}, sprite(f"Toys/{worn}", 0),
            {"type": "BoxCollider", "center": [0, loose_box[2], 0], "size": [loose_box[0], loose_box[1], 1]},
            {"type": "BoxCollider", "enabled": False, "center": [0, worn_box[2], 0], "size": [worn_box[0], worn_box[1], 1]},
            {"type": kind, "touShiTypes": [slot], "hitTitles": WEAR_TITLES}, {"type": "DragMoveCam"}],
            "children": [{"name": "Head", "pos": list(head), "components": [sprite(f"Toys/{worn}_worn", 0, enabled=False)]},
                         {"name": "Point", "pos": list(point)}]}}
    if name in MAKEUP:
        tool, half, tilt = MAKEUP[name]
        return item_root(name, (0.4, round(2 * half, 3), half), {"type": "HuaZhuang_F", "DragRotateZ": tilt, "hitTitles": WEAR_TITLES[:-1]},
                         children=[{"name": "Pic", "pos": [0, half], "components": [sprite(f"Toys/{tool}", 0)]},
                                   {"name": "huaZhuangPoint", "pos": [0, round(2 * half, 3)]}])
    if name in CLOTHES:
        return item_root(name, (0.9, 0.9, 0.45), {"type": "UndressedClothes_F", "clothesName": CLOTHES[name]},
                         children=[{"name": "Pic", "pos": [0, 0.45], "components": [sprite(f"yifu/{CLOTHES[name]}_jia", 0)]}])
    return None


def extra_pictures(res, write):
    write_svg(write, res, GLOW, GLOW_PX, GLOW_PX, light_picture())
