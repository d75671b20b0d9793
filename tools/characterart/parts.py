"""The body parts every animal shares (CharacterBase geometry, content/ART.md section 5) and the feature
pieces (ears, manes, snouts, tails ...) that make each animal itself. Every function takes the animal's
table entry (animals.py) and draws in the standard box of its part."""

from svgkit import (Picture, darker, el, flat, group, highlight, lighter, mirrored, mix, outline, scallop,
                    shape, stroke, thick_stroke)

# The torso outline every outfit body covers (ART.md); the head outline of the cat.
TORSO = "M48,6 C70,6 82,20 84,44 C87,68 86,94 48,94 C10,94 9,68 12,44 C14,20 26,6 48,6 Z"
HEAD = "M50,16 C78,16 96,30 96,54 C96,76 78,90 50,90 C22,90 4,76 4,54 C4,30 22,16 50,16 Z"
EYE_L, EYE_R, EYE_Y = 31, 69, 40  # eye centres in the 100 x 95 face box: 0.42 above "Head" = "GlassesPos"
BLUSH = "#F7A1B5"
MOUTH_RED, MOUTH_LINE, TONGUE = "#B8433A", "#7A3B22", "#F48A96"
EYE_BOX = (10, 20, 80, 40)  # where the eye picture sits in the face box: x, y, w, h


def pair(items):
    """Left-side items and their mirror image in the 100 px wide head box."""
    return list(items) + [mirrored(items, 100)]


# ---------------------------------------------------------------- head

def ears(a):
    kind, fur = a["ears"], a["fur"]
    ear = a.get("ear", fur)
    inner = a.get("inner", a["acc"])
    if kind == "pointed":  # cat-like
        return pair([shape("path", ear, d="M10,46 C6,30 8,14 14,5 C22,8 34,16 44,26 Z"),
                     flat("path", inner, d="M16,34 C14,26 15,18 17,13 C23,16 29,21 34,27 Z")])
    if kind == "fox":
        tip = a.get("tip", "#5A3E2B")
        return pair([shape("path", ear, d="M8,48 C2,28 4,8 10,-8 C22,-2 36,10 44,24 Z"),
                     flat("path", inner, d="M15,36 C12,24 13,12 15,4 C23,9 30,16 35,25 Z"),
                     shape("path", tip, d="M10,-8 C15,-5 20,-2 24,2 C18,4 12,6 7,9 C7,3 8,-3 10,-8 Z",
                           width=3)])
    if kind == "wolf":
        return pair([shape("path", ear, d="M9,46 C4,28 6,10 12,-2 C24,4 36,14 44,25 Z"),
                     flat("path", inner, d="M16,35 C13,25 14,15 16,8 C23,12 30,18 35,26 Z")])
    if kind == "long":  # rabbit
        return pair([group([shape("path", ear, d="M27,30 C16,8 14,-32 22,-50 C28,-62 42,-58 43,-44 "
                                               "C46,-24 45,4 43,24 Z"),
                            flat("path", inner, d="M30,20 C23,2 21,-28 26,-42 C30,-51 37,-48 38,-39 "
                                                  "C41,-22 40,0 38,16 Z"),
                            highlight(28, -30, 3, 12, -8, 0.45)], "rotate(-8 34 24)")])
    if kind == "floppy":  # dog: drawn in front of the head
        return []
    if kind == "leaf":  # deer, cow: sideways
        return pair([shape("path", ear, d="M20,36 C8,20 -12,16 -22,22 C-16,36 2,46 18,46 Z"),
                     flat("path", inner, d="M13,37 C4,28 -8,25 -15,27 C-10,35 1,40 12,41 Z")])
    if kind == "droop":  # sheep
        return pair([shape("path", ear, d="M16,40 C4,34 -10,38 -16,48 C-8,58 6,56 18,48 Z"),
                     flat("path", inner, d="M10,42 C2,40 -6,42 -10,47 C-4,52 4,51 10,47 Z")])
    if kind == "horse":  # zebra
        return pair([shape("path", ear, d="M22,28 C14,14 14,0 18,-10 C28,-4 36,8 38,22 Z"),
                     flat("path", inner, d="M24,20 C20,12 20,4 22,-2 C28,3 32,10 33,18 Z")])
    if kind == "pig":
        return pair([shape("path", ear, d="M12,36 C6,22 8,8 14,0 C26,4 38,12 42,22 Z"),
                     flat("path", inner, d="M18,28 C15,20 16,12 19,8 C26,11 32,16 35,21 Z")])
    if kind == "bat":
        wing = ("M34,22 C22,4 4,-10 -20,-14 C-15,-6 -16,2 -22,8 C-13,9 -9,15 -12,23 "
                "C-3,21 4,26 8,34 C14,28 22,24 34,22 Z")
        return pair([shape("path", ear, d=wing),
                     flat("path", inner, d="M24,20 C16,10 4,0 -10,-5 C-7,2 -8,7 -12,11 C-6,12 -3,16 -4,21 "
                                           "C2,20 7,24 10,28 C14,24 18,22 24,20 Z")])
    if kind == "round":
        cx, cy, r = a.get("ear_at", (18, 22, 13))
        items = [shape("circle", ear, cx=cx, cy=cy, r=r)]
        if inner:
            items.append(flat("circle", inner, cx=cx + r * 0.1, cy=cy + r * 0.1, r=r * 0.55))
        return pair(items)
    if kind == "fluffy":  # koala
        return pair([shape("path", ear, d=scallop(6, 34, 25, 24, 11, 0.12, 0.4)),
                     flat("path", inner, d=scallop(9, 37, 15, 14, 9, 0.16, 0.2))])
    if kind == "tufted":  # squirrel
        return pair([shape("path", ear, d="M12,42 C6,28 8,14 16,4 C18,-2 14,-8 18,-12 C22,-6 24,-2 24,4 "
                                          "C32,10 40,18 44,26 Z"),
                     flat("path", inner, d="M18,34 C15,26 16,18 20,12 C26,16 31,21 35,27 Z")])
    return []


