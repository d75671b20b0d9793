#pragma once
#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Node.h"

namespace eng {

// An event field: scene data binds listeners to component methods by name,
//   "onOpen": [{"target": "Lid", "method": "Open"}]
// Each listener calls the method of the first component on the target node (a path relative to the
// file's root) whose type has a bindable method of that name. The event's argument reaches the method
// as std::any (several arguments as a std::tuple of them). A listener dies with its component. The
// dump writes the number of listeners.
template <class... Args>
struct FieldCodec<Event<Args...>> {
  static void read(Event<Args...>& event, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected an array of {\"target\": path, \"method\": name}");
    for (size_t i = 0; i < j.size(); ++i) {
      LoadScope scope(ctx, std::to_string(i));
      const nlohmann::json& binding = j[i];
      if (!binding.is_object()) ctx.fail("expected {\"target\": path, \"method\": name}");
      for (auto& [key, _] : binding.items())
        if (key != "target" && key != "method") {
          LoadScope at(ctx, key);
          ctx.fail("unknown key \"" + key + "\" of an event binding");
        }
      std::string target = stringAt(binding, "target", ctx);
      std::string method = stringAt(binding, "method", ctx);
      ctx.defer([&event, target, method](LoadContext& c) { bind(event, target, method, c); });
    }
  }

  static nlohmann::json write(const Event<Args...>& event, const DumpContext&) { return event.size(); }

 private:
  static std::string stringAt(const nlohmann::json& binding, const char* key, LoadContext& ctx) {
    auto it = binding.find(key);
    if (it == binding.end()) ctx.fail(std::string("missing \"") + key + "\"");
    if (!it->is_string()) {
      LoadScope at(ctx, key);
      ctx.fail("expected a string");
    }
    return it->template get<std::string>();
  }

  static void bind(Event<Args...>& event, const std::string& target, const std::string& method,
                   LoadContext& ctx) {
    Node* node = ctx.resolvePath(target);
    if (!node) ctx.fail("no node at path \"" + target + "\"");
    for (auto& c : node->components()) {
      const MethodInfo* m = c->type().findMethod(method);
      if (!m) continue;
      event.add(*c, [owner = Ref<Component>(c.get()), m](Args... args) {
        Component* live = owner.live();
        if (!live) return;
        if constexpr (sizeof...(Args) == 0) {
          m->call(*live, nullptr);
        } else if constexpr (sizeof...(Args) == 1) {
          const std::any arg = std::make_any<std::remove_cvref_t<Args>...>(args...);
          m->call(*live, &arg);
        } else {
          const std::any arg = std::make_any<std::tuple<std::remove_cvref_t<Args>...>>(args...);
          m->call(*live, &arg);
        }
      });
      return;
    }
    ctx.fail("no component on \"" + target + "\" has a method \"" + method + "\"");
  }
};

}  // namespace eng
