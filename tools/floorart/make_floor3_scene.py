#!/usr/bin/env python3
"""Writes the Seaside Aquarium's node tree, content/resources/Floors/Floor3.json.

Rooms left to right: Beach 0-13, Sushi bar 13-28, Aquarium 28-44, Pool 44-56, Cabin 56-67.2."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "resources", "Floors", "Floor3.json")
LEFT, RIGHT = 0.0, 67.2
ROOMS = [("Beach", 0, 13), ("Sushi", 13, 28), ("Aquarium", 28, 44), ("Pool", 44, 56), ("Cabin", 56, 67.2)]
ITEM_TITLES = ["ground", "groundVessel", "rock", "chair", "shelf"]
PORTHOLES = [(16.8, 3.0), (24.2, 3.0), (41.6, 3.0), (62.4, 3.0)]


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


def sprite(pic, order, **extra):
    return dict({"type": "SpriteRenderer", "sprite": pic, "sortingOrder": order}, **extra)


def box2d(size, offset=None, **extra):
    c = {"type": "BoxCollider2D", "size": size}
    if offset:
        c["offset"] = offset
    c.update(extra)
    return c


def points(*pts):
    return [node(f"P{i}", list(p)) for i, p in enumerate(pts)]


def vessel(title, count, **extra):
    return dict({"type": "Vessel", "Mytitle": title, "pointCount": count}, **extra)


def toy(name, pos, pic, size, rot=0, titles=()):
    """A loose toy: it stands on its bottom centre, so its picture sits half its height up."""
    w, h = size
    return node(name, pos, [{"type": "SortingGroup", "sortingOrder": 0},
                            {"type": "BoxCollider", "center": [0, h / 2, 0], "size": [w, h, 1]},
                            {"type": "Toys", "DragRotateZ": rot, "hitTitles": ITEM_TITLES + list(titles)},
                            {"type": "DragMoveCam"}, {"type": "StartGetInVessel"}],
                [node("Pic", [0, h / 2], [sprite(pic, 0)])])


def headwear(name, pos, stem, kinds, size, head_y=0.2, back_hair=None, back_hair_at=""):
    w, h = size
    comps = [{"type": "SortingGroup", "sortingOrder": 0}, sprite(f"Floor3/{stem}", 0),
             {"type": "BoxCollider", "center": [0, h / 2, 0], "size": [w, h, 1]},
             {"type": "BoxCollider", "enabled": False, "center": [0, 0, 0], "size": [w, h * 0.6, 1]}]
    kids = [node("Head", [0, head_y], [sprite(f"Floor3/{stem}_worn", 0, enabled=False)]), node("Point", [0, -0.6])]
    if back_hair:
        comps.append({"type": "TouShi_WithBackHair", "touShiTypes": kinds, "backHair": f"{back_hair_at}/{name}/BackHair",
                      "hitTitles": ITEM_TITLES + ["hatShelf"]})
        kids.append(node("BackHair", [0, head_y], [sprite(f"Floor3/{back_hair}", -15, enabled=False)]))
    else:
        comps.append({"type": "TouShi", "touShiTypes": kinds, "hitTitles": ITEM_TITLES + ["hatShelf"]})
    comps += [{"type": "DragMoveCam"}, {"type": "StartGetInVessel"}]
    return node(name, pos, comps, kids)


def cup(name, pos, pic):
    drinks = ["water", "coffee", "tea", "milk", "juice", "cocoa"]
    return node(name, pos, [{"type": "SortingGroup", "sortingOrder": 0},
                            {"type": "BoxCollider", "center": [0, 0.2, 0], "size": [0.5, 0.5, 1]},
                            {"type": "Cup", "isEmpty": True, "hitTitles": ITEM_TITLES + ["cup"]},
                            {"type": "FoodTitle", "foodType": "water", "canComplate": False},
                            {"type": "DragMoveCam"}, {"type": "StartGetInVessel"}],
                [node("Pic", [0, 0.2], [sprite(pic, 0)])] +
                [node(f"water_{d}", [-0.05, 0.41], [sprite(f"Toys/drink_{d}", 1)], active=False) for d in drinks])


def food(stem, pos):
    return {"template": f"Floor3/Food/{stem}", "pos": pos}


def chair(name, pos, pic, size, seat_y, seats=1):
    w, h = size
    pts = [(-0.3, seat_y), (0.3, seat_y)][:max(seats, 1)] if seats > 1 else [(0, seat_y)]
    return node(name, pos, [{"type": "SortingGroup", "sortingOrder": 0}, sprite(pic, -20),
                            {"type": "Chair", "Mytitle": "chair", "pointCount": len(pts), "maxCount": seats},
                            box2d([w, h], [0, seat_y - h / 2 + 0.1])], points(*pts))


def room_base(name, x0, x1):
    half = (x1 - x0) / 2 - 0.2
    return [
        node("Ground", [0, 0], [vessel("ground", 4), box2d([2 * half, 2.2], [0.0, -3.7])],
             points((-half, -4.8), (half, -4.8), (half, -2.6), (-half, -2.6)), layer=2),
        node("Wall", None, [vessel("frontWall", 3), box2d([2 * half, 5.2], [0, 2.0])],
             points((-half, -0.6), (half, -0.6), (half, 4.6)), layer=2)]


def beach(cx):
    kids = room_base("Beach", 0, 13)
    ground = kids[0]["children"]
    ground += [toy("BeachBall", [5.6 - cx, -4.2, -4.2], "Floor3/beach_ball", (0.6, 0.6)),
               toy("Bucket", [9.6 - cx, -3.9, -3.9], "Floor3/bucket", (0.6, 0.6), 8)]
    kids += [
        node("HutDoor", [1.6 - cx, -1.15], [box2d([1.5, 3.1]), {"type": "MyCollButton"}, {"type": "DoorType"},
                                            {"type": "BackDoor", "backSceneName": "SelectRoom",
                                             "openDoor": "Rooms/Beach/HutDoor/Open",
                                             "closeDoor": "Rooms/Beach/HutDoor/Closed"}],
             [node("Closed", [0, 0], [sprite("Floor3/hut_door", -40)]),
              node("Open", [0, 0], [sprite("Floor3/hut_door_open", -40)], active=False)]),
        node("GullPost", [11.8 - cx, -1.9], [sprite("Floor3/post", -45)],
             [node("Seagull", [0, 1.05], [sprite("Floor3/seagull", -44),
                                          {"type": "PlayAnimRandomTime", "animNames": ["hop", "flap"], "randomPlay": True},
                                          {"type": "Armature", "data": "Anim/seagull", "animationName": "idle"}])]),
        chair("DeckChair_1", [4.8 - cx, -2.7, -3.3], "Floor3/deck_chair", (1.3, 1.1), 0.05),
        chair("DeckChair_2", [6.4 - cx, -2.7, -3.3], "Floor3/deck_chair", (1.3, 1.1), 0.05),
        node("Grill", [8.0 - cx, -2.15, -3.0], [{"type": "SortingGroup", "sortingOrder": 0},
                                                 sprite("Floor3/grill", -25), vessel("food", 2, maxCount=2),
                                                 {"type": "BarbecueVessel", "soundType": "fire"},
                                                 box2d([1.1, 0.5], [0, 0.27])],
             points((-0.3, 0.27), (0.3, 0.27))),
        node("SideTray", [9.4 - cx, -2.2, -3.0], [{"type": "SortingGroup", "sortingOrder": 0},
                                                   sprite("Floor3/side_tray", -25), vessel("food", 3, maxCount=3),
                                                   box2d([1.3, 0.4], [0, 0.3])],
             points((-0.45, 0.3), (0, 0.3), (0.45, 0.3)) +
             [food("Patty", [-0.45, 0.3]), food("Sausage", [0, 0.3]), food("Corn", [0.45, 0.3])]),
        node("BunBasket", [10.8 - cx, -2.75, -3.2], [{"type": "SortingGroup", "sortingOrder": 0},
                                                      sprite("Floor3/bun_basket", -25), vessel("food", 2, maxCount=2),
                                                      box2d([1.1, 0.5], [0, 0.1])],
             points((-0.25, 0.05), (0.25, 0.05)) + [food("Bun", [-0.25, 0.05]), food("Bun", [0.25, 0.05])]),
        node("Campfire", [2.9 - cx, -4.0, -4.0], [{"type": "SortingGroup", "sortingOrder": 0},
                                                   box2d([1.4, 1.2], [0, 0.4]),
                                                   {"type": "Floor_Fire", "opened_Obj": "Rooms/Beach/Campfire/Burning",
                                                    "closed_Obj": "Rooms/Beach/Campfire/Closed"}],
             [node("Closed", [0, 0], [sprite("Floor3/campfire", -25)]),
              node("Burning", [0, 0], [sprite("Floor3/campfire", -25)], active=False,
                   children=[node("Flame", [0, 0.75], [sprite("Floor3/campfire_flame", -24)])])]),
        node("HatPost", [3.2 - cx, -1.2], [sprite("Floor3/side_tray", -46), vessel("hatShelf", 2), box2d([1.2, 0.8], [0, 0.2])],
             points((-0.3, 0.3), (0.3, 0.3)) +
             [headwear("StrawHat", [-0.3, 0.3, -1.3], "straw_hat", ["hat"], (0.9, 0.5), 0.2),
              headwear("Sunglasses", [0.3, 0.3, -1.31], "sunglasses", ["glasses"], (0.7, 0.3), 0)]),
    ]
    return kids


def sushi(cx):
    kids = room_base("Sushi", 13, 28)
    kids += [
        node("Counter", [18.4 - cx, -2.3, -2.9], [{"type": "SortingGroup", "sortingOrder": 0},
                                                   sprite("Floor3/sushi_counter", -30), vessel("food", 6, maxCount=6),
                                                   box2d([3.1, 0.9], [0, 0.0])],
             points(*[(-1.25 + i * 0.5, 0.45) for i in range(6)]) +
             [food(s, [-1.25 + i * 0.5, 0.45]) for i, s in enumerate(
                 ["SushiSalmon", "SushiTuna", "SushiEgg", "SushiShrimp", "SushiOctopus", "SushiCucumber"])]),
        chair("Stool_1", [16.9 - cx, -3.2, -3.6], "Floor3/stool", (0.7, 0.9), 0.4),
        chair("Stool_2", [18.0 - cx, -3.2, -3.6], "Floor3/stool", (0.7, 0.9), 0.4),
        chair("Stool_3", [19.1 - cx, -3.2, -3.6], "Floor3/stool", (0.7, 0.9), 0.4),
        chair("Stool_4", [20.2 - cx, -3.2, -3.6], "Floor3/stool", (0.7, 0.9), 0.4),
        node("SodaCounter", [24.2 - cx, -2.3, -2.9], [{"type": "SortingGroup", "sortingOrder": 0},
                                                       sprite("Floor3/sushi_counter", -30), vessel("rock", 2),
                                                       box2d([3.1, 0.9], [0, 0.0])],
             points((-1.25, 0.45), (1.25, 0.45)) +
             [node("SodaFountain", [-0.6, 1.0], [sprite("Floor3/soda_fountain", -28), vessel("cup", 1, maxCount=1),
                                                  box2d([0.9, 1.0]), {"type": "Floor_WaterMechine", "waterName": "water"}],
                   [node("P0", [0, -0.48]),
                    node("water", [0, 0.02], [sprite("Floor3/soda_stream", -27)], scale=[1, 0])]),
              cup("MugBlue", [0.5, 0.45, -1.6], "Toys/mug_blue"), cup("MugSage", [1.0, 0.45, -1.61], "Toys/mug_sage")]),
        node("Bin", [26.9 - cx, -2.2, -3.02], [{"type": "SortingGroup", "sortingOrder": 0},
                                                {"type": "Trash", "Mytitle": "trash", "pointCount": 1, "putInEase": "OutCubic"},
                                                box2d([0.66, 0.9], [0, -0.35])],
             [node("In", [0, -0.3]), node("Gaizi", [-0.311, 0.0], [sprite("Floor1/Gaizi", -21)]),
              node("Body", [0, -0.37], [sprite("Floor1/bin", -22)])]),
    ]
    return kids


def aquarium(cx):
    kids = room_base("Aquarium", 28, 44)
    fish = [("Fish_1", [30.4, 2.6], "fish_orange"), ("Fish_2", [32.8, 1.2], "fish_blue"),
            ("Fish_3", [35.6, 3.3], "fish_coral"), ("Fish_4", [31.2, 0.1], "fish_blue"),
            ("Fish_5", [36.4, 0.8], "fish_orange")]
    # The fish swim about the water painted into the wall; the corners and range are local to the tank.
    water = [(-6.3, -0.4), (1.3, -0.4), (1.3, 3.9), (-6.3, 3.9)]
    swim = lambda speed: {"type": "Port_FishMove", "fishMoveRange": "Rooms/Aquarium/Tank", "swimSpeed": speed}
    kids += [node("Tank", [0, 0], [{"type": "Port_FishMoveRange",
                                    "range_Tfs": [f"Rooms/Aquarium/Tank/Corner_{i}" for i in range(4)],
                                    "lRangePoint": "Rooms/Aquarium/Tank/Corner_0",
                                    "rRangePoint": "Rooms/Aquarium/Tank/Corner_2"}],
                  [node(f"Corner_{i}", list(c)) for i, c in enumerate(water)] +
                  [node(n, [x - cx, y], [sprite(f"Floor3/{pic}", -95), swim(1.2)]) for n, (x, y), pic in fish] +
                  [node("Shark", [33.6 - cx, 2.2], [sprite("Floor3/shark", -96), swim(0.8)])]),
             node("Octopus", [39.2 - cx, -1.2], None,
                  [node("Body", None, [sprite("Floor3/octopus", -60),
                                       {"type": "PlayAnimRandomTime", "animNames": ["wave", "ink"], "randomPlay": True,
                                        "delayTime1": 3, "delayTime2": 6},
                                       {"type": "Armature", "data": "Anim/octopus", "animationName": "idle"}],
                        [node("Ink", [-0.6, 0.1], [sprite("Floor3/ink_cloud", -61)])])]),
             node("TouchPool", [40.0 - cx, -2.6, -3.2], [{"type": "SortingGroup", "sortingOrder": 0},
                                                         sprite("Floor3/touch_pool", -25),
                                                         {"type": "WaterVessel", "Mytitle": "rock", "pointCount": 2,
                                                          "maskColor": [0.5, 0.84, 0.91, 1.0], "blendAlpha": 0.55},
                                                         box2d([2.3, 0.7], [0, 0.35])],
                  points((-0.9, 0.55), (0.9, 0.55))),
             touch_pool_water(cx),
             # A baby shark hides in the touch pool: a tap and it leaps out, the next and it dives back.
             node("PoolShark", [40.0 - cx, -2.5, -3.1], [box2d([1.2, 0.9], [0, 1.05]), {"type": "Floor_SharkAnim"},
                                                         {"type": "Armature", "data": "Anim/pool_shark"}],
                  [node("Body", None, [sprite("Floor3/shark", -30)], scale=[0.6, 0.6])]),
             node("Chest", [42.6 - cx, -2.9, -3.4], [{"type": "SortingGroup", "sortingOrder": 0},
                                                     box2d([1.6, 1.15], [0, 0.575]), {"type": "MyCollButton"},
                                                     {"type": "OpenCloseShelf", "openShlf_Sound": "openChouTi",
                                                      "closeShlf_Sound": "closeChouTi"}],
                  [node("Closed", [0, 0.575], [sprite("Floor3/chest", -25)]),
                   node("Opened", [0, 0.575], [sprite("Floor3/chest_open", -25)], active=False,
                        children=[node("Pearl", [0, 0.2], [sprite("Floor3/pearl", -23), {"type": "ShowSpecial"}],
                                       [node("guang", [0, 0], [sprite("Floor3/guang", -24)])])])])]
    return kids


POOL_WATER = "Rooms/Aquarium/TouchPoolWater"
POOL_AT = (40.0, -2.6)


def touch_pool_water(cx):
    """The touch pool's water for its fish, in world positions (corners below the node): a fish let go
    anywhere swims back into it."""
    x, y = POOL_AT
    water = [(-0.85, -0.04), (0.85, -0.04), (0.85, 0.16), (-0.85, 0.16)]
    return node("TouchPoolWater", [0, 0], [{"type": "FishMoveRange",
                                            "range_Tfs": [f"{POOL_WATER}/Corner_{i}" for i in range(4)],
                                            "lRangePoint": f"{POOL_WATER}/Corner_0", "rRangePoint": f"{POOL_WATER}/Corner_2"}],
                [node(f"Corner_{i}", [x + dx - cx, y + dy]) for i, (dx, dy) in enumerate(water)])


def touch_pool_fish():
    """Three small fish in the touch pool. A finger takes one out; like every loose item they lie
    directly under the floor, so they are placed there from the start."""
    x, y = POOL_AT
    fish = [("PoolFish_1", -0.5, 0.02, "fish_orange", 1.6), ("PoolFish_2", 0.1, 0.1, "fish_blue", 1.3),
            ("PoolFish_3", 0.55, 0.0, "fish_coral", 1.0)]
    return [node(name, [x + dx, y + dy, -3.3],
                 [{"type": "SortingGroup", "sortingOrder": 0},
                  {"type": "BoxCollider", "size": [0.5, 0.4, 1]},
                  {"type": "FishMove", "fishMoveRange": POOL_WATER, "swimSpeed": speed, "DragRotateZ": 0,
                   "canInTrash": False, "canHitCharacter": False, "canRebuild": False, "hitTitles": []},
                  {"type": "DragMoveCam"}],
                 [node("Pic", [0, 0], [sprite(f"Floor3/{pic}", 1)], scale=[0.55, 0.55, 1])])
            for name, dx, dy, pic, speed in fish]


def pool(cx):
    kids = room_base("Pool", 44, 56)
    ground = kids[0]["children"]
    ground.append(toy("RubberRing", [54.6 - cx, -4.1, -4.1], "Floor3/rubber_ring", (0.7, 0.7)))
    kids += [
        node("Pool", [48.2 - cx, -2.85, -3.3], [{"type": "SortingGroup", "sortingOrder": 0}, sprite("Floor3/pool", -25),
                                                 {"type": "WaterVessel", "Mytitle": "rock", "pointCount": 2,
                                                  "maskColor": [0.5, 0.84, 0.91, 1.0], "blendAlpha": 0.55},
                                                 box2d([4.0, 0.9], [0, 0.1])],
             points((-1.6, 0.3), (1.6, 0.3)) + [node("Surface", [0, 0.3], [sprite("Floor3/pool_water", 1500)])]),
        node("GearShelf", [53.8 - cx, 0.2], [sprite("Floor3/side_tray", -60), vessel("hatShelf", 3),
                                              box2d([1.4, 0.8], [0, 0.3])],
             points((-0.45, 0.3), (0, 0.3), (0.45, 0.3)) +
             [headwear("Goggles", [-0.45, 0.3, 0.2], "goggles", ["glasses"], (0.6, 0.3), 0),
              headwear("Snorkel", [0, 0.3, 0.19], "snorkel", ["glasses", "faceMask"], (0.6, 0.5), 0),
              headwear("MermaidHair", [0.45, 0.3, 0.18], "mermaid_hair", ["hat"], (0.7, 0.5), 0.2, "mermaid_hair_hair",
                       "Rooms/Pool/GearShelf")]),
        node("SwimHanger", [46.0 - cx, 0.3], [sprite("Floor3/rope_rail", -60)],
             [node("Swimsuit", [0, 0, -0.5], [sprite("yifu/swimsuit_jia", -59),
                                              {"type": "BoxCollider", "center": [0, -0.05, 0], "size": [0.9, 1.3, 1]},
                                              {"type": "SetClothes", "clothesName": "swimsuit"}, {"type": "WardrobeClothes"}],
                   [node("Body", None, [box2d([0.9, 1.2])], [node("HitBodyPoint", [0, -0.1])], layer=2)])]),
    ]
    return kids


def cabin(cx):
    kids = room_base("Cabin", 56, 67.2)
    kids += [
        node("Hammock", [59.6 - cx, -2.3, -3.0], [{"type": "SortingGroup", "sortingOrder": 0},
                                                   sprite("Floor3/hammock", -30), {"type": "Bed_Vessel"},
                                                   box2d([2.8, 0.7], [0, -0.1]), {"type": "MyCollButton"}],
             [node("SleepPoint", [1.0, 0.1], rot=[0, 0, 90]),
              {"template": "Effect/Z_Particle", "name": "Z_Particle", "active": False, "pos": [-0.6, 0.9]}]),
        node("Lantern", [62.4 - cx, 1.4], [sprite("Floor3/lantern", -60), box2d([0.6, 0.9]),
                                           {"type": "OpenLight", "playSound": "clickLight"}],
             [node("Light", [0, 0], [sprite("Floor3/lantern_glow", -61)], active=False)]),
        node("SailorRail", [64.0 - cx, 0.5], [sprite("Floor3/rope_rail", -60)],
             [node("Sailor", [0, 0, -0.5], [sprite("yifu/sailor_jia", -59),
                                            {"type": "BoxCollider", "center": [0, -0.05, 0], "size": [0.9, 1.3, 1]},
                                            {"type": "SetClothes", "clothesName": "sailor"}, {"type": "WardrobeClothes"}],
                   [node("Body", None, [box2d([0.9, 1.2])], [node("HitBodyPoint", [0, -0.1])], layer=2)])]),
        node("CapHook", [65.6 - cx, 0.6], [sprite("Floor3/side_tray", -60), vessel("hatShelf", 2), box2d([1.0, 0.8], [0, 0.2])],
             points((-0.3, 0.3), (0.3, 0.3)) +
             [headwear("CaptainHat", [-0.3, 0.3, 0.6], "captain_hat", ["hat"], (0.9, 0.5), 0.2),
              headwear("EyePatch", [0.3, 0.3, 0.59], "eye_patch", ["eyeMask"], (0.6, 0.3), 0)]),
        node("Hatch", [66.2 - cx, -1.2], [sprite("Floor3/hatch", -40)]),
        # The parrot answers a tap with a flap, a nod or a spin; the ship's wheel turns round and round.
        node("Parrot", [57.6 - cx, 1.3], [box2d([0.9, 1.1]),
                                          {"type": "PlayAnimRandomTime", "animNames": ["flap", "nod", "spin"]},
                                          {"type": "Armature", "data": "Anim/parrot", "animationName": "idle"}],
             [node("Body", None, [sprite("Floor3/parrot", -58)],
                   [node("Wing", [-0.06, 0.18], [sprite("Floor3/parrot_wing", -57)])])]),
        node("ShipWheel", [60.4 - cx, 1.2], [sprite("Floor3/ship_wheel", -58), {"type": "CircleCollider2D", "radius": 0.7},
                                            {"type": "DragRotate"}]),
        node("FromFloor4", [65.4 - cx, -3.3], [{"type": "CharacterThroughDoorPoint", "lastSceneName": ["Floor4"]}]),
    ]
    return kids


def sky_and_walls():
    tiles = [9.6 + 19.2 * k for k in range(4)]
    backdrop = [node(f"Sky_{i + 1}", [x, 0, 2], [sprite("Building/sky", -130)],
                     [node("Night", None, [sprite("Floor1/sky_night", -129, color=[1, 1, 1, 0])])])
                for i, x in enumerate(tiles)]
    backdrop += [node(f"Sea_{i + 1}", [x, 0.9, 1], [sprite("Floor3/sea_strip", -120)],
                      [node("Night", None, [sprite("Floor3/sea_strip_night", -119, color=[1, 1, 1, 0])])])
                 for i, x in enumerate(tiles)]
    # Two rows of wave crests slide against the camera in front of the sea, the nearer one faster. They
    # reach well past the beach on both sides: where the camera first stood decides how far they slide.
    backdrop += [node(name, [0, y, 0.9], [{"type": "MoveBg", "moveSpeed": speed, "justX": True}],
                      [node(f"Tile_{i + 1}", [x, 0], [sprite(f"Floor3/{pic}", order)])
                       for i, x in enumerate([-9.6, 9.6, 28.8])])
                 for name, y, speed, pic, order in [("WavesFar", 0.4, 0.1, "waves_far", -118),
                                                    ("WavesNear", -0.2, 0.2, "waves_near", -117)]]
    backdrop += [
        node("SunPath", None, None, [node("Point_0", [0.5, -0.3]), node("Point_1", [6.5, 0.4]), node("Point_2", [12.5, -0.1])]),
        node("SunMove", [2.0, 0, 1.5], [{"type": "SunTfMove", "sunEndPosX": 11.0,
                                          "sunPathPoints": ["Backdrop/SunPath/Point_0", "Backdrop/SunPath/Point_1",
                                                            "Backdrop/SunPath/Point_2"]}],
             [node("Sun", [0, 3.2, 0], [{"type": "CircleCollider2D", "radius": 0.6},
                                        {"type": "Sun_Btn", "wallcoll2D": "Walls/BeachSky"}],
                   [node("SunSpr", None, [sprite("Floor1/sun", -125)]),
                    node("MoonSpr", None, [sprite("Floor1/moon", -125)], active=False)])])]
    walls = [node(f"bg_{i + 1}", [x, 0], [sprite(f"Floor3/bg_{i + 1}", -100)]) for i, x in enumerate(tiles)]
    walls.append(node("BeachSky", [6.5, 4.9], [box2d([12.2, 1.0], enabled=False)]))
    day, night = [], []
    for i, (x, y) in enumerate(PORTHOLES):
        walls.append(node(f"Porthole_{i + 1}", [x, y], [sprite("Floor3/window_port_day", -90)],
                          [node("Night", None, [sprite("Floor3/window_port_night", -89, color=[1, 1, 1, 0])])]))
        day.append(f"Walls/Porthole_{i + 1}")
    walls.append(node("WideWindow_1", [50.0, 2.6], [sprite("Floor3/window_wide_day", -90)],
                      [node("Night", None, [sprite("Floor3/window_wide_night", -89, color=[1, 1, 1, 0])])]))
    day.append("Walls/WideWindow_1")
    skies = [f"Backdrop/Sky_{i + 1}" for i in range(4)] + [f"Backdrop/Sea_{i + 1}" for i in range(4)]
    weather = {"type": "ChangeWeather", "day": skies + day, "night": [s + "/Night" for s in skies + day],
               "day_Objs": [], "night_Objs": [], "sun_Spr": "Backdrop/SunMove/Sun/SunSpr",
               "moon_Spr": "Backdrop/SunMove/Sun/MoonSpr", "sun_Tf": "Backdrop/SunMove/Sun"}
    bleed = [node(f"Top_{i + 1}", [x, 7.2], [sprite("Floor3/bleed_top", -100)]) for i, x in enumerate(tiles)]
    bleed += [node(f"Bottom_{i + 1}", [x, -7.2], [sprite("Floor3/bleed_bottom", -100)]) for i, x in enumerate(tiles)]
    bleed.append(node("Side_L", [-3.0, 0], [sprite("Floor3/bleed_side", -100)]))
    return backdrop, walls, weather, bleed


def build():
    backdrop, walls, weather, bleed = sky_and_walls()
    makers = {"Beach": beach, "Sushi": sushi, "Aquarium": aquarium, "Pool": pool, "Cabin": cabin}
    rooms = [node(name, [(x0 + x1) / 2, 0], None, makers[name]((x0 + x1) / 2)) for name, x0, x1 in ROOMS]
    cam = [node(f"Point_{i}", [x, 0]) for i, x in enumerate([LEFT - 2 + 10 * k for k in range(8)] + [RIGHT + 2])]
    chars = [("qie", [53.0, -3.6], "Rooms/Pool/Ground"), ("hema", [16.9, -2.8], "Rooms/Sushi/Stool_1"),
             ("banma", [4.8, -2.65], "Rooms/Beach/DeckChair_1")]
    floor = node("Floor3", None, [{"type": "FurnitureSceneGlobal",
                                   "frontWall_Coll2Ds": [f"Rooms/{r[0]}/Wall" for r in ROOMS]},
                                  {"type": "FitLeftRightPoint"}], [
        node("Left", [LEFT, 0]), node("Right", [RIGHT, -4.8]), node("CamPath", [0, 0], None, cam),
        node("GroundLine", [0, 0], [{"type": "EdgeCollider2D", "points": [[LEFT, -2.65], [RIGHT, -2.65]]}], layer=2),
        node("DropPoint", [LEFT + 1.0, -1.6]),
        node("CharacterPoints", None, None,
             [node(n, p, [{"type": "CharacterPoint_Default", "charaName": n, "parentVessel": v}]) for n, p, v in chars]),
        node("Backdrop", [0, 0], None, backdrop), node("DayNight", None, [weather]),
        node("Walls", [0, 0], None, walls), node("Bleed", [0, 0], None, bleed), node("Ceiling", [0, 5.4]),
        node("Rooms", [0, 0], None, rooms)] + touch_pool_fish())
    return {"template": floor}


def main():
    with open(OUT, "w") as f:
        json.dump(build(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
