/*
 * Passes the pointer events of a catalog entry on to the running guide. A press ends the
 * demonstration, each drag step copies the entry's state into isDragOut, and the release reports
 * the bed only if that flag was set. The guide is asked for anew each time, so without a running
 * one the events change nothing in it.
 */
#include "guide/Lead_BanshiFurniture.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "guide/BeginnerLead.h"
#include "guide/IDragOutEntry.h"

namespace game {

ENG_REGISTER_COMPONENT(Lead_BanshiFurniture)

void Lead_BanshiFurniture::describe(eng::FieldTable<Lead_BanshiFurniture>& t) {
  t.field("furniture_Bnashi", &Lead_BanshiFurniture::furniture_Bnashi)
      .field("isDragOut", &Lead_BanshiFurniture::isDragOut)
      .field("coll2D", &Lead_BanshiFurniture::coll2D)
      .method("SetCanClick", &Lead_BanshiFurniture::SetCanClick);
}

void Lead_BanshiFurniture::onStart() {
  coll2D = getComponent<eng::Collider2D>();
  if (!furniture_Bnashi.get())
    for (const auto& c : node().components())
      if (dynamic_cast<IDragOutEntry*>(c.get())) {
        // The first component with the interface is taken, and only when the content has not set
        // one.
        furniture_Bnashi = c.get();
        break;
      }
}

void Lead_BanshiFurniture::SetCanClick(bool canClick) {
  if (eng::Collider2D* coll = coll2D.live()) coll->setEnabled(canClick);
}

void Lead_BanshiFurniture::onPointerDown(eng::PointerEventData&) {
  if (BeginnerLead* lead = BeginnerLead::Leading(runtime())) lead->EndDragHint();
}

void Lead_BanshiFurniture::onDrag(eng::PointerEventData&) {
  if (auto* entry = dynamic_cast<IDragOutEntry*>(furniture_Bnashi.live())) isDragOut = entry->IsDragOut();
}

void Lead_BanshiFurniture::onPointerUp(eng::PointerEventData&) {
  const bool out = isDragOut;
  // Cleared before the report and also when no guide runs, so the next press starts from false.
  isDragOut = false;
  if (!out) return;
  if (BeginnerLead* lead = BeginnerLead::Leading(runtime())) lead->BedDraggedOut();
}

}  // namespace game
