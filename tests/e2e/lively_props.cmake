# ---- Props that answer a tap, floor by floor ---------------------------------------------------------
set(LP_SR components[SpriteRenderer])
set(LP_CHANNEL "DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource")

# Castle Hall. The lion's portrait winks at a tap (the winking picture drawn, the portrait deaf to taps
# while it winks) and is itself again a second later, ready for the next; the candle ring above the
# thrones puts its candles out one after another with the light switch's click and lights them again;
# at night the candles burn over the dark hall; the chest of gold throws a shower of coins drawn over
# the chest, gone three seconds later; the grapes held to the stone dragon's mouth over the banquet are
# gobbled in a puff of smoke with its munch and come back on the table; a touch draws the curtains of one tall window shut over it
# (drawn across the whole window) and the next opens them; the lattice shutters of the other slide shut
# with their own sound and open again; the harp's note floats up, drawn, with a click.
set(F2P Main/Floor2/Rooms)
set(F2P_RUN ${CMAKE_CURRENT_BINARY_DIR}/work/floor2_props/dumps)
set(CANDLE1 ${F2P}/Throne/Chandelier/Candle_1/On)
set(CANDLE8 ${F2P}/Throne/Chandelier/Candle_8/On)
dollhouse_e2e(floor2_props
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor2_props.json --out dumps
  DUMP dumps/entered.json CHECKS
    /activeScene == Floor2
    "/nodes[${F2P}/Throne/LionPortrait]/${LP_SR}/fields/sprite" == Floor2/portrait_lion
    "/nodes[${CANDLE1}]/${LP_SR}/drawn" == true  "/nodes[${CANDLE8}]/${LP_SR}/drawn" == true
    "/nodes[${F2P}/Bedchamber/Harp/Note]/${LP_SR}/fields/color/3" == 0)
dollhouse_e2e_dump(floor2_props lion_wink dumps/lion_wink.json CHECKS
  "/nodes[${F2P}/Throne/LionPortrait]/${LP_SR}/fields/sprite" == Floor2/portrait_lion_wink
  "/nodes[${F2P}/Throne/LionPortrait]/${LP_SR}/drawn" == true
  "/nodes[${F2P}/Throne/LionPortrait]/components[Floor_HuaKuang]/fields/canClick" == false)
dollhouse_e2e_dump(floor2_props lion_back dumps/lion_back.json CHECKS
  "/nodes[${F2P}/Throne/LionPortrait]/${LP_SR}/fields/sprite" == Floor2/portrait_lion
  "/nodes[${F2P}/Throne/LionPortrait]/scale" ~= [1,1,1]
  "/nodes[${F2P}/Throne/LionPortrait]/components[Floor_HuaKuang]/fields/canClick" == true)
dollhouse_e2e_dump(floor2_props candles_going_out dumps/candles_going_out.json CHECKS
  "/nodes[${CANDLE1}]/${LP_SR}/drawn" == false  "/nodes[${CANDLE8}]/${LP_SR}/drawn" == true
  "/nodes[${LP_CHANNEL}[1]]/components[AudioSource]/fields/clip" == Sounds/clickLight)
dollhouse_e2e_dump(floor2_props candles_out dumps/candles_out.json CHECKS
  "/nodes[${CANDLE1}]/active" == false  "/nodes[${CANDLE8}]/active" == false
  "/nodes[${F2P}/Throne/Chandelier]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor2_props candles_lit dumps/candles_lit.json CHECKS
  "/nodes[${CANDLE1}]/${LP_SR}/drawn" == true  "/nodes[${CANDLE8}]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor2_props throne_night dumps/throne_night.json CHECKS
  "/nodes[Main/Floor2/Walls/Window_1/Night]/${LP_SR}/fields/color/3" ~=0.01 1
  "/nodes[${CANDLE1}]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor2_props curtains_shut dumps/curtains_shut.json CHECKS
  "/nodes[${F2P}/Throne/Curtains/CurtainL]/scale/0" ~= 1  "/nodes[${F2P}/Throne/Curtains/CurtainR]/scale/0" ~= 1
  "/nodes[${F2P}/Throne/Curtains/CurtainL]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor2_props curtains_over_window dumps/curtains_shut.json CHECKS
  "/nodes[${F2P}/Throne/Curtains/CurtainL]/${LP_SR}/screenRect/0" <= 820
  "/nodes[${F2P}/Throne/Curtains/CurtainR]/${LP_SR}/screenRect/0" >= 870
  "/nodes[${F2P}/Throne/Curtains/CurtainR]/${LP_SR}/screenRect/2" >= 100)
