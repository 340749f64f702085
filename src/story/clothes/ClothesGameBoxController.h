#pragma once

#include "foundation/singletons/AutoSingleton.h"
#include "foundation/vocabulary/ELanguage.h"
#include "levels/model/LevelItem.h"
#include "puzzle/state/WordMaps.h"

namespace VELKO::Story
{
class ClothesGameBoxController : public AutoSingleton<ClothesGameBoxController>
{
public:
    bool CheckCurrentLetterCell(const Levels::LevelItem*, ELanguage, const Words::WordList&, const Words::WordsStatus&)
    {
        return false;
    }
    bool CheckActivateLetterCell(const Levels::LevelItem*) { return false; }
};
} // namespace VELKO::Story
