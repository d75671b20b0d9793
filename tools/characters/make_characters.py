#!/usr/bin/env python3
"""Writes the character templates and the character panel from one description.

    tools/characters/make_characters.py [content-dir]

Every animal is the shared "CharacterBase" tree (content/resources/Characters/CharacterBase.json) with
its own skins, tail, face armature and start outfit. An animal whose pictures are not drawn yet borrows
the cat's, and its template carries an empty child node "UsesCatArt" so that it is plain to see; an
outfit without a body picture borrows the tee's ("UsesTeeOutfit"). Run it again after new art lands.

Writes:
  resources/Characters/CharacterBase.json   the tree, with the cat's art
  resources/Characters/<animal>.json        one template per animal
  resources/UI/BanShi.json                  the character panel with all twenty animals in its row
  resources/CharacterPoint.json             the placeholder a character leaves at a floor switch
"""
import json
import os
import sys

# The panel's order, and each animal's start outfit.
ANIMALS = [
    ("tuzi", "pajama"), ("shizi", "king"), ("gou", "overall"), ("niao", "tee"), ("mao", "tee"),
    ("lu", "overall"), ("baozi", "knight"), ("yang", "princess"), ("qie", "sailor"), ("hema", "swimsuit"),
    ("banma", "tee"), ("huli", "wizard"), ("bianfu", "witch"), ("lang", "tee"), ("zhu", "chef"),
    ("xiongmao", "bearsuit"), ("songshu", "frilly"), ("houzi", "astronaut"), ("niu", "robot"),
    ("kaola", "pajama"),
]
SKINS = ["Sit_Banshi", "Skin_Body", "Skin_Head", "Skin_LArm", "Skin_RArm", "Skin_LLeg", "Skin_RLeg", "Tail"]
FACES = ["moren", "xiao", "chi", "shuijiao", "huazhuang"]
CHARACTER_TITLES = ["ground", "groundVessel", "rock", "chair", "door", "justCharacter"]
WIDTH, HEIGHT = 1.6, 2.4  # the layout rectangle in the panel row, world units
SPACING = 0.1             # BanShi.characterSpacingInBanshi


def sprite(path, order):
    return {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}


def node(name, pos=None, components=None, children=None, **extra):
    n = {"name": name}
    if pos is not None:
        n["pos"] = pos
    n.update(extra)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def has(resources, path, exts=(".svg", ".png")):
    return any(os.path.exists(os.path.join(resources, path + e)) for e in exts)


def has_animal_art(resources, animal):
    folder = "Characters/" + animal
    return (all(has(resources, folder + "/" + s) for s in SKINS)
            and all(has(resources, f"{folder}/{animal}_{f}") for f in FACES)
            and os.path.exists(os.path.join(resources, f"Anim/{animal}_face.json")))


def character(resources, name, art, outfit):
    """The node tree of one character drawn with the art of `art` in outfit `outfit`."""
    folder = "Characters/" + art
    pieces = outfit if has(resources, f"yifu/{outfit}_body") else "tee"
    def piece(part):
        return f"yifu/{pieces}_{part}" if has(resources, f"yifu/{pieces}_{part}") else ""
    limb_arm = lambda side, x: node(side + "Arm", [x, 1.45], [{"type": "CharacterHand"}], [
        node("Skin_" + side + "Arm", [0, -0.3], [sprite(f"{folder}/Skin_{side}Arm", 7)]),
        node("C" + side + "Arm", [0, -0.3], [sprite(piece(side.lower() + "arm"), 8)]),
        node("HitArmPoint", [-0.05 if side == "L" else 0.05, -0.55]),
    ])
    limb_leg = lambda side, x: node(side + "Leg", [x, 0.8], None, [
        node("Skin_" + side + "Leg", [0, -0.4], [sprite(f"{folder}/Skin_{side}Leg", 2)]),
        node("C" + side + "Leg", [0, -0.4], [sprite(piece(side.lower() + "leg"), 3)]),
    ])
    face_children = []
    if has(resources, f"{folder}/{art}_eye_open") and has(resources, f"{folder}/{art}_eye_closed"):
        face_children.append(node("Eyes", [0, 0], [
            sprite(f"{folder}/{art}_eye_open", 21),
            {"type": "EyeBlink", "eye_SR": "Head/Face/Eyes", "closeEye_Spr": f"{folder}/{art}_eye_closed"},
        ]))
    children = [
        node("Sit_Banshi", [0, 0.35], [sprite(f"{folder}/Sit_Banshi", -20)]),
        node("Body", [0, 0], [
            {"type": "CharaBodyVessel"},
            {"type": "BoxCollider2D", "size": [1.0, 0.9], "offset": [0, 1.1]},
        ], [
            node("Skin_Body", [0, 1.1], [sprite(f"{folder}/Skin_Body", 4)]),
            node("Tail", [0.45, 0.9], [sprite(f"{folder}/Tail", -5)]),
            node("CBody", [0, 1.1], [sprite(f"yifu/{pieces}_body", 6)]),
            node("HitBodyPoint", [0, 1.1]),
        ]),
        node("Cape", [0, 1.35], [sprite("", -8)]),
        limb_leg("L", -0.22), limb_leg("R", 0.22),
        limb_arm("L", -0.42), limb_arm("R", 0.42),
        node("Head", [0, 1.4], [{"type": "CharaTouVessel"}], [
            node("Skin_Head", [0, 0.325], [sprite(f"{folder}/Skin_Head", 10)]),
            node("Face", [0, 0.325], [
                sprite(f"{folder}/{art}_moren", 20),
                {"type": "Armature", "data": f"Anim/{art}_face", "animationName": "moren"},
            ], face_children),
            node("HitTouPoint", [0, 0.8]),
            node("GlassesPos", [0, 0.42]),
        ]),
        node("Mouth", [0, 1.62], [{"type": "CharaMouthVessel"}, {"type": "CantEatTitle"}]),
        node("Wing", [0, 1.3], [{"type": "CharaWingVessel"}]),
    ]
    if art != name:
        children.append(node("UsesCatArt"))
    if pieces != outfit:
        children.append(node("UsesTeeOutfit"))
    return node(name, None, [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "sizeDelta": [WIDTH, HEIGHT]},
        {"type": "Image", "color": [1, 1, 1, 0]},
        {"type": "SortingGroup", "sortingOrder": 0},
        {"type": "BoxCollider", "center": [0, 1.15, 0], "size": [1.4, 2.3, 1]},
        {"type": "Character", "hitTitles": CHARACTER_TITLES},
        {"type": "SetClothes"},
        {"type": "DragMoveCam"},
    ], children)


