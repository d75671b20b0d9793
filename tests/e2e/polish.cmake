# ---- Things play once showed wrong on Floor1 ----------------------------------------------------
set(PK Main/Floor1/Rooms/Kitchen)
set(PSR components[SpriteRenderer])
# Five toasts dragged out of the wicker basket: only the last three lie on the kitchen floor, drawn
# side by side; the oldest went back in a puff (and came out again as a newer one), so no fourth
# toast is about and none waits at the basket.
dollhouse_e2e(floor1_toast_basket
  ARGS --headless --scene Main --script ${E2E_SCRIPTS}/floor1_toast_basket.json --out dumps
  DUMP dumps/five_out.json CHECKS
    "/nodes[${PK}/Ground/Toast/Pic]/${PSR}/drawn" == true
    "/nodes[${PK}/Ground/Toast[1]/Pic]/${PSR}/drawn" == true
    "/nodes[${PK}/Ground/Toast[2]/Pic]/${PSR}/drawn" == true
    "/nodes[${PK}/Ground/Toast]/pos/0" ~=0.2 34.75
    "/nodes[${PK}/Ground/Toast[2]]/pos/0" ~=0.2 36.55
    "/nodes[${PK}/Ground/Toast[3]]" absent
    "/nodes[Main/Floor1/Toast]" absent
    "/nodes[${PK}/Counter[1]/Toast/Pic]/${PSR}/drawn" == true)
# The newest toast thrown into the bin is not put back at the basket: it waits in the pool, not drawn,
# while the two left on the floor and the counter's own toast are still there.
dollhouse_e2e_dump(floor1_toast_basket binned dumps/binned.json CHECKS
  "/nodes[Main/Floor1/Toast]/activeInHierarchy" == false
  "/nodes[Main/Floor1/Toast/Pic]/${PSR}/drawn" == false
  "/nodes[${PK}/Ground/Toast/Pic]/${PSR}/drawn" == true
  "/nodes[${PK}/Ground/Toast[1]/Pic]/${PSR}/drawn" == true
  "/nodes[${PK}/Ground/Toast[2]]" absent
  "/nodes[${PK}/Counter[1]/Toast/Pic]/${PSR}/drawn" == true)
