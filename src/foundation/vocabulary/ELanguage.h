/*
 * Languages whose names LanguageObjectSwitch uses as field names, falling back to English.
 */
#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
VELKO_ENUM(ELanguage, int, None, Russian, English, Spanish);
}
