/*
 * Names the kinds of page the diary can be asked for.
 */
#pragma once

#include "engine/Engine.h"

namespace VELKO::Story
{
VELKO_ENUM(EDiaryPageType, std::uint8_t, TITLE, LOCATION, TASKS, CLOTHES, COMICS, STICKER);
} // namespace VELKO::Story
