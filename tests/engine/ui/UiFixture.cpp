/*
 * Registers the two log components of UiFixture.h in a single source file.
 */
#include "UiFixture.h"

namespace uitest {
ENG_REGISTER_COMPONENT(PointerLog)
ENG_REGISTER_COMPONENT(DragLog)
}  // namespace uitest