def back_of_head(a):
    """Pieces behind the ears and the head: manes, antlers, wool."""
    out = []
    for f in a.get("head", []):
        if f == "mane":
            mane = a["acc"]
            out.append(shape("path", mane, d=scallop(50, 50, 62, 57, 16, 0.13, 0.2)))
            out.append(flat("path", lighter(mane, 0.18), d=scallop(50, 50, 52, 48, 16, 0.1, 0.4)))
        if f == "antlers":
            horn = a.get("horn", "#E9D3A8")
            antler = ("M36,22 C34,10 30,0 24,-10 C20,-16 16,-20 12,-22 C14,-16 18,-10 20,-4 C16,-6 12,-6 "
                      "8,-6 C12,-2 18,0 22,2 C26,10 28,16 28,24 Z")
            out += pair([shape("path", horn, d=antler, width=4)])
        if f == "horns":
            horn = a.get("horn", "#F3E3C3")
            out += pair([shape("path", horn, d="M28,24 C22,16 20,8 24,-2 C30,4 36,12 38,20 Z", width=4)])
        if f == "shaggy":  # wolf cheeks: tufts peeking out at the sides of the head
            out += pair([shape("path", a["fur"], d="M12,46 C6,48 0,46 -6,42 C-4,48 -4,52 -8,56 C-2,58 0,62 -4,68 "
                                                   "C2,68 6,72 8,78 C12,72 16,66 18,60 Z")])
        if f == "wool":
            wool = a["fur"]
            out.append(shape("path", wool, d=scallop(50, 52, 49, 40, 14, 0.12, 0.1)))
    return out


def head_markings(a, pic):
    """Markings clipped to the head outline."""
    marks = []
    kinds = a.get("head", [])
    dark = a["acc"]
    if "stripes" in kinds:  # zebra
        for d in ("M38,14 C42,22 44,26 44,31", "M62,14 C58,22 56,26 56,31", "M50,12 L50,30",
                  "M24,20 C30,24 34,28 36,30", "M76,20 C70,24 66,28 64,30",
                  "M0,46 C6,46 12,48 16,52", "M0,62 C6,60 12,62 16,66",
                  "M100,46 C94,46 88,48 84,52", "M100,62 C94,60 88,62 84,66"):
            marks.append(stroke(d, dark, 6))
    if "rosettes" in kinds:  # leopard
        for cx, cy in ((38, 24), (62, 24), (50, 19), (10, 56), (90, 56), (14, 70), (86, 70)):
            marks.append(rosette(a, cx, cy, 4.2))
    if "spots" in kinds:  # deer
        for cx, cy in ((40, 22), (60, 22), (50, 26)):
            marks.append(flat("circle", a["acc"], cx=cx, cy=cy, r=3.2))
    if "patches" in kinds:  # cow
        marks.append(flat("path", dark, d="M60,10 C76,8 100,14 100,30 C98,36 88,34 82,30 C74,28 62,30 58,22 "
                                          "C56,16 56,12 60,10 Z"))
        marks.append(flat("path", dark, d="M0,50 C8,46 16,50 17,58 C18,66 10,72 0,72 Z"))
    if "foxcheeks" in kinds:
        marks.append(flat("path", a["acc"], d="M50,58 C44,52 30,52 18,55 C12,56 6,54 0,48 L0,95 L100,95 L100,48 "
                                              "C94,54 88,56 82,55 C70,52 56,52 50,58 Z"))
    if "catstripes" in kinds:
        marks.append(flat("path", dark, d="M50,17 L46,17 C45,23 46,28 50,31 C54,28 55,23 54,17 Z"))
    if not marks:
        return None
    path = a.get("head_path", HEAD)
    pic.clip("headClip", el("path", d=path))
    # The head's outline drawn again over the markings, which cover its inner half.
    return (group(marks, clip="headClip") + "\n" +
            el("path", d=path, fill="none", stroke=outline(a.get("head_fill", a["fur"])), stroke_width=5,
               stroke_linejoin="round"))


