# ---- Drinks: cups, the sources that fill them, the mouths that drink them ----------------------------
# Included from CMakeLists.txt (uses dollhouse_e2e and dollhouse_e2e_dump).
set(KITCHEN Main/Floor1/Rooms/Kitchen)
# The first two sound channels: a sound takes the first free one.
set(CH0 "/nodes[DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource]/components[AudioSourceItem]/fields/audioname")
set(CH1 "/nodes[DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource[1]]/components[AudioSourceItem]/fields/audioname")
set(SR components[SpriteRenderer])

# The kettle lifted from its counter tilts and pours (its stream drawn); the empty blue mug kept under
# the stream for two checks fills with tea, with the pouring sound, and the tea is drawn at its brim.
# Carried to the rabbit on the sofa (the floor pans back while the mug is held at the screen's edge) and
# held to its mouth, it is drunk at once: the drink sound and an eating sound, the eating face; put down
# on the floor the mug is empty and draws no drink.
set(MUG Main/Floor1/MugBlue)
set(RABBIT Main/Floor1/Rooms/Living/Sofa/tuzi)
dollhouse_e2e(floor1_tea
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_tea.json --out dumps
  DUMP dumps/poured.json CHECKS
    "/nodes[${KITCHEN}/Counter[1]/MugBlue]/components[Cup]/fields/isEmpty" == false
    "/nodes[${KITCHEN}/Counter[1]/MugBlue/water_tea]/${SR}/drawn" == true
    "/nodes[${KITCHEN}/Counter[1]/MugBlue/water_coffee]/active" == false
    "/nodes[Main/Floor1/Kettle/Waterdrops]/${SR}/drawn" == true
    "${CH0}" == addCoffee)
dollhouse_e2e_dump(floor1_tea pouring dumps/pouring.json CHECKS
  "/nodes[Main/Floor1/Kettle/Waterdrops]/${SR}/drawn" == true  "/nodes[Main/Floor1/Kettle/Pic]/rot/2" ~=0.5 325
  "/nodes[${KITCHEN}/Counter[1]/MugBlue]/components[Cup]/fields/isEmpty" == true
  "/nodes[${KITCHEN}/Counter[1]/MugBlue/water_tea]/active" == false)
dollhouse_e2e_dump(floor1_tea kettle_down dumps/kettle_down.json CHECKS
  "/nodes[${KITCHEN}/Counter/Kettle/Waterdrops]/active" == false  "/nodes[${KITCHEN}/Counter/Kettle/Pic]/rot/2" ~=0.5 0
  "/nodes[${KITCHEN}/Counter/Kettle]/components[Kettle]/fields/water_Coll" exists)
dollhouse_e2e_dump(floor1_tea drunk dumps/drunk.json CHECKS
  "/nodes[${MUG}]/components[Cup]/fields/isEmpty" == true  "/nodes[${MUG}/water_tea]/active" == false
  "/nodes[${RABBIT}/Head/Face]/${SR}/fields/sprite" == Characters/tuzi/tuzi_chi
  "${CH0}" prefix eatFood  "${CH1}" == drink)
dollhouse_e2e_dump(floor1_tea empty dumps/empty.json CHECKS
  "/nodes[Main/Floor1/Rooms/Living/Ground/MugBlue]/components[Cup]/fields/isEmpty" == true
  "/nodes[Main/Floor1/Rooms/Living/Ground/MugBlue/Pic]/${SR}/drawn" == true
  "/nodes[Main/Floor1/Rooms/Living/Ground/MugBlue/water_tea]/${SR}/drawn" == false)

# The cream mug put into the coffee machine: half a second later the lever turns down, the coffee
# stream is drawn running (over ten pixels long) and the pouring sound plays; 0.9 s after it went in the mug is full, its
# coffee drawn, and the lever and stream are back at rest. The blue mug taken out while the coffee still
# runs stays empty, and the machine comes back to rest.
set(MACHINE ${KITCHEN}/Counter/CoffeeMachine)
dollhouse_e2e(floor1_coffee
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_coffee.json --out dumps
  DUMP dumps/filled.json CHECKS
    "/nodes[${MACHINE}/MugCream]/components[Cup]/fields/isEmpty" == false
    "/nodes[${MACHINE}/MugCream/water_coffee]/${SR}/drawn" == true
    "/nodes[${MACHINE}/MugCream/water_tea]/active" == false
    "/nodes[${MACHINE}/bar]/rot/2" ~= 0  "/nodes[${MACHINE}/coffee]/scale/1" ~= 0
    "/nodes[${MACHINE}/coffee]/${SR}/screenRect/3" ~= 0)
dollhouse_e2e_dump(floor1_coffee running dumps/running.json CHECKS
  "/nodes[${MACHINE}/MugCream]/components[Cup]/fields/isEmpty" == true
  "/nodes[${MACHINE}/coffee]/scale/1" > 0.5  "/nodes[${MACHINE}/coffee]/${SR}/screenRect/3" > 10
  "/nodes[${MACHINE}/bar]/rot/2" > 15  "${CH0}" == addCoffee)
dollhouse_e2e_dump(floor1_coffee taken_early dumps/taken_early.json CHECKS
  "/nodes[${KITCHEN}/Counter[1]/MugBlue]/components[Cup]/fields/isEmpty" == true
  "/nodes[${KITCHEN}/Counter[1]/MugBlue/water_coffee]/active" == false
  "/nodes[${KITCHEN}/Counter/MugCream]/components[Cup]/fields/isEmpty" == false
  "/nodes[${MACHINE}/bar]/rot/2" ~= 0  "/nodes[${MACHINE}/coffee]/scale/1" ~= 0
  "/nodes[${MACHINE}]/components[Vessel]/fields/itemCount" == 0)

# The sage mug carried from the kitchen table to the bathroom and put into the sink: half a second later
# the tap's stream is drawn running with the pouring sound, and soon the mug shows its water and the
# stream is gone again.
set(SINK Main/Floor1/Rooms/Bathroom/Sink)
dollhouse_e2e(floor1_sink
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_sink.json --out dumps
  DUMP dumps/sink_full.json CHECKS
    "/nodes[${SINK}/MugSage]/components[Cup]/fields/isEmpty" == false
    "/nodes[${SINK}/MugSage/water_water]/${SR}/drawn" == true  "/nodes[${SINK}/MugSage/water_tea]/active" == false
    "/nodes[${SINK}/water]/${SR}/screenRect/3" ~= 0)
dollhouse_e2e_dump(floor1_sink running dumps/sink_running.json CHECKS
  "/nodes[${SINK}/MugSage]/components[Cup]/fields/isEmpty" == true
  "/nodes[${SINK}/water]/${SR}/screenRect/3" > 10  "${CH0}" == addCoffee)
