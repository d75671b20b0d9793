# ---- Things play once showed wrong on Floor1 ----------------------------------------------------
set(PK Main/Floor1/Rooms/Kitchen)
set(PSR components[SpriteRenderer])
# Five toasts dragged out of the wicker basket: only the last three lie on the kitchen floor, drawn
# side by side; the oldest went back in a puff (and came out again as a newer one), so no fourth
# toast is about and none waits at the basket.
dollhouse_e2e(floor1_toast_basket
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_toast_basket.json --out dumps
  DUMP dumps/five_out.json CHECKS
    "/nodes[${PK}/Ground/Toast/Pic]/${PSR}/drawn" == true
    "/nodes[${PK}/Ground/Toast[1]/Pic]/${PSR}/drawn" == true
    "/nodes[${PK}/Ground/Toast[2]/Pic]/${PSR}/drawn" == true
    "/nodes[${PK}/Ground/Toast]/pos/0" ~=0.2 34.75
    "/nodes[${PK}/Ground/Toast[2]]/pos/0" ~=0.2 36.55
    "/nodes[${PK}/Ground/Toast[3]]" absent
    "/nodes[Main/Floor1/Toast]" absent
    "/nodes[${PK}/Counter[1]/Toast/Pic]/${PSR}/drawn" == true)
# The newest toast thrown into the bin is not put back at the basket: it waits in the pool, not drawn,
# while the two left on the floor and the counter's own toast are still there.
dollhouse_e2e_dump(floor1_toast_basket binned dumps/binned.json CHECKS
  "/nodes[Main/Floor1/Toast]/activeInHierarchy" == false
  "/nodes[Main/Floor1/Toast/Pic]/${PSR}/drawn" == false
  "/nodes[${PK}/Ground/Toast/Pic]/${PSR}/drawn" == true
  "/nodes[${PK}/Ground/Toast[1]/Pic]/${PSR}/drawn" == true
  "/nodes[${PK}/Ground/Toast[2]]" absent
  "/nodes[${PK}/Counter[1]/Toast/Pic]/${PSR}/drawn" == true)

# The panel's row scrolled to its right end: the koala, last of the row, is drawn wholly left of the
# close button (its widest part, the cushion it sits on, and its head both end before x 1785), and the
# button itself is drawn.
set(PROW "Main/Main Camera/BanShiUI/BanShi/Ban/RenWu/ScrollRange/kaola")
dollhouse_e2e(floor1_mends_seen
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_mends_seen.json --out shots
  DUMP shots/panel_end.json CHECKS
    "/nodes[Main/Main Camera/BanShiUI/BanShi/Ban/Close_Btn]/components[Image]/drawn" == true
    "/nodes[Main/Main Camera/BanShiUI/BanShi/Ban/Close_Btn]/components[Image]/screenRect/0" ~=1 1785
    "/nodes[${PROW}/Sit_Banshi]/${PSR}/drawn" == true
    "/nodes[${PROW}/Sit_Banshi]/${PSR}/screenRect/0" < 1634
    "/nodes[${PROW}/Head/Skin_Head]/${PSR}/screenRect/0" < 1640)
# Let go on the living room's back edge where the sofa stands, the koala stands on the floor just in
# front of the sofa, not inside it, and is drawn in front of it where the two overlap.
dollhouse_e2e_dump(floor1_mends_seen sofa shots/before_sofa.json CHECKS
  "/nodes[Main/Floor1/Rooms/Living/Ground/kaola]/pos/1" ~=0.02 -3.08
  "/nodes[Main/Floor1/Rooms/Living/Sofa]/${PSR}/drawn" == true)
dollhouse_e2e_drawn(floor1_mends_seen koala_before_sofa
  ARGS front ${CMAKE_CURRENT_BINARY_DIR}/work/floor1_mends_seen/shots/before_sofa.json
       Main/Floor1/Rooms/Living/Ground/kaola/Body/CBody 1560 600)
# The balcony's arch shows the town's buildings up to the arch, without the sliver of a lilac building
# (its wall or outline colour) standing in the arch's right edge.
dollhouse_e2e_drawn(floor1_mends_seen balcony_no_sliver
  ARGS absent ${CMAKE_CURRENT_BINARY_DIR}/work/floor1_mends_seen/shots/balcony.png 217 198 232 10)
dollhouse_e2e_drawn(floor1_mends_seen balcony_no_sliver_outline
  ARGS absent ${CMAKE_CURRENT_BINARY_DIR}/work/floor1_mends_seen/shots/balcony.png 146 91 189 10)
dollhouse_e2e_dump(floor1_mends_seen balcony shots/balcony.json CHECKS
  "/nodes[Main/Floor1/Backdrop/Skyline_4]/${PSR}/drawn" == true)
