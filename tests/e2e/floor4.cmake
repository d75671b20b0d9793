# ---- Floor4, the Wizard Tower ------------------------------------------------------------------
set(F4 Main/Floor4/Rooms)
set(F4_SR components[SpriteRenderer])
set(F4_CHANNEL "DontDestroyOnLoad/Singleton of AudioManager/MyAudioSource")
set(F4_RUN ${CMAKE_CURRENT_BINARY_DIR}/work/floor4_tower/dumps)

# Entered from the building for the first time, its start places take the fox into the potion lab, the
# bat onto the library's reading chair and the wolf to the observatory, each drawn; the fire under the
# cauldron is out.
dollhouse_e2e(floor4_tower
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor4_tower.json --out dumps
  DUMP dumps/placed.json CHECKS
    /activeScene == Floor4
    "/nodes[${F4}/Lab/Ground/huli]/pos" ~=0.01 [17.6,-3.5,-3.5]
    "/nodes[${F4}/Lab/Ground/huli/Head/Face]/${F4_SR}/drawn" == true
    "/nodes[${F4}/Library/ReadingChair/bianfu]/pos/0" ~=0.1 30.6
    "/nodes[${F4}/Library/ReadingChair]/components[Chair]/fields/itemCount" == 1
    "/nodes[${F4}/Observatory/Ground/lang]/pos" ~=0.01 [38.4,-3.6,-3.6]
    "/nodes[${F4}/Lab/Fire/Closed]/${F4_SR}/drawn" == true  "/nodes[${F4}/Lab/Fire/Opened]/active" == false)
# A tap lights the fire: its flames are drawn, the logs alone are not, and it crackles.
dollhouse_e2e_dump(floor4_tower fire_lit dumps/fire_lit.json CHECKS
  "/nodes[${F4}/Lab/Fire/Opened]/${F4_SR}/drawn" == true  "/nodes[${F4}/Lab/Fire/Closed]/active" == false
  "/nodes[${F4_CHANNEL}[1]]/components[AudioSourceItem]/fields/audioname" == fire)
# The star cookie let go on the fox's mouth shrinks into it with a munching sound and the fox chews,
# its eating face drawn; a second later the cookie waits on the lab table to come back.
dollhouse_e2e_dump(floor4_tower swallowing dumps/swallowing.json CHECKS
  "/nodes[Main/Floor4/StarCookie]/scale/0" < 0.6  "/nodes[Main/Floor4/StarCookie]/pos/0" ~=0.2 17.6
  "/nodes[${F4_CHANNEL}]/components[AudioSource]/fields/clip" prefix Sounds/eatFood
  "/nodes[${F4}/Lab/Ground/huli/Head/Face]/${F4_SR}/fields/sprite" == Characters/huli/huli_chi
  "/nodes[${F4}/Lab/Ground/huli/Head/Face]/${F4_SR}/drawn" == true)
dollhouse_e2e_dump(floor4_tower chewing dumps/chewing.json CHECKS
  "/nodes[Main/Floor4/StarCookie]" absent  "/nodes[${F4}/Lab/Table/StarCookie]/localPos/0" ~= 0.35)
# The star glasses let go on the fox's eyes sit on its head in their worn picture, the loose one not
# drawn.
set(F4_GLASSES ${F4}/Lab/Ground/huli/Head/StarGlasses)
dollhouse_e2e_dump(floor4_tower glasses_worn dumps/glasses_worn.json CHECKS
  "/nodes[${F4_GLASSES}]/components[TouShi]/fields/parentVessel" == ${F4}/Lab/Ground/huli/Head
  "/nodes[${F4_GLASSES}/Head]/${F4_SR}/drawn" == true  "/nodes[${F4_GLASSES}]/${F4_SR}/drawn" == false)
dollhouse_e2e_drawn(floor4_tower glasses_in_front ARGS on-top ${F4_RUN}/glasses_worn.json ${F4_GLASSES}/Head)
# The empty goblet dropped in the lab's bin is drawn shrinking into it, and comes back whole and drawn
# at its place on the lab table.
dollhouse_e2e_dump(floor4_tower binned dumps/binned.json CHECKS
  "/nodes[Main/Floor4/GobletA]/scale/0" < 0.9  "/nodes[Main/Floor4/GobletA]/pos/0" ~=0.1 20.1)
