#include "engine/ui/HitArea.h"

namespace VELKO
{
REGISTER_COMPONENT(HitArea);
} // namespace VELKO
