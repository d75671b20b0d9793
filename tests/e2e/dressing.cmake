# ---- Dressing: outfits off hangers onto dolls, loose pieces, the round trip ----------------------------
set(BEDROOM Main/Floor1/Rooms/Bedroom)
set(HANGERS ${BEDROOM}/Wardrobe/Opened/Hangers)
set(CLOTHES components[SetClothes]/fields)
set(LOOSE components[UndressedClothes]/fields)
set(SR components[SpriteRenderer])

# The pajamas taken off the wardrobe hanger and dropped on the cat: the cat's six pieces show the pajamas
# (its legs in pajama trousers, no cape), its tee lies on the bedroom floor as a loose piece, the hanger is
# bare; the tee goes back on the hanger, which shows it; the building and back: the cat still wears them.
dollhouse_e2e(dress_pajamas_on_cat
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/dress_pajamas_on_cat.json --out dumps
  DUMP dumps/floor1_again.json CHECKS
    /activeScene == Floor1
    "/nodes[${BEDROOM}/Ground/mao]/${CLOTHES}/clothesName" == pajama
    "/nodes[${BEDROOM}/Ground/mao/Body/CBody]/${SR}/fields/sprite" == yifu/pajama_body
    "/nodes[${BEDROOM}/Ground/mao/Body/CBody]/${SR}/drawn" == true
    "/nodes[${HANGERS}/Pajama]/${CLOTHES}/clothesName" == tee
    "/nodes[${HANGERS}/Pajama]/${SR}/fields/sprite" == yifu/tee_jia
    "/nodes[${HANGERS}/Pajama]/${SR}/drawn" == true)
dollhouse_e2e_dump(dress_pajamas_on_cat dressed dumps/dressed.json CHECKS
  "/nodes[${BEDROOM}/Ground/mao]/${CLOTHES}/clothesName" == pajama
  "/nodes[${BEDROOM}/Ground/mao/Body/CBody]/${SR}/fields/sprite" == yifu/pajama_body
  "/nodes[${BEDROOM}/Ground/mao/LArm/CLArm]/${SR}/fields/sprite" == yifu/pajama_larm
  "/nodes[${BEDROOM}/Ground/mao/RArm/CRArm]/${SR}/fields/sprite" == yifu/pajama_rarm
  "/nodes[${BEDROOM}/Ground/mao/LLeg/CLLeg]/${SR}/fields/sprite" == yifu/pajama_lleg
  "/nodes[${BEDROOM}/Ground/mao/RLeg/CRLeg]/${SR}/fields/sprite" == yifu/pajama_rleg
  "/nodes[${BEDROOM}/Ground/mao/Cape]/${SR}/drawn" == false
  "/nodes[${BEDROOM}/Ground/mao/LLeg/CLLeg]/${SR}/drawn" == true
  "/nodes[${HANGERS}/Pajama]/${CLOTHES}/clothesName" != pajama
  "/nodes[${HANGERS}/Pajama]/${SR}/drawn" == false
  "/nodes[${BEDROOM}/Ground/FloorClothes]/${LOOSE}/clothesName" == tee
  "/nodes[${BEDROOM}/Ground/FloorClothes]/components[UndressedClothes]/fields/parentVessel" == ${BEDROOM}/Ground
  "/nodes[${BEDROOM}/Ground/FloorClothes/Pic]/${SR}/fields/sprite" == yifu/tee_hold
  "/nodes[${BEDROOM}/Ground/FloorClothes/Pic]/${SR}/drawn" == true)
dollhouse_e2e_dump(dress_pajamas_on_cat tee_hung dumps/tee_hung.json CHECKS
  "/nodes[${HANGERS}/Pajama]/${CLOTHES}/clothesName" == tee
  "/nodes[${HANGERS}/Pajama]/${SR}/drawn" == true
  "/nodes[Main/Floor1/FloorClothes]/active" == false)

# A doll in a dress keeps its legs straight on a seat: the sheep in its gown on the armchair; in the
# overalls off the coat peg, seated again, its legs bend (the left one down to the front), and the gown
# lies beside the full armchair.
set(ARMCHAIR Main/Floor1/Rooms/Living/Armchair)
dollhouse_e2e(dress_keeps_legs_straight
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/dress_keeps_legs_straight.json --out dumps
  DUMP dumps/overalls_seated.json CHECKS
    "/nodes[${ARMCHAIR}/yang]/${CLOTHES}/clothesType" == normal
    "/nodes[${ARMCHAIR}/yang/LLeg/CLLeg]/${SR}/fields/sprite" == yifu/overall_lleg
    "/nodes[${ARMCHAIR}/yang/LLeg/CLLeg]/${SR}/drawn" == true
    "/nodes[${ARMCHAIR}/yang/LLeg]/rot" ~=0.01 [0,0,340]  "/nodes[${ARMCHAIR}/yang/RLeg]/rot" ~=0.01 [0,0,20]
    "/nodes[Main/Floor1/Rooms/Living/Ground/FloorClothes]/${LOOSE}/clothesName" == princess)
dollhouse_e2e_dump(dress_keeps_legs_straight gown dumps/gown_seated.json CHECKS
  "/nodes[${ARMCHAIR}/yang]/${CLOTHES}/clothesType" == dress
  "/nodes[${ARMCHAIR}/yang/Body/CBody]/${SR}/fields/sprite" == yifu/princess_body
  "/nodes[${ARMCHAIR}/yang/Body/CBody]/${SR}/drawn" == true
  "/nodes[${ARMCHAIR}/yang/LLeg]/rot" ~=0.01 [0,0,0]  "/nodes[${ARMCHAIR}/yang/RLeg]/rot" ~=0.01 [0,0,0])
# The change as the child sees and hears it: the sparkle around the cat, the change sound on a channel.
set(CHANNEL "DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource")
dollhouse_e2e_dump(dress_pajamas_on_cat sparkle dumps/sparkle.json CHECKS
  "/nodes[${BEDROOM}/Ground/mao/ChangeClothes]/components[ParticleSystem]/drawn" == true
  "/nodes[${CHANNEL}]/components[AudioSource]/fields/clip" == Sounds/ChangeClothes
  "/nodes[${CHANNEL}]/components[AudioSourceItem]/fields/audioname" == ChangeClothes)