def rosette(a, cx, cy, r):
    spot = a.get("spot", darker(a["fur"], 0.12))
    return (flat("circle", spot, cx=cx, cy=cy, r=r) + "\n" +
            stroke("M%g,%g a%g,%g 0 1,1 %g,%g" % (cx - r, cy, r, r, 2 * r, 0.1), a["acc"], 2.6,
                   dash="5 3"))


def face_patches(a):
    """Lighter or darker areas of the face: masks, eye patches, snouts, muzzles."""
    out = []
    for f in a.get("face", []):
        if f == "catmuzzle":
            c = a["muzzle"]
            out += [flat("ellipse", c, cx=41, cy=62, rx=13, ry=10), flat("ellipse", c, cx=59, cy=62, rx=13, ry=10),
                    flat("ellipse", c, cx=50, cy=68, rx=12, ry=9)]
        if f == "muzzle":
            out.append(flat("ellipse", a["muzzle"], cx=50, cy=a.get("muzzle_y", 66), rx=a.get("muzzle_rx", 19),
                            ry=a.get("muzzle_ry", 14)))
        if f == "snout":  # pig disc, hippo and cow muzzles: outlined, stand out of the face
            cx, cy, rx, ry = a["snout"]
            out.append(shape("ellipse", a["snout_fill"], cx=cx, cy=cy, rx=rx, ry=ry))
            out.append(highlight(cx - rx * 0.45, cy - ry * 0.45, rx * 0.25, ry * 0.18, -20, 0.45))
        if f == "mask_heart":  # monkey, penguin
            out.append(flat("path", a["mask"], d="M50,32 C42,18 14,20 14,42 C14,62 32,82 50,88 "
                                                 "C68,82 86,62 86,42 C86,20 58,18 50,32 Z"))
        if f == "mask_bat":
            out.append(flat("path", a["mask"], d="M50,30 C42,22 18,22 16,40 C14,56 26,66 34,70 C38,80 44,86 "
                                                 "50,86 C56,86 62,80 66,70 C74,66 86,56 84,40 C82,22 58,22 50,30 Z"))
        if f == "eyepatches":  # panda
            out.append(flat("ellipse", a["acc"], cx=29, cy=43, rx=14, ry=17, transform="rotate(30 29 43)"))
            out.append(flat("ellipse", a["acc"], cx=71, cy=43, rx=14, ry=17, transform="rotate(-30 71 43)"))
        if f == "sheepface":
            out.append(shape("ellipse", a["acc"], cx=50, cy=55, rx=37, ry=33))
    return out


def front_of_head(a, pic):
    """Pieces over the head: floppy ears, wool fringe, mohawk, tuft, shaggy cheeks."""
    out = []
    for f in a.get("head", []):
        if f == "floppy":
            ear = a.get("ear", a["acc"])
            out += pair([shape("path", ear, d="M24,20 C8,16 -6,28 -6,48 C-6,64 2,74 10,72 C20,70 20,50 28,32 Z"),
                         highlight(4, 46, 3, 10, 10, 0.3)])
        if f == "fringe":  # sheep
            out.append(shape("path", a["fur"], d=scallop(50, 17, 34, 8, 9, 0.25, 0.0)))
        if f == "mohawk":  # zebra
            dark = a["acc"]
            mane = "M40,22 C38,12 40,4 44,0 C46,4 47,7 48,9 C49,3 51,-1 54,-4 C55,2 55,6 55,9 C57,6 60,3 63,2 C64,10 63,16 60,22 Z"
            pic_id = pic.clip("maneClip", el("path", d=mane))
            out.append(shape("path", a["fur"], d=mane))
            out.append(group([stroke("M36,%g L66,%g" % (y, y - 3), dark, 4.5) for y in (2, 10, 18)], clip=pic_id))
            out.append(el("path", d=mane, fill="none", stroke=outline(dark), stroke_width=5, stroke_linejoin="round"))
        if f == "tuft":  # bird
            c = a.get("tuft", darker(a["fur"], 0.15))
            out.append(shape("path", c, d="M46,20 C40,12 36,2 40,-6 C46,0 50,10 50,18 Z", width=4))
            out.append(shape("path", c, d="M50,18 C52,8 58,0 66,-2 C64,8 58,16 54,20 Z", width=4))
    return out


def skin_head(a):
    padx, pady = a.get("head_pad", (0, 0))
    pic = Picture(100, 95, padx, pady)
    pic.add(back_of_head(a), ears(a), shape("path", a.get("head_fill", a["fur"]), d=a.get("head_path", HEAD)),
            head_markings(a, pic), face_patches(a), front_of_head(a, pic),
            highlight(*a.get("head_light", (24, 28, 10, 5, -30))))
    return pic


