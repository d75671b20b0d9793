#!/usr/bin/env python3
"""Writes scenes/Dolls.json: Floor1 with the twenty animals standing on the hall floor, for scripted play
of the dolls in the furniture and for the minute of play that measures twenty dolls at once.

The dolls are built here on the shared body (content/ART.md section 5) from each animal's own pictures,
so that the scene does not wait for the character panel. They stand as roots of the scene, outside any
container, until a finger puts them into one. Run it again when the body or the animal list changes.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ANIMALS = ["tuzi", "shizi", "gou", "niao", "mao", "lu", "baozi", "yang", "qie", "hema", "banma", "huli",
           "bianfu", "lang", "zhu", "xiongmao", "songshu", "houzi", "niu", "kaola"]
HIT_TITLES = ["ground", "groundVessel", "rock", "chair", "justCharacter", "door"]


def sprite(name, path, order, pos=(0, 0)):
    return {"name": name, "pos": list(pos), "components": [
        {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}]}


def limb(name, pos, skin, order, extra=None, children=()):
    node = {"name": name, "pos": list(pos), "children": [sprite("Skin_" + name, skin, order, (0, skin_y(name)))]
            + list(children)}
    if extra:
        node["components"] = extra
    return node


def skin_y(limb_name):
    return -0.4 if "Leg" in limb_name else -0.3


def doll(animal, x):
    art = "Characters/%s/" % animal
    eyes = {"name": "Eyes", "components": [
        {"type": "SpriteRenderer", "sprite": art + animal + "_eye_open", "sortingOrder": 21},
        {"type": "EyeBlink", "closeEye_Spr": art + animal + "_eye_closed"}]}
    face = {"name": "Face", "pos": [0, 0.325], "components": [
        {"type": "SpriteRenderer", "sprite": art + animal + "_moren", "sortingOrder": 20},
        {"type": "Armature", "data": "Anim/%s_face" % animal}], "children": [eyes]}
    hand = lambda side: [{"type": "CharacterHand"}]
    return {
        "name": animal, "pos": [x, -3.6, -3.6],
        "components": [
            {"type": "SortingGroup", "sortingOrder": 0},
            {"type": "BoxCollider", "center": [0, 1.15, 0], "size": [1.4, 2.3, 1]},
            {"type": "Character", "hitTitles": HIT_TITLES, "canMove": True},
            {"type": "SetClothes"},
            {"type": "DragMoveCam", "canMove": True}],
        "children": [
            dict(sprite("Sit_Banshi", art + "Sit_Banshi", -20, (0, 0.35)), active=False),
            {"name": "Body", "components": [
                {"type": "CharaBodyVessel"},
                {"type": "BoxCollider2D", "offset": [0, 1.1], "size": [1.0, 0.9]}], "children": [
                sprite("Skin_Body", art + "Skin_Body", 4, (0, 1.1)),
                sprite("Tail", art + "Tail", -5, (0.45, 0.9)),
                {"name": "HitBodyPoint", "pos": [0, 1.1]}]},
            limb("LLeg", (-0.22, 0.8), art + "Skin_LLeg", 2),
            limb("RLeg", (0.22, 0.8), art + "Skin_RLeg", 2),
            limb("LArm", (-0.42, 1.45), art + "Skin_LArm", 7, hand("L"),
                 [{"name": "HitArmPoint", "pos": [-0.05, -0.55]}]),
            limb("RArm", (0.42, 1.45), art + "Skin_RArm", 7, hand("R"),
                 [{"name": "HitArmPoint", "pos": [0.05, -0.55]}]),
            {"name": "Head", "pos": [0, 1.4], "components": [{"type": "CharaTouVessel"}], "children": [
                sprite("Skin_Head", art + "Skin_Head", 10, (0, 0.325)), face,
                {"name": "HitTouPoint", "pos": [0, 0.8]}, {"name": "GlassesPos", "pos": [0, 0.42]}]},
            {"name": "Mouth", "pos": [0, 1.62], "components": [{"type": "CharaMouthVessel"}]}]}


def main():
    roots = [
        {"name": "EventSystem", "components": [{"type": "EventSystem", "ignoreLayers": 4}]},
        {"name": "MyGlobal", "components": [
            {"type": "MyGlobal", "sceneObj": ["Floor1"]}, {"type": "TouchFrame"}, {"type": "MoveCam"},
            {"type": "SceneProperty"}, {"type": "HitSth"}, {"type": "MyGroundLine"}]},
        {"name": "Main Camera", "pos": [0, 0, -10], "components": [
            {"type": "Camera", "isMain": True, "orthographicSize": 5.4}]},
        {"template": "Floors/Floor1", "name": "Floor1"}]
    # Side by side on the hall floor, 0.45 apart: twenty dolls from x 2.2 to 10.75.
    roots += [doll(a, 2.2 + 0.45 * i) for i, a in enumerate(ANIMALS)]
    os.makedirs(os.path.join(HERE, "scenes"), exist_ok=True)
    with open(os.path.join(HERE, "scenes", "Dolls.json"), "w") as f:
        f.write('{"roots": [\n')
        f.write(",\n".join(json.dumps(r, ensure_ascii=False) for r in roots))
        f.write("\n]}\n")


if __name__ == "__main__":
    main()
