# ---- Things that move by themselves: sliding background layers and the touch pool's fish ----------
set(SR components[SpriteRenderer])

# Floor1's clouds slide against the camera: from the hall (camera x 10.8) to the balcony (68.4) the
# camera moves 57.6 to the right and the clouds 0.2 of that to the left, and the tiles seen in the
# balcony's arch are drawn there.
dollhouse_e2e(floor1_clouds
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_clouds.json --out dumps
  DUMP dumps/entered.json CHECKS
    /camera/pos/0 ~= 10.8
    "/nodes[Main/Floor1/Backdrop/CloudDrift]/pos" ~= [0,3.1,1.8]
    "/nodes[Main/Floor1/Backdrop/CloudDrift/Tile_2]/${SR}/drawn" == true)
dollhouse_e2e_dump(floor1_clouds balcony dumps/balcony.json CHECKS
  /camera/pos/0 ~= 68.4
  "/nodes[Main/Floor1/Backdrop/CloudDrift]/pos" ~= [-11.52,3.1,1.8]
  "/nodes[Main/Floor1/Backdrop/CloudDrift]/components[MoveBg]/fields/isInit" == true
  "/nodes[Main/Floor1/Backdrop/CloudDrift/Tile_5]/${SR}/drawn" == true
  "/nodes[Main/Floor1/Backdrop/CloudDrift/Tile_5]/${SR}/screenRect" ~=0.5 [-312,50,1920,360]
  "/nodes[Main/Floor1/Backdrop/CloudDrift/Tile_2]/${SR}/drawn" == false)

# Floor3 panned from the beach (camera x 9.6) to the aquarium (40.71): the far wave row slides 0.1 of
# the way, the near one 0.2. A fish taken out of the touch pool is drawn over everything it overlaps,
# grown by a fifth; let go above the octopus it stays there, its size and depth back to the water's,
# and swims back into the pool's water on its own.
set(POOLDUMPS ${CMAKE_CURRENT_BINARY_DIR}/work/floor3_touch_pool/dumps)
dollhouse_e2e(floor3_touch_pool
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor3_touch_pool.json --out dumps
  DUMP dumps/pool.json CHECKS
    /camera/pos/0 ~=0.01 40.711
    "/nodes[Main/Floor3/Backdrop/WavesFar]/pos/0" ~=0.01 -3.111
    "/nodes[Main/Floor3/Backdrop/WavesNear]/pos/0" ~=0.01 -6.222
    "/nodes[Main/Floor3/Backdrop/WavesNear]/pos/1" ~= -0.2
    "/nodes[Main/Floor3/PoolFish_1/Pic]/${SR}/drawn" == true
    "/nodes[Main/Floor3/PoolFish_1/Pic]/${SR}/screenRect/2" ~=0.1 49.5
    "/nodes[Main/Floor3/PoolFish_1]/pos/1" > -2.7  "/nodes[Main/Floor3/PoolFish_1]/pos/1" < -2.3
    "/nodes[Main/Floor3/PoolFish_2/Pic]/${SR}/drawn" == true  "/nodes[Main/Floor3/PoolFish_3/Pic]/${SR}/drawn" == true)
dollhouse_e2e_dump(floor3_touch_pool entered dumps/entered.json CHECKS
  "/nodes[Main/Floor3/Backdrop/WavesFar]/pos/0" ~= 0  "/nodes[Main/Floor3/Backdrop/WavesNear]/pos/0" ~= 0
  "/nodes[Main/Floor3/Backdrop/WavesFar/Tile_2]/${SR}/drawn" == true
  "/nodes[Main/Floor3/Backdrop/WavesNear/Tile_2]/${SR}/drawn" == true)
dollhouse_e2e_dump(floor3_touch_pool held dumps/held.json CHECKS
  "/nodes[Main/Floor3/PoolFish_1]/components[FishMove]/fields/mouseDown" == true
  "/nodes[Main/Floor3/PoolFish_1]/scale" ~= [1.2,1.2,1.2]
  "/nodes[Main/Floor3/PoolFish_1]/pos/1" ~=0.01 0.6
  "/nodes[Main/Floor3/PoolFish_1/Pic]/${SR}/screenRect/2" ~=0.1 59.4
  "/nodes[Main/Floor3/PoolFish_1]/components[FishMove]/fields/canMove" == true)
dollhouse_e2e_drawn(floor3_touch_pool held_in_front ARGS on-top ${POOLDUMPS}/held.json Main/Floor3/PoolFish_1)
dollhouse_e2e_dump(floor3_touch_pool let_go dumps/letgo.json CHECKS
  "/nodes[Main/Floor3/PoolFish_1]/components[FishMove]/fields/mouseDown" == false
  "/nodes[Main/Floor3/PoolFish_1]/scale" ~= [1,1,1]
  "/nodes[Main/Floor3/PoolFish_1]/pos" ~=0.01 [39.8,0.6,-3.3]
  "/nodes[Main/Floor3/PoolFish_1/Pic]/${SR}/drawn" == true)
dollhouse_e2e_dump(floor3_touch_pool swum_back dumps/back.json CHECKS
  "/nodes[Main/Floor3/PoolFish_1]/pos/0" > 39.1  "/nodes[Main/Floor3/PoolFish_1]/pos/0" < 40.9
  "/nodes[Main/Floor3/PoolFish_1]/pos/1" > -2.7  "/nodes[Main/Floor3/PoolFish_1]/pos/1" < -2.3
  "/nodes[Main/Floor3/PoolFish_1]/pos/2" ~= -3.3
  "/nodes[Main/Floor3/PoolFish_1/Pic]/${SR}/drawn" == true)

