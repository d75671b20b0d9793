# ---- Containers that react to what they hold: the bathtub's shower, the grill --------------------------
# Included from CMakeLists.txt (uses dollhouse_e2e and dollhouse_e2e_dump).
set(TUB Main/Floor1/Rooms/Bathroom/Bathtub)
set(SPRITE components[SpriteRenderer])
set(FIRST_CHANNEL "/nodes[DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource]/components[AudioSource]/fields")
set(THIRD_CHANNEL "/nodes[DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource[2]]/components[AudioSource]/fields")
set(ANY_CLIP "/nodes/*/components[AudioSource]/fields/clip")

# The shower is off and silent while only the rubber duck is in the tub. The deer put into the tub
# brings up the bubbles and turns the shower on: its spray is drawn and its hiss loops. A tap on the
# shower head turns it off (nothing hisses) and another on again; the deer getting out turns it off.
dollhouse_e2e(floor1_bath_shower
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_bath_shower.json --out dumps
  DUMP dumps/bathing.json CHECKS
    "/nodes[${TUB}/lu]/components[Character]/fields/parentVessel" == ${TUB}
    "/nodes[${TUB}/Waterdrops]/${SPRITE}/drawn" == true  "/nodes[${TUB}/Bubble]/${SPRITE}/drawn" == true
    "${FIRST_CHANNEL}/clip" == Sounds/huasa  "${FIRST_CHANNEL}/loop" == true)
dollhouse_e2e_dump(floor1_bath_shower before dumps/before.json CHECKS
  "/nodes[${TUB}/Waterdrops]/active" == false  "/nodes[${TUB}/Bubble]/active" == false
  "/nodes[${TUB}/RubberDuck]/components[Toys]/fields/parentVessel" == ${TUB}  "${ANY_CLIP}" != Sounds/huasa)
dollhouse_e2e_dump(floor1_bath_shower tapped_off dumps/tapped_off.json CHECKS
  "/nodes[${TUB}/Waterdrops]/active" == false  "/nodes[${TUB}/Bubble]/${SPRITE}/drawn" == true
  "${ANY_CLIP}" != Sounds/huasa)
dollhouse_e2e_dump(floor1_bath_shower tapped_on dumps/tapped_on.json CHECKS
  "/nodes[${TUB}/Waterdrops]/${SPRITE}/drawn" == true  "${THIRD_CHANNEL}/clip" == Sounds/huasa)
dollhouse_e2e_dump(floor1_bath_shower out dumps/out.json CHECKS
  "/nodes[Main/Floor1/Rooms/Bathroom/Ground/lu]" exists  "/nodes[${TUB}/Waterdrops]/active" == false
  "/nodes[${TUB}/Bubble]/active" == false  "${ANY_CLIP}" != Sounds/huasa)

# A grill (tests/e2e/grill: the game's content with a scene of a grill and two pieces standing in for
# food): each piece put on it smokes, its smoke drawn, and the grill sizzles while anything lies on it,
# both pieces on one looping sound; it stops once the last piece is taken off.
set(GRILL Grill/Floor3)
set(SECOND_CHANNEL "/nodes[DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource[1]]/components[AudioSource]/fields")
dollhouse_e2e(grill_sizzle
  ARGS --headless --content ${CMAKE_CURRENT_SOURCE_DIR}/grill --scene Grill --script ${E2E_SCRIPTS}/grill_sizzle.json
       --out dumps
  DUMP dumps/both_on.json CHECKS
    "/nodes[${GRILL}/Grill/Sausage/HotSmoke]/components[ParticleSystem]/drawn" == true
    "/nodes[${GRILL}/Grill/Corn/HotSmoke]/components[ParticleSystem]/drawn" == true
    "/nodes[${GRILL}/Grill/Sausage/HotSmoke[1]]" absent
    "${FIRST_CHANNEL}/clip" == Sounds/fire  "${FIRST_CHANNEL}/loop" == true  "${SECOND_CHANNEL}/clip" == \"\"
    "/nodes[${GRILL}/Grill]/components[BarbecueVessel]/fields/sourceItem" exists)
dollhouse_e2e_dump(grill_sizzle one_on dumps/one_on.json CHECKS
  "/nodes[${GRILL}/Grill/Sausage/HotSmoke]/components[ParticleSystem]/drawn" == true  "${FIRST_CHANNEL}/clip" == Sounds/fire)
dollhouse_e2e_dump(grill_sizzle one_off dumps/one_off.json CHECKS
  "/nodes[${GRILL}/Ground/Sausage]" exists  "${FIRST_CHANNEL}/clip" == Sounds/fire)
dollhouse_e2e_dump(grill_sizzle both_off dumps/both_off.json CHECKS
  "/nodes[${GRILL}/Ground/Corn]" exists  "${ANY_CLIP}" != Sounds/fire)
