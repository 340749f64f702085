/*
 * Gives the two timed bonuses their limits from the remote config, and decides which game action
 * counts as a use of each. The overrides call the shared base first and then add their own
 * counting or logging.
 */
#include "board/bonuses/TemporaryBonusItems.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "rewards/lucky_wheel/UILuckyWheelScreen.h"

namespace VELKO::Board
{
using App::RemoteConfigValues;

// Zero or less means that no run can earn the bonus, though ForceActivateBonus still works.
int TemporaryBonusX2CoinsItem::WordsCountForActivate() const
{
    return RemoteConfigValues::temp_bonus_x2_count_words();
}

int TemporaryBonusX2CoinsItem::BonusTimeLength() const
{
    return RemoteConfigValues::temp_bonus_x2_time_length();
}

std::string TemporaryBonusX2CoinsItem::MinLevel() const
{
    return RemoteConfigValues::temp_bonus_x2_min_level();
}

bool TemporaryBonusX2CoinsItem::CheckActivateBonus(const Levels::LevelItem* level, int wordsCount)
{
    // This condition guards only earning by a run: ForceActivateBonus goes straight to SetIsEnable
    // and passes it by.
    return Rewards::UILuckyWheelScreen::ShownInCurrentLevel() &&
           ITemporaryBonusItem::CheckActivateBonus(level, wordsCount);
}

void TemporaryBonusX2CoinsItem::OnGameEventHandler(EGameAction action, const ActionData& data)
{
    ITemporaryBonusItem::OnGameEventHandler(action, data);
    if (IsEnable() && action == EGameAction::AddCoinsWithX2)
        OnAddCountHandler();
}

void TemporaryBonusX2CoinsItem::TrackChangeStatus(bool enable)
{
    // The base sends the use count to analytics at the end of the bonus. IsEnable is still true
    // when the disable action is logged, as SetIsEnable clears the flag afterwards.
    ITemporaryBonusItem::TrackChangeStatus(enable);
    GameEventsManager::LogActionHandler(enable ? EGameAction::X2HintEnable : EGameAction::X2HintDisable);
}

int TemporaryBonusFreeHintsItem::WordsCountForActivate() const
{
    return RemoteConfigValues::temp_bonus_free_hints_count_words();
}

// Zero or less keeps the bonus off altogether, even when forced, because SetIsEnable refuses it.
int TemporaryBonusFreeHintsItem::BonusTimeLength() const
{
    return RemoteConfigValues::temp_bonus_free_hints_time_length();
}

std::string TemporaryBonusFreeHintsItem::MinLevel() const
{
    return RemoteConfigValues::temp_bonus_free_hints_min_level();
}

void TemporaryBonusFreeHintsItem::OnGameEventHandler(EGameAction action, const ActionData& data)
{
    ITemporaryBonusItem::OnGameEventHandler(action, data);
    // Every word solved while the mode is on counts as a use.
    if (IsEnable() && action == EGameAction::Word_Solve)
        OnAddCountHandler();
}

void TemporaryBonusFreeHintsItem::TrackChangeStatus(bool enable)
{
    ITemporaryBonusItem::TrackChangeStatus(enable);
    GameEventsManager::LogActionHandler(enable ? EGameAction::FreeHintEnable : EGameAction::FreeHintDisable);
}
} // namespace VELKO::Board
