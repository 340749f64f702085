/*
 * Possible outcomes of showing an ad, with Unknown as zero.
 */
#pragma once

#include "engine/core/Enum.h"

namespace VELKO
{
VELKO_ENUM(EAdsShownResult, int, Unknown, Shown, Skipped, Failed);
}
