# ---- The catalogs of the themed floors -----------------------------------------------------------------
# Included from CMakeLists.txt. On each of Floor2 to Floor6 the catalog shows that floor's own section
# above the basic one, and one of its entries pulled out lands where its kind goes: the castle's
# four-poster on the gate's floor, the shell bed on the beach, the moon painting on the tower's wall,
# the heart rug into the garden's lawn, the ring light from the space lab's ceiling. Drawn with a white
# outline while the catalog is open, without one once it is closed; each floor's layout is saved under
# its own name.
set(THEMES_RUN ${CMAKE_CURRENT_BINARY_DIR}/work/themes_catalog_edit/shots)
set(THEMES_AGAIN ${CMAKE_CURRENT_BINARY_DIR}/work/themes_catalog_restart/shots)
set(CAT_UI "Main/Main Camera/FurnitureCatalogUI")
set(SR components[SpriteRenderer])
# floor, theme, tab, entry, where it lands, its number, site, a colour of its own (RGB) and the share of
# its drawn rectangle in that colour
set(THEMED_PIECES
  "2|royal|bedroom|bedroom_royal_01|Main/Floor2/Rooms/Gate/Ground|98|2|179 32 42|5"
  "3|sea|bedroom|bedroom_sea_01|Main/Floor3/Rooms/Beach/Ground|147|2|255 127 110|10"
  "4|magic|decorate|decorate_magic_04|Main/Floor4/Rooms/Entry/Wall|225|3|59 44 116|20"
  "5|cute|decorate|decorate_cute_04|Main/Floor5/Rooms/Garden/Ground|273|1|255 209 220|20"
  "6|tech|bedroom|bedroom_tech_07|Main/Floor6/Ceiling|299|4|34 211 238|10")

dollhouse_e2e(themes_catalog_edit
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/themes_catalog_edit.json --out shots
  DUMP shots/floor2_open.json CHECKS /activeScene == Floor2)
dollhouse_e2e(themes_catalog_restart
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/themes_catalog_restart.json --out shots
  DATA ${CMAKE_CURRENT_BINARY_DIR}/work/themes_catalog_edit/data
  DUMP shots/floor1_again.json CHECKS /activeScene == Floor1
    "/nodes[Main/Floor1]/components[FurnitureSceneGlobal]/fields/createdFurnitureCount" == 3
    "/nodes[Main/Floor1/Rooms/Hall/Ground/bedroom_ins_01]" absent)
set_tests_properties(e2e.themes_catalog_restart PROPERTIES FIXTURES_REQUIRED e2e_themes_catalog_edit)

foreach(piece ${THEMED_PIECES})
  string(REPLACE "|" ";" piece "${piece}")
  list(GET piece 0 n)
  list(GET piece 1 theme)
  list(GET piece 2 tab)
  list(GET piece 3 entry)
  list(GET piece 4 site_node)
  list(GET piece 5 number)
  list(GET piece 6 site)
  list(GET piece 7 rgb)
  list(GET piece 8 share)
  separate_arguments(rgb)
  set(PIECE ${site_node}/${entry})
  # Open: the floor's own entries are drawn in the list, Floor1's are not.
  dollhouse_e2e_dump(themes_catalog_edit floor${n}_open shots/floor${n}_open.json CHECKS
    /activeScene == Floor${n}
    "/nodes[${CAT_UI}/SidePanel/Scroll/Content_${tab}/${theme}/${entry}]/components[Image]/drawn" == true
    "/nodes[${CAT_UI}/SidePanel/Scroll/Content_${tab}/${theme}]/activeInHierarchy" == true
    "/nodes[${CAT_UI}/SidePanel/Scroll/Content_${tab}/ins]/activeInHierarchy" == false)
  dollhouse_e2e_dump(themes_catalog_edit floor${n}_placed shots/floor${n}_placed.json CHECKS
    "/nodes[${PIECE}]/activeInHierarchy" == true
    "/nodes[${PIECE}]/${SR}/drawn" == true
    "/nodes[${PIECE}/border]/${SR}/drawn" == true
    "/nodes[${PIECE}/border]/${SR}/fields/color" ~= [1,1,1,1])
  dollhouse_e2e_dump(themes_catalog_edit floor${n}_closed shots/floor${n}_closed.json CHECKS
    "/nodes[${PIECE}]/${SR}/drawn" == true
    "/nodes[${PIECE}/border]/${SR}/drawn" == false
    /prefs/data contains "\"Floor${n}\":[{\"furnitureType\":${number},\"siteType\":${site},")
  # Started again: the piece is drawn where it was let go, within a pixel, and in its own colours; it
  # cannot be picked up until the catalog is open.
  dollhouse_e2e_dump(themes_catalog_restart floor${n}_again shots/floor${n}_again.json CHECKS
    /activeScene == Floor${n}
    "/nodes[${PIECE}]/${SR}/drawn" == true
    "/nodes[${PIECE}]/components[BoxCollider]/enabled" == false)
  dollhouse_e2e_drawn(themes_catalog_restart floor${n}_same_place
    ARGS same-place ${THEMES_RUN}/floor${n}_closed.json ${PIECE} ${THEMES_AGAIN}/floor${n}_again.json ${PIECE} 1)
  dollhouse_e2e_drawn(themes_catalog_restart floor${n}_its_colours
    ARGS colour-of ${THEMES_AGAIN}/floor${n}_again.json ${PIECE} ${THEMES_AGAIN}/floor${n}_again.png ${rgb} 12 ${share})
endforeach()

# Walking out over the drawbridge with the catalog still open closes the catalog on the way: in the
# building furnishing is over, the list is not drawn and the castle's layout with the cradle just pulled
# out is saved; back in the castle the cradle stands there without an outline and cannot be picked up.
set(CRADLE Main/Floor2/Rooms/Gate/Ground/bedroom_royal_02)
dollhouse_e2e(themes_catalog_door
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/themes_catalog_door.json --out shots
  DUMP shots/building.json CHECKS /activeScene == SelectRoom
    "/nodes[Main/Singleton of FurnitureGlobal]/components[FurnitureGlobal]/fields/isEditingFurniture" == false
    "/nodes[${CAT_UI}]/components[Banshi_Furniture]/fields/banshiPanel_showType" == hide
    "/nodes[${CAT_UI}/SidePanel/Bg]/components[Image]/drawn" == false
    "/nodes[${CAT_UI}/FurnitureBtn]/activeInHierarchy" == false
    /prefs/data contains "\"Floor2\":[{\"furnitureType\":99,\"siteType\":2,")
dollhouse_e2e_dump(themes_catalog_door back_in_the_castle shots/again.json CHECKS
  /activeScene == Floor2
  "/nodes[${CRADLE}]/${SR}/drawn" == true
  "/nodes[${CRADLE}/border]/${SR}/drawn" == false
  "/nodes[${CRADLE}]/components[BoxCollider]/enabled" == false)
# The catalog's button tapped while the castle is being left opens nothing: the building is reached with
# furnishing off and the list away.
dollhouse_e2e_dump(themes_catalog_door not_opened_on_the_way_out shots/left.json CHECKS
  /activeScene == SelectRoom
  "/nodes[Main/Singleton of FurnitureGlobal]/components[FurnitureGlobal]/fields/isEditingFurniture" == false
  "/nodes[${CAT_UI}]/components[Banshi_Furniture]/fields/banshiPanel_showType" == hide
  "/nodes[${CAT_UI}/SidePanel/Bg]/components[Image]/drawn" == false)
