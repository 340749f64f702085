#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
/// In the order in which they are dealt. The names are stored, and start the names of the pictures.
VELKO_ENUM(EClothesType, std::uint8_t, none, outerwear, headdress, jewelry, footwear, handbag, perfume, trousers);
} // namespace VELKO
