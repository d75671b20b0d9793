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

# The feast scene (tests/e2e/feast, written by make_feast_scene.py): Floor1 with ten characters out and
# tables in front of the kitchen counters holding food of other floors.
set(FEAST ${CMAKE_CURRENT_SOURCE_DIR}/feast)
set(BT Feast/BurgerTable)
set(ST Feast/StackTable)
# The patty let go on the bun: a burger appears where the bun was, drawn, with the bun's order; the
# patty and the bun are already back at their start places, shrunk, untouchable until they grow in.
dollhouse_e2e(feast_burger_and_stack
  ARGS --headless --content ${FEAST} --scene Feast --script ${E2E_SCRIPTS}/feast_burger_and_stack.json --out dumps
  DUMP dumps/combined.json CHECKS
    "/nodes[${BT}/Burger]/pos" ~=0.15 [32.1,-3.71,-4.19]  "/nodes[${BT}/Burger]/components[FoodTitle]/fields/foodType" == stackFood
    "/nodes[${BT}/Burger/Pic]/${SR}/drawn" == true  "/nodes[${BT}/Burger]/${FOOD}/parentVessel" == ${BT}
    "/nodes[${BT}/Patty]/localPos/0" ~= -0.6  "/nodes[${BT}/Patty]/scale" ~= [0,0,0]
    "/nodes[${BT}/Patty]/components[BoxCollider]/enabled" == false
    "/nodes[${BT}/Bun]/localPos/0" ~= 0.5  "/nodes[${BT}/Bun]/scale" ~= [0,0,0]
    "/nodes[${CHANNEL}]/components[AudioSource]/fields/clip" == Sounds/compoundFood)
# Where every food of the tables starts: on its table, in its own colour, drawn; and where the patty and
# the bun are once grown back in: the same places and colour, drawn.
dollhouse_e2e_dump(feast_burger_and_stack start_places dumps/start.json CHECKS
  "/nodes[${BT}/Patty]/pos" ~=0.01 [31,-3.71,-4.18]  "/nodes[${BT}/Bun]/pos" ~=0.01 [32.1,-3.71,-4.18]
  "/nodes[${ST}/BurgerBun]/pos" ~=0.01 [34.05,-3.71,-4.18]  "/nodes[${ST}/PiecePatty]/pos" ~=0.01 [34.75,-3.71,-4.18]
  "/nodes[${BT}]/components[Vessel]/fields/itemCount" == 2  "/nodes[${ST}]/components[Vessel]/fields/itemCount" == 4
  "/nodes[${BT}/Patty/Pic]/${SR}/fields/color" == [1,1,1,1]  "/nodes[${BT}/Patty/Pic]/${SR}/drawn" == true
  "/nodes[${BT}/Patty]/${FOOD}/startColor" == [1,1,1,1]  "/nodes[${BT}/Burger]" absent)
dollhouse_e2e_dump(feast_burger_and_stack rebuilt dumps/rebuilt.json CHECKS
  "/nodes[${BT}/Patty]/pos" ~=0.01 [31,-3.71,-4.18]  "/nodes[${BT}/Patty]/scale" ~= [1,1,1]
  "/nodes[${BT}/Bun]/pos" ~=0.01 [32.1,-3.71,-4.18]  "/nodes[${BT}/Bun]/components[BoxCollider]/enabled" == true
  "/nodes[${BT}/Patty/Pic]/${SR}/fields/color" == [1,1,1,1]  "/nodes[${BT}/Patty/Pic]/${SR}/drawn" == true
  "/nodes[${BT}]/components[Vessel]/fields/itemCount" == 3)