def panel():
    """The panel under the main camera: open button, the sliding bench with its close button and row."""
    row = [{"template": "Characters/" + name, "name": name} for name, _ in ANIMALS]
    row_width = len(ANIMALS) * WIDTH + 2 * SPACING * (len(ANIMALS) + 1)
    return node("BanShiUI", None, [
        {"type": "Canvas", "planeDistance": 1, "sortingOrder": 450},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1},
    ], [
        node("BanShi", None, [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "BanShi", "characterSpacingInBanshi": SPACING},
        ], [
            node("Open_Btn", None, [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
                 "anchoredPosition": [110, 100], "sizeDelta": [150, 150]},
                {"type": "Image", "sprite": "UI/btn_open"},
                {"type": "Button"},
            ]),
            node("Ban", None, [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                 "anchoredPosition": [0, 0], "sizeDelta": [0, 240]},
                {"type": "Image", "color": [0.965, 0.906, 0.867, 1]},
                # The drop zone sits just behind the row so that a finger on a character still picks it.
                {"type": "BoxCollider", "center": [0, -120, 60], "size": [4000, 240, 1]},
            ], [
                node("Bench", None, [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                     "anchoredPosition": [0, 0], "sizeDelta": [0, 120]},
                    {"type": "Image", "sprite": "UI/ban"},
                ]),
                node("Close_Btn", None, [
                    {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                     "anchoredPosition": [-80, -10], "sizeDelta": [110, 110]},
                    {"type": "Image", "sprite": "UI/btn_close"},
                    {"type": "Button"},
                ]),
                node("RenWu", None, [
                    {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                     "anchoredPosition": [0, 45], "sizeDelta": [19.2, 2.6]},
                    {"type": "Image", "color": [1, 1, 1, 0]},
                    {"type": "ScrollView", "content": "BanShi/Ban/RenWu/ScrollRange", "horizontal": True,
                     "vertical": False},
                ], [
                    node("ScrollRange", None, [
                        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                         "anchoredPosition": [(row_width - 19.2) / 2, 0], "sizeDelta": [row_width, HEIGHT]},
                        {"type": "FitScroll"},
                    ], row),
                ], scale=[100, 100, 100]),
            ]),
        ]),
    ])


def write(path, tree):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump({"template": tree}, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../content")
    resources = os.path.join(content, "resources")
    write(os.path.join(resources, "Characters/CharacterBase.json"), character(resources, "CharacterBase", "mao", "tee"))
    borrowed = []
    for name, outfit in ANIMALS:
        art = name if has_animal_art(resources, name) else "mao"
        if art != name:
            borrowed.append(name)
        write(os.path.join(resources, f"Characters/{name}.json"), character(resources, name, art, outfit))
    write(os.path.join(resources, "UI/BanShi.json"), panel())
    write(os.path.join(resources, "CharacterPoint.json"), node("CharacterPoint", None, [{"type": "CharacterPoint"}]))
    print("characters written; borrowing the cat's art:", " ".join(borrowed) or "none")


if __name__ == "__main__":
    main()
