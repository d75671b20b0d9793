# ---- Characters: the panel's row, the name on pick-up, the floor round trip, items given to them ------
set(ROW "Main/Main Camera/BanShiUI/BanShi/Ban/RenWu/ScrollRange")
set(RECT components[RectTransform]/fields)
set(CHARA components[Character]/fields)
set(NAME_CHANNEL "DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource")

# The panel opened in Floor1, the dog dragged up out of the row says its name in the device language; the
# row closes the gap (its neighbours move 0.9 each way, the row is 1.8 narrower; it keeps 1.4 free at
# each end for the close button) while the dog is drawn in the hall; dropped back on the panel between the lion and the bird, it takes its old place and the
# row is as before.
foreach(lang zh en)
  set(name characters_panel_row_${lang})
  dollhouse_e2e(${name}
    ARGS --headless --lang ${lang} --scene Main --script ${E2E_SCRIPTS}/characters_panel_row.json --out dumps
    DUMP dumps/taken_out.json CHECKS
      "/nodes[${NAME_CHANNEL}]/components[AudioSource]/fields/clip" == Sounds_${lang}/gou
      "/nodes[${NAME_CHANNEL}]/components[AudioSourceItem]/fields/audioname" == gou
      "/nodes[Main/Main Camera/gou]/${CHARA}/nameSourceItem" == ${NAME_CHANNEL}
      "/nodes[Main/Main Camera/gou/Head/Face]/components[SpriteRenderer]/drawn" == true)
endforeach()
set(name characters_panel_row_en)
set(PANEL "Main/Main Camera/BanShiUI/BanShi")
# Every body slot of the twenty characters, by kind, whether in the panel or out, and the mouth of Castle
# Hall's stone dragon.
set(SLOTS "/nodes[DontDestroyOnLoad/Singleton of DontDestory]/components[DontDestory]/fields/AllCharaVesselDic")
dollhouse_e2e_dump(${name} before dumps/row_before.json CHECKS
  "/nodes[${PANEL}/Ban]/${RECT}/anchoredPosition" ~= [0,223]  "/nodes[${PANEL}/Open_Btn]/active" == false
  "/nodes[${PANEL}]/components[BanShi]/fields/isBanShiOpen" == true  /camera/pos/1 ~= -1.3
  "/nodes[${ROW}/shizi]/${RECT}/anchoredPosition" ~= [-14.4,0]  "/nodes[${ROW}/gou]/${RECT}/anchoredPosition" ~= [-12.6,0]
  "/nodes[${ROW}/niao]/${RECT}/anchoredPosition" ~= [-10.8,0]  "/nodes[${ROW}]/${RECT}/sizeDelta" ~= [33.6,2.4]
  "/nodes[${ROW}/gou/Sit_Banshi]/components[SpriteRenderer]/drawn" == true
  "${SLOTS}/characters_hand/#" == 40  "${SLOTS}/characters_Tou/#" == 20  "${SLOTS}/character_Mouth/#" == 21
  "${SLOTS}/characters_Wing/#" == 20  "${SLOTS}/characters_body/#" == 20
  # The three start places of Floor1: the rabbit on the sofa, the cat on a dining chair, the deer in the
  # bedroom, each exactly at its place and drawn.
  "/nodes[Main/Floor1/Rooms/Living/Sofa/tuzi]/${CHARA}/parentVessel" == Main/Floor1/Rooms/Living/Sofa
  "/nodes[Main/Floor1/Rooms/Kitchen/Chair/mao]/pos/0" ~=0.01 37.45
  "/nodes[Main/Floor1/Rooms/Kitchen/Chair/mao]/${CHARA}/parentVessel" == Main/Floor1/Rooms/Kitchen/Chair
  "/nodes[Main/Floor1/Rooms/Bedroom/Ground/lu]/pos" ~=0.01 [52.6,-3.6,-3.6]
  "/nodes[Main/Floor1/Rooms/Living/Sofa/tuzi/Body/Skin_Body]/components[SpriteRenderer]/drawn" == true
  "/nodes[Main/Floor1/CharacterPoints/tuzi]" absent  "/nodes[Main/Floor1/CharacterPoints/lu]" absent  "/nodes[${ROW}/tuzi]" absent)
dollhouse_e2e_dump(${name} left dumps/row_left.json CHECKS
  "/nodes[${ROW}/shizi]/${RECT}/anchoredPosition" ~= [-13.5,0]  "/nodes[${ROW}/niao]/${RECT}/anchoredPosition" ~= [-11.7,0]
  "/nodes[${ROW}/baozi]/${RECT}/anchoredPosition" ~= [-9.9,0]  "/nodes[${ROW}/niao]/${CHARA}/endPos" ~= [-11.7,0]
  "/nodes[${ROW}]/${RECT}/sizeDelta" ~= [31.8,2.4]  "/nodes[${ROW}/gou]" absent
  "/nodes[Main/Floor1/Rooms/Hall/Ground/gou]/${CHARA}/parentVessel" == Main/Floor1/Rooms/Hall/Ground
  "/nodes[Main/Floor1/Rooms/Hall/Ground/gou/Body/Skin_Body]/components[SpriteRenderer]/drawn" == true
  "/nodes[Main/Floor1/Rooms/Hall/Ground/gou/Sit_Banshi]/components[SpriteRenderer]/drawn" == false)