# ---------------------------------------------------------------- torso, limbs, tail, cushion

def skin_body(a):
    pic = Picture(96, 100)
    pic.add(shape("path", a["fur"], d=TORSO))
    marks = []
    belly = a.get("belly")
    kind = a.get("belly_kind", "oval")
    if "band" in a.get("body", []):  # panda shoulders
        marks.append(flat("path", a["acc"], d="M0,0 H96 V30 C70,40 26,40 0,30 Z"))
    if belly and kind == "oval":
        marks.append(flat("ellipse", belly, cx=48, cy=62, rx=25, ry=27))
    if belly and kind == "big":
        marks.append(flat("ellipse", belly, cx=48, cy=58, rx=31, ry=36))
    for f in a.get("body", []):
        if f == "stripes":
            for y in (18, 34, 50, 66, 82):
                marks.append(stroke("M0,%g C20,%g 30,%g 48,%g C66,%g 76,%g 96,%g" % (y, y - 6, y + 4, y - 2, y + 4,
                                                                                 y - 6, y), a["acc"], 7))
        if f == "rosettes":
            for cx, cy in ((24, 22), (70, 20), (16, 46), (80, 44), (22, 76), (76, 74), (48, 14)):
                marks.append(rosette(a, cx, cy, 5))
        if f == "spots":
            for cx, cy in ((26, 20), (70, 18), (16, 40), (82, 38), (20, 60), (78, 60), (48, 12)):
                marks.append(flat("circle", a["acc"], cx=cx, cy=cy, r=4.5))
        if f == "patches":
            marks.append(flat("path", a["acc"], d="M60,0 C80,0 100,10 96,34 C90,42 78,40 70,34 C60,28 52,20 54,10 "
                                                  "C55,4 57,0 60,0 Z"))
            marks.append(flat("path", a["acc"], d="M0,60 C10,56 24,62 26,74 C28,86 16,96 0,96 Z"))
        if f == "wool":
            curl = outline(a["fur"])
            for y, xs in ((22, (30, 48, 66)), (40, (20, 38, 56, 74)), (58, (28, 46, 64)), (76, (20, 38, 56, 74))):
                for x in xs:
                    marks.append(stroke("M%g,%g c-3,-4 4,-8 6,-3 c1,3 -2,5 -4,3" % (x, y), curl, 2, 0.6))
        if f == "feathers":
            line = outline(belly or a["fur"])
            for y, xs in ((50, (38, 50, 62)), (62, (32, 44, 56, 68)), (74, (38, 50, 62))):
                for x in xs:
                    marks.append(stroke("M%g,%g c2,4 8,4 10,0" % (x - 5, y), line, 2, 0.6))
    if marks:
        pic.clip("bodyClip", el("path", d=TORSO))
        pic.add(group(marks, clip="bodyClip"))
    pic.add(el("path", d=TORSO, fill="none", stroke=outline(a["fur"]), stroke_width=5, stroke_linejoin="round"),
            highlight(30, 30, 7, 14, 20))
    return pic


ARM = "M20,2 C26,2 31,7 31,13 L31,53 C31,59 26,64 20,64 C14,64 9,59 9,53 L9,13 C9,7 14,2 20,2 Z"
LEG = "M20,2 C28,2 34,8 34,16 L34,70 C34,78 28,84 20,84 C12,84 6,78 6,70 L6,16 C6,8 12,2 20,2 Z"


def limb_marks(a, pic, clip_id, d, ys):
    """Stripes or spots on an arm or a leg, clipped to it."""
    marks = []
    if "stripes" in a.get("body", []):
        marks = [stroke("M0,%g C12,%g 28,%g 40,%g" % (y, y - 4, y + 4, y), a["acc"], 6) for y in ys]
    if "rosettes" in a.get("body", []):
        marks = [rosette(a, 20 + (6 if i % 2 else -5), y, 4) for i, y in enumerate(ys)]
    if "spots" in a.get("body", []) and "leg" in clip_id:
        marks = [flat("circle", a["acc"], cx=14 + (10 if i % 2 else 0), cy=y, r=3.5) for i, y in enumerate(ys[:2])]
    if not marks:
        return None
    pic.clip(clip_id, el("path", d=d))
    return group(marks, clip=clip_id)


