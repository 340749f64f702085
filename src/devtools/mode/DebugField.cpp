/*
 * Stores a boolean switch in the platform preferences as 1 or 0; Load falls back to the default.
 */
#include "devtools/mode/DebugField.h"

#include "platform/Platform.h"

namespace VELKO::DevTools
{
void DebugBooleanField::Save(bool value)
{
    Platform::Preferences().SetInt(_key, value ? 1 : 0);
}

void DebugBooleanField::Load()
{
    _value = Platform::Preferences().GetInt(_key, _defaultValue ? 1 : 0) != 0;
}
} // namespace VELKO::DevTools
