#pragma once
#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

class Component;
class Runtime;
class LoadContext;
class DumpContext;

// One field of a component type: how scene files set it and how the dump writes it.
struct FieldInfo {
  std::string name;
  // Reads the field from scene data; throws LoadError (via ctx) on a bad value.
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  std::function<nlohmann::json(const Component&, const DumpContext&)> write;
};

// A method that scene files may bind an event to by name. `arg` is the event's argument, or nullptr
// for an event without one; a method that takes no argument ignores it.
struct MethodInfo {
  std::string name;
  std::function<void(Component&, const std::any* arg)> call;
};

// What the engine knows of a component type: its name, its base, how to make one, its field table.
struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>(Runtime&)> create;  // empty for abstract types
  std::vector<FieldInfo> fields;                               // own fields, in declaration order
  std::vector<MethodInfo> methods;

  bool isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }
  // Own and inherited fields, the base's first.
  std::vector<const FieldInfo*> allFields() const;
  const FieldInfo* findField(std::string_view name) const;
  const MethodInfo* findMethod(std::string_view name) const;
};

// Every component type known to the program, by name. Filled by static registration before main.
class TypeRegistry {
 public:
  static void add(const TypeInfo& type);
  static const TypeInfo* find(std::string_view name);
  static std::vector<const TypeInfo*> all();
};

}  // namespace eng
