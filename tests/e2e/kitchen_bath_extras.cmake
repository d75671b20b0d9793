# ---- Floor1's milk cup, toast basket and toilet flush -------------------------------------------
set(XK Main/Floor1/Rooms/Kitchen)
set(XSR components[SpriteRenderer])
set(XCHANNEL "DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource")
# The opened fridge shows a cup of milk on the right of its high shelf, beside the cheese: drawn, the
# milk in it drawn and no other drink.
dollhouse_e2e(floor1_toast_milk_flush
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_toast_milk_flush.json --out dumps
  DUMP dumps/fridge.json CHECKS
    "/nodes[${XK}/Fridge/Opened/FoodShelfHigh/MilkCup/Pic]/${XSR}/drawn" == true
    "/nodes[${XK}/Fridge/Opened/FoodShelfHigh/MilkCup/water_milk]/${XSR}/drawn" == true
    "/nodes[${XK}/Fridge/Opened/FoodShelfHigh/MilkCup/water_water]/active" == false
    "/nodes[${XK}/Fridge/Opened/FoodShelfHigh/MilkCup]/components[Cup]/fields/isEmpty" == false
    "/nodes[${XK}/Fridge/Opened/FoodShelfHigh/MilkCup]/pos/0" > 29.6
    "/nodes[${XK}/Fridge/Opened/FoodShelfHigh]/components[Vessel]/fields/itemCount" == 2)
# Dragged out of the wicker basket: a new toast lies on the kitchen floor, drawn, while the basket and
# the toast on the counter stay where they were.
dollhouse_e2e_dump(floor1_toast_milk_flush toast dumps/toast.json CHECKS
  "/nodes[${XK}/Ground/Toast/Pic]/${XSR}/drawn" == true
  "/nodes[${XK}/Ground/Toast]/components[Food]/fields/parentVessel" == ${XK}/Ground
  "/nodes[${XK}/Ground/Toast]/pos/0" ~=0.2 35.75
  "/nodes[${XK}/Counter[1]/Toast/Pic]/${XSR}/drawn" == true
  "/nodes[${XK}/Counter[1]/ToastBasket]/pos" ~=0.01 [34.15,-1.635,-2.9])
# The toilet's seat tapped: the flush is heard and a swirl of ours is drawn above the bowl.
dollhouse_e2e_dump(floor1_toast_milk_flush flush dumps/flush.json CHECKS
  "/nodes[${XCHANNEL}]/components[AudioSource]/fields/clip" == Sounds/toilet
  "/nodes[Main/Swirl]/components[ParticleSystem]/drawn" == true
  "/nodes[Main/Swirl]/pos" ~=0.05 [63.1,-2.25,-3.0])
