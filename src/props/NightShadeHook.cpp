#include "props/NightShadeHook.h"

#include <any>

#include "engine/core/Runtime.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace game {

void ChangeNightShade(eng::Runtime& runtime, bool addDark) {
  // Found by name so that a lamp needs nothing of the shade but its one method.
  const eng::TypeInfo* shadeType = eng::TypeRegistry::find("MyGlobalLight");
  if (!shadeType) return;
  const eng::MethodInfo* change = shadeType->findMethod("ChangeLight");
  if (!change) return;
  eng::Component* shade = nullptr;
  runtime.forEachNode([&](eng::Node& n) {
    if (shade || !n.activeInHierarchy() || n.isDestroyed()) return;
    for (auto& c : n.components())
      if (!c->isDestroyed() && c->enabled() && c->type().isA(*shadeType)) {
        shade = c.get();
        return;
      }
  });
  if (!shade) return;
  std::any arg = addDark;
  change->call(*shade, &arg);
}

}  // namespace game
