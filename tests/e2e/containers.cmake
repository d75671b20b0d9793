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