dollhouse_e2e_dump(${name} back dumps/row_back.json CHECKS
  "/nodes[${ROW}/shizi]/${RECT}/anchoredPosition" ~= [-14.4,0]  "/nodes[${ROW}/gou]/${RECT}/anchoredPosition" ~= [-12.6,0]
  "/nodes[${ROW}/niao]/${RECT}/anchoredPosition" ~= [-10.8,0]  "/nodes[${ROW}/baozi]/${RECT}/anchoredPosition" ~= [-9,0]
  "/nodes[${ROW}]/${RECT}/sizeDelta" ~= [33.6,2.4]  "/nodes[${ROW}/gou]/${CHARA}/canMove" == false
  "/nodes[${ROW}/gou/Sit_Banshi]/components[SpriteRenderer]/drawn" == true
  "/nodes[Main/Floor1/Rooms/Hall/Ground/gou]" absent)

# The toy car carried over the rabbit sitting on the sofa lifts its left arm to 345 degrees; let go
# there (over the sofa too, which takes toys), it lands in the hand, not on the sofa. Back in the
# building the rabbit waits in the panel, its placeholder on the sofa keeping the sofa's count; shown
# again, Floor1 has it on the sofa where it was, arm lifted, car in hand, drawn.
set(SOFA Main/Floor1/Rooms/Living/Sofa)
set(HAND ${SOFA}/tuzi/LArm)
dollhouse_e2e(characters_hand_and_round_trip
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/characters_hand_and_round_trip.json --out dumps
  DUMP dumps/again.json CHECKS
    /activeScene == Floor1  "/nodes[${SOFA}/tuzi]/pos" ~=0.01 [15.21,-2.8,-3]  "/nodes[${SOFA}/tuzi]/rot" ~= [0,0,0]
    "/nodes[${SOFA}/tuzi]/${CHARA}/parentVessel" == ${SOFA}  "/nodes[${SOFA}/tuzi]/components[SortingGroup]/fields/sortingOrder" == 991
    "/nodes[${SOFA}/tuzi]/${CHARA}/canMove" == true  "/nodes[${SOFA}/tuzi]/${CHARA}/ignoreUI" == false
    "/nodes[${HAND}]/rot/2" ~= 345  "/nodes[${HAND}]/components[CharacterHand]/fields/isHold" == true
    "/nodes[${HAND}/HandStuffParent/ToyCar]/${TOY}/parentVessel" == ${HAND}
    "/nodes[${HAND}/HandStuffParent/ToyCar/Pic]/components[SpriteRenderer]/drawn" == true
    "/nodes[${SOFA}/tuzi/Head/Face]/components[SpriteRenderer]/drawn" == true
    "/nodes[${SOFA}/tuzi/Sit_Banshi]/active" == false  "/nodes[${SOFA}/CharacterPoint]" absent
    "/nodes[${ROW}/tuzi]" absent  "/nodes[${SOFA}]/components[Chair]/fields/itemCount" == 1)
dollhouse_e2e_dump(characters_hand_and_round_trip over_hand dumps/over_hand.json CHECKS
  "/nodes[${HAND}]/rot/2" ~= 345  "/nodes[${SOFA}/tuzi/RArm]/rot/2" ~= 0
  "/nodes[Main/Floor1/ToyCar/Pic]/components[SpriteRenderer]/drawn" == true)
dollhouse_e2e_dump(characters_hand_and_round_trip in_hand dumps/in_hand.json CHECKS
  "/nodes[${HAND}/HandStuffParent/ToyCar]/${TOY}/parentVessel" == ${HAND}
  "/nodes[${HAND}/HandStuffParent/ToyCar]/components[SortingGroup]/fields/sortingOrder" == 50
  "/nodes[${HAND}/HandStuffParent/ToyCar/Pic]/components[SpriteRenderer]/drawn" == true
  "/nodes[${SOFA}/ToyCar]" absent  "/nodes[${SOFA}]/components[Chair]/fields/itemCount" == 1)
dollhouse_e2e_dump(characters_hand_and_round_trip away dumps/away.json CHECKS
  /activeScene == SelectRoom  "/nodes[${ROW}/tuzi]/${CHARA}/parentVessel" == null
  "/nodes[${ROW}/tuzi/LArm/HandStuffParent/ToyCar]/${TOY}/parentVessel" == ${ROW}/tuzi/LArm
  "/nodes[${SOFA}/CharacterPoint]/components[CharacterPoint]/fields/characterName" == tuzi
  "/nodes[${SOFA}/CharacterPoint]/components[CharacterPoint]/fields/parentVessel" == ${SOFA}
  "/nodes[${SOFA}/CharacterPoint]/components[CharacterPoint]/fields/LArm_Rotate/2" ~= 345
  "/nodes[${SOFA}/CharacterPoint]/components[CharacterPoint]/fields/sortingOrder" == 991
  "/nodes[${SOFA}/CharacterPoint]/pos" ~=0.01 [15.21,-2.8,-3]  "/nodes[${SOFA}]/components[Chair]/fields/itemCount" == 1)
