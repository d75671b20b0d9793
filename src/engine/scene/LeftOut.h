#pragma once
#include <string>

#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {

// Marks the empty node that stands where a template instance could not be built because its template
// file is damaged: the rest of the file loads, and whoever needs the instance can see that it is not
// there and why.
class LeftOut : public Component {
  ENG_COMPONENT(LeftOut, Component)
 public:
  std::string templatePath;  // "Floors/Floor1"
  std::string reason;        // the load error: file, place and reason

  static void describe(FieldTable<LeftOut>& t);
};

}  // namespace eng
