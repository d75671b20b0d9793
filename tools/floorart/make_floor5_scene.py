"""Writes the Sweet Cafe floor's node tree, content/resources/Floors/Floor5.json.

Rooms left to right: Garden 0-8, Cafe 8-26, Playroom 26-43, Nap room 43-54, Spa 54-67.2. Each room
node sits at its middle; its Ground vessel is inset 0.2 from the pillars."""

import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "resources", "Floors", "Floor5.json")
LEFT, RIGHT = 0.0, 67.2
ROOMS = [("Garden", 0.0, 8.0), ("Cafe", 8.0, 26.0), ("Playroom", 26.0, 43.0),
         ("NapRoom", 43.0, 54.0), ("Spa", 54.0, 67.2)]
ITEM_TITLES = ["ground", "groundVessel", "rock", "chair", "shelf"]
DRINKS = ["water", "coffee", "tea", "milk", "juice", "cocoa"]


def sprite(name, order, **extra):
    return dict({"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}, **extra)


def node(name, pos=None, comps=None, children=None, **extra):
    n = {"name": name}
    if pos is not None:
        n["pos"] = pos
    n.update(extra)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def pic(spr, y, order=0):
    return node("Pic", [0, y], [sprite(spr, order)])


def points(half, y):
    return [node("P0", [-half, y]), node("P1", [half, y])]


def ground(half):
    return node("Ground", [0, 0], [{"type": "Vessel", "Mytitle": "ground", "pointCount": 4},
                                   {"type": "BoxCollider2D", "offset": [0.0, -3.7], "size": [2 * half, 2.2]}],
                [node("P0", [-half, -4.8]), node("P1", [half, -4.8]),
                 node("P2", [half, -2.6]), node("P3", [-half, -2.6])], layer=2)


def front_wall(half):
    return node("Wall", None, [{"type": "Vessel", "Mytitle": "frontWall", "pointCount": 3},
                               {"type": "BoxCollider2D", "offset": [0, 2.0], "size": [2 * half, 5.2]}],
                [node("P0", [-half, -0.6]), node("P1", [half, -0.6]), node("P2", [half, 4.6])], layer=2)


def toy(name, pos, spr, h, w, rot=0, kind="Toys", titles=None, extra=None):
    comps = [{"type": "SortingGroup", "sortingOrder": 0},
             {"type": "BoxCollider", "center": [0, h / 2, 0], "size": [w, h, 1]},
             {"type": kind, "DragRotateZ": rot, "hitTitles": titles or ITEM_TITLES}]
    comps += extra or []
    comps += [{"type": "DragMoveCam"}, {"type": "StartGetInVessel"}]
    return node(name, pos, comps, [pic(spr, h / 2)])


def cup(name, pos, mug):
    drinks = [node("water_" + d, [-0.05, 0.41], [sprite("Toys/drink_" + d, 1)], active=False) for d in DRINKS]
    return node(name, pos, [{"type": "SortingGroup", "sortingOrder": 0},
                            {"type": "BoxCollider", "center": [0, 0.2, 0], "size": [0.5, 0.5, 1]},
                            {"type": "Cup", "isEmpty": True, "hitTitles": ITEM_TITLES + ["cup"]},
                            {"type": "FoodTitle", "foodType": "water", "canComplate": False},
                            {"type": "DragMoveCam"}, {"type": "StartGetInVessel"}],
                [pic("Toys/" + mug, 0.2)] + drinks)


def hanger(name, pos, key, order=-59):
    return node(name, pos, [sprite("yifu/%s_jia" % key, order),
                            {"type": "BoxCollider", "center": [0, -0.05, 0], "size": [0.9, 1.3, 1]},
                            {"type": "SetClothes", "clothesName": key}, {"type": "WardrobeClothes"}],
                [node("Body", None, [{"type": "BoxCollider2D", "size": [0.9, 1.2]}],
                      [node("HitBodyPoint", [0, -0.1])], layer=2)], scale=[0.8, 0.8])


def chair(name, pos):
    return node(name, pos, [{"type": "SortingGroup", "sortingOrder": 0}, sprite("Floor5/chair", -20),
                            {"type": "Chair", "Mytitle": "chair", "pointCount": 2, "maxCount": 1},
                            {"type": "BoxCollider2D", "offset": [0, 0.05], "size": [0.8, 0.5]}],
                points(0.3, 0.2))


def table(name, pos, items):
    return node(name, pos, [{"type": "SortingGroup", "sortingOrder": 0}, sprite("Floor5/table", -25),
                            {"type": "Vessel", "Mytitle": "rock", "pointCount": 2},
                            {"type": "BoxCollider2D", "offset": [0, 0.3], "size": [1.5, 0.6]}],
                points(0.65, 0.38) + items)


def light(name, pos, spr, glow):
    return node(name, pos, [{"type": "SortingGroup", "sortingOrder": 0}, sprite(spr, -28),
                            {"type": "BoxCollider2D", "size": [0.8, 1.1]},
                            {"type": "OpenLight", "playSound": "clickLight"}],
                [node("Light", [0, 0.1], [sprite(glow, -29)], active=False)])


def food(tpl, x, y):
    return {"template": "Floor5/Food/" + tpl, "pos": [x, y]}


def garden(cx):
    return [
        node("LiftGate", [1.6 - cx, -1.2], [{"type": "BoxCollider2D", "size": [1.6, 3.1]}, {"type": "MyCollButton"},
                                            {"type": "DoorType"},
                                            {"type": "BackDoor", "backSceneName": "SelectRoom",
                                             "openDoor": "Rooms/Garden/LiftGate/Open",
                                             "closeDoor": "Rooms/Garden/LiftGate/Closed"}],
             [node("Closed", [0, 0], [sprite("Floor5/gate", -40)]),
              node("Open", [0, 0], [sprite("Floor5/gate_open", -40)], active=False)]),
        node("GardenDoor", [0, -1.15], [sprite("Floor5/garden_door", -40), {"type": "BoxCollider2D", "size": [1.5, 3.1]},
                                        {"type": "DoorType", "nextSceneNameType": "Floor1"}, {"type": "DragInDoor"}],
             layer=2),
        node("FromFloor1", [2.4, -3.3], [{"type": "CharacterThroughDoorPoint", "lastSceneName": ["Floor1"]}]),
        flower_bed([2.5, -2.6, -3.1])]


def flower_bed(pos):
    """Three flowers in a planter box that bloom anew at a tap, one way and then the other."""
    flowers = []
    for k, (x, pic) in enumerate(((-0.6, "flower_pink"), (0, "flower_lilac"), (0.6, "flower_butter"))):
        flowers.append(node("Stem_%d" % (k + 1), [x, 0.45], [sprite("Floor5/flower_stem", -31)],
                            [node("Head", [0, 0.72], [sprite("Floor5/" + pic, -30)])]))
    return node("FlowerBed", pos, [{"type": "BoxCollider2D", "offset": [0, 0.7], "size": [2.0, 1.4]},
                                   {"type": "PlayAnimRandom_Click", "animNames": ["bloom1", "bloom2"]},
                                   {"type": "Armature", "data": "Anim/flower_bed"}],
                flowers + [node("Box", [0, 0.3], [sprite("Floor5/flower_bed", -29)])])


def cafe(cx):
    counter = node("BurgerCounter", [-5.0, -2.35, -3.0],
                   [{"type": "SortingGroup", "sortingOrder": 0}, sprite("Floor5/counter", -25),
                    {"type": "Vessel", "Mytitle": "rock", "pointCount": 2},
                    {"type": "BoxCollider2D", "offset": [0, 0.35], "size": [4.4, 0.7]}],
                   points(2.1, 0.65) + [
                       food("BurgerBun", -1.9, 0.65), food("BurgerBun", -1.35, 0.65), food("BurgerBun", -0.8, 0.65),
                       food("PiecePatty", -0.15, 0.65), food("PieceCheese", 0.35, 0.65),
                       food("PieceLettuce", 0.85, 0.65), food("PieceTomato", 1.35, 0.65),
                       food("PieceEgg", 1.85, 0.65)])
    case = node("CakeCase", [-1.2, -1.8, -2.9],
                [{"type": "SortingGroup", "sortingOrder": 0}, {"type": "BoxCollider2D", "size": [1.5, 2.3]},
                 {"type": "MyCollButton"}, {"type": "OpenCloseShelf_Coll", "openShifSound": "openClothesShelf"}],
                [node("Opened", None, [sprite("Floor5/cake_case_open", -30)], [
                    node("ShelfHigh", [0, 0.5], [{"type": "SortingGroup", "sortingOrder": -29},
                                                 {"type": "Vessel", "Mytitle": "shelf", "pointCount": 2, "maxCount": 2},
                                                 {"type": "BoxCollider2D", "offset": [0, 0.3], "size": [1.3, 0.6]}],
                         points(0.55, 0) + [food("CupcakePink", -0.3, 0), food("CupcakeBlue", 0.3, 0)]),
                    node("ShelfLow", [0, -0.2], [{"type": "SortingGroup", "sortingOrder": -29},
                                                 {"type": "Vessel", "Mytitle": "shelf", "pointCount": 2, "maxCount": 2},
                                                 {"type": "BoxCollider2D", "offset": [0, 0.3], "size": [1.3, 0.6]}],
                         points(0.55, 0) + [food("DonutPink", -0.3, 0), food("DonutChoc", 0.3, 0)])]),
                 node("Closed", None, [sprite("Floor5/cake_case", -28)])])
    juice = node("JuiceMachine", [0.9, -2.2, -3.0],
                 [{"type": "SortingGroup", "sortingOrder": 0}, sprite("Floor5/juice_machine", -25),
                  {"type": "Vessel", "Mytitle": "cup", "pointCount": 1, "maxCount": 1},
                  {"type": "BoxCollider2D", "offset": [0, -0.3], "size": [0.8, 0.5]},
                  {"type": "Floor_WaterMechine", "waterName": "juice"}],
                 [node("P0", [0, -0.55]), node("water", [0, 0.1], [sprite("Floor5/juice_stream", -24)], scale=[1, 0])])
    jug = node("MilkJug", [0.3, 0.38, -2.5],
               [{"type": "SortingGroup", "sortingOrder": 0},
                {"type": "BoxCollider", "center": [0, 0.3, 0], "size": [0.6, 0.6, 1]},
                {"type": "Toys", "DragRotateZ": 0, "hitTitles": ITEM_TITLES},
                {"type": "DragMoveCam"}, {"type": "StartGetInVessel"}, {"type": "Kettle", "waterName": "milk"}],
               [node("Pic", [0, 0.3], [sprite("Floor5/milk_jug", 0),
                                       {"type": "TweenAnimation", "animationType": "LocalRotate",
                                        "endValue": [0, 0, -35], "duration": 0.3, "autoPlay": False, "autoKill": False}]),
                node("Waterdrops", [0.3, 0.3], [sprite("Floor5/milk_pour", -1)], active=False),
                node("WaterColl", [0.3, -0.25], [{"type": "BoxCollider2D", "size": [0.3, 0.8], "enabled": False}], layer=2)])
    return [
        counter, case, juice,
        blender([-1.2, -0.64, -2.8]),
        node("Till", [-6.6, -1.05, -2.9], [sprite("Floor5/till", -24), {"type": "BoxCollider2D", "size": [1.1, 0.9]},
                                            {"type": "ClickToCreateEffect", "effect": "Effect/Sparkle", "soundType": "getCoin",
                                             "createPoint": "Rooms/Cafe/Till/CoinPoint"}],
             [node("CoinPoint", [0, 0.5])]),
        table("TableLeft", [3.0, -2.75, -3.2], [jug, cup("MugPink", [-0.35, 0.38, -2.5], "mug_blush")]),
        chair("ChairLeft1", [2.0, -2.9, -3.4]), chair("ChairLeft2", [4.0, -2.9, -3.4]),
        table("TableRight", [6.6, -2.75, -3.2], [cup("MugBlue", [0.3, 0.38, -2.5], "mug_blue")]),
        chair("ChairRight1", [5.6, -2.9, -3.4]), chair("ChairRight2", [7.6, -2.9, -3.4]),
        node("ChefHanger", [-7.8, 0.4], None, [hanger("Chef", [0, -0.6, -0.5], "chef")])]


def blender(pos):
    """A blender on top of the cake case that whirls its fruit at a tap, with its own whirr."""
    return node("Blender", pos, [{"type": "BoxCollider2D", "offset": [0, 0.7], "size": [0.9, 1.4]},
                                 {"type": "PlayAnimRandom_Click", "animNames": ["blend"], "soundType": ["makeJuice"]},
                                 {"type": "Armature", "data": "Anim/blender"}],
                [node("Base", None, [sprite("Floor5/blender_base", -26)]),
                 node("Jar", [0, 0.45], [sprite("Floor5/blender_jar", -27)],
                      [node("Fruit", [0, 0.4], [sprite("Floor5/blender_fruit", -28)])])])


def playroom(cx):
    box = node("ToyBox", [-4.5, -2.9, -3.3],
               [{"type": "SortingGroup", "sortingOrder": 0}, sprite("Floor5/toy_box", -22),
                {"type": "Vessel", "Mytitle": "shelf", "pointCount": 2, "maxCount": 3},
                {"type": "BoxCollider2D", "offset": [0, 0.2], "size": [1.3, 0.6]}],
               points(0.5, 0.25) + [toy("Blocks", [-0.3, 0.25, -2.9], "Toys/blocks", 0.76, 0.76, -8),
                                    toy("Ball", [0.35, 0.25, -2.9], "Toys/ball", 0.5, 0.5)])
    basket = node("PlushBasket", [4.5, -2.9, -3.3],
                  [{"type": "SortingGroup", "sortingOrder": 0}, sprite("Floor5/plush_basket", -22),
                   {"type": "Vessel", "Mytitle": "animal", "pointCount": 2, "maxCount": 2},
                   {"type": "BoxCollider2D", "offset": [0, 0.1], "size": [1.3, 0.6]}],
                  points(0.4, 0.2) + [toy("Teddy", [0, 0.2, -2.9], "Toys/teddy", 0.8, 0.7, 5,
                                          titles=ITEM_TITLES + ["animal"])])
    return [box, basket]


def naproom(cx):
    return [
        {"template": "bedroom/bedroom_ins_01", "name": "Bed", "pos": [-2.2, -2.2, -3.0]},
        light("NightLight", [1.6, -2.3, -3.0], "Floor5/night_light", "Floor5/night_glow"),
        node("Rail", [3.2, 1.0], [sprite("Floor5/rail", -60)],
             [hanger("Pajama", [-0.7, -0.65, -0.5], "pajama"), hanger("Bearsuit", [0.7, -0.65, -0.5], "bearsuit")]),
        cupboard([-2.85, 2.4]), garland([0, 4.45])]


def cupboard(pos):
    """A wall nook behind two pink barn doors that slide apart at a tap and shut at the next."""
    here = "Rooms/NapRoom/Cupboard"
    return node("Cupboard", pos, [{"type": "BoxCollider2D", "size": [2.4, 1.7]}, {"type": "MyCollButton"},
                                  {"type": "Rest_SpaceBarn", "leftDoor": here + "/LeftDoor", "rightDoor": here + "/RightDoor",
                                   "left_OpenPos": [-1.75, 0, 0], "right_OpenPos": [1.75, 0, 0], "duration": 0.5,
                                   "openBarn_SoundType": "openDoor", "closeBarn_SoundType": "openDoor"}],
                [node("Opened", None, [sprite("Floor5/nap_nook", -64)], active=False),
                 node("Rail", [0, 0.88], [sprite("Floor5/barn_rail", -61)]),
                 node("LeftDoor", [-0.6, 0], [sprite("Floor5/barn_door", -62)]),
                 node("RightDoor", [0.6, 0], [sprite("Floor5/barn_door", -62, flipX=True)])], scale=[0.8, 0.8])


def garland(pos):
    """A string of stars across the nap room's ceiling that go out one by one at a tap, and light again."""
    stars = []
    for k in range(1, 8):
        t = k / 8
        x, y = round((10 + 800 * t - 410) / 100, 3), round((30 - (10 + 160 * t * (1 - t))) / 100, 3)
        stars.append(node("Star_%d" % k, [x, y - 0.2], [sprite("Floor5/garland_star_off", -58)],
                          [node("On", None, [sprite("Floor5/garland_star_on", -57)])]))
    here = "Rooms/NapRoom/Garland"
    return node("Garland", pos, [sprite("Floor5/garland_string", -59), {"type": "BoxCollider2D", "offset": [0, -0.3], "size": [8.2, 0.9]},
                                 {"type": "OpenLightOrder", "spacing": 0.15,
                                  "lightObjs": ["%s/Star_%d/On" % (here, k) for k in range(1, 8)]}], stars)


def spa(cx):
    tub = node("BubbleBath", [-2.5, -2.45, -3.0],
               [{"type": "SortingGroup", "sortingOrder": 0}, sprite("Floor5/bubble_bath", -25),
                {"type": "WaterVessel", "Mytitle": "rock", "pointCount": 2, "maskColor": [0.74, 0.88, 1.0, 1.0],
                 "blendAlpha": 0.55},
                {"type": "BathTub"}, {"type": "BoxCollider2D", "offset": [0, 0.35], "size": [2.8, 0.8]}],
               points(1.25, 0.35) + [node("Bubble", [0, 0.5], [sprite("Floor5/bath_foam", 1510)], active=False)])
    vanity = node("Vanity", [2.6, -2.2, -3.0],
                  [{"type": "SortingGroup", "sortingOrder": 0}, sprite("Floor5/vanity", -25),
                   {"type": "Vessel", "Mytitle": "shelf", "pointCount": 2, "maxCount": 3},
                   {"type": "BoxCollider2D", "offset": [0, 0.05], "size": [1.6, 0.4]}],
                  points(0.65, 0.12) + [
                      toy("HairDryer", [-0.4, 0.12, -2.1], "Floor5/hair_dryer_pink", 0.5, 0.64, -20, "HuaZhuang",
                          extra=None),
                      toy("PowderPuff", [0.4, 0.12, -2.1], "Floor5/powder_puff", 0.4, 0.5, 0, "HuaZhuang")])
    for t in vanity["children"][2:]:
        for c in t["components"]:
            if c["type"] == "HuaZhuang":
                c["dragPlaySound"] = "dryer" if t["name"] == "HairDryer" else "huaZhuang"
        t["children"].append(node("huaZhuangPoint", [0.3, 0.34]))
    return [tub, vanity]


BUILDERS = {"Garden": garden, "Cafe": cafe, "Playroom": playroom, "NapRoom": naproom, "Spa": spa}


def rooms():
    out = []
    for name, x0, x1 in ROOMS:
        cx = round((x0 + x1) / 2, 2)
        half = round((x1 - x0) / 2 - 0.2, 2)
        out.append(node(name, [cx, 0], None, [ground(half), front_wall(half)] + BUILDERS[name](cx)))
    return out


def walls():
    out = [node("bg_%d" % (n + 1), [-3.6 + 19.2 * n, 0], [sprite("Floor5/bg_%d" % (n + 1), -100)]) for n in range(5)]
    for i, x in enumerate([11.5, 21.5, 30.5, 39.0, 48.5, 58.5, 63.5]):
        out.append(node("Window_%d" % (i + 1), [x, 2.3], [sprite("Floor5/window_day", -90)],
                        [node("Night", None, [sprite("Floor5/window_night", -89, color=[1, 1, 1, 0])])]))
    for n in range(5):
        x = -3.6 + 19.2 * n
        out.append(node("Top_%d" % (n + 1), [x, 7.2], [sprite("Floor5/bleed_top", -100)]))
        out.append(node("Bottom_%d" % (n + 1), [x, -7.2], [sprite("Floor5/bleed_bottom", -100)]))
    out.append(node("SpaWall", [60.6, 4.9], [{"type": "BoxCollider2D", "enabled": False, "size": [12.8, 1.0]}]))
    return out


def backdrop():
    return node("Backdrop", [0, 0], None, [
        node("NightStars", [4.0, 3.2, 1.6], [sprite("Floor5/night_stars", -60)]),
        node("DayClouds", [4.0, 3.2, 1.6], [sprite("Floor5/day_clouds", -60)]),
        node("SunPath", None, None, [node("Point_0", [2.0, -0.3]), node("Point_1", [5.0, 0.2]), node("Point_2", [8.0, -0.1])]),
        node("SunMove", [3.0, 0, 1.5], [{"type": "SunTfMove", "sunEndPosX": 6.5,
                                         "sunPathPoints": ["Backdrop/SunPath/Point_0", "Backdrop/SunPath/Point_1",
                                                           "Backdrop/SunPath/Point_2"]}],
             [node("Sun", [0, 3.2, 0], [{"type": "CircleCollider2D", "radius": 0.6},
                                        {"type": "Sun_Btn", "wallcoll2D": "Walls/SpaWall"}],
                   [node("SunSpr", None, [sprite("Floor5/sun", -55)]),
                    node("MoonSpr", None, [sprite("Floor5/moon", -55)], active=False)])])])


def floor():
    windows = ["Walls/Window_%d" % (i + 1) for i in range(7)]
    children = [
        node("Left", [LEFT, 0]), node("Right", [RIGHT, -4.8]),
        node("CamPath", [0, 0], None, [node("Point_%d" % i, [x, 0]) for i, x in
                                       enumerate([LEFT - 2 + 10 * k for k in range(8)] + [RIGHT + 2])]),
        node("GroundLine", [0, 0], [{"type": "EdgeCollider2D", "points": [[LEFT, -2.65], [RIGHT, -2.65]]}], layer=2),
        node("DropPoint", [LEFT, -1.6]),
        node("CharacterPoints", None, None, [
            node("zhu", [14.4, -3.4], [{"type": "CharacterPoint_Default", "charaName": "zhu",
                                        "parentVessel": "Rooms/Cafe/Ground"}]),
            node("xiongmao", [34.5, -3.6], [{"type": "CharacterPoint_Default", "charaName": "xiongmao",
                                             "parentVessel": "Rooms/Playroom/Ground"}]),
            node("songshu", [62.0, -3.5], [{"type": "CharacterPoint_Default", "charaName": "songshu",
                                            "parentVessel": "Rooms/Spa/Ground"}])]),
        backdrop(),
        node("DayNight", None, [{"type": "ChangeWeather", "day": windows,
                                 "night": [w + "/Night" for w in windows],
                                 "day_Objs": ["Backdrop/DayClouds"], "night_Objs": ["Backdrop/NightStars"],
                                 "sun_Spr": "Backdrop/SunMove/Sun/SunSpr", "moon_Spr": "Backdrop/SunMove/Sun/MoonSpr",
                                 "sun_Tf": "Backdrop/SunMove/Sun"}]),
        node("Walls", [0, 0], None, walls()),
        node("Ceiling", [0, 5.4]),
        node("Rooms", [0, 0], None, rooms())]
    return {"template": {"name": "Floor5", "active": False,
                         "components": [{"type": "FurnitureSceneGlobal",
                                         "frontWall_Coll2Ds": ["Rooms/%s/Wall" % r[0] for r in ROOMS]}],
                         "children": children}}


if __name__ == "__main__":
    with open(OUT, "w") as f:
        json.dump(floor(), f, indent=1, ensure_ascii=False)
        f.write("\n")