# A sideways drag on the row (wider than the screen) scrolls it and takes no one out; ten seconds after
# the last touch in it the panel has slid away and its open button shows again.
dollhouse_e2e_dump(${name} scrolled dumps/scrolled.json CHECKS
  "/nodes[${ROW}]/${RECT}/anchoredPosition/0" < 0  "/nodes[${ROW}/baozi]/${CHARA}/canMove" == false
  "/nodes[${ROW}/baozi]/${RECT}/anchoredPosition" ~= [-9,0]  /camera/pos/0 ~= 10.8)
dollhouse_e2e_dump(${name} closed dumps/closed.json CHECKS
  "/nodes[${PANEL}/Ban]/${RECT}/anchoredPosition" ~= [0,-2000]  "/nodes[${PANEL}/Open_Btn]/active" == true
  "/nodes[${PANEL}/Open_Btn]/components[Image]/drawn" == true
  "/nodes[${PANEL}]/components[BanShi]/fields/isBanShiOpen" == false  /camera/pos/1 ~= 0)

# The dog let go over the kitchen counter stands on it (counters take characters) beside the blue mug and
# the toast; the cream mug carried over its left hand, where the counter also lies below, goes into the
# hand and not onto the counter.
set(COUNTER Main/Floor1/Rooms/Kitchen/Counter[1])
dollhouse_e2e(characters_hand_over_a_counter
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/characters_hand_over_a_counter.json --out dumps
  DUMP dumps/given.json CHECKS
    "/nodes[${COUNTER}/gou/LArm/HandStuffParent/MugCream]/components[Cup]/fields/parentVessel" == ${COUNTER}/gou/LArm
    "/nodes[${COUNTER}/gou/LArm/HandStuffParent/MugCream/Pic]/components[SpriteRenderer]/drawn" == true
    "/nodes[${COUNTER}/gou/LArm]/rot/2" ~= 345  "/nodes[${COUNTER}/gou/LArm]/components[CharacterHand]/fields/isHold" == true
    "/nodes[${COUNTER}/MugCream]" absent  "/nodes[${COUNTER}]/components[Vessel]/fields/itemCount" == 3
    "/nodes[Main/Floor1/Rooms/Kitchen/Counter/MugCream]" absent)
dollhouse_e2e_dump(characters_hand_over_a_counter standing dumps/standing.json CHECKS
  "/nodes[${COUNTER}/gou]/${CHARA}/parentVessel" == ${COUNTER}  "/nodes[${COUNTER}/gou/LArm/HitArmPoint]/pos/0" > 33.45
  "/nodes[${COUNTER}/gou/LArm/HitArmPoint]/pos/1" > -1.5)
dollhouse_e2e_dump(characters_hand_over_a_counter over_hand dumps/over.json CHECKS
  "/nodes[${COUNTER}/gou/LArm]/rot/2" ~= 345  "/nodes[${COUNTER}/gou/RArm]/rot/2" ~= 0
  "/nodes[Main/Floor1/MugCream/Pic]/components[SpriteRenderer]/drawn" == true)

# The dog held while the back control is tapped is let go as the switch begins and lands in the hall;
# it waits in the panel while the building shows, its placeholder in the hall, and is found there again.
set(HALL Main/Floor1/Rooms/Hall/Ground)
dollhouse_e2e(characters_held_through_switch
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/characters_held_through_switch.json --out dumps
  DUMP dumps/floor1_again.json CHECKS
    /activeScene == Floor1  "/nodes[${HALL}/gou]/${CHARA}/parentVessel" == ${HALL}  "/nodes[${HALL}/gou]/pos" ~=0.01 [8,-2.6,-2.6]
    "/nodes[${HALL}/gou/Body/Skin_Body]/components[SpriteRenderer]/drawn" == true
    "/nodes[${HALL}/CharacterPoint]" absent  "/nodes[${ROW}/gou]" absent)
dollhouse_e2e_dump(characters_held_through_switch held dumps/held.json CHECKS
  "/nodes[Main/Main Camera/gou]/${CHARA}/FingerID" == 0)
dollhouse_e2e_dump(characters_held_through_switch in_building dumps/in_building.json CHECKS
  /activeScene == SelectRoom  "/nodes[${ROW}/gou]/${CHARA}/FingerID" == -1  "/nodes[${ROW}/gou]/${CHARA}/canMove" == false
  "/nodes[${HALL}/CharacterPoint]/components[CharacterPoint]/fields/characterName" == gou
  "/nodes[${HALL}]/components[Vessel]/fields/itemCount" == 2)  # the blocks and the placeholder
