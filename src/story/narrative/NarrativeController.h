#pragma once

#include "app/localization/ELocalizationItem.h"
#include "engine/Engine.h"
#include "foundation/singletons/AutoSingleton.h"
#include "foundation/vocabulary/ENarrativeCharacter.h"
#include "foundation/vocabulary/ENarrativeType.h"

namespace VELKO::Story
{
VELKO_ENUM(ENarrativeShowSide, std::uint8_t, FROM_LEFT, FROM_RIGHT, FROM_CENTER);
VELKO_ENUM(ENarrativeAnswer, int, NO, YES, LATER);

class NarrativeController : public AutoSingleton<NarrativeController>
{
public:
    void ShowLocationQuestionNarrative(ENarrativeType type, ENarrativeCharacter character,
                                       App::ELocalizationItem localizeKey, int locationIndex, bool waitHideCharacter,
                                       bool fullHideCharacter, App::ELocalizationItem yesAnswer,
                                       App::ELocalizationItem noAnswer, std::function<void(ENarrativeAnswer)> callback,
                                       ENarrativeShowSide showSide);
};
} // namespace VELKO::Story
