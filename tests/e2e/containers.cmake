# ---- Containers that do something with what they take ------------------------------------------------
# Included from CMakeLists.txt (uses dollhouse_e2e and dollhouse_e2e_dump).
set(F1 Main/Floor1/Rooms)
set(TOY components[Toys]/fields)
set(TUB ${F1}/Bathroom/Bathtub)
set(PIC components[SpriteRenderer]/fields)

# The bathtub holds water. The rubber duck, put in it by the floor, floats: sunk 0.3 (0.6 of its 0.5
# height) below the surface at -1.95 and bobbing up to 0.05 above that, drawn with the water tint
# below the surface. A towel dropped in moves onto the surface, sinks by 0.6 of its height, is tinted
# too (the screenshot bath.png shows both under the water line), and is drawn plainly once taken out.
dollhouse_e2e(floor1_water
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_water.json --out dumps
  DUMP dumps/towel_out.json CHECKS
    "/nodes[${F1}/Bathroom/Ground/Towel]/${TOY}/parentVessel" == ${F1}/Bathroom/Ground
    "/nodes[${F1}/Bathroom/Ground/Towel/Pic]/${PIC}/material" == Sprite
    "/nodes[${TUB}/RubberDuck/Pic]/${PIC}/material" == Water)
foreach(moment duck_a duck_b)
  dollhouse_e2e_dump(floor1_water ${moment} dumps/${moment}.json CHECKS
    "/nodes[${TUB}/RubberDuck]/${TOY}/parentVessel" == ${TUB}
    "/nodes[${TUB}/RubberDuck]/pos/1" >= -2.255  "/nodes[${TUB}/RubberDuck]/pos/1" <= -2.195
    "/nodes[${TUB}/RubberDuck/Pic]/${PIC}/material" == Water
    "/nodes[${TUB}/RubberDuck/Pic]/${PIC}/properties/_MaskThreshold" ~=0.01 -1.95
    "/nodes[${TUB}/RubberDuck/Pic]/${PIC}/properties/_IfMask" == 1)
endforeach()
dollhouse_e2e_dump(floor1_water towel_in dumps/towel_in.json CHECKS
  "/nodes[${TUB}/Towel]/${TOY}/parentVessel" == ${TUB}  "/nodes[${TUB}/Towel]/pos/0" ~=0.01 59
  "/nodes[${TUB}/Towel]/pos/1" >= -2.34  "/nodes[${TUB}/Towel]/pos/1" <= -2.26
  "/nodes[${TUB}/Towel/Pic]/${PIC}/material" == Water
  "/nodes[${TUB}/Towel/Pic]/${PIC}/properties/_AlphaFactor" ~= 0.55
  "/nodes[${TUB}/Towel/Pic]/components[SpriteRenderer]/drawn" == true)

# A test workshop (tests/e2e/content, scene "Workshop"): a belt from x -1 to 3 at y -1 (speed 2)
# carries a box dropped on it at x -0.5 along to its right end; a flap in front of a shelf hands a cup
# dropped on it to the shelf above, at the place it had on the flap.
set(WS Workshop/Floor1)
dollhouse_e2e(workshop_conveyor_and_relay
  ARGS --headless --content ${E2E_CONTENT} --scene Workshop --script ${E2E_SCRIPTS}/workshop_conveyor_and_relay.json
       --out dumps
  DUMP dumps/relayed.json CHECKS
    "/nodes[${WS}/Shelf/Cup]/${TOY}/parentVessel" == ${WS}/Shelf  "/nodes[${WS}/Shelf/Cup]/pos" ~= [6.3,2,2]
    "/nodes[${WS}/Flap]/components[EndToTargetVessel]/fields/itemCount" == 0
    "/nodes[${WS}/Shelf]/components[Vessel]/fields/itemCount" == 1)
dollhouse_e2e_dump(workshop_conveyor_and_relay on_belt dumps/on_belt.json CHECKS
  "/nodes[${WS}/Belt/Box]/${TOY}/parentVessel" == ${WS}/Belt  "/nodes[${WS}/Belt/Box]/pos/1" ~= -1
  "/nodes[${WS}/Belt/Box]/pos/0" > -0.5  "/nodes[${WS}/Belt/Box]/pos/0" < 0.5)
