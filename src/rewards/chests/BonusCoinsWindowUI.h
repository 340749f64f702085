#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/NameValueCollection.h"

namespace VELKO::Rewards
{
class BonusCoinsWindowUI
{
public:
    static void OnReceiveDynamicLink(const NameValueCollection& collection);
};
} // namespace VELKO::Rewards
