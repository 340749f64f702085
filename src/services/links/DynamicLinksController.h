#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/NameValueCollection.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Services
{
VELKO_ENUM(EFirebaseDynamicLinksType, std::uint8_t, NONE, BONUS, OPEN_LOCATION, MAIL_SUPPORT, SET_CAMPAIGN, SET_BALANCE,
           CLEAR_DATA, DEV, LEVEL_COMPLETE);

/// Does what a deep link's "type" and "value" ask for.
class DynamicLinksController : public AutoSingleton<DynamicLinksController>
{
public:
    void Initialize();
    void OnReceiveDynamicLink(const NameValueCollection& collection);

    void OnCreate() override;
};
} // namespace VELKO::Services
