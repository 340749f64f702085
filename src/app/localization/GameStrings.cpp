/*
 * Builds text keys from enum names and indexes; message keys are translated here, location keys
 * are returned as they are.
 */
#include "app/localization/GameStrings.h"

#include "app/localization/LocalizationManager.h"

namespace VELKO::App
{
std::string GameStrings::GetLocalizedMessageText(EMessageType type)
{
    return LocalizationManager::GetLocalization("MessageText" + EnumName(type));
}

std::string GameStrings::GetLocationName1(int index)
{
    return fmt::format("NameLocation_{0}", index);
}
} // namespace VELKO::App
