# ---- What the catalog's pieces do ----------------------------------------------------------------------
# Included from CMakeLists.txt. The pieces pulled out of the catalog work like the floor's own props.
set(CP_UI "Main/Main Camera/FurnitureCatalogUI")
set(CP_SHADE "/nodes[Main/Main Camera/MyUI/MyGlobalLight]/components[Image]")
set(CP_SR components[SpriteRenderer])

# At night the swing-arm lamp stands dark on the bathroom floor and deepens the night by its step (0.3 to
# 0.35); tapped it lights, its glow is drawn and the shade gives way again; tapped again it goes out.
set(CP_LAMP Main/Floor1/Rooms/Bathroom/Ground/electrical_ins_03/Lamp)
dollhouse_e2e(catalog_lamp
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/catalog_lamp.json --out shots
  DUMP shots/on.json CHECKS
    "/nodes[${CP_LAMP}/Light]/${CP_SR}/drawn" == true
    "/nodes[${CP_LAMP}/Light]/${CP_SR}/screenRect/2" > 200
    "${CP_SHADE}/fields/color/3" ~= 0.3  "${CP_SHADE}/drawn" == true)
dollhouse_e2e_dump(catalog_lamp night shots/night.json CHECKS "${CP_SHADE}/fields/color/3" ~= 0.3)
dollhouse_e2e_dump(catalog_lamp dark shots/off.json CHECKS
  "/nodes[${CP_LAMP}/Light]/${CP_SR}/drawn" == false  "${CP_SHADE}/fields/color/3" ~= 0.35)
dollhouse_e2e_dump(catalog_lamp out_again shots/off_again.json CHECKS
  "/nodes[${CP_LAMP}/Light]/${CP_SR}/drawn" == false  "${CP_SHADE}/fields/color/3" ~= 0.35)
# The glow is seen: where it lies the screen lit up (rectangle from the bottom left).
dollhouse_e2e_drawn(catalog_lamp glow_seen
  ARGS changed ${CMAKE_CURRENT_BINARY_DIR}/work/catalog_lamp/shots/off.png
       ${CMAKE_CURRENT_BINARY_DIR}/work/catalog_lamp/shots/on.png 680 200 150 150 50)

# The pastel wardrobe from the catalog stands shut on the living room floor; a tap opens it on its two
# hangers; its overall goes onto the rabbit, and the rabbit's pajamas are hung on the empty hanger.
set(CP_W Main/Floor1/Rooms/Living/Ground/bedroom_ins_03)
set(CP_HANG ${CP_W}/Cupboard/Opened/Hangers)
dollhouse_e2e(catalog_wardrobe
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/catalog_wardrobe.json --out shots
  DUMP shots/hung.json CHECKS
    "/nodes[${CP_HANG}/Overall]/components[SetClothes]/fields/clothesName" == pajama
    "/nodes[${CP_HANG}/Overall]/${CP_SR}/fields/sprite" == yifu/pajama_jia
    "/nodes[${CP_HANG}/Overall]/${CP_SR}/drawn" == true
    "/nodes[Main/Floor1/Rooms/Living/Sofa/tuzi]/components[SetClothes]/fields/clothesName" == overall
    /prefs/data contains "\"clothes\":[\"pajama\",\"pajama\"]")
dollhouse_e2e_dump(catalog_wardrobe shut shots/shut.json CHECKS
  "/nodes[${CP_W}/Cupboard/Closed]/${CP_SR}/drawn" == true
  "/nodes[${CP_W}/Cupboard/Opened]/${CP_SR}/enabled" == false
  "/nodes[${CP_HANG}/Pajama]/components[BoxCollider]/enabled" == false)
dollhouse_e2e_dump(catalog_wardrobe open shots/open.json CHECKS
  "/nodes[${CP_W}/Cupboard/Closed]/activeInHierarchy" == false
  "/nodes[${CP_W}/Cupboard/Opened]/${CP_SR}/drawn" == true
  "/nodes[${CP_HANG}/Pajama]/${CP_SR}/drawn" == true  "/nodes[${CP_HANG}/Overall]/${CP_SR}/drawn" == true
  "/nodes[${CP_HANG}/Overall]/${CP_SR}/fields/sprite" == yifu/overall_jia)