def skin_arm(a):
    pic = Picture(40, 80)
    limb = a.get("limb", a["fur"])
    paw = a.get("paw", a["acc"])
    kind = a.get("arm", "paw")
    if kind == "flipper":  # penguin
        d = "M20,2 C27,2 31,8 31,14 L29,54 C28,68 22,76 15,76 C9,76 7,68 8,58 L9,14 C9,8 13,2 20,2 Z"
        items = [shape("path", limb, d=d), highlight(15, 24, 3.5, 11, 5)]
    elif kind == "wing":  # bird: feathered arm
        feather = a.get("feather", darker(limb, 0.12))
        items = [shape("path", feather, d="M10,24 C2,30 0,40 4,48 C6,42 8,38 10,36 Z", width=4),
                 shape("path", feather, d="M10,40 C2,46 0,56 4,64 C6,58 9,54 11,52 Z", width=4),
                 shape("path", limb, d=ARM),
                 shape("path", paw, d="M8,58 C6,66 8,74 12,78 C13,72 14,70 15,70 C16,76 18,78 20,80 "
                                      "C21,74 21,70 22,68 C24,72 26,74 28,74 C28,66 26,60 22,56 Z", width=4),
                 highlight(15, 22, 3.5, 11, 0)]
    else:
        items = [shape("path", limb, d=ARM), limb_marks(a, pic, "armClip", ARM, (22, 38)),
                 shape("circle", paw, cx=15, cy=65, r=12), highlight(15, 22, 3.5, 11, 0)]
    pic.add(group([i for i in items if i], "rotate(5 20 8)"))
    return pic


def skin_leg(a):
    pic = Picture(40, 100)
    limb = a.get("leg_limb", a.get("limb", a["fur"]))
    foot = a.get("foot", a["acc"])
    kind = a.get("foot_kind", "paw")
    items = [shape("path", limb, d=LEG), limb_marks(a, pic, "legClip", LEG, (24, 42, 60))]
    if kind == "paw":
        items += [shape("ellipse", foot, cx=18, cy=84, rx=16, ry=9),
                  stroke("M13,80 L13,86 M19,79 L19,87", outline(foot), 2.5)]
    elif kind == "hoof":
        items += [shape("path", foot, d="M4,84 C4,76 10,74 18,74 C26,74 32,76 32,84 C32,90 26,93 18,93 "
                                        "C10,93 4,90 4,84 Z"),
                  stroke("M18,80 L18,92", outline(foot), 2.5)]
    elif kind == "web":  # penguin, bird: three-toed foot
        items += [shape("path", foot, d="M14,76 C8,78 2,84 2,90 C6,94 10,92 12,90 C14,94 22,94 24,90 "
                                        "C26,92 32,94 36,90 C36,84 30,78 24,76 Z")]
    items.append(highlight(13, 30, 3, 16, 0))
    pic.add(group([i for i in items if i]))
    return pic


def tail(a):
    kind = a["tail"]
    fur = a.get("tail_fill", a["fur"])
    acc = a["acc"]
    padx, pady = a.get("tail_pad", (0, 0))
    pic = Picture(60, 90, padx, pady)
    if kind == "cat":
        d = "M8,72 C34,84 60,66 52,40 C47,24 44,14 32,12"
        pic.add(thick_stroke(d, fur, 13))
        if a.get("name") == "baozi":
            for cx, cy in ((30, 77), (48, 62), (52, 44), (44, 24)):
                pic.add(rosette(a, cx, cy, 3.2))
            pic.add(stroke("M38,12.5 C35,12 33,12 32,12", acc, 13))
    elif kind == "pom":
        r = a.get("pom_r", 16)
        pic.add(shape("path", fur, d=scallop(30, 64, r, r, 9, 0.14)), highlight(25, 58, 5, 3, -30, 0.5))
    elif kind == "tuft":
        d = a.get("tail_path", "M8,72 C30,80 48,64 46,40 C45,30 44,24 42,20")
        end = a.get("tuft_at", (42, 14))
        pic.add(thick_stroke(d, fur, 6))
        pic.add(shape("path", a.get("tuft", acc), d="M%g,%g c-8,2 -10,-12 -4,-18 c2,4 4,4 4,0 c4,2 6,6 4,10 "
                                                    "c3,0 4,6 -4,8 z" % (end[0] + 2, end[1] + 6), width=4))
    elif kind == "bushy":  # fox, wolf
        d = "M4,80 C26,90 66,78 68,44 C70,20 56,0 40,-8 C38,10 34,28 26,44 C18,60 8,68 4,80 Z"
        pic.clip("tailClip", el("path", d=d))
        pic.add(shape("path", fur, d=d),
                group([flat("ellipse", a.get("tail_tip", "#FFFFFF"), cx=50, cy=-4, rx=26, ry=16)], clip="tailClip"),
                el("path", d=d, fill="none", stroke=outline(fur), stroke_width=5, stroke_linejoin="round"),
                highlight(50, 30, 4, 14, 15, 0.4))
    elif kind == "huge":  # squirrel
        d = ("M4,86 C40,96 90,80 88,36 C86,0 60,-36 26,-36 C0,-36 -20,-18 -18,0 C-16,14 -2,20 8,12 "
             "C16,6 20,-6 30,-6 C48,-6 56,14 52,36 C48,58 30,74 4,86 Z")
        pic.add(shape("path", fur, d=d),
                stroke("M22,80 C50,70 68,52 70,32 C72,2 52,-20 28,-20 C14,-20 2,-10 2,2", lighter(fur, 0.35), 6,
                       0.8))
    elif kind == "curly":  # pig
        pic.add(thick_stroke("M8,70 C22,74 34,66 32,56 C30,46 18,48 20,56 C22,64 36,64 42,52", fur, 6))
    elif kind == "monkey":
        pic.add(thick_stroke("M8,72 C30,80 52,70 52,50 C52,34 52,20 40,14 C30,10 22,20 30,26 C34,29 38,26 37,22",
                             fur, 8))
    elif kind == "feathers":  # bird
        c = a.get("feather", darker(fur, 0.12))
        for rot in (-40, -12, 16):
            pic.add(shape("ellipse", c, cx=26, cy=40, rx=8, ry=26, transform="rotate(%g 14 66)" % rot, width=4))
    elif kind == "stub":  # penguin, bat
        pic.add(shape("path", fur, d="M6,70 C16,70 28,74 36,80 C38,82 37,85 34,85 C24,86 14,86 8,84 Z"))
    elif kind == "short":  # dog
        pic.add(shape("path", fur, d="M8,78 C24,76 36,62 42,40 C44,32 52,32 50,42 C46,64 30,82 8,86 Z"),
                highlight(40, 52, 2.5, 8, 25, 0.45))
    elif kind == "deer":
        pic.add(shape("path", fur, d="M8,78 C18,72 26,62 30,50 C38,56 38,72 28,82 C22,86 14,84 8,78 Z"),
                flat("path", acc, d="M14,79 C22,74 28,66 31,58 C34,66 32,74 26,79 C22,82 18,82 14,79 Z"))
    return pic


