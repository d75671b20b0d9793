#include "engine/physics/Physics.h"
namespace eng {
Physics::~Physics() = default;
}