# Started again on what that play saved: the wardrobe stands where it was and keeps the pajamas on both
# hangers.
dollhouse_e2e(catalog_wardrobe_again
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/catalog_wardrobe_again.json --out shots
  DATA ${CMAKE_CURRENT_BINARY_DIR}/work/catalog_wardrobe/data
  DUMP shots/again.json CHECKS
    "/nodes[${CP_W}]/pos" ~=0.01 [12.2,-1.9,-3.6]
    "/nodes[${CP_HANG}/Pajama]/components[SetClothes]/fields/clothesName" == pajama
    "/nodes[${CP_HANG}/Overall]/components[SetClothes]/fields/clothesName" == pajama
    "/nodes[${CP_HANG}/Overall]/${CP_SR}/fields/sprite" == yifu/pajama_jia
    "/nodes[${CP_HANG}/Overall]/${CP_SR}/drawn" == true)
set_tests_properties(e2e.catalog_wardrobe_again PROPERTIES FIXTURES_REQUIRED e2e_catalog_wardrobe)

# Catalog food and drink: the cake slice let go at the rabbit's mouth is eaten (the rabbit chews) and
# does not come back; the iced latte held to the mouth is drunk and stays an empty glass on the floor.
set(CP_FACE "/nodes[Main/Floor1/Rooms/Living/Sofa/tuzi/Head/Face]/${CP_SR}")
set(CP_LATTE Main/Floor1/Rooms/Living/Ground/foodf_ins_03)
dollhouse_e2e(catalog_food
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/catalog_food.json --out shots
  DUMP shots/drunk.json CHECKS
    "/nodes[${CP_LATTE}]/components[Cup_F]/fields/isEmpty" == true
    "/nodes[${CP_LATTE}/Pic]/${CP_SR}/drawn" == true
    "/nodes[${CP_LATTE}/water_coffee]/${CP_SR}/drawn" == false
    "/nodes[Main/Floor1/foodf_ins_02]/activeInHierarchy" == false)
dollhouse_e2e_dump(catalog_food out shots/out.json CHECKS
  "/nodes[Main/Floor1/Rooms/Living/Ground/foodf_ins_02/Pic]/${CP_SR}/drawn" == true
  "/nodes[${CP_LATTE}/water_coffee]/${CP_SR}/drawn" == true
  "/nodes[${CP_LATTE}]/components[Cup_F]/fields/isEmpty" == false)
dollhouse_e2e_dump(catalog_food eaten shots/eating.json CHECKS
  "${CP_FACE}/fields/sprite" == Characters/tuzi/tuzi_chi  "${CP_FACE}/drawn" == true
  "/nodes[Main/Floor1/foodf_ins_02/Pic]/${CP_SR}/drawn" == false)

# The catalog round in the window: the rattan daybed and the line-art poster pulled out, the cloud lamp
# hung from the ceiling, the sofa moved along, the catalog closed and the game quit; started again in the
# window on the same data, Floor1 is as it was left, every piece drawn.
set(CP_F1 Main/Floor1)
dollhouse_e2e(window_catalog_round
  ARGS --scene Main --size 640x360 --script ${E2E_SCRIPTS}/window_catalog_round.json --out shots
  DUMP shots/closed.json CHECKS
    "/nodes[${CP_F1}/Rooms/Hall/Ground/bedroom_ins_02]/pos" ~=0.01 [5.5,-2.4,-3.15]
    "/nodes[${CP_F1}/Rooms/Living/Ground/Sofa]/pos" ~=0.01 [17.6,-2.78,-3.46])
dollhouse_e2e(window_catalog_round_again
  ARGS --scene Main --size 640x360 --script ${E2E_SCRIPTS}/window_catalog_round_again.json --out shots
  DATA ${CMAKE_CURRENT_BINARY_DIR}/work/window_catalog_round/data
  DUMP shots/again.json CHECKS
    "/nodes[${CP_F1}/Rooms/Hall/Ground/bedroom_ins_02]/pos" ~=0.01 [5.5,-2.4,-3.15]
    "/nodes[${CP_F1}/Rooms/Hall/Ground/bedroom_ins_02]/${CP_SR}/drawn" == true
    "/nodes[${CP_F1}/Rooms/Hall/Wall/decorate_ins_03]/pos" ~=0.01 [7.5,1,0.2]
    "/nodes[${CP_F1}/Rooms/Hall/Wall/decorate_ins_03]/${CP_SR}/drawn" == true
    "/nodes[${CP_F1}/Ceiling/bedroom_ins_07]/pos" ~=0.01 [12.5,4.5,0.3]
    "/nodes[${CP_F1}/Ceiling/bedroom_ins_07]/${CP_SR}/drawn" == true
    "/nodes[${CP_F1}/Rooms/Living/Ground/Sofa]/pos" ~=0.01 [17.6,-2.78,-3.46]
    "/nodes[${CP_F1}/Rooms/Living/Ground/Sofa]/${CP_SR}/drawn" == true)
