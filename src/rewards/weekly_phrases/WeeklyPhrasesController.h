#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Rewards
{
class WeeklyPhrasesController : public AutoSingleton<WeeklyPhrasesController>
{
public:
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
