#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelItem.h"
#include "foundation/vocabulary/ELanguage.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Words
{
class SelectorLettersController;
}

namespace VELKO::Rewards
{
struct WeeklyPhraseLetterCell
{
    bool Open = false;
    bool Collect = false;
    bool Skipped = false;
};

class WeeklyPhrasesController : public AutoSingleton<WeeklyPhrasesController>
{
public:
    const Rewards::WeeklyPhraseLetterCell* WeeklyPhraseLetterCell() const { return nullptr; }
    bool IsLetterCell(const std::u16string&, int) const { return false; }
    bool CheckCurrentLetterCell(const Levels::LevelItem*, ELanguage, Words::SelectorLettersController*) { return false; }
    bool CheckActivateLetterCell(const Levels::LevelItem*) { return false; }
    void SetWeeklyPhraseLetterCellAsOpen(bool) {}
    void AddCompleteLetter(char16_t, bool, bool) {}
    static bool IsTimeIsUp() { return false; }
    static bool WeeklyPhrasesCompletedRewarded() { return false; }
    bool IsActive() { return false; }
    bool CanGetReward() { return false; }
    bool InitializeNewPhrase() { return false; }
    /// Set when a letter is collected, until the extra-words screen has shown it.
    bool HasNewLetter() const { return _hasNewLetter; }
    void SetHasNewLetter(bool hasNew) { _hasNewLetter = hasNew; }

    Event<> onCompletePhrase;
    Event<> onCompleteReward;

private:
    bool _hasNewLetter = false;
};
} // namespace VELKO::Rewards