dollhouse_e2e_dump(floor2_props shutters_tapped dumps/shutters_tapped.json CHECKS
  "/nodes[${LP_CHANNEL}[1]]/components[AudioSource]/fields/clip" == Sounds/flowerWindow)
dollhouse_e2e_dump(floor2_props shutters_shut dumps/shutters_shut.json CHECKS
  "/nodes[${F2P}/Throne/Shutters/LeftDoor]/localPos/0" ~= -0.4  "/nodes[${F2P}/Throne/Shutters/RightDoor]/localPos/0" ~= 0.4
  "/nodes[${F2P}/Throne/Shutters/LeftDoor]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor2_props windows_open dumps/windows_open.json CHECKS
  "/nodes[${F2P}/Throne/Curtains/CurtainL]/scale/0" ~= 0.32
  "/nodes[${F2P}/Throne/Shutters/LeftDoor]/localPos/0" ~= -1.25)
dollhouse_e2e_dump(floor2_props coins dumps/coins.json CHECKS
  "/nodes[Main/CoinShower]/components[ParticleSystem]/drawn" == true
  "/nodes[Main/CoinShower]/components[ParticleSystem]/fields/sprite" == Floor2/coin)
dollhouse_e2e_dump(floor2_props coins_gone dumps/coins_gone.json CHECKS "/nodes[Main/CoinShower]" absent)
dollhouse_e2e_dump(floor2_props dragon_eats dumps/dragon_eats.json CHECKS
  "/nodes[${LP_CHANNEL}]/components[AudioSource]/fields/clip" == Sounds/CEEat
  "/nodes[Main/Floor2/Grapes]/scale/0" < 0.9
  "/nodes[Main/Floor2/Smoke_Food]/components[ParticleSystem]/drawn" == true
  "/nodes[${F2P}/Banquet/StoneDragon]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor2_props grapes_back dumps/grapes_back.json CHECKS
  "/nodes[Main/Floor2/Grapes]" absent  "/nodes[${F2P}/Banquet/Table/Grapes]/pos/0" ~=0.01 47.45)
dollhouse_e2e_dump(floor2_props harp_tapped dumps/harp_tapped.json CHECKS
  "/nodes[${LP_CHANNEL}]/components[AudioSource]/fields/clip" prefix Sounds/click)
dollhouse_e2e_dump(floor2_props harp dumps/harp.json CHECKS
  "/nodes[${F2P}/Bedchamber/Harp/Note]/${LP_SR}/drawn" == true
  "/nodes[${F2P}/Bedchamber/Harp/Note]/${LP_SR}/fields/color/3" > 0.5
  "/nodes[${F2P}/Bedchamber/Harp/Note]/pos/1" > -1.3)

# The Wizard Tower. The owl at the entry hoots or looks about by itself within a few seconds, its eyes
# drawn; the shy plant folds its leaves at a tap with a click, is deaf to a second tap while folded and
# stands open again afterwards; the library's firefly lantern dims at a tap with a click, its glow gone and
# its fireflies faint, and glows again at the next; in the observatory the planet of the mobile spins, drawn, and the little
# dragon, hidden until the big round window comes into view, is drawn flying across it.
set(F4P Main/Floor4/Rooms)
dollhouse_e2e(floor4_props
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor4_props.json --out dumps
  DUMP dumps/entered.json CHECKS
    /activeScene == Floor4
    "/nodes[${F4P}/Entry/Owl/Body/Eyes]/${LP_SR}/drawn" == true
    "/nodes[${F4P}/Lab/ShyPlant/Pot]/${LP_SR}/drawn" == true
    "/nodes[${F4P}/Observatory/WindowDragon/Dragon]/active" == false)
dollhouse_e2e_dump(floor4_props owl dumps/owl.json CHECKS
  "/nodes[${F4P}/Entry/Owl]/components[PlayAnimRandomTime]/fields/lastAnimName" != \"\"
  "/nodes[${F4P}/Entry/Owl/Body]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor4_props plant_tapped dumps/plant_tapped.json CHECKS
  "/nodes[${LP_CHANNEL}]/components[AudioSource]/fields/clip" prefix Sounds/click)