dollhouse_e2e_dump(workshop_conveyor_and_relay belt_end dumps/belt_end.json CHECKS
  "/nodes[${WS}/Belt/Box]/pos" ~= [3,-1,0])

# ---- Dolls in the furniture --------------------------------------------------------------------------
# The doll scene (tests/e2e/dolls, written by make_dolls_scene.py): Floor1 with the character panel and all
# twenty animals out in it, the rabbit on the sofa. The rabbit is dropped on the sofa again, then put into
# the bed, the bath and on top of the slide; sofa.png, bed.png, bath.png and slid.png show each.
set(DOLLS ${CMAKE_CURRENT_SOURCE_DIR}/dolls)
set(DF1 Dolls/Floor1/Rooms)
set(DOLL_WORK ${CMAKE_CURRENT_BINARY_DIR}/work/floor1_dolls/dumps)
set(SR components[SpriteRenderer])
# On the sofa it sits: 0.6 below the seat line, legs bent out by 20 degrees each, drawn over the sofa.
dollhouse_e2e(floor1_dolls
  ARGS --headless --content ${DOLLS} --scene Dolls --script ${E2E_SCRIPTS}/floor1_dolls.json --out dumps
  DUMP dumps/sofa.json CHECKS
    "/nodes[${DF1}/Living/Sofa/tuzi]/components[Character]/fields/parentVessel" == ${DF1}/Living/Sofa
    "/nodes[${DF1}/Living/Sofa/tuzi]/pos/1" ~=0.01 -2.8
    "/nodes[${DF1}/Living/Sofa/tuzi/LLeg]/rot/2" ~=0.1 340  "/nodes[${DF1}/Living/Sofa/tuzi/RLeg]/rot/2" ~=0.1 20
    "/nodes[${DF1}/Living/Sofa/tuzi/LLeg/Skin_LLeg]/${SR}/drawn" == true
    "/nodes[${DF1}/Living/Sofa/tuzi/Head/Face]/${SR}/fields/sprite" contains _moren)
# Its face shows over the sofa's back (the squirrel standing in front hides its lower half).
dollhouse_e2e_drawn(floor1_dolls sits_on_the_sofa
  ARGS front ${DOLL_WORK}/sofa.json ${DF1}/Living/Sofa/tuzi/Head/Face 1460 670)
# In bed it lies at the sleeping place turned on its back (90 degrees), legs straight again, asleep with
# the "Z"s rising, and the quilt is drawn over its body.
dollhouse_e2e_dump(floor1_dolls in_bed dumps/bed.json CHECKS
  "/nodes[${DF1}/Bedroom/Bed/tuzi]/components[Character]/fields/parentVessel" == ${DF1}/Bedroom/Bed
  "/nodes[${DF1}/Bedroom/Bed/tuzi]/localPos" ~=0.01 [1.45,0.55,0]  "/nodes[${DF1}/Bedroom/Bed/tuzi]/rot/2" ~=0.1 90
  "/nodes[${DF1}/Bedroom/Bed/tuzi/LLeg]/localPos/0" ~= -0.22  "/nodes[${DF1}/Bedroom/Bed/tuzi/RLeg]/rot/2" ~=0.1 0
  "/nodes[${DF1}/Bedroom/Bed/tuzi/Head/Face]/${SR}/fields/sprite" contains _shuijiao
  "/nodes[${DF1}/Bedroom/Bed/tuzi/Head/Face]/${SR}/drawn" == true
  "/nodes[${DF1}/Bedroom/Bed/Z_Particle]/activeInHierarchy" == true
  "/nodes[${DF1}/Bedroom/Bed/Z_Particle]/components[ParticleSystem]/drawn" == true
  "/nodes[${DF1}/Bedroom/Bed/tuzi/Body/Skin_Body]/${SR}/drawn" == true)
dollhouse_e2e_drawn(floor1_dolls quilt_over_the_doll
  ARGS front ${DOLL_WORK}/bed.json ${DF1}/Bedroom/Bed/Quilt 1700 740)