# Three pieces let go on the stack bun: their pictures Food1..3 one above the other at orders 1 to 3,
# drawn, the top bun raised by three steps and the bun's box grown by as much; the pieces themselves go
# back to their places.
dollhouse_e2e_dump(feast_burger_and_stack stacked dumps/stacked.json CHECKS
  "/nodes[${ST}/BurgerBun]/components[StackFood_StackTarget]/fields/nowStackCount" == 3
  "/nodes[${ST}/BurgerBun/StackedFoodPar/Food1]/localPos/1" ~= 0.14  "/nodes[${ST}/BurgerBun/StackedFoodPar/Food3]/localPos/1" ~= 0.42
  "/nodes[${ST}/BurgerBun/StackedFoodPar/Food1]/${SR}/fields/sortingOrder" == 1
  "/nodes[${ST}/BurgerBun/StackedFoodPar/Food3]/${SR}/fields/sortingOrder" == 3
  "/nodes[${ST}/BurgerBun/StackedFoodPar/Food2]/${SR}/fields/sprite" == FoodPic/stack_cheese
  "/nodes[${ST}/BurgerBun/StackedFoodPar/Food3]/${SR}/drawn" == true
  "/nodes[${ST}/BurgerBun/UpFood]/localPos/1" ~= 0.78  "/nodes[${ST}/BurgerBun]/components[BoxCollider]/fields/size/1" ~= 0.94
  "/nodes[${ST}/PiecePatty]/localPos/0" ~= 0.15)
dollhouse_e2e_dump(feast_burger_and_stack pieces_back dumps/pieces_back.json CHECKS
  "/nodes[${ST}/PiecePatty]/pos" ~=0.01 [34.75,-3.71,-4.18]  "/nodes[${ST}/PieceLettuce/Pic]/${SR}/drawn" == true
  "/nodes[${ST}/BurgerBun/UpFood]/${SR}/drawn" == true)
# The stacked bun eaten by the cat comes back without its pieces: no pictures, the top bun and the box
# as they started.
dollhouse_e2e_dump(feast_burger_and_stack cleared dumps/cleared.json CHECKS
  "/nodes[${ST}/BurgerBun]/pos" ~=0.01 [34.05,-3.71,-4.18]  "/nodes[${ST}/BurgerBun]/scale" ~= [1,1,1]
  "/nodes[${ST}/BurgerBun]/components[StackFood_StackTarget]/fields/nowStackCount" == 0
  "/nodes[${ST}/BurgerBun/StackedFoodPar/Food1]" absent  "/nodes[${ST}/BurgerBun/UpFood]/localPos/1" ~= 0.36
  "/nodes[${ST}/BurgerBun]/components[BoxCollider]/fields/size/1" ~= 0.52  "/nodes[${ST}/BurgerBun/Pic]/${SR}/drawn" == true)
# The burger eaten goes back to its pool (made during play, it has no start place); the chili eaten
# leaves steam rising from the cat's head, drawn.
dollhouse_e2e_dump(feast_burger_and_stack burger_eaten dumps/burger_eaten.json CHECKS
  "/nodes[${BT}/Burger]/active" == false  "/nodes[${BT}]/components[Vessel]/fields/itemCount" == 2)
dollhouse_e2e_dump(feast_burger_and_stack steam dumps/steam.json CHECKS
  "/nodes[Feast/Floor1/Rooms/Kitchen/Chair/mao/Head/Head_Steam]/activeInHierarchy" == true
  "/nodes[Feast/Floor1/Rooms/Kitchen/Chair/mao/Head/Head_Steam/Sparks]/components[ParticleSystem]/drawn" == true
  "/nodes[Feast/Floor1/Rooms/Kitchen/Chair/mao/Head/Face]/${SR}/fields/sprite" == Characters/mao/mao_chi)

# In the window, without the music: the cat fed the apple is heard munching (one of the two eating
# sounds) once the apple reaches its mouth, and not before.
set(MUNCH ${CMAKE_CURRENT_BINARY_DIR}/work/window_feed_cat/device.raw)
dollhouse_e2e(window_feed_cat
  ARGS --scene Main --size 640x360 --seed 3 --content ${QUIET_CONTENT} --script ${E2E_SCRIPTS}/window_feed_cat.json
  ENV SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=${MUNCH})
set_tests_properties(e2e.window_feed_cat PROPERTIES FIXTURES_REQUIRED e2e_window_clicks_content RUN_SERIAL TRUE)
set(EFFECTS ${CMAKE_SOURCE_DIR}/content/resources/Sounds)
add_test(NAME e2e.window_feed_cat.heard COMMAND heard ${MUNCH}
         "${EFFECTS}/eatFood1.ogg|${EFFECTS}/eatFood2.ogg@6-30"
         "!${EFFECTS}/eatFood1.ogg@0-6" "!${EFFECTS}/eatFood2.ogg@0-6")
set_tests_properties(e2e.window_feed_cat.heard PROPERTIES FIXTURES_REQUIRED e2e_window_feed_cat)