dollhouse_e2e_dump(floor4_props plant_shy dumps/plant_shy.json CHECKS
  "/nodes[${F4P}/Lab/ShyPlant]/components[Floor_HanXiuCao]/fields/canClick" == false
  "/nodes[${F4P}/Lab/ShyPlant/LeafR]/rot/2" > 200  "/nodes[${F4P}/Lab/ShyPlant/LeafR]/rot/2" < 320
  "/nodes[${F4P}/Lab/ShyPlant/LeafR]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor4_props plant_open dumps/plant_open.json CHECKS
  "/nodes[${F4P}/Lab/ShyPlant]/components[Floor_HanXiuCao]/fields/canClick" == true
  "/nodes[${F4P}/Lab/ShyPlant/LeafR]/rot/2" > 5  "/nodes[${F4P}/Lab/ShyPlant/LeafR]/rot/2" < 25)
set(F4_LANTERN ${F4P}/Library/FireflyLantern)
dollhouse_e2e_dump(floor4_props library dumps/library.json CHECKS
  "/nodes[${F4_LANTERN}/Glow]/${LP_SR}/drawn" == true  "/nodes[${F4_LANTERN}/Glow]/${LP_SR}/fields/color/3" ~= 1)
dollhouse_e2e_dump(floor4_props lantern_tapped dumps/lantern_tapped.json CHECKS
  "/nodes[${LP_CHANNEL}]/components[AudioSource]/fields/clip" prefix Sounds/click
  "/nodes[${F4_LANTERN}]/components[OpenLightDB]/fields/isOpen" == false)
dollhouse_e2e_dump(floor4_props lantern_dark dumps/lantern_dark.json CHECKS
  "/nodes[${F4_LANTERN}/Glow]/${LP_SR}/drawn" == false
  "/nodes[${F4_LANTERN}/Firefly_1]/${LP_SR}/fields/color/3" < 0.3
  "/nodes[${F4_LANTERN}/Jar]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor4_props lantern_lit dumps/lantern_lit.json CHECKS
  "/nodes[${F4_LANTERN}]/components[OpenLightDB]/fields/isOpen" == true
  "/nodes[${F4_LANTERN}/Glow]/${LP_SR}/drawn" == true  "/nodes[${F4_LANTERN}/Firefly_1]/${LP_SR}/fields/color/3" ~= 1)
# (Just started, the dragon is still behind the wall at the window's left, so it is not drawn yet; halfway
# across it shows in the window.)
dollhouse_e2e_dump(floor4_props observatory dumps/observatory.json CHECKS
  "/nodes[${F4P}/Observatory/WindowDragon/Dragon]/activeInHierarchy" == true
  "/nodes[${F4P}/Observatory/WindowDragon]/components[Main_YiLong]/fields/canPlay" == false
  "/nodes[${F4P}/Observatory/WindowDragon/Dragon]/localPos/0" < -1.0
  "/nodes[${F4P}/Observatory/Mobile]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor4_props observatory_later dumps/observatory_later.json CHECKS
  "/nodes[${F4P}/Observatory/WindowDragon/Dragon]/localPos/0" > -1.2
  "/nodes[${F4P}/Observatory/WindowDragon/Dragon]/${LP_SR}/drawn" == true
  "/nodes[${F4P}/Observatory/Mobile]/components[Rotate]/fields/angle/1" > 1320)
dollhouse_e2e_dump(floor4_props observatory_night dumps/observatory_night.json CHECKS
  "/nodes[Main/Floor4/Walls/BigWindow_1/Night]/${LP_SR}/fields/color/3" ~=0.01 1)

