# ---- The first-run guide -----------------------------------------------------------------------------
set(GUIDE_MASK Main/SelectRoom/LeadMask)
set(GUIDE_SPRITE components[SpriteRenderer])
set(GUIDE_SAVED "/prefs/data")

# From an empty data folder: at first the cover dims the whole building (the hand not yet out), the
# building is at the roof and cannot be scrolled, every floor button is locked. After the building has
# scrolled down by itself the hand is drawn on Floor1's window, the cover leaves a hole over that window
# only (the cover's side pieces are drawn on either side of it) and only that window can be used. A tap
# on another floor and a long press on the sound switch change nothing. On Floor1 the hand points at the
# catalog's button while a cover keeps the floor from being touched and the back button is away; opened,
# the catalog's list slides in and the hand shows the bed being pulled out of it, under a cover open
# only over the bed's entry (a tap on another tab changes nothing); with the bed out the hand points at
# the button again, the cover now open only over the button, and closing the catalog ends the guide:
# its hand, covers and keeper are gone, the back button is back and the saved state says so.
dollhouse_e2e(guide_first_run FRESH_DATA
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/guide_first_run.json --out dumps
  DUMP dumps/locked.json CHECKS
    /activeScene == SelectRoom
    "/nodes[${GUIDE_MASK}/Top]/${GUIDE_SPRITE}/drawn" == true
    "/nodes[${GUIDE_MASK}/Top]/${GUIDE_SPRITE}/screenRect" ~= [-200,-200,2320,1480]
    "/nodes[Main/HintHand/Hand]/${GUIDE_SPRITE}/drawn" == false
    "/nodes[Main/SelectRoom/Building]/localPos/1" ~= -22
    "/nodes[Main/SelectRoom]/components[BuildingScroll]/enabled" == false
    "/nodes[Main/SelectRoom/LiftPanel/Floor1Button]/components[FloorButton]/fields/canClick" == false
    "/nodes[Main/SelectRoom/Building/Floor1Band/Thumb]/components[FloorButton]/fields/canClick" == false)
dollhouse_e2e_dump(guide_first_run pointing dumps/pointing.json CHECKS
  "/nodes[Main/SelectRoom/Building]/localPos/1" ~= -2.7
  "/nodes[Main/HintHand/Hand]/${GUIDE_SPRITE}/drawn" == true
  "/nodes[Main/HintHand]/pos" ~=0.01 [-0.26,-0.125,-4]
  "/nodes[Main/HintHand]/components[HintHand]/fields/clickCoro" != null
  "/nodes[${GUIDE_MASK}/Left]/${GUIDE_SPRITE}/drawn" == true
  "/nodes[${GUIDE_MASK}/Right]/${GUIDE_SPRITE}/drawn" == true
  "/nodes[${GUIDE_MASK}/Top]/${GUIDE_SPRITE}/screenRect/3" ~= 645
  "/nodes[Main/SelectRoom/Building/Floor1Band/Thumb]/components[FloorButton]/fields/canClick" == true
  "/nodes[Main/SelectRoom/LiftPanel/Floor1Button]/components[FloorButton]/fields/canClick" == false
  "/nodes[Main/SelectRoom/Building/Floor2Band/Thumb]/components[FloorButton]/fields/canClick" == false)
# The hand is in front of the cover where it points.
dollhouse_e2e_drawn(guide_first_run hand_over_cover ARGS on-top
  ${CMAKE_CURRENT_BINARY_DIR}/work/guide_first_run/dumps/pointing.json Main/HintHand/Hand)
dollhouse_e2e_dump(guide_first_run blocked dumps/blocked.json CHECKS
  /activeScene == SelectRoom  /prefs/soundOn absent
  "/nodes[DontDestroyOnLoad/Singleton of AudioManager]/components[AudioManager]/fields/soundVolume" ~= 1
  "${GUIDE_SAVED}" contains "\"beginnerLead\":true")
set(GUIDE_CATALOG "Main/Main Camera/FurnitureCatalogUI")
set(GUIDE_BED "${GUIDE_CATALOG}/SidePanel/Scroll/Content_bedroom/ins/bedroom_ins_01")
dollhouse_e2e_dump(guide_first_run arrived dumps/arrived.json CHECKS
  /activeScene == Floor1
  "${GUIDE_SAVED}" contains "\"beginnerLead\":true"
  "/nodes[Main/HintHand/Hand]/${GUIDE_SPRITE}/drawn" == true
  "/nodes[Main/HintHand]/scale/0" == -1
  "/nodes[${GUIDE_CATALOG}/FurnitureBtn]/components[Image]/drawn" == true
  "/nodes[Main/Main Camera/LeadMaskColl]/active" == true
  "/nodes[Main/Main Camera/MyUI/Back_Btn]/components[Image]/drawn" == false
  "/nodes[${GUIDE_CATALOG}/FurnitureHint/HintBtn]/components[Button]/fields/interactable" == false)
