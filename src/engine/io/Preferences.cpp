#include "engine/io/Preferences.h"
namespace eng {
Preferences::~Preferences() = default;
}