# A tap on the bed folds the quilt back to the foot end (0.35 of its length), uncovering the sleeper.
dollhouse_e2e_dump(floor1_dolls quilt_folded dumps/quilt_folded.json CHECKS
  "/nodes[${DF1}/Bedroom/Bed/Quilt]/scale/0" ~=0.01 0.35  "/nodes[${DF1}/Bedroom/Bed/Quilt]/${SR}/drawn" == true
  "/nodes[${DF1}/Bedroom/Bed/Quilt]/${SR}/screenRect/2" ~=1 80.5
  "/nodes[${DF1}/Bedroom/Bed/tuzi]/components[Character]/fields/parentVessel" == ${DF1}/Bedroom/Bed)
# In the bath it sinks 0.8 below the surface (at -1.95) and stays there, awake again, the bed's "Z"s
# gone; below the surface it is drawn with the water tint.
foreach(moment bath_a bath_b)
  dollhouse_e2e_dump(floor1_dolls ${moment} dumps/${moment}.json CHECKS
    "/nodes[${DF1}/Bathroom/Bathtub/tuzi]/components[Character]/fields/parentVessel" == ${DF1}/Bathroom/Bathtub
    "/nodes[${DF1}/Bathroom/Bathtub/tuzi]/pos/1" ~=0.01 -2.75
    "/nodes[${DF1}/Bathroom/Bathtub/tuzi/Body/Skin_Body]/${SR}/fields/material" == Water
    "/nodes[${DF1}/Bathroom/Bathtub/tuzi/Body/Skin_Body]/${SR}/fields/properties/_MaskThreshold" ~=0.01 -1.95
    "/nodes[${DF1}/Bathroom/Bathtub/tuzi/Body/Skin_Body]/${SR}/drawn" == true
    "/nodes[${DF1}/Bathroom/Bathtub/tuzi/Head/Face]/${SR}/fields/sprite" contains _moren
    "/nodes[${DF1}/Bedroom/Bed/Z_Particle]/activeInHierarchy" == false)
endforeach()
# On top of the slide (the deer stepped aside first) it rides down tipped forward and lands on the bedroom
# floor upright, in front of the slide.
dollhouse_e2e_dump(floor1_dolls sliding dumps/sliding.json CHECKS
  "/nodes[${DF1}/Bedroom/Slide/Seat/tuzi]/components[Character]/fields/parentVessel" == ${DF1}/Bedroom/Slide/Seat
  "/nodes[${DF1}/Bedroom/Slide/Seat/tuzi]/rot/2" > 20  "/nodes[${DF1}/Bedroom/Slide/Seat/tuzi]/rot/2" < 40)
dollhouse_e2e_dump(floor1_dolls slid dumps/slid.json CHECKS
  "/nodes[${DF1}/Bedroom/Ground/tuzi]/components[Character]/fields/parentVessel" == ${DF1}/Bedroom/Ground
  "/nodes[${DF1}/Bedroom/Ground/tuzi]/rot/2" ~=0.5 0  "/nodes[${DF1}/Bedroom/Ground/tuzi]/pos/0" ~=0.05 52.68)
dollhouse_e2e_drawn(floor1_dolls landed_in_front_of_the_slide
  ARGS front ${DOLL_WORK}/slid.json ${DF1}/Bedroom/Ground/tuzi/LLeg/CLLeg 925 790)

# The first time Floor1 is shown its start places take three animals out of the panel, each to its own
# place even while the row closes up behind them: the rabbit onto the sofa, the cat onto the first
# dining chair, the deer onto the bedroom floor.
dollhouse_e2e(floor1_start_places
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_start_places.json --out dumps
  DUMP dumps/placed.json CHECKS
    "/nodes[${F1}/Living/Sofa/tuzi]/pos/0" >= 14.4  "/nodes[${F1}/Living/Sofa/tuzi]/pos/0" <= 16.6
    "/nodes[${F1}/Kitchen/Chair/mao]/pos/0" ~=0.4 37.45  "/nodes[${F1}/Kitchen/Chair/mao]/pos/1" ~=0.05 -3.24
    "/nodes[${F1}/Bedroom/Ground/lu]/pos" ~=0.05 [52.6,-3.6,-3.6])
