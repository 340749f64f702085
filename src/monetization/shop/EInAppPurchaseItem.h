#pragma once

#include "engine/core/Enum.h"

namespace VELKO::Shop
{
/// The items of the catalogue; a name is also the item's default product id.
VELKO_ENUM(EInAppPurchaseItem, int, NONE, gold_1, gold_2, gold_3, gold_4, gold_5, gold_6, gold_10 = 10, gold_25 = 25,
           gold_60 = 60, offer_0 = 200, offer_1, offer_1_5d = 205, special_offer_1 = 251, special_offer_starter_kit,
           special_offer_starter_kit_2, special_offer_1_v2, special_offer_1_v3, boost_pack_1 = 301, boost_pack_2,
           boost_pack_3, boost_pack_4, boost_pack_5, boost_pack_6, boost_pack_7, boost_pack_v2_n1, boost_pack_v2_n2,
           boost_pack_v2_n3, boost_pack_v2_n4, boost_pack_v2_n5, boost_pack_v2_n6, special_life_3 = 703);
} // namespace VELKO::Shop
