# ---- Furniture -----------------------------------------------------------------------------------------
# Included from CMakeLists.txt. The scene "Furnish" (tests/e2e/furnish) shows Floor1 with three new pieces
# waiting above the living room (a rug, a poster, a cloud lamp) and two switches in the top left corner
# that turn furniture mode on and close it, as the catalog does; the delete tool sits at the left edge.
set(FURNISH ${CMAKE_CURRENT_SOURCE_DIR}/furnish)
set(FL Furnish/Floor1)
set(LIVING ${FL}/Rooms/Living)
set(REG "/nodes[${FL}]/components[FurnitureSceneGlobal]/fields")
set(FSR components[SpriteRenderer])
set(TRAY "Furnish/Singleton of FloatFurniture")

# The rug goes into the floor (drawn behind what stands there), the poster onto the back wall, the lamp
# hangs in from the ceiling whatever height it is let go at; the armchair let go over the sofa's right
# end steps the shortest way out that stays on the floor (0.46 down, in front of it: 0.46 up would leave
# the floor's back edge) and is heard arriving; the sofa let go high up floats on the tray, outlined red and drawn over the
# window; the poster carried onto the delete tool is gone; closing saves what stands, by site, in order.
dollhouse_e2e(furnish_edit
  ARGS --headless --content ${FURNISH} --scene Furnish --script ${E2E_SCRIPTS}/furnish_edit.json --out dumps
  DUMP dumps/sites.json CHECKS
    "/nodes[${LIVING}/Ground/NewRug]/components[Furniture_InGround]/fields/siteType" == InGround
    "/nodes[${LIVING}/Ground/NewRug]/components[SortingGroup]/fields/sortingOrder" == -5
    "/nodes[${LIVING}/Ground/NewRug]/${FSR}/drawn" == true
    "/nodes[${LIVING}/Wall/NewPoster]/components[Furniture_FrontWall]/fields/endBounds/center" ~= [12.5,0.6,0]
    "/nodes[${LIVING}/Wall/NewPoster]/${FSR}/drawn" == true
    "/nodes[${FL}/Ceiling/NewLamp]/pos" ~= [12.2,4.5,0.23]
    "/nodes[${FL}/Ceiling/NewLamp]/${FSR}/drawn" == true
    "${REG}/_furnitures_InScene/InGround" == [\"${LIVING}/Ground/NewRug\"]
    "${REG}/_furnitures_InScene/FrontWall" == [\"${LIVING}/Wall/NewPoster\"]
    "${REG}/_furnitures_InScene/Ceiling" == [\"${FL}/Ceiling/NewLamp\"]
    "/nodes[${LIVING}/Sofa]/components[BoxCollider]/enabled" == true)
dollhouse_e2e_dump(furnish_edit before dumps/before.json CHECKS
  "/nodes[${LIVING}/Sofa]/components[BoxCollider]/enabled" == false
  "${REG}/_furnitures_InScene/OnGround/#" == 3  "${REG}/createdFurnitureCount" == 3)
dollhouse_e2e_dump(furnish_edit solver dumps/solver.json CHECKS
  "/nodes[${LIVING}/Ground/Armchair]/components[Furniture_OnGround]/fields/endBounds/center" ~= [16.5,-3.26,-3]
  "/nodes[DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource]/components[AudioSourceItem]/fields/audioname"
    == putFurniture
  "/nodes[${LIVING}/Ground/Armchair]/${FSR}/drawn" == true
  "${REG}/_furnitures_InScene/OnGround/2" == ${LIVING}/Ground/Armchair)
dollhouse_e2e_dump(furnish_edit tray dumps/tray.json CHECKS
  "/nodes[${TRAY}]/components[FloatFurniture]/fields/floatFurnitures" == [\"${TRAY}/Sofa\"]
  "/nodes[${TRAY}/Sofa]/components[Furniture_OnGround]/fields/borderMat" == red
  "/nodes[${TRAY}/Sofa]/${FSR}/drawn" == true
  "${REG}/_furnitures_InScene/OnGround/#" == 2)
dollhouse_e2e_drawn(furnish_edit tray_in_front
  ARGS front ${CMAKE_CURRENT_BINARY_DIR}/work/furnish_edit/dumps/tray.json ${TRAY}/Sofa 1430 420)
dollhouse_e2e_dump(furnish_edit deleted dumps/deleted.json CHECKS
  "/nodes[${LIVING}/Wall/NewPoster]" absent  "${REG}/_furnitures_InScene/FrontWall/#" == 0)
dollhouse_e2e_dump(furnish_edit saved dumps/closed.json CHECKS
  "/nodes[${TRAY}/Sofa]" absent  "/nodes[${LIVING}/Ground/Armchair]/components[BoxCollider]/enabled" == false
  /prefs/data contains "{\"furnitureType\":53,\"siteType\":1,\"pos_W\":{\"x\":13.0,\"y\":-3.8"
  /prefs/data contains "{\"furnitureType\":48,\"siteType\":2,"
  /prefs/data contains "{\"furnitureType\":57,\"siteType\":2,\"pos_W\":{\"x\":16.5,"
  /prefs/data contains "{\"furnitureType\":54,\"siteType\":4,\"pos_W\":{\"x\":12.2,\"y\":4.5,")

# Started again on what the first run saved: the armchair where it was moved, the rug and the lamp made
# again from their templates, the bed where it stood, the sofa (deleted from the tray when the catalog
# closed) gone; nothing can be picked up until furniture mode is on.
dollhouse_e2e(furnish_restart
  ARGS --headless --content ${FURNISH} --scene Furnish --frames 30 --dump after.json
  DATA ${CMAKE_CURRENT_BINARY_DIR}/work/furnish_edit/data
  DUMP after.json CHECKS
    "/nodes[${LIVING}/Ground/Armchair]/pos" ~= [16.5,-2.79,-3.44]
    "/nodes[${LIVING}/Ground/bedroom_ins_06]/pos" ~= [13,-3.9,0]
    "/nodes[${LIVING}/Ground/bedroom_ins_06]/${FSR}/fields/sprite" == Floor1/rug_fluffy
    "/nodes[${FL}/Ceiling/bedroom_ins_07]/pos" ~= [12.2,4.5,0.23]
    "/nodes[${FL}/Rooms/Bedroom/Bed]/pos" ~= [45.6,-2.2,-3]
    "/nodes[${LIVING}/Sofa]" absent
    "${REG}/createdFurnitureCount" == 4
    "${REG}/_furnitures_InScene/OnGround" == [\"${FL}/Rooms/Bedroom/Bed\",\"${LIVING}/Ground/Armchair\"]
    "/nodes[${LIVING}/Ground/Armchair]/components[BoxCollider]/enabled" == false)
set_tests_properties(e2e.furnish_restart PROPERTIES FIXTURES_REQUIRED e2e_furnish_edit)

# A saved Floor1 of an unknown entry and 52 rugs: the entry is left out with a line, fifty rugs are
# placed, the last two are left out (the floor holds fifty), and the floor takes no more from the catalog.
dollhouse_e2e(furnish_limit
  ARGS --headless --content ${FURNISH} --scene Furnish --frames 30 --dump after.json
  DATA ${CMAKE_CURRENT_SOURCE_DIR}/data/fifty_two_rugs
  DUMP after.json CHECKS
    "${REG}/createdFurnitureCount" == 50  "${REG}/_furnitures_InScene/InGround/#" == 50
    "${REG}/furnitureBanCanUse" == false
    /log contains "Floor1: left out saved furniture 0 (number 999): no such catalog entry"
    /log contains "Floor1: left out saved furniture 51 (bedroom_ins_06): the floor already holds 50 furniture"
    /log contains "Floor1: left out saved furniture 52 (bedroom_ins_06): the floor already holds 50 furniture")

# The same floor with the character panel (scene "FurnishDolls"): the rabbit sits on the sofa; the sofa
# carried onto the delete tool shrinks away and the rabbit goes back into the panel's row.
set(FD FurnishDolls)
dollhouse_e2e(furnish_delete_seated
  ARGS --headless --content ${FURNISH} --scene FurnishDolls --script ${E2E_SCRIPTS}/furnish_delete_seated.json
       --out dumps
  DUMP dumps/deleted.json CHECKS
    "/nodes[${FD}/Floor1/Rooms/Living/Sofa]" absent
    "/nodes[${FD}/Main Camera/BanShiUI/BanShi/Ban/RenWu/ScrollRange/tuzi]/active" == true
    "/nodes[${FD}/Floor1]/components[FurnitureSceneGlobal]/fields/createdFurnitureCount" == 2)
dollhouse_e2e_dump(furnish_delete_seated seated dumps/seated.json CHECKS
  "/nodes[${FD}/Floor1/Rooms/Living/Sofa/tuzi]/components[Character]/fields/parentVessel" == ${FD}/Floor1/Rooms/Living/Sofa)

# Monkey play in furniture mode: the monkey's taps switch the mode on and off, its fingers carry the
# pieces about, onto the tray and the delete tool; every furniture stays placed, floating or held.
dollhouse_e2e(furnish_monkey
  ARGS --headless --content ${FURNISH} --scene Furnish --monkey 3 --frames 6000 --dump after.json
  DUMP after.json CHECKS
    /frame == 6000)