def cushion(a):
    c = a.get("cushion", "#A7B8D9")
    line = outline(c)
    pic = Picture(150, 70)
    pic.add(shape("path", c, d="M14,20 C40,6 110,6 136,20 C150,28 150,52 136,60 C110,68 40,68 14,60 "
                               "C0,52 0,28 14,20 Z"),
            stroke("M22,40 C50,33 100,33 128,40", line, 3, dash="2 7"),
            shape("circle", lighter(c, 0.4), line=mix(line, c, 0.25), width=3, cx=75, cy=38, r=5),
            highlight(45, 20, 22, 5, 0, 0.4))
    return pic


# ---------------------------------------------------------------- faces and eyes

def blush(a, strength):
    bx, by = a.get("blush_at", (24, 56))
    rx, ry = (9, 5) if strength < 0.5 else (10, 6) if strength < 0.8 else (12, 8)
    col = a.get("blush", BLUSH)
    return [flat("ellipse", col, cx=bx, cy=by, rx=rx, ry=ry, opacity=strength),
            flat("ellipse", col, cx=100 - bx, cy=by, rx=rx, ry=ry, opacity=strength)]


def whiskers(a):
    c = a.get("whiskers")
    if not c:
        return []
    y = a.get("whisker_y", 60)
    return [stroke("M28,%g L8,%g M28,%g L9,%g M72,%g L92,%g M72,%g L91,%g" % (y, y - 4, y + 5, y + 6, y, y - 4, y + 5,
                                                                             y + 6), c, 2, 0.8)]


def open_eyes(a):
    out = []
    col = a.get("eye", "#4A2C1A")
    for cx in (EYE_L, EYE_R):
        if a.get("eye_style") == "ring":
            out += [shape("circle", "#FFFFFF", line=a.get("ring_line", "#A6A6A6"), width=2.5, cx=cx, cy=EYE_Y, r=10),
                    flat("ellipse", col, cx=cx, cy=EYE_Y + 1, rx=6, ry=7.5),
                    flat("circle", "#FFFFFF", cx=cx + 2, cy=EYE_Y - 2, r=2.4)]
        else:
            out += [flat("ellipse", col, cx=cx, cy=EYE_Y, rx=7.5, ry=9.5),
                    flat("circle", "#FFFFFF", cx=cx + 2.5, cy=EYE_Y - 3.5, r=3),
                    flat("circle", "#FFFFFF", cx=cx - 2.5, cy=EYE_Y + 3.5, r=1.3)]
    return out


def lash(a):
    return a.get("lash", a.get("eye", "#4A2C1A"))


