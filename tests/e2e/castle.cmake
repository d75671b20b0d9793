# ---- Castle Hall (Floor2) ---------------------------------------------------------------------------
# Entered from the building: its music plays and its three animals wait at their start places, the lion
# seated on his throne and drawn there; the gate's brazier burns, drawn, on a tap with the shared
# crackle, and a second tap puts it out with a fizz; the cake from the banquet table let go on the
# sheep's mouth is swallowed while she chews with her eating face and a munching sound.
set(F2 Main/Floor2/Rooms)
set(F2_SR components[SpriteRenderer])
set(F2_CHANNEL "DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource")
set(LION ${F2}/Throne/KingThrone/shizi)
set(SHEEP ${F2}/Banquet/Chair/yang)
set(BRAZIER ${F2}/Gate/Brazier)
dollhouse_e2e(floor2_castle
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor2_castle.json --out dumps
  DUMP dumps/entered.json CHECKS
    /activeScene == Floor2  /camera/pos/0 ~= 9.6
    "/nodes[DontDestroyOnLoad/Singleton of AudioManager]/components[AudioSource]/fields/clip" == Sounds/Floor2_Bg
    "/nodes[${LION}]/components[Character]/fields/parentVessel" == ${F2}/Throne/KingThrone
    "/nodes[${LION}]/pos/0" ~= 15.6  "/nodes[${LION}/Body/Skin_Body]/${F2_SR}/drawn" == true
    "/nodes[${LION}/Body/Skin_Body]/${F2_SR}/screenRect/0" > 1450  "/nodes[${LION}/Body/Skin_Body]/${F2_SR}/screenRect/0" < 1560
    "/nodes[${F2}/Wardrobe/Ground/baozi]/pos" ~= [34,-3.6,-3.6]
    "/nodes[${SHEEP}]/components[Character]/fields/parentVessel" == ${F2}/Banquet/Chair
    "/nodes[${SHEEP}]/pos/0" ~=0.1 44.4
    "/nodes[${BRAZIER}/Opened]/active" == false  "/nodes[${F2}/Gate/Drawbridge/Closed]/${F2_SR}/drawn" == true)
dollhouse_e2e_dump(floor2_castle fire_lit dumps/fire_lit.json CHECKS
  "/nodes[${BRAZIER}/Opened]/${F2_SR}/drawn" == true  "/nodes[${BRAZIER}]/components[Floor_Fire]/fields/isOpened" == true
  "/nodes[${F2_CHANNEL}[1]]/components[AudioSource]/fields/clip" == Sounds/fire
  "/nodes[${F2_CHANNEL}[1]]/components[AudioSource]/fields/loop" == true)
dollhouse_e2e_dump(floor2_castle fire_out dumps/fire_out.json CHECKS
  "/nodes[${BRAZIER}/Opened]/active" == false  "/nodes[${F2_CHANNEL}[1]]/components[AudioSource]/fields/clip" == \"\"
  "/nodes[${F2_CHANNEL}[2]]/components[AudioSource]/fields/clip" == Sounds/closeFire)
dollhouse_e2e_dump(floor2_castle banquet dumps/banquet.json CHECKS
  /camera/pos/0 ~=0.01 41.6  "/nodes[${F2}/Banquet/Table/Cake/Pic]/${F2_SR}/drawn" == true
  "/nodes[${SHEEP}/Body/Skin_Body]/${F2_SR}/drawn" == true)
dollhouse_e2e_dump(floor2_castle swallowing dumps/swallowing.json CHECKS
  "/nodes[Main/Floor2/Cake]/scale/0" < 0.6  "/nodes[Main/Floor2/Cake]/components[BoxCollider]/enabled" == false
  "/nodes[${F2_CHANNEL}]/components[AudioSource]/fields/clip" prefix Sounds/eatFood
  "/nodes[${SHEEP}/Head/Face]/${F2_SR}/fields/sprite" == Characters/yang/yang_chi
  "/nodes[${SHEEP}/Head/Face]/${F2_SR}/drawn" == true)
dollhouse_e2e_dump(floor2_castle chewing dumps/chewing.json CHECKS
  "/nodes[Main/Floor2/Cake]" absent  "/nodes[${F2}/Banquet/Table/Cake]" exists
  "/nodes[${SHEEP}/Head/Face]/${F2_SR}/fields/sprite" == Characters/yang/yang_chi)

# Bedtime: the banquet's candelabra glows, drawn, once tapped; the sheep carried to the bedchamber and let
# go on the canopy bed lies in it asleep, her sleeping face drawn at the pillow end (left), the quilt
# drawn over her body to its right and the Zzz rising.
set(BED ${F2}/Bedchamber/Bed)
dollhouse_e2e(floor2_bedtime
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor2_bedtime.json --out dumps
  DUMP dumps/bed.json CHECKS
    "/nodes[${BED}/yang]/components[Character]/fields/parentVessel" == ${BED}
    "/nodes[${BED}/yang/Head/Face]/${F2_SR}/fields/sprite" == Characters/yang/yang_shuijiao
    "/nodes[${BED}/yang/Head/Face]/${F2_SR}/drawn" == true
    "/nodes[${BED}/yang/Head/Face]/${F2_SR}/screenRect/0" < 1010
    "/nodes[${BED}/Quilt]/${F2_SR}/drawn" == true  "/nodes[${BED}/Quilt]/${F2_SR}/screenRect/0" > 1050
    "/nodes[${BED}/Z_Particle]/components[ParticleSystem]/drawn" == true)
dollhouse_e2e_dump(floor2_bedtime lamp dumps/lamp.json CHECKS
  "/nodes[${F2}/Banquet/Candelabra/Light]/${F2_SR}/drawn" == true  "/nodes[${F2}/Banquet/Candelabra]/${F2_SR}/drawn" == true)
