# ---- Floor6, the Space Lab: start places, feeding, the day-night lever, a lamp --------------------
set(F6 Main/Floor6/Rooms)
set(SR components[SpriteRenderer])
set(CHANNEL "DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource")

# Entered from the lobby for the first time: the monkey stands on the lab floor, the cow sits on the
# kitchen stool and the koala lies in the first sleep pod, each drawn; the portholes show their day.
dollhouse_e2e(floor6_play
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor6_play.json --out dumps
  DUMP dumps/placed.json CHECKS
    /activeScene == Floor6
    "/nodes[${F6}/Lab/Ground/houzi]/pos" ~=0.05 [27.0,-3.6,-3.6]
    "/nodes[${F6}/Kitchen/Stool/niu]/pos/0" ~=0.05 14.5  "/nodes[${F6}/Kitchen/Stool/niu]/pos/1" ~=0.1 -2.6
    "/nodes[${F6}/Pods/PodA/kaola]/pos/0" ~=0.2 50.05
    "/nodes[${F6}/Kitchen/Stool/niu/Head/Face]/${SR}/drawn" == true
    "/nodes[Main/Floor6/Walls/Window_1]/${SR}/fields/sprite" == Floor6/window_day
    "/nodes[Main/Floor6/Walls/Window_1]/${SR}/drawn" == true)
# The food tube let go on the cow's mouth shrinks into it with a munching sound and her eating face.
dollhouse_e2e_dump(floor6_play swallowing dumps/swallowing.json CHECKS
  "/nodes[Main/Floor6/FoodTube]/pos" ~=0.2 [14.5,-1.0,-4.34]  "/nodes[Main/Floor6/FoodTube]/scale/0" < 0.6
  "/nodes[${CHANNEL}]/components[AudioSource]/fields/clip" prefix Sounds/eatFood
  "/nodes[${F6}/Kitchen/Stool/niu/Head/Face]/${SR}/fields/sprite" == Characters/niu/niu_chi
  "/nodes[${F6}/Kitchen/Stool/niu/Head/Face]/${SR}/drawn" == true)
# A second later the tube is back on the table, counted there, waiting to grow in.
dollhouse_e2e_dump(floor6_play respawned dumps/chewing.json CHECKS
  "/nodes[${F6}/Kitchen/Table/FoodTube]/components[Food]/fields/parentVessel" == ${F6}/Kitchen/Table
  "/nodes[Main/Floor6/FoodTube]" absent)
# The lever turns the portholes to their night pictures, drawn in place of the day ones.
dollhouse_e2e_dump(floor6_play night dumps/night.json CHECKS
  "/nodes[Main/Floor6/Walls/Window_1/Night]/${SR}/drawn" == true
  "/nodes[Main/Floor6/Walls/Window_1/Night]/${SR}/fields/color" == [1,1,1,1]
  "/nodes[Main/Floor6/Walls/Window_1]/${SR}/drawn" == false
  "/nodes[Main/Floor6/Walls/Lever/Night]/${SR}/drawn" == true)
# After a pan to the lab a tap on its lamp lights its glow.
dollhouse_e2e_dump(floor6_play lamp dumps/lamp.json CHECKS
  "/nodes[${F6}/Lab/Lamp/Light]/${SR}/drawn" == true)
# The space suit taken off the airlock rack and dropped on the cow: she wears it, drawn, and her robot
# costume lies on the kitchen floor as a loose piece; the rack's hanger is bare.
dollhouse_e2e_dump(floor6_play dressed dumps/dressed.json CHECKS
  "/nodes[${F6}/Kitchen/Stool/niu]/components[SetClothes]/fields/clothesName" == astronaut
  "/nodes[${F6}/Kitchen/Stool/niu/Body/CBody]/${SR}/fields/sprite" == yifu/astronaut_body
  "/nodes[${F6}/Kitchen/Stool/niu/Body/CBody]/${SR}/drawn" == true
  "/nodes[${F6}/Kitchen/Stool/niu/LLeg/CLLeg]/${SR}/fields/sprite" == yifu/astronaut_lleg
  "/nodes[${F6}/Kitchen/Ground/FloorClothes/Pic]/${SR}/fields/sprite" == yifu/robot_hold
  "/nodes[${F6}/Kitchen/Ground/FloorClothes/Pic]/${SR}/drawn" == true
  "/nodes[${F6}/Airlock/SuitRackClothes/Astronaut]/${SR}/drawn" == false)

# The empty cup set under the energy dispenser: the stream runs down to it (drawn), then the cup holds
# the energy drink, drawn at its brim, and the stream is gone.
set(DISPENSER ${F6}/Kitchen/Counter/Dispenser)
dollhouse_e2e(floor6_energy
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor6_energy.json --out dumps
  DUMP dumps/pour.json CHECKS
    "/nodes[${DISPENSER}/CupCyan]/pos" ~=0.05 [12.0,-1.34,-2.92]
    "/nodes[${DISPENSER}/Stream]/scale/1" > 0.2  "/nodes[${DISPENSER}/Stream]/${SR}/drawn" == true
    "/nodes[${DISPENSER}/CupCyan/water_energy]/activeInHierarchy" == false)