def closed_eyes(a, kind):
    c = lash(a)
    out = []
    for cx, side in ((EYE_L, -1), (EYE_R, 1)):
        if kind == "happy":  # ^ ^
            out.append(stroke("M%g,42 C%g,33 %g,33 %g,42" % (cx - 8, cx - 5, cx + 5, cx + 8), c, 4.5))
        elif kind == "squeeze":  # > <
            tip = cx + 5 * -side
            out.append(stroke("M%g,38 L%g,42 L%g,46" % (tip - 12 * -side, tip, tip - 12 * -side), c, 4.5))
        elif kind == "sleep":
            out.append(stroke("M%g,40 C%g,46 %g,46 %g,40" % (cx - 8, cx - 4, cx + 4, cx + 8), c, 4))
            out.append(stroke("M%g,41 L%g,43" % (cx + 9 * side, cx + 13 * side), c, 2.5))
        elif kind == "lashes":
            out.append(stroke("M%g,41 C%g,46 %g,46 %g,41" % (cx - 8, cx - 4, cx + 4, cx + 8), c, 4))
            out.append(stroke("M%g,43 L%g,38 M%g,45.5 L%g,40" % (cx + 7 * side, cx + 11 * side, cx + 2 * side,
                                                                  cx + 4 * side), c, 2.2))
        elif kind == "blink":
            out.append(stroke("M%g,41 C%g,46 %g,46 %g,41" % (cx - 8, cx - 4, cx + 4, cx + 8), c, 4))
    return out


def nose(a):
    kind, y = a.get("nose", "heart"), a.get("nose_y", 49)
    col = a.get("nose_fill", "#F7A8B8")
    if kind == "heart":  # cat-like small nose
        return [shape("path", col, width=2, d="M45,%g C45,%g 55,%g 55,%g C55,%g 52,%g 50,%g C48,%g 45,%g 45,%g Z" % (
            y, y - 3, y - 3, y, y + 3, y + 5, y + 6, y + 5, y + 3, y))]
    if kind == "dark":
        return [shape("path", col, width=2.5, d="M42,%g C42,%g 58,%g 58,%g C58,%g 53,%g 50,%g C47,%g 42,%g 42,%g Z" % (
            y + 1, y - 4, y - 4, y + 1, y + 6, y + 9, y + 9, y + 9, y + 6, y + 1)),
                flat("ellipse", "#FFFFFF", cx=46, cy=y - 0.5, rx=3, ry=1.6, opacity=0.6)]
    if kind == "big":  # koala
        return [shape("path", col, width=2.5, d="M50,%g C58,%g 61,%g 60,%g C59,%g 55,%g 50,%g C45,%g 41,%g 40,%g "
                                              "C39,%g 42,%g 50,%g Z" % (y - 6, y - 6, y, y + 8, y + 14, y + 17,
                                                                        y + 17, y + 17, y + 14, y + 8, y, y - 6,
                                                                        y - 6)),
                flat("ellipse", "#FFFFFF", cx=46, cy=y, rx=3, ry=4.5, opacity=0.45)]
    if kind == "nostrils":
        dx, rx, ry = a.get("nostrils", (5, 2.5, 4))
        return [flat("ellipse", col, cx=50 - dx, cy=y, rx=rx, ry=ry), flat("ellipse", col, cx=50 + dx, cy=y, rx=rx,
                                                                            ry=ry)]
    return []


def mouth(a, face):
    y = a.get("mouth_y", 58)
    line = a.get("line", MOUTH_LINE)
    teeth = a.get("teeth")
    out = []
    if face == "moren":
        if a.get("mouth", "w") == "w":
            out.append(stroke("M42,%g C44,%g 48,%g 50,%g C52,%g 56,%g 58,%g" % (y, y + 4, y + 4, y, y + 4, y + 4, y),
                              line, 2.6))
        else:
            out.append(stroke("M43,%g C46,%g 54,%g 57,%g" % (y, y + 5, y + 5, y), line, 2.6))
        if teeth == "buck":
            out.insert(0, shape("path", "#FFFFFF", width=2, d="M45.5,%g L54.5,%g L54.5,%g C54.5,%g 45.5,%g 45.5,%g Z" % (
                y + 1.5, y + 1.5, y + 8, y + 10, y + 10, y + 8)))
            out.append(stroke("M50,%g L50,%g" % (y + 2, y + 9), "#A6A6A6", 1.5))
        if teeth == "fangs":
            out += fangs(y + 2.5)
    elif face == "xiao":
        out += [shape("path", MOUTH_RED, line=MOUTH_LINE, width=2.5, d="M41,%g C43,%g 57,%g 59,%g C55,%g 45,%g 41,%g Z" % (
            y, y + 14, y + 14, y, y + 2, y + 2, y)),
                flat("path", TONGUE, d="M45,%g C47,%g 53,%g 55,%g C53,%g 47,%g 45,%g Z" % (y + 8, y + 5, y + 5, y + 8,
                                                                                      y + 11, y + 11, y + 8))]
        if teeth == "buck":
            out.append(shape("path", "#FFFFFF", width=1.6, d="M46,%g L54,%g L54,%g C54,%g 46,%g 46,%g Z" % (
                y + 1.2, y + 1.2, y + 6, y + 7, y + 7, y + 6)))
        if teeth == "fangs":
            out += fangs(y + 1.5)
    elif face == "chi":
        cy = min(y + 8, 80)  # the open mouth stays inside the chin
        ry = min(10, 88 - cy)
        out += [shape("ellipse", MOUTH_RED, line=MOUTH_LINE, width=2.5, cx=50, cy=cy, rx=9, ry=ry),
                flat("ellipse", TONGUE, cx=50, cy=cy + ry * 0.5, rx=6, ry=ry * 0.4)]
    elif face == "shuijiao":
        out += [stroke("M46,%g C48,%g 52,%g 54,%g" % (y + 2, y + 4, y + 4, y + 2), line, 2.6),
                shape("circle", "#CFEFFF", line="#57ABD5", width=2, cx=60, cy=y + 10, r=5, opacity=0.9)]
    elif face == "huazhuang":
        out.append(shape("path", "#E8475F", width=2, d="M46,%g C48,%g 50,%g 50,%g C50,%g 52,%g 54,%g C55,%g 53,%g "
                                                     "50,%g C47,%g 45,%g 46,%g Z" % (
            y, y - 2, y, y + 2, y, y - 2, y, y + 2, y + 5, y + 6, y + 5, y + 2, y)))
    return out


