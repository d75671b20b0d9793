# ---- Floor3, the Seaside Aquarium: entered from the building and played ----------------------------
set(F3 Main/Floor3/Rooms)
set(ZEBRA ${F3}/Beach/DeckChair_1/banma)
set(HIPPO ${F3}/Sushi/Stool_1/hema)
set(PENGUIN ${F3}/Pool/Ground/qie)
set(SR components[SpriteRenderer])
set(HAT ${ZEBRA}/Head/HitTouPoint/StrawHat)
# On arrival the three animals sit or stand at their start places, the beach and the sushi bar are drawn
# around them, and the campfire is cold.
dollhouse_e2e(floor3_play
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor3_play.json --out dumps
  DUMP dumps/entered.json CHECKS
    /activeScene == Floor3  /camera/pos ~= [9.6,0,-10]
    "/nodes[${ZEBRA}]/components[Character]/fields/parentVessel" == ${F3}/Beach/DeckChair_1
    "/nodes[${HIPPO}]/components[Character]/fields/parentVessel" == ${F3}/Sushi/Stool_1
    "/nodes[${PENGUIN}]/components[Character]/fields/parentVessel" == ${F3}/Pool/Ground
    "/nodes[${PENGUIN}]/pos" ~=0.01 [53,-3.6,-3.6]
    "/nodes[${ZEBRA}/Head/Face]/${SR}/drawn" == true  "/nodes[${HIPPO}/Head/Face]/${SR}/drawn" == true
    "/nodes[Main/Floor3/Walls/bg_1]/${SR}/drawn" == true  "/nodes[Main/Floor3/Walls/Porthole_1]/${SR}/drawn" == true
    "/nodes[Main/Floor3/Backdrop/Sea_1]/${SR}/drawn" == true
    "/nodes[${F3}/Beach/Campfire/Closed]/${SR}/drawn" == true
    "/nodes[${F3}/Beach/Campfire/Burning/Flame]/${SR}/drawn" == false)
# A tap lights the campfire: its flame is drawn.
dollhouse_e2e_dump(floor3_play fire dumps/fire.json CHECKS
  "/nodes[${F3}/Beach/Campfire/Burning/Flame]/${SR}/drawn" == true
  "/nodes[${F3}/Beach/Campfire]/components[Floor_Fire]/fields/isOpened" == true)
# The straw hat let go on the zebra's head is worn there: its worn picture drawn, the loose one not.
dollhouse_e2e_dump(floor3_play hat dumps/hat.json CHECKS
  "/nodes[${HAT}]/components[TouShi]/fields/parentVessel" == ${ZEBRA}/Head
  "/nodes[${HAT}]/${SR}/drawn" == false  "/nodes[${HAT}/Head]/${SR}/drawn" == true
  "/nodes[${ZEBRA}/Head]/components[CharaTouVessel]/fields/wearTouShiType" == [\"hat\"])
# The sun tapped: the night sky and the moon are drawn, the sun is gone, the portholes show night glass.
dollhouse_e2e_dump(floor3_play night dumps/night.json CHECKS
  "/nodes[Main/Floor3/Backdrop/Sky_1/Night]/${SR}/drawn" == true
  "/nodes[Main/Floor3/Backdrop/Sky_1/Night]/${SR}/fields/color" ~= [1,1,1,1]
  "/nodes[Main/Floor3/Backdrop/SunMove/Sun/MoonSpr]/active" == true
  "/nodes[Main/Floor3/Backdrop/SunMove/Sun/SunSpr]/active" == false
  "/nodes[Main/Floor3/Walls/Porthole_1/Night]/${SR}/fields/color" ~= [1,1,1,1])
# An octopus sushi let go on the hippo's mouth is eaten: the hippo chews with its eating face, drawn.
dollhouse_e2e_dump(floor3_play eating dumps/eating.json CHECKS
  "/nodes[${HIPPO}/Head/Face]/${SR}/fields/sprite" == Characters/hema/hema_chi
  "/nodes[${HIPPO}/Head/Face]/${SR}/drawn" == true)
