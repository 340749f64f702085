#pragma once

#include "engine/core/Enum.h"

namespace VELKO::App
{
/// The values are stored.
VELKO_ENUM(ELanguage, int, None = 0, Russian = 1, English = 2, Spanish = 3);
} // namespace VELKO::App