# The swaying tulip pot from Floor1's catalog: while it is placed, the outline shows and the still tulip
# ("Pen") is drawn instead of the animated one; with the catalog closed the animated tulip is drawn and
# its flower leans to one side of its sway; a tap makes the stem bow, taking no tap until the bow is over.
set(TULIP Main/Floor1/Rooms/Hall/Ground/decorate_ins_02)
dollhouse_e2e(catalog_tulip
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/catalog_tulip.json --out dumps
  DUMP dumps/editing.json CHECKS
    "/nodes[${TULIP}]/components[Floor_InsFlower]/fields/isShowBorder" == true
    "/nodes[${TULIP}/border]/${SR}/drawn" == true
    "/nodes[${TULIP}/Pen]/${SR}/drawn" == true
    "/nodes[${TULIP}/Flower/Anim/Stem]/${SR}/drawn" == false
    "/nodes[${TULIP}/Flower/Anim/Stem/Head]/${SR}/drawn" == false
    "/nodes[${TULIP}/Flower]/rot" ~= [0,0,0])
dollhouse_e2e_dump(catalog_tulip swaying dumps/swaying.json CHECKS
  "/nodes[${TULIP}]/components[Floor_InsFlower]/fields/isShowBorder" == false
  "/nodes[${TULIP}/Pen]/${SR}/drawn" == false
  "/nodes[${TULIP}/Flower/Anim/Stem]/${SR}/drawn" == true
  "/nodes[${TULIP}/Flower/Anim/Stem/Head]/${SR}/drawn" == true
  "/nodes[${TULIP}/Flower]/rot/2" ~=0.5 354.1)
dollhouse_e2e_dump(catalog_tulip swaying_later dumps/swaying_later.json CHECKS
  "/nodes[${TULIP}/Flower]/rot/2" ~=0.5 354.6)
dollhouse_e2e_dump(catalog_tulip bowing dumps/bowing.json CHECKS
  "/nodes[${TULIP}]/components[Floor_InsFlower]/fields/canClick" == false
  "/nodes[${TULIP}/Flower/Anim/Stem]/rot/2" ~=1 343.4
  "/nodes[${TULIP}/Flower/Anim/Stem]/${SR}/drawn" == true)
dollhouse_e2e_dump(catalog_tulip bowed dumps/after_bow.json CHECKS
  "/nodes[${TULIP}]/components[Floor_InsFlower]/fields/canClick" == true
  "/nodes[${TULIP}/Flower/Anim/Stem]/rot/2" ~= 0)

# The Space Lab arcade's star catcher, made over the cabinet's screen when the floor is shown: a star
# tapped flies towards the jar, is drawn no more once caught, the catch is heard (getCoin) and counted,
# sparkles are drawn at the jar and then near the score star (screen x about 593), and the star is drawn
# again elsewhere on the screen once the sparkles are gone.
set(CATCHER Main/Floor6/Rooms/Arcade/StarCatcherGame/StarCatcher)
set(CHANNEL0 "DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource")
dollhouse_e2e(floor6_star_catcher
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor6_star_catcher.json --out dumps
  DUMP dumps/arcade.json CHECKS
    /activeScene == Floor6
    "/nodes[${CATCHER}/Star_1]/${SR}/drawn" == true  "/nodes[${CATCHER}/Star_2]/${SR}/drawn" == true
    "/nodes[${CATCHER}/Star_3]/${SR}/drawn" == true  "/nodes[${CATCHER}/Jar]/${SR}/drawn" == true
    "/nodes[${CATCHER}/ScoreIcon]/${SR}/drawn" == true
    "/nodes[${CATCHER}/Star_2]/${SR}/screenRect" ~=0.5 [616.89,581,34,34]
    "/nodes[${CATCHER}]/components[StarCatcher]/fields/score" == 0)
dollhouse_e2e_dump(floor6_star_catcher flying dumps/flying.json CHECKS
  "/nodes[${CATCHER}/Star_2]/components[Move_Star]/fields/canMove" == true
  "/nodes[${CATCHER}/Star_2]/${SR}/drawn" == true
  "/nodes[${CATCHER}/Star_2]/${SR}/screenRect/0" > 620)
dollhouse_e2e_dump(floor6_star_catcher caught dumps/caught.json CHECKS
  "/nodes[${CATCHER}]/components[StarCatcher]/fields/score" == 1
  "/nodes[${CATCHER}/Star_2]/${SR}/drawn" == false
  "/nodes[${CATCHER}/Sparkles]/components[ParticleSystem]/drawn" == true
  "/nodes[${CATCHER}/Sparkles]/components[ParticleSystem]/screenRect/0" > 650
  "/nodes[${CHANNEL0}]/components[AudioSourceItem]/fields/audioname" == getCoin)
dollhouse_e2e_dump(floor6_star_catcher sparkling dumps/sparkling.json CHECKS
  "/nodes[${CATCHER}/Sparkles]/components[ParticleSystem]/drawn" == true
  "/nodes[${CATCHER}/Sparkles]/components[ParticleSystem]/screenRect/0" < 615)
dollhouse_e2e_dump(floor6_star_catcher back dumps/back.json CHECKS
  "/nodes[${CATCHER}/Star_2]/${SR}/drawn" == true
  "/nodes[${CATCHER}/Star_2]/components[Move_Star]/fields/canMove" == false
  "/nodes[${CATCHER}/Sparkles]/activeInHierarchy" == false)