set_tests_properties(e2e.window_catalog_round_again PROPERTIES FIXTURES_REQUIRED e2e_window_catalog_round)

# The pieces at work once the catalog is closed: the retro TV shows its next picture at a tap, the pastel
# fridge opens on its shelves, the bedside drawer slides out showing its inside, the bunny-ear headband
# from the catalog is worn by the rabbit, and the rattan daybed takes the rabbit to sleep.
set(CP_HALL Main/Floor1/Rooms/Hall/Ground)
set(CP_BED Main/Floor1/Rooms/Living/Ground/bedroom_ins_02)
dollhouse_e2e(catalog_pieces_work
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/catalog_pieces_work.json --out shots
  DUMP shots/working.json CHECKS
    "/nodes[${CP_HALL}/electrical_ins_02/Set/Screen]/${CP_SR}/fields/sprite" == Floor1/tv_rainbow
    "/nodes[${CP_HALL}/electrical_ins_02/Set/Screen]/${CP_SR}/drawn" == true
    "/nodes[${CP_HALL}/electrical_ins_01/Cupboard/Opened]/${CP_SR}/drawn" == true
    "/nodes[${CP_HALL}/electrical_ins_01/Cupboard/Closed]/activeInHierarchy" == false
    "/nodes[${CP_HALL}/electrical_ins_01/Cupboard/Opened/ShelfLow]/components[BoxCollider2D]/enabled" == true
    "/nodes[${CP_HALL}/bedroom_ins_04/DrawerBox/Drawer/Opened]/${CP_SR}/drawn" == true
    "/nodes[${CP_HALL}/bedroom_ins_04/DrawerBox/Drawer/Closed]/activeInHierarchy" == false
    "/nodes[Main/Floor1/Rooms/Living/Sofa/tuzi/Head/HitTouPoint/decorate_ins_09/Head]/${CP_SR}/drawn" == true)
dollhouse_e2e_dump(catalog_pieces_work shut shots/shut.json CHECKS
  "/nodes[${CP_HALL}/electrical_ins_02/Set/Screen]/${CP_SR}/fields/sprite" == Floor1/tv_fish
  "/nodes[${CP_HALL}/electrical_ins_01/Cupboard/Closed]/${CP_SR}/drawn" == true
  "/nodes[${CP_HALL}/electrical_ins_01/Cupboard/Opened/ShelfLow]/components[BoxCollider2D]/enabled" == false
  "/nodes[${CP_HALL}/bedroom_ins_04/DrawerBox/Drawer/Closed]/${CP_SR}/drawn" == true)
dollhouse_e2e_dump(catalog_pieces_work asleep shots/asleep.json CHECKS
  "/nodes[${CP_BED}/tuzi]/components[Character]/fields/parentVessel" == ${CP_BED}
  "/nodes[${CP_BED}/Z_Particle]/activeInHierarchy" == true
  "/nodes[${CP_BED}/Quilt]/${CP_SR}/drawn" == true)

# A lamp that first floated on the tray (let go high on the wall) and was then set down on the hall floor
# keeps its part: once the catalog is closed it lights at a tap.
set(CP_TRAYED Main/Floor1/Rooms/Hall/Ground/electrical_ins_03/Lamp)
dollhouse_e2e(catalog_lamp_from_tray
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/catalog_lamp_from_tray.json --out shots
  DUMP shots/lit.json CHECKS
    "/nodes[${CP_TRAYED}/Light]/${CP_SR}/drawn" == true
    "/nodes[${CP_TRAYED}]/components[OpenLight]/fields/light_SR" == ${CP_TRAYED}/Light)
set(CP_TRAY "Main/Singleton of FloatFurniture")
dollhouse_e2e_dump(catalog_lamp_from_tray floated shots/tray.json CHECKS
  "/nodes[${CP_TRAY}]/components[FloatFurniture]/fields/floatFurnitures" == [\"${CP_TRAY}/electrical_ins_03\"]
  "/nodes[${CP_TRAY}/electrical_ins_03/Lamp/Light]/${CP_SR}/drawn" == false)
