#pragma once
#include <string>

namespace eng {
class ObjectRegistry;
}

namespace app {

// Once every scene is torn down nothing should be registered any more: what is left was kept alive by
// something that should have let it go. Returns a one-line report naming up to ten of them, or an
// empty string when nothing is left.
std::string leakReport(const eng::ObjectRegistry& registry);

}  // namespace app
