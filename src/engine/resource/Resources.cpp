#include "engine/resource/Resources.h"
namespace eng {
Resources::~Resources() = default;
}