# The Seaside Aquarium. The seagull on its post hops or flaps by itself within a few seconds, drawn; so
# does the octopus in the aquarium, waving or squirting its ink; the baby shark hidden in the touch pool
# leaps out at a tap and sits in the water, drawn, and the next tap sends it back under with its
# splash; in the captain's cabin the parrot, still
# until then, answers a tap with a click and one of its moves, drawn; the ship's wheel pulled round by a
# finger from its top spoke to its right one turns a quarter clockwise and stays so, drawn, by day and
# by night.
set(F3P Main/Floor3/Rooms)
dollhouse_e2e(floor3_props
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor3_props.json --out dumps
  DUMP dumps/entered.json CHECKS
    /activeScene == Floor3
    "/nodes[${F3P}/Beach/GullPost/Seagull]/${LP_SR}/drawn" == true
    "/nodes[${F3P}/Cabin/Parrot]/components[PlayAnimRandomTime]/fields/lastAnimName" == \"\")
dollhouse_e2e_dump(floor3_props gull dumps/gull.json CHECKS
  "/nodes[${F3P}/Beach/GullPost/Seagull]/components[PlayAnimRandomTime]/fields/lastAnimName" != \"\"
  "/nodes[${F3P}/Beach/GullPost/Seagull]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor3_props octopus dumps/octopus.json CHECKS
  "/nodes[${F3P}/Aquarium/Octopus/Body]/components[PlayAnimRandomTime]/fields/lastAnimName" != \"\"
  "/nodes[${F3P}/Aquarium/Octopus/Body]/${LP_SR}/drawn" == true)
set(F3_SHARK ${F3P}/Aquarium/PoolShark)
dollhouse_e2e_dump(floor3_props shark_hidden dumps/shark_hidden.json CHECKS
  "/nodes[${F3_SHARK}/Body]/pos/1" < -2.8  "/nodes[${F3_SHARK}]/components[Floor_SharkAnim]/fields/isShowed" == false)
dollhouse_e2e_drawn(floor3_props shark_hidden_behind_rim ARGS front ${CMAKE_CURRENT_BINARY_DIR}/work/floor3_props/dumps/shark_hidden.json ${F3P}/Aquarium/TouchPool 800 815)
dollhouse_e2e_dump(floor3_props shark_out dumps/shark_out.json CHECKS
  "/nodes[${F3_SHARK}]/components[Floor_SharkAnim]/fields/isShowed" == true
  "/nodes[${F3_SHARK}/Body]/pos/1" > -2.4  "/nodes[${F3_SHARK}/Body]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor3_props shark_tapped dumps/shark_tapped.json CHECKS
  "/nodes[${LP_CHANNEL}[1]]/components[AudioSource]/fields/clip" == Sounds/shark
  "/nodes[${F3_SHARK}]/components[Floor_SharkAnim]/fields/canClick" == false)
dollhouse_e2e_dump(floor3_props shark_back dumps/shark_back.json CHECKS
  "/nodes[${F3_SHARK}/Body]/pos/1" < -2.8  "/nodes[${F3_SHARK}]/components[Floor_SharkAnim]/fields/canClick" == true)
dollhouse_e2e_dump(floor3_props parrot_tapped dumps/parrot_tapped.json CHECKS
  "/nodes[${LP_CHANNEL}]/components[AudioSource]/fields/clip" prefix Sounds/click)
dollhouse_e2e_dump(floor3_props parrot dumps/parrot.json CHECKS
  "/nodes[${F3P}/Cabin/Parrot]/components[PlayAnimRandomTime]/fields/lastAnimName" != \"\"
  "/nodes[${F3P}/Cabin/Parrot/Body]/${LP_SR}/drawn" == true
  "/nodes[${F3P}/Cabin/Parrot/Body/Wing]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor3_props wheel dumps/wheel.json CHECKS
  "/nodes[${F3P}/Cabin/ShipWheel]/rot/2" ~=1 270  "/nodes[${F3P}/Cabin/ShipWheel]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor3_props cabin_night dumps/cabin_night.json CHECKS
  "/nodes[${F3P}/Cabin/ShipWheel]/rot/2" ~=1 270  "/nodes[${F3P}/Cabin/Parrot/Body]/${LP_SR}/drawn" == true
  "/nodes[Main/Floor3/Walls/Porthole_4/Night]/${LP_SR}/fields/color/3" ~=0.01 1)

# The Sweet Cafe. The garden's flowers bloom anew at a tap with a click, their heads drawn turning; the
# pink till rings with the coin sound and a sparkle drawn above it; the blender whirrs and whirls its
# fruit, drawn, and stands still again; in the nap room the barn doors slide
# apart with the door sound onto the nook, drawn, and shut over it again; the star garland goes out star
# by star with the light switch's click and lights again; by night the doors open the same way.
set(F5P Main/Floor5/Rooms)
set(F5_GARLAND ${F5P}/NapRoom/Garland)
dollhouse_e2e(floor5_props
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor5_props.json --out dumps
  DUMP dumps/entered.json CHECKS
    /activeScene == Floor5
    "/nodes[${F5P}/Garden/FlowerBed/Stem_1/Head]/${LP_SR}/drawn" == true
    "/nodes[${F5P}/NapRoom/Cupboard/Opened]/active" == false)
dollhouse_e2e_dump(floor5_props flowers_tapped dumps/flowers_tapped.json CHECKS
  "/nodes[${LP_CHANNEL}]/components[AudioSource]/fields/clip" prefix Sounds/click)
dollhouse_e2e_dump(floor5_props flowers dumps/flowers.json CHECKS
  "/nodes[${F5P}/Garden/FlowerBed/Stem_1/Head]/rot/2" > 90
  "/nodes[${F5P}/Garden/FlowerBed/Stem_3/Head]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor5_props till_tapped dumps/till_tapped.json CHECKS
  "/nodes[${LP_CHANNEL}[1]]/components[AudioSource]/fields/clip" == Sounds/getCoin
  "/nodes[Main/Sparkle]/components[ParticleSystem]/drawn" == true
  "/nodes[Main/Sparkle]/pos/0" ~=0.01 10.4)
dollhouse_e2e_dump(floor5_props blender_tapped dumps/blender_tapped.json CHECKS
  "/nodes[${LP_CHANNEL}[2]]/components[AudioSource]/fields/clip" == Sounds/makeJuice)
dollhouse_e2e_dump(floor5_props blending dumps/blending.json CHECKS
  "/nodes[${F5P}/Cafe/Blender/Jar/Fruit]/rot/2" > 30  "/nodes[${F5P}/Cafe/Blender/Jar/Fruit]/scale/0" < 0.9
  "/nodes[${F5P}/Cafe/Blender/Jar/Fruit]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor5_props blended dumps/blended.json CHECKS
  "/nodes[${F5P}/Cafe/Blender/Jar/Fruit]/scale/0" ~= 1  "/nodes[${F5P}/Cafe/Blender/Jar]/localPos/0" ~= 0)
dollhouse_e2e_dump(floor5_props cupboard_tapped dumps/cupboard_tapped.json CHECKS
  "/nodes[${LP_CHANNEL}[1]]/components[AudioSource]/fields/clip" == Sounds/openDoor)
dollhouse_e2e_dump(floor5_props cupboard_open dumps/cupboard_open.json CHECKS
  "/nodes[${F5P}/NapRoom/Cupboard/Opened]/${LP_SR}/drawn" == true
  "/nodes[${F5P}/NapRoom/Cupboard/LeftDoor]/localPos/0" ~= -1.75
  "/nodes[${F5P}/NapRoom/Cupboard/RightDoor]/localPos/0" ~= 1.75)
dollhouse_e2e_dump(floor5_props cupboard_shut dumps/cupboard_shut.json CHECKS
  "/nodes[${F5P}/NapRoom/Cupboard/Opened]/active" == false
  "/nodes[${F5P}/NapRoom/Cupboard/LeftDoor]/localPos/0" ~= -0.6
  "/nodes[${F5P}/NapRoom/Cupboard/LeftDoor]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor5_props garland_going_out dumps/garland_going_out.json CHECKS
  "/nodes[${F5_GARLAND}/Star_1/On]/active" == false  "/nodes[${F5_GARLAND}/Star_5/On]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor5_props garland_out dumps/garland_out.json CHECKS
  "/nodes[${F5_GARLAND}/Star_7/On]/active" == false  "/nodes[${F5_GARLAND}/Star_5]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor5_props garland_lit dumps/garland_lit.json CHECKS
  "/nodes[${F5_GARLAND}/Star_1/On]/${LP_SR}/drawn" == true  "/nodes[${F5_GARLAND}/Star_5/On]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor5_props nap_night dumps/nap_night.json CHECKS
  "/nodes[Main/Floor5/Walls/Window_5/Night]/${LP_SR}/fields/color/3" ~=0.01 1
  "/nodes[${F5P}/NapRoom/Cupboard/Opened]/${LP_SR}/drawn" == true)

# The Space Lab, at 16:45 by the device clock. The robot clock's screen face shows "16:45", drawn, and a
# tap makes it say the time ("now 4 40 5 pm") while its colon blinks; the lab's hologram table folds its
# turning earth away and unfolds the moon, drawn, and after the last picture the earth again; the crane's
# arm pulled down by its far end swings down while its hook hangs level (the view stays put), and pulled
# on it stops at 40 degrees; the cart
# pulled past the right end of its rail stops at that end with its wheels turned, and pulled back it
# stands where the finger let go; the kitchen by night shows the clock still lit.
set(F6P Main/Floor6/Rooms)
set(F6_HOLO ${F6P}/Lab/HoloTable/Float)
dollhouse_e2e(floor6_props
  ARGS --headless --scene Main --clock 16:45 --script ${E2E_SCRIPTS}/floor6_props.json --out dumps
  DUMP dumps/entered.json CHECKS
    /activeScene == Floor6
    "/nodes[${F6P}/Kitchen/RobotClock/Face]/components[TextRenderer]/fields/text" == 16:45
    "/nodes[${F6P}/Kitchen/RobotClock/Face]/components[TextRenderer]/drawn" == true
    "/nodes[${F6_HOLO}/Moon]/active" == false)
dollhouse_e2e_dump(floor6_props clock_speaking dumps/clock_speaking.json CHECKS
  "/nodes[${F6P}/Kitchen/RobotClock]/components[TellingTime]/fields/nowWord" == now
  "/nodes[${LP_CHANNEL}[1]]/components[AudioSource]/fields/clip" == time/en_sd_now)
dollhouse_e2e_dump(floor6_props clock_said dumps/holo_moon.json CHECKS
  "/nodes[${F6P}/Kitchen/RobotClock]/components[TellingTime]/fields/saidWords" == [\"now\",\"4\",\"40\",\"5\",\"pm\"])
dollhouse_e2e_dump(floor6_props holo_earth dumps/holo_earth.json CHECKS
  "/nodes[${F6_HOLO}/Earth]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor6_props holo_unfolding dumps/holo_unfolding.json CHECKS
  "/nodes[${F6_HOLO}]/scale/1" < 0.9  "/nodes[${F6_HOLO}/Earth]/active" == false
  "/nodes[${F6_HOLO}/Moon]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor6_props holo_moon dumps/holo_moon.json CHECKS
  "/nodes[${F6_HOLO}]/scale" ~= [1,1,1]  "/nodes[${F6_HOLO}/Moon]/${LP_SR}/drawn" == true)
dollhouse_e2e_dump(floor6_props holo_back dumps/holo_back.json CHECKS
  "/nodes[${F6_HOLO}/Earth]/${LP_SR}/drawn" == true  "/nodes[${F6_HOLO}/Ringed]/active" == false)
set(F6_CRANE ${F6P}/Lab/Crane/Arm)
dollhouse_e2e_dump(floor6_props crane_down dumps/crane_down.json CHECKS
  "/nodes[${F6_CRANE}]/rot/2" ~=1 35.7  "/nodes[${F6_CRANE}/Hook]/rot/2" ~=1 324.3
  "/nodes[${F6_CRANE}/Hook]/pos/1" < 3.2  "/nodes[${F6_CRANE}/Hook]/${LP_SR}/drawn" == true
  /camera/pos/0 ~=0.01 25.6)
dollhouse_e2e_dump(floor6_props crane_stop dumps/crane_stop.json CHECKS
  "/nodes[${F6_CRANE}]/rot/2" ~=0.01 40  "/nodes[${F6_CRANE}/Hook]/rot/2" ~=0.01 320)
dollhouse_e2e_dump(floor6_props cart_right dumps/cart_right.json CHECKS
  "/nodes[${F6P}/Arcade/Cart]/pos" ~=0.01 [43.7,-4.3,-4.3]
  "/nodes[${F6P}/Arcade/Cart/WheelL]/rot/2" ~=1 263  "/nodes[${F6P}/Arcade/Cart/WheelR]/rot/2" ~=1 263
  "/nodes[${F6P}/Arcade/Cart/Body]/${LP_SR}/drawn" == true)
dollhouse_e2e_drawn(floor6_props cart_on_rail ARGS on-top ${CMAKE_CURRENT_BINARY_DIR}/work/floor6_props/dumps/cart_right.json ${F6P}/Arcade/Cart/WheelL)
dollhouse_e2e_dump(floor6_props cart_middle dumps/cart_middle.json CHECKS
  "/nodes[${F6P}/Arcade/Cart]/pos/0" ~=0.05 39.0  "/nodes[${F6P}/Arcade/Cart]/pos/1" ~=0.01 -4.3)
dollhouse_e2e_dump(floor6_props kitchen_night dumps/airlock_night.json CHECKS
  "/nodes[Main/Floor6/Walls/Window_2/Night]/${LP_SR}/fields/color/3" ~=0.01 1
  "/nodes[${F6P}/Kitchen/RobotClock/Face]/components[TextRenderer]/drawn" == true)