dollhouse_e2e_drawn(floor4_tower binned_in_front ARGS on-top ${F4_RUN}/binned.json Main/Floor4/GobletA)
dollhouse_e2e_dump(floor4_tower goblet_back dumps/goblet_back.json CHECKS
  "/nodes[${F4}/Lab/Table/GobletA]/pos/0" ~=0.01 15.55  "/nodes[${F4}/Lab/Table/GobletA]/pos/1" ~=0.01 -2.01  "/nodes[${F4}/Lab/Table/GobletA]/scale" ~= [1,1,1]
  "/nodes[${F4}/Lab/Table/GobletA/Pic]/${F4_SR}/drawn" == true)
# The secret bookcase opens onto its nook: the nook drawn, the shelf front gone, with its sound.
dollhouse_e2e_dump(floor4_tower bookcase_open dumps/bookcase_open.json CHECKS
  "/nodes[${F4}/Library/Bookcase/Opened]/${F4_SR}/drawn" == true  "/nodes[${F4}/Library/Bookcase/Closed]/active" == false
  "/nodes[${F4_CHANNEL}[2]]/components[AudioSourceItem]/fields/audioname" == openClothesShelf)

# Pulled past either end on 4:3 and 21:9 screens, by day and (the sun in the observatory window tapped)
# by night: the art covers every pixel (the clear colour, black, shows nowhere); by night the sky and
# the windows are the night pictures and the moon stands where the sun was.
foreach(size 1440x1080 2520x1080)
  set(name floor4_ends_${size})
  dollhouse_e2e(${name}
    ARGS --headless --scene Main --size ${size} --script ${E2E_SCRIPTS}/floor4_ends.json --out shots
    DUMP shots/left.json CHECKS /activeScene == Floor4)
  foreach(end left right right_night)
    dollhouse_e2e_drawn(${name} no_clear_colour_${end}
      ARGS absent ${CMAKE_CURRENT_BINARY_DIR}/work/${name}/shots/${end}.png 0 0 0)
  endforeach()
  dollhouse_e2e_dump(${name} day shots/right.json CHECKS
    "/nodes[Main/Floor4/Backdrop/Sky_3/Night]/${F4_SR}/drawn" == false
    "/nodes[Main/Floor4/Walls/BigWindow_1]/${F4_SR}/drawn" == true
    "/nodes[Main/Floor4/Backdrop/SunMove/Sun/SunSpr]/${F4_SR}/drawn" == true)
  dollhouse_e2e_dump(${name} night shots/right_night.json CHECKS
    "/nodes[Main/Floor4/Backdrop/Sky_3/Night]/${F4_SR}/drawn" == true
    "/nodes[Main/Floor4/Walls/BigWindow_1/Night]/${F4_SR}/drawn" == true
    "/nodes[Main/Floor4/Backdrop/SunMove/Sun/MoonSpr]/${F4_SR}/drawn" == true)
endforeach()
dollhouse_e2e_dump(floor4_ends_1440x1080 pulled_left shots/left.json CHECKS /camera/pos/0 < 9.6)
dollhouse_e2e_dump(floor4_ends_1440x1080 pulled_right shots/right.json CHECKS /camera/pos/0 > 48)
# The crystal ball turns from the castle to the sea; the ghost, tapped, flees up and away, shrunk,
# with its sound.
dollhouse_e2e_dump(floor4_tower crystal_next dumps/crystal_next.json CHECKS
  "/nodes[${F4}/Library/CrystalBall/Float/Sea]/${F4_SR}/drawn" == true
  "/nodes[${F4}/Library/CrystalBall/Float/Castle]/active" == false)
dollhouse_e2e_dump(floor4_tower ghost_fled dumps/ghost_fled.json CHECKS
  "/nodes[${F4}/Library/GhostHome/Ghost]/localPos" ~=0.05 [-1.5,1.0,0]
  "/nodes[${F4}/Library/GhostHome/Ghost]/${F4_SR}/drawn" == true
  "/nodes[${F4_CHANNEL}[2]]/components[AudioSourceItem]/fields/audioname" == ghost)
# In the observatory the star projector, tapped, draws its beam of stars with its own sound; the
# telescope pushed up turns no further than its stop at 35 degrees.
dollhouse_e2e_dump(floor4_tower projector_on dumps/projector_on.json CHECKS
  "/nodes[${F4}/Observatory/StarProjector/Light]/${F4_SR}/drawn" == true
  "/nodes[${F4_CHANNEL}[2]]/components[AudioSourceItem]/fields/audioname" == touYing)
dollhouse_e2e_dump(floor4_tower telescope_turned dumps/telescope_turned.json CHECKS
  "/nodes[${F4}/Observatory/Telescope]/rot/2" ~=0.5 35
  "/nodes[${F4}/Observatory/Telescope/Pic]/${F4_SR}/drawn" == true)
