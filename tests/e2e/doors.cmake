# ---- Doors that take a character to another floor ----------------------------------------------------
set(DOOR_ROW "Main/Main Camera/BanShiUI/BanShi/Ban/RenWu/ScrollRange")
set(DOOR_CHARA components[Character]/fields)
set(DOOR_F1 Main/Floor1/Rooms/Hall)
set(DOOR_F5 Main/Floor5/Rooms/Garden)

# The rabbit dragged into Floor1's stair door stays in the doorway and starts the switch; half a second
# later it waits in the panel (the door no longer counts it); on Floor5 it is drawn standing at the
# garden door's arrival place, and nowhere else. Dragged into the garden door it comes back out on
# Floor1's doormat.
dollhouse_e2e(door_drag_through
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/door_drag_through.json --out dumps
  DUMP dumps/in_door.json CHECKS
    "/nodes[${DOOR_F1}/StairDoor/tuzi]/${DOOR_CHARA}/isThroughDoor" == true
    "/nodes[${DOOR_F1}/StairDoor/tuzi]/${DOOR_CHARA}/parentVessel" == ${DOOR_F1}/StairDoor)
dollhouse_e2e_dump(door_drag_through to_panel dumps/to_panel.json CHECKS
  "/nodes[${DOOR_ROW}/tuzi]/${DOOR_CHARA}/parentVessel" == null
  "/nodes[${DOOR_F1}/StairDoor]/components[DragInDoor]/fields/itemCount" == 0
  "/nodes[${DOOR_F1}/StairDoor/tuzi]" absent)
dollhouse_e2e_dump(door_drag_through floor5 dumps/floor5.json CHECKS
  /activeScene == Floor5
  "/nodes[${DOOR_F5}/Ground/tuzi]/pos" ~= [6.4,-3.3,-3.3]
  "/nodes[${DOOR_F5}/Ground/tuzi]/${DOOR_CHARA}/isThroughDoor" == false
  "/nodes[${DOOR_F5}/Ground/tuzi]/${DOOR_CHARA}/parentVessel" == ${DOOR_F5}/Ground
  "/nodes[${DOOR_F5}/Ground]/components[Vessel]/fields/itemCount" == 1
  "/nodes[${DOOR_F5}/Ground/tuzi/Head/Face]/components[SpriteRenderer]/drawn" == true
  "/nodes[${DOOR_F5}/Ground/tuzi/Body/CBody]/components[SpriteRenderer]/drawn" == true
  "/nodes[${DOOR_F5}/GardenDoor]/components[SpriteRenderer]/drawn" == true
  "/nodes[${DOOR_ROW}/tuzi]" absent)
dollhouse_e2e_dump(door_drag_through floor1 dumps/floor1.json CHECKS
  /activeScene == Floor1
  "/nodes[${DOOR_F1}/Ground/tuzi]/pos" ~= [9.2,-3.3,-3.3]
  "/nodes[${DOOR_F1}/Ground/tuzi]/${DOOR_CHARA}/parentVessel" == ${DOOR_F1}/Ground
  "/nodes[${DOOR_F1}/Ground/tuzi/Head/Face]/components[SpriteRenderer]/drawn" == true
  "/nodes[${DOOR_ROW}/tuzi]" absent)

# Let go into the stair door by the start of another switch (the lift door's, to the building), the
# rabbit is not sent anywhere: it stays in the doorway, keeps its place there while the building is
# shown, and is in the doorway again back on Floor1.
dollhouse_e2e(door_while_switching
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/door_while_switching.json --out dumps
  DUMP dumps/let_go.json CHECKS
    "/nodes[${DOOR_F1}/StairDoor/tuzi]/${DOOR_CHARA}/isThroughDoor" == false
    "/nodes[${DOOR_F1}/StairDoor]/components[DragInDoor]/fields/itemCount" == 1)
dollhouse_e2e_dump(door_while_switching building dumps/building.json CHECKS
  /activeScene == SelectRoom  "/nodes[${DOOR_ROW}/tuzi]/${DOOR_CHARA}/isThroughDoor" == false)
dollhouse_e2e_dump(door_while_switching back dumps/back.json CHECKS
  /activeScene == Floor1
  "/nodes[${DOOR_F1}/StairDoor/tuzi]/${DOOR_CHARA}/parentVessel" == ${DOOR_F1}/StairDoor
  "/nodes[${DOOR_F1}/StairDoor/tuzi/Head/Face]/components[SpriteRenderer]/drawn" == true)
