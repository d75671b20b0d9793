/*
 * Looks up component types by name, and fields and methods along a type's chain of bases. The
 * registry stores pointers only, so a registered TypeInfo must outlive it and stay where it is.
 */
#include "engine/reflect/TypeInfo.h"

#include <map>

namespace eng {

namespace {
// Written only by static registration before main; read-only afterwards.
std::map<std::string, const TypeInfo*, std::less<>>& types() {
  // Built on first use, because add runs from the static initializers of other files, whose order
  // is not fixed.
  static std::map<std::string, const TypeInfo*, std::less<>> map;
  return map;
}
}  // namespace

std::vector<const FieldInfo*> TypeInfo::allFields() const {
  std::vector<const FieldInfo*> out;
  if (base) out = base->allFields();
  for (const FieldInfo& f : fields) out.push_back(&f);
  return out;
}

const FieldInfo* TypeInfo::findField(std::string_view field) const {
  // The nearest type wins: a derived field hides a base field of the same name here, though
  // allFields lists both.
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view method) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const MethodInfo& m : t->methods)
      if (m.name == method) return &m;
  return nullptr;
}

// A second type of the same name replaces the first.
void TypeRegistry::add(const TypeInfo& type) { types()[type.name] = &type; }

const TypeInfo* TypeRegistry::find(std::string_view name) {
  auto it = types().find(name);
  return it == types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() {
  std::vector<const TypeInfo*> out;
  for (auto& [_, t] : types()) out.push_back(t);
  return out;
}

}  // namespace eng
