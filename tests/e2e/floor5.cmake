# Floor5, the sweet cafe, entered from the building.
set(F5 Main/Floor5/Rooms)
set(F5SR components[SpriteRenderer])

# Its start places take the pig, the panda and the squirrel out of the panel, each drawn standing in
# its room; a pink cupcake from the opened cake case let go on the pig's mouth is swallowed with a
# munch and the eating face; a mug set under the juice machine fills with juice, drawn; the sun tapped turns the windows to night and rises the moon; in the nap
# room the night light tapped shows its glow.
dollhouse_e2e(floor5_play
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor5_play.json --out dumps
  DUMP dumps/placed.json CHECKS
    /activeScene == Floor5
    "/nodes[${F5}/Cafe/Ground/zhu]/pos" ~=0.01 [14.4,-3.4,-3.4]
    "/nodes[${F5}/Playroom/Ground/xiongmao]/pos" ~=0.01 [34.5,-3.6,-3.6]
    "/nodes[${F5}/Spa/Ground/songshu]/pos" ~=0.01 [62.0,-3.5,-3.5]
    "/nodes[${F5}/Cafe/Ground/zhu/Head/Face]/${F5SR}/drawn" == true
    "/nodes[${F5}/Cafe/Ground/zhu/Body/CBody]/${F5SR}/fields/sprite" == yifu/chef_body
    "/nodes[${F5}/Cafe/BurgerCounter]/components[Vessel]/fields/itemCount" == 8
    "/nodes[${F5}/Garden/GardenDoor]/${F5SR}/drawn" == true
    "/nodes[Main/Floor5/Walls/Window_1]/${F5SR}/drawn" == true)
dollhouse_e2e_dump(floor5_play fed dumps/swallowing.json CHECKS
  "/nodes[Main/Floor5/CupcakePink]/pos" ~=0.2 [14.4,-1.8,-4.4]  "/nodes[Main/Floor5/CupcakePink]/scale/0" < 0.6
  "/nodes[Main/Floor5/CupcakePink/Pic]/${F5SR}/drawn" == true
  "/nodes[DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource]/components[AudioSource]/fields/clip" prefix Sounds/eatFood
  "/nodes[${F5}/Cafe/Ground/zhu/Head/Face]/${F5SR}/fields/sprite" == Characters/zhu/zhu_chi
  "/nodes[${F5}/Cafe/Ground/zhu/Head/Face]/${F5SR}/drawn" == true)
dollhouse_e2e_dump(floor5_play night dumps/night.json CHECKS
  "/nodes[Main/Floor5/Walls/Window_1/Night]/${F5SR}/fields/color/3" == 1
  "/nodes[Main/Floor5/Walls/Window_1/Night]/${F5SR}/drawn" == true
  "/nodes[Main/Floor5/Backdrop/SunMove/Sun/MoonSpr]/${F5SR}/drawn" == true
  "/nodes[Main/Floor5/Backdrop/SunMove/Sun/SunSpr]/active" == false)
dollhouse_e2e_dump(floor5_play juice dumps/juice.json CHECKS
  "/nodes[${F5}/Cafe/JuiceMachine/MugPink]/components[Cup]/fields/isEmpty" == false
  "/nodes[${F5}/Cafe/JuiceMachine/MugPink/water_juice]/${F5SR}/drawn" == true
  "/nodes[${F5}/Cafe/JuiceMachine/MugPink/water_milk]/active" == false)
dollhouse_e2e_dump(floor5_play lit dumps/lit.json CHECKS
  "/nodes[${F5}/NapRoom/NightLight/Light]/activeInHierarchy" == true
  "/nodes[${F5}/NapRoom/NightLight/Light]/${F5SR}/drawn" == true)

# Panned end to end on a 4:3 screen, the floor is drawn to its right end with the squirrel in the spa.
dollhouse_e2e(floor5_tour
  ARGS --headless --size 1440x1080 --scene Main --script ${E2E_SCRIPTS}/floor5_tour.json --out dumps
  DUMP dumps/spa.json CHECKS
    /activeScene == Floor5
    "/nodes[${F5}/Spa/Ground/songshu/Head/Face]/${F5SR}/drawn" == true
    "/nodes[${F5}/Spa/BubbleBath]/${F5SR}/drawn" == true
    "/nodes[Main/Floor5/Walls/bg_4]/${F5SR}/drawn" == true)

# At the burger counter, with the pig beside it and not in front of its pieces: the patty, the cheese
# and the lettuce let go on the first bun are drawn stacked on it as slices, in that order under the
# top bun, and the three pieces are back on the counter for the next burger.
set(BUN ${F5}/Cafe/BurgerCounter/BurgerBun)
dollhouse_e2e(floor5_burger
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor5_burger.json --out dumps
  DUMP dumps/stacked.json CHECKS
    "/nodes[${BUN}/StackedFoodPar/Food1]/${F5SR}/fields/sprite" == FoodPic/stack_patty
    "/nodes[${BUN}/StackedFoodPar/Food1]/${F5SR}/drawn" == true
    "/nodes[${BUN}/StackedFoodPar/Food2]/${F5SR}/fields/sprite" == FoodPic/stack_cheese
    "/nodes[${BUN}/StackedFoodPar/Food3]/${F5SR}/fields/sprite" == FoodPic/stack_lettuce
    "/nodes[${BUN}/StackedFoodPar/Food3]/${F5SR}/drawn" == true
    "/nodes[${BUN}/UpFood]/pos/1" > -1.0
    "/nodes[${F5}/Cafe/BurgerCounter/PiecePatty/Pic]/${F5SR}/drawn" == true
    "/nodes[${F5}/Cafe/Ground/zhu]/pos" ~=0.01 [14.4,-3.4,-3.4])
