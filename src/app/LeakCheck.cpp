/*
 * Turns whatever the registry still holds into one line of text, telling nodes and components
 * apart by dynamic cast.
 */
#include "app/LeakCheck.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/scene/Node.h"

namespace app {

std::string leakReport(const eng::ObjectRegistry& registry) {
  constexpr size_t kNamed = 10;
  size_t live = registry.liveCount();
  if (live == 0) return {};
  std::string names;
  size_t seen = 0;
  registry.forEach([&](const eng::Object& object) {
    // Counting goes on past the named ones, so that the check below can tell there were more: 12
    // objects give ten names and then " ...".
    if (seen++ >= kNamed) return;
    if (auto* node = dynamic_cast<const eng::Node*>(&object))
      names += " node \"" + node->path() + "\";";
    else if (auto* c = dynamic_cast<const eng::Component*>(&object))
      names += " " + c->type().name + " on \"" + c->node().path() + "\";";
    else
      names += " an object;";
  });
  if (seen > kNamed) names += " ...";
  return "leak check: " + std::to_string(live) + (live == 1 ? " object" : " objects") +
         " still alive after teardown:" + names;
}

}  // namespace app