dollhouse_e2e_dump(floor6_energy full dumps/full.json CHECKS
  "/nodes[${DISPENSER}/CupCyan/water_energy]/${SR}/drawn" == true
  "/nodes[${DISPENSER}/CupCyan/water_water]/activeInHierarchy" == false
  "/nodes[${DISPENSER}/Stream]/scale/1" == 0)

# The koala carried from its pod into the teleporter pad goes in, and the floor switches to Floor4.
dollhouse_e2e(floor6_teleporter
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor6_teleporter.json --out dumps
  DUMP dumps/in_pad.json CHECKS
    "/nodes[${F6}/Pods/Teleporter/kaola]/components[Character]/fields/isThroughDoor" == true
    "/nodes[${F6}/Pods/Teleporter]/components[SpriteRenderer]/fields/sprite" == Floor6/teleporter)
dollhouse_e2e_dump(floor6_teleporter floor4 dumps/floor4.json CHECKS
  /activeScene == Floor4  "/nodes[${F6}/Pods/Teleporter/kaola]" absent)

# One tap on the lab screen shows the map; two more reach the empty picture, where the sleepy eyes are
# drawn instead; a tap on the arcade's sign lights its pink tubes.
set(MONITOR ${F6}/Lab/Monitor)
dollhouse_e2e(floor6_screens
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor6_screens.json --out dumps
  DUMP dumps/m1.json CHECKS
    "/nodes[${MONITOR}/Screen]/${SR}/fields/sprite" == Floor6/screen_map
    "/nodes[${MONITOR}/Screen]/${SR}/drawn" == true  "/nodes[${MONITOR}/Eyes]/activeInHierarchy" == false)
dollhouse_e2e_dump(floor6_screens sleepy dumps/m3.json CHECKS
  "/nodes[${MONITOR}/Eyes]/${SR}/drawn" == true  "/nodes[${MONITOR}/Screen]/${SR}/drawn" == false)
dollhouse_e2e_dump(floor6_screens sign dumps/sign.json CHECKS
  "/nodes[${F6}/Arcade/PlaySign/Light]/${SR}/fields/sprite" == Floor6/neon_play
  "/nodes[${F6}/Arcade/PlaySign/Light]/${SR}/drawn" == true)

# The space helmet let go on the cow's head: it is worn on her head, its worn picture drawn and its
# loose picture gone.
set(HELMET ${F6}/Kitchen/Stool/niu/Head/HitTouPoint/SpaceHelmet)
dollhouse_e2e(floor6_helmet
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor6_helmet.json --out dumps
  DUMP dumps/worn.json CHECKS
    "/nodes[${HELMET}/Head]/${SR}/fields/sprite" == Floor6/space_helmet_worn
    "/nodes[${HELMET}/Head]/${SR}/drawn" == true  "/nodes[${HELMET}]/${SR}/drawn" == false
    "/nodes[${HELMET}/Head]/pos" ~=0.05 [14.5,-0.91,-3.35])

# The VR goggles from the lab floor let go on the monkey's eyes: worn there, their worn picture drawn.
set(GOGGLES ${F6}/Lab/Ground/houzi/Head/VRGoggles)
dollhouse_e2e(floor6_goggles
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor6_goggles.json --out dumps
  DUMP dumps/vr.json CHECKS
    "/nodes[${GOGGLES}/Head]/${SR}/fields/sprite" == Floor6/vr_goggles_worn
    "/nodes[${GOGGLES}/Head]/${SR}/drawn" == true  "/nodes[${GOGGLES}]/${SR}/drawn" == false)

# A tap on the robot chef bursts sparkles at its head, drawn.
dollhouse_e2e(floor6_chef
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor6_chef.json --out dumps
  DUMP dumps/chef.json CHECKS
    "/nodes[Main/Sparkle]/pos" ~=0.05 [19.9,-1.15,-3.0]
    "/nodes[Main/Sparkle]/components[ParticleSystem]/drawn" == true)

# The iris door: a first tap shows it open (the floor stays), a second goes back to the building.
dollhouse_e2e(floor6_exit
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor6_exit.json --out dumps
  DUMP dumps/opening.json CHECKS
    /activeScene == Floor6
    "/nodes[${F6}/Airlock/IrisDoor/Open]/${SR}/drawn" == true
    "/nodes[${F6}/Airlock/IrisDoor/Closed]/activeInHierarchy" == false)
dollhouse_e2e_dump(floor6_exit building dumps/building.json CHECKS /activeScene == SelectRoom)

# A tap on the lab printer prints one of its doodles, which slides out of the tray and stops below it,
# drawn in front of the printer.
set(TRAY ${F6}/Lab/Printer/Tray)
dollhouse_e2e(floor6_printer
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor6_printer.json --out dumps
  DUMP dumps/printed.json CHECKS
    "/nodes[${TRAY}/PrintedPaper]/pos" ~=0.02 [23.2,-2.3,-3.0]
    "/nodes[${TRAY}/PrintedPaper/Pic]/${SR}/fields/sprite" prefix Floor6/print_
    "/nodes[${TRAY}/PrintedPaper/Pic]/${SR}/drawn" == true)