dollhouse_e2e_dump(guide_first_run drag_hint dumps/drag_hint.json CHECKS
  "/nodes[Main/BeginnerLead]/components[BeginnerLead]/fields/dragHintCoro" != null
  "/nodes[Main/HintHand/Hand]/${GUIDE_SPRITE}/drawn" == true
  "/nodes[${GUIDE_BED}]/components[Image]/drawn" == true
  "/nodes[${GUIDE_CATALOG}/LeadMask]/active" == true
  "/nodes[${GUIDE_CATALOG}/LeadMask/Top]/components[Image]/drawn" == true
  "/nodes[${GUIDE_CATALOG}/LeadMask/Left]/components[Image]/drawn" == true
  "/nodes[${GUIDE_CATALOG}/LeadMask2]/active" == false
  "${GUIDE_SAVED}" contains "\"beginnerLead\":true")
dollhouse_e2e_dump(guide_first_run bed_out dumps/bed_out.json CHECKS
  "/nodes[Main/BeginnerLead]/components[BeginnerLead]/fields/dragHintCoro" == null
  "/nodes[Main/HintHand/Hand]/${GUIDE_SPRITE}/drawn" == true
  "/nodes[Main/HintHand]/scale/0" == -1
  "/nodes[Main/Floor1/Rooms/Hall/Ground/bedroom_ins_01]/components[SpriteRenderer]/drawn" == true
  "/nodes[${GUIDE_CATALOG}/SidePanel/Scroll/Content_bedroom]/active" == true
  "/nodes[${GUIDE_CATALOG}/SidePanel/Scroll/Content_furniture]/active" == false
  "/nodes[${GUIDE_CATALOG}/LeadMask]/active" == false
  "/nodes[${GUIDE_CATALOG}/LeadMask2]/active" == true
  "/nodes[${GUIDE_CATALOG}/LeadMask2/Top]/components[Image]/drawn" == true
  "${GUIDE_SAVED}" contains "\"beginnerLead\":true")
dollhouse_e2e_dump(guide_first_run floor1 dumps/floor1.json CHECKS
  /activeScene == Floor1
  "${GUIDE_SAVED}" contains "\"beginnerLead\":false"  "${GUIDE_SAVED}" contains "\"firstInGame\":false"
  "/nodes[Main/HintHand]" absent  "/nodes[Main/BeginnerLead]" absent  "/nodes[${GUIDE_MASK}]" absent
  "/nodes[Main/Floor1/Rooms/Hall/Ground/bedroom_ins_01]/components[SpriteRenderer]/drawn" == true
  "/nodes[Main/Main Camera/LeadMaskColl]/active" == false
  "/nodes[${GUIDE_CATALOG}/LeadMask]/active" == false  "/nodes[${GUIDE_CATALOG}/LeadMask2]/active" == false
  "/nodes[${GUIDE_CATALOG}/FurnitureHint/HintBtn]/components[Button]/fields/interactable" == true
  "/nodes[Main/Main Camera/MyUI/Back_Btn]/components[Image]/drawn" == true
  "/nodes[Main/SelectRoom]/components[BuildingScroll]/enabled" == true)

# The next start, from the data the first run left: no hand, no cover, no keeper of the guide from the
# first frame on, the building where the lobby is and never scrolled by itself, and the lift panel leads
# in at once.
dollhouse_e2e(guide_second_run
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/guide_second_run.json --out dumps
  DATA ${CMAKE_CURRENT_BINARY_DIR}/work/guide_first_run/data
  DUMP dumps/start.json CHECKS
    "/nodes[Main/HintHand]" absent  "/nodes[Main/BeginnerLead]" absent  "/nodes[${GUIDE_MASK}]" absent
    "/nodes[Main/SelectRoom]/components[BuildingScroll]/enabled" == true)
set_tests_properties(e2e.guide_second_run PROPERTIES FIXTURES_REQUIRED e2e_guide_first_run)
dollhouse_e2e_dump(guide_second_run later dumps/later.json CHECKS
  "/nodes[Main/SelectRoom/Building]/localPos/1" ~= -2.7
  "/nodes[Main/SelectRoom/LiftPanel/Floor1Button]/components[FloorButton]/fields/canClick" == true)
dollhouse_e2e_dump(guide_second_run floor1 dumps/floor1.json CHECKS
  /activeScene == Floor1  "${GUIDE_SAVED}" contains "\"beginnerLead\":false")

# A first run whose Floor1 was left out (its file is damaged): the guide cannot lead there, so it stands
# aside at once without recording an end; the building scrolls and the other floors can be entered.
dollhouse_e2e(guide_damaged_floor FRESH_DATA
  ARGS --headless --content ${DAMAGED_CONTENT} --scene Main --frames 120 --dump end.json
  DUMP end.json CHECKS
    /activeScene == SelectRoom  "/nodes[Main/HintHand]" absent  "/nodes[${GUIDE_MASK}]" absent
    "/nodes[Main/SelectRoom]/components[BuildingScroll]/enabled" == true
    "/nodes[Main/SelectRoom/Building]/localPos/1" ~= -2.7
    "/nodes[Main/SelectRoom/LiftPanel/Floor2Button]/components[FloorButton]/fields/canClick" == true
    "${GUIDE_SAVED}" contains "\"beginnerLead\":true")
set_tests_properties(e2e.guide_damaged_floor PROPERTIES FIXTURES_REQUIRED e2e_damaged_content)
