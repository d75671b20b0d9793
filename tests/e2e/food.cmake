# ---- Food: eating at a mouth, respawn at the start place, combining and stacking -----------------
set(KITCHEN Main/Floor1/Rooms/Kitchen)
set(SHELF ${KITCHEN}/Fridge/Opened/FoodShelfLow)
set(CAT ${KITCHEN}/Chair/mao)
set(FOOD components[Food]/fields)
set(SR components[SpriteRenderer])
set(CHANNEL "DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource")
set(FEED ${CMAKE_CURRENT_BINARY_DIR}/work/floor1_feed_cat/dumps)

# The apple taken from the opened fridge and let go on the cat's mouth: it moves into the mouth and
# shrinks (its box off), a munching sound plays and the cat shows its eating face, drawn.
dollhouse_e2e(floor1_feed_cat
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_feed_cat.json --out dumps
  DUMP dumps/swallowing.json CHECKS
    "/nodes[Main/Floor1/Apple]/pos" ~=0.2 [37.45,-1.62,-4.4]  "/nodes[Main/Floor1/Apple]/scale/0" < 0.6
    "/nodes[Main/Floor1/Apple]/components[BoxCollider]/enabled" == false
    "/nodes[${CHANNEL}]/components[AudioSource]/fields/clip" prefix Sounds/eatFood
    "/nodes[${CAT}/Head/Face]/${SR}/fields/sprite" == Characters/mao/mao_chi
    "/nodes[${CAT}/Head/Face]/${SR}/drawn" == true)
# Before: the apple lies on the fridge's lower shelf, counted there and drawn.
dollhouse_e2e_dump(floor1_feed_cat open dumps/open.json CHECKS
  "/nodes[${SHELF}/Apple]/pos" ~=0.01 [29.4,-1.72,-2.9]  "/nodes[${SHELF}/Apple]/${FOOD}/parentVessel" == ${SHELF}
  "/nodes[${SHELF}]/components[Vessel]/fields/itemCount" == 2  "/nodes[${SHELF}/Apple/Pic]/${SR}/drawn" == true
  "/nodes[${SHELF}/Apple/Pic]/${SR}/fields/color" == [1,1,1,1])
# A second later it is back on its shelf at its start place, hidden while it waits to grow in; the cat
# still chews.
dollhouse_e2e_dump(floor1_feed_cat chewing dumps/chewing.json CHECKS
  "/nodes[${SHELF}/Apple]/localPos/0" ~= -0.2  "/nodes[${SHELF}/Apple]/scale" ~= [0,0,0]
  "/nodes[${SHELF}/Apple]/${FOOD}/parentVessel" == ${SHELF}  "/nodes[${SHELF}]/components[Vessel]/fields/itemCount" == 2
  "/nodes[Main/Floor1/Apple]" absent  "/nodes[${CAT}/Head/Face]/${SR}/fields/sprite" == Characters/mao/mao_chi)
# Grown in and dropped back: where it started, in its own colour, pickable again and drawn in the same
# place as before; the cat smiles, then looks as before.
dollhouse_e2e_dump(floor1_feed_cat back dumps/back.json CHECKS
  "/nodes[${SHELF}/Apple]/pos" ~=0.01 [29.4,-1.72,-2.9]  "/nodes[${SHELF}/Apple]/scale" ~= [1,1,1]
  "/nodes[${SHELF}/Apple]/components[BoxCollider]/enabled" == true
  "/nodes[${SHELF}/Apple/Pic]/${SR}/fields/color" == [1,1,1,1]  "/nodes[${SHELF}/Apple/Pic]/${SR}/drawn" == true
  "/nodes[${CAT}/Head/Face]/${SR}/fields/sprite" == Characters/mao/mao_xiao)
dollhouse_e2e_drawn(floor1_feed_cat apple_drawn_back
  ARGS same-place ${FEED}/open.json ${SHELF}/Apple/Pic ${FEED}/back.json ${SHELF}/Apple/Pic 1)
dollhouse_e2e_dump(floor1_feed_cat smiling_done dumps/smiling.json CHECKS
  "/nodes[${CAT}/Head/Face]/${SR}/fields/sprite" == Characters/mao/mao_moren)