def fangs(y):
    return [shape("path", "#FFFFFF", width=1.6, d="M%g,%g L%g,%g L%g,%g Z" % (x - 2.5, y, x + 2.5, y, x, y + 5))
            for x in (45, 55)]


BEAK_UPPER = "M39,51 C43,46 57,46 61,51 C58,55 54,57 50,57 C46,57 42,55 39,51 Z"


def beak(a, face):
    c = a["beak"]
    y = 0
    if face in ("moren", "shuijiao"):
        out = [shape("path", c, width=3, d="M38,50 C42,45 58,45 62,50 C60,57 55,63 50,64 C45,63 40,57 38,50 Z"),
               stroke("M42,54 C46,57 54,57 58,54", outline(c), 2),
               highlight(44, 49, 4, 1.8, -10, 0.5)]
        if face == "shuijiao":
            out.append(shape("circle", "#CFEFFF", line="#57ABD5", width=2, cx=64, cy=66, r=5, opacity=0.9))
        return out
    if face == "huazhuang":  # pursed beak with gloss
        return [shape("path", mix(c, "#E8475F", 0.35), width=3,
                      d="M41,51 C44,47 56,47 59,51 C57,56 54,60 50,61 C46,60 43,56 41,51 Z"),
                highlight(46, 50, 3, 1.5, -10, 0.7)]
    gap = 5 if face == "xiao" else 10
    return [shape("ellipse", MOUTH_RED, line=MOUTH_LINE, width=2.5, cx=50, cy=56 + gap / 2 + y, rx=9, ry=4 + gap / 2),
            shape("path", c, width=3, d="M43,%g C46,%g 54,%g 57,%g C55,%g 52,%g 50,%g C48,%g 45,%g 43,%g Z" % (
                55 + gap, 54 + gap, 54 + gap, 55 + gap, 60 + gap, 62 + gap, 62 + gap, 62 + gap, 60 + gap, 55 + gap)),
            shape("path", c, width=3, d=BEAK_UPPER), highlight(45, 49.5, 4, 1.6, -10, 0.5)]


FACES = ("moren", "xiao", "chi", "shuijiao", "huazhuang")


def face(a, which):
    pic = Picture(100, 95)
    strength = {"moren": 0.35, "xiao": 0.6, "chi": 0.5, "shuijiao": 0.3, "huazhuang": 0.85}[which]
    pic.add(blush(a, strength), whiskers(a))
    pic.add(open_eyes(a) if which == "moren" else
            closed_eyes(a, {"xiao": "happy", "chi": "squeeze", "shuijiao": "sleep", "huazhuang": "lashes"}[which]))
    if "beak" in a:
        pic.add(beak(a, which))
    else:
        if which != "chi" and a.get("nose_first"):
            pic.add(mouth(a, which), nose(a))
        else:
            pic.add(nose(a), mouth(a, which))
    if which == "huazhuang":
        pic.add(shape("path", "#FFE48A", line="#CCA933", width=1.5,
                      d="M85,22 L87,28 L93,30 L87,32 L85,38 L83,32 L77,30 L83,28 Z"))
    return pic


def eye_picture(a, closed):
    """The blinking eyes: a picture over the face (node "Head/Face/Eyes"), its pivot at the face's centre."""
    x, y, w, h = EYE_BOX
    pic = Picture(w, h)
    if closed:
        lid = a["lid"]
        items = []
        for cx in (EYE_L, EYE_R):
            if a.get("eye_style") == "ring":
                items.append(flat("circle", lid, cx=cx, cy=EYE_Y, r=12.6))
            else:
                items.append(flat("ellipse", lid, cx=cx, cy=EYE_Y, rx=8.8, ry=10.8))
        items += closed_eyes(a, "blink")
    else:
        items = open_eyes(a)
    pic.add(group(items, "translate(%g %g)" % (-x, -y)))
    return pic


def eye_pivot():
    x, y, w, h = EYE_BOX
    return [(50 - x) / w, (y + h - 47.5) / h]
