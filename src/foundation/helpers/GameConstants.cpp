/*
 * Builds the store page address by filling the app id into a fixed format.
 */
#include "foundation/helpers/GameConstants.h"

#include "engine/core/Strings.h"

namespace VELKO
{
namespace
{
constexpr std::string_view StorePageFormat = "https://store.example/apps/details?id=$APP_ID";
}

std::string GameConstants::RateUrl()
{
    // The id appears only where the format contains this exact mark.
    return Replace(std::string(StorePageFormat), "$APP_ID", AppStoreAppId);
}

std::string GameConstants::UpgradeBuildURL()
{
    return StorePageFormat.empty() ? "Empty URL" : RateUrl();
}
} // namespace VELKO
