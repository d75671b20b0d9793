# ---- Floor1: headwear, make-up and wings on the rabbit -------------------------------------------
set(RABBIT Main/Floor1/Rooms/Bedroom/Ground/tuzi)
set(CROWN ${RABBIT}/Head/HitTouPoint/Crown)
set(HEART ${RABBIT}/Head/GlassesHeart)
set(LIPSTICK ${RABBIT}/RArm/HandStuffParent/Lipstick)
set(WINGS ${RABBIT}/Wing/WingsFairy)
set(SR components[SpriteRenderer])
set(TOUSHI components[TouShi]/fields)
set(CHANNEL "DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource")
# Worn: the crown hangs under the head's top point and the glasses under the head, both drawn in their
# worn pictures (the loose pictures not drawn) and picked by their worn boxes (component 3), their loose
# boxes (component 2) off. What the rabbit wears is drawn in front of its head and face.
set(WORN_CHECKS
  "/nodes[${CROWN}]/${TOUSHI}/parentVessel" == ${RABBIT}/Head
  "/nodes[${CROWN}]/${SR}/drawn" == false  "/nodes[${CROWN}/Head]/${SR}/drawn" == true
  "/nodes[${CROWN}]/components/2/enabled" == false  "/nodes[${CROWN}]/components/3/enabled" == true
  "/nodes[${HEART}]/${TOUSHI}/parentVessel" == ${RABBIT}/Head
  "/nodes[${HEART}]/${SR}/drawn" == false  "/nodes[${HEART}/Head]/${SR}/drawn" == true
  "/nodes[${HEART}]/components/2/enabled" == false  "/nodes[${HEART}]/components/3/enabled" == true
  "/nodes[${RABBIT}/Head]/components[CharaTouVessel]/fields/wearTouShiType" == [\"hat\",\"glasses\"])
dollhouse_e2e(floor1_dressing_up
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_dressing_up.json --out dumps
  # Back from the building, everything is still worn and drawn: crown, glasses, wings, lipstick in hand.
  DUMP dumps/again.json CHECKS
    /activeScene == Floor1  ${WORN_CHECKS}
    "/nodes[${WINGS}]/components[CharaWing]/fields/parentVessel" == ${RABBIT}/Wing
    "/nodes[${WINGS}/Pic]/${SR}/drawn" == true
    "/nodes[${LIPSTICK}]/components[HuaZhuang]/fields/parentVessel" == ${RABBIT}/RArm
    "/nodes[${LIPSTICK}/Pic]/${SR}/drawn" == true
    "/nodes[${RABBIT}/Head/Face]/${SR}/fields/sprite" == Characters/tuzi/tuzi_moren
    "/nodes[${RABBIT}]/components[Character]/fields/canChangeFace" == true)
dollhouse_e2e_dump(floor1_dressing_up corner dumps/corner.json CHECKS
  # On the shelf the crown shows its loose picture and is picked by its loose box.
  "/nodes[Main/Floor1/Rooms/Bedroom/DressingCorner/DressShelf/Crown]/${SR}/drawn" == true
  "/nodes[Main/Floor1/Rooms/Bedroom/DressingCorner/DressShelf/Crown/Head]/${SR}/drawn" == false
  "/nodes[Main/Floor1/Rooms/Bedroom/DressingCorner/DressShelf/Crown]/components/2/enabled" == true
  "/nodes[Main/Floor1/Rooms/Bedroom/DressingCorner/DressShelf/Crown]/components/3/enabled" == false
  "/nodes[${RABBIT}]/components[Character]/fields/parentVessel" == Main/Floor1/Rooms/Bedroom/Ground)
dollhouse_e2e_dump(floor1_dressing_up worn dumps/worn.json CHECKS ${WORN_CHECKS})
# Made up: the face shows its make-up picture, the sparkle sound plays, a puff shows at the head, and the
# lipstick is in the rabbit's hand, drawn there, while the finger is still down.
dollhouse_e2e_dump(floor1_dressing_up made_up dumps/made_up.json CHECKS
  "/nodes[${RABBIT}/Head/Face]/${SR}/fields/sprite" == Characters/tuzi/tuzi_huazhuang
  "/nodes[${RABBIT}/Head/Face]/${SR}/drawn" == true
  "/nodes[${RABBIT}]/components[Character]/fields/canChangeFace" == false
  "/nodes[${CHANNEL}]/components[AudioSourceItem]/fields/audioname" == huaZhuang
  "/nodes[Main/Floor1/Smoke_HuaZhuang]/activeInHierarchy" == true
  "/nodes[${LIPSTICK}]/components[HuaZhuang]/fields/parentVessel" == ${RABBIT}/RArm
  "/nodes[${LIPSTICK}]/components[HuaZhuang]/fields/FingerID" == -1
  "/nodes[${LIPSTICK}/Pic]/${SR}/drawn" == true
  "/nodes[${LIPSTICK}/huaZhuangPoint/Sparkle]/active" == false)
# Winged: the wings sit on the back, drawn, and the crown and glasses stay on.
dollhouse_e2e_dump(floor1_dressing_up winged dumps/winged.json CHECKS
  "/nodes[${WINGS}]/components[CharaWing]/fields/parentVessel" == ${RABBIT}/Wing
  "/nodes[${WINGS}/Pic]/${SR}/drawn" == true  ${WORN_CHECKS}
  "/nodes[Main/Floor1/Rooms/Bedroom/DressingCorner/WingShelf]/components[Vessel]/fields/itemCount" == 0)
# Back in Floor1, nothing covers any part of the worn crown and glasses.
set(DRESSED ${CMAKE_CURRENT_BINARY_DIR}/work/floor1_dressing_up/dumps)
dollhouse_e2e_drawn(floor1_dressing_up crown_on_top ARGS on-top ${DRESSED}/again.json ${CROWN}/Head)
dollhouse_e2e_drawn(floor1_dressing_up glasses_on_top ARGS on-top ${DRESSED}/again.json ${HEART}/Head)
# Picked off the head where its worn picture shows (its worn box) and let go on the floor, the crown lies
# there in its loose picture with its loose box, and the head wears only the glasses.
set(LOOSE_CROWN Main/Floor1/Rooms/Bedroom/Ground/Crown)
dollhouse_e2e_dump(floor1_dressing_up taken_off dumps/taken_off.json CHECKS
  "/nodes[${LOOSE_CROWN}]/${TOUSHI}/parentVessel" == Main/Floor1/Rooms/Bedroom/Ground
  "/nodes[${LOOSE_CROWN}]/${SR}/drawn" == true  "/nodes[${LOOSE_CROWN}/Head]/${SR}/drawn" == false
  "/nodes[${LOOSE_CROWN}]/components/2/enabled" == true  "/nodes[${LOOSE_CROWN}]/components/3/enabled" == false
  "/nodes[${RABBIT}/Head]/components[CharaTouVessel]/fields/wearTouShiType" == [\"glasses\"])
