/*
 * Runs a timed bonus from activation to expiry. Every change of status goes through SetIsEnable,
 * which tells the listeners, starts or stops the countdown task and reports the use. Game events
 * add and release holds that pause the countdown, and a level that is not regular ends the bonus
 * early.
 */
#include "board/bonuses/ITemporaryBonusItem.h"

#include "board/hints/HintLevels.h"
#include "levels/model/LevelItemExtensions.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Board
{
ITemporaryBonusItem::ITemporaryBonusItem()
{
    GameEventsManager::onHappenedGlobalAction.Add(this, &ITemporaryBonusItem::OnGameEventHandler);
}

void ITemporaryBonusItem::SetIsEnable(bool enable)
{
    const int length = BonusTimeLength();
    if (enable == _isEnable || (enable && length <= 0))
        return;

    Log::Info("ITemporaryBonusItem -> IsEnable -> BonusType = {} value = {}", BonusType(), enable);
    StopTempBonusTimer();
    if (enable)
    {
        _finishTime = Clock::UtcNow().AddSeconds(length);
        _currentTimer = static_cast<float>(length);
        // Set before the listeners are told, so they find the bonus on.
        _isEnable = true;
        SetPauseTimer(0);
    }
    // Goes out before the countdown task starts, so listeners have set up their display before the
    // first time report arrives.
    onChangeStatus(enable);
    if (enable)
        _timer = Tasks::Start(TempBonusTimer(length), this);
    TrackChangeStatus(enable);
    // Cleared only after the tracking above has sent it.
    _usedCount = 0;
    _isEnable = enable;
}

float ITemporaryBonusItem::CurrentProgress() const
{
    const int length = BonusTimeLength();
    return length > 0 ? _currentTimer / static_cast<float>(length) : 0;
}

void ITemporaryBonusItem::SetPauseTimer(int holds)
{
    // A level start without an earlier hold would give -1; it stays at 0, so the next hold still
    // pauses.
    holds = std::max(holds, 0);
    if (std::exchange(_pauseTimer, holds) != holds)
        onPauseStatus(holds != 0);
}

bool ITemporaryBonusItem::CanActivateBonus(const Levels::LevelItem* level) const
{
    // A bonus without a length never switches on, so no run counts toward it.
    return HintLevels::IsRegular(level) && Levels::LevelItemExtensions::CompareTo(level, MinLevel()) >= 0 &&
           WordsCountForActivate() > 0 && BonusTimeLength() > 0;
}

bool ITemporaryBonusItem::CheckActivateBonus(const Levels::LevelItem* level, int wordsCount)
{
    if (_isEnable || !CanActivateBonus(level) || wordsCount < WordsCountForActivate())
        return false;
    SetIsEnable(true);
    return _isEnable;
}

void ITemporaryBonusItem::OnGameEventHandler(EGameAction action, const ActionData&)
{
    // While the bonus is off, events leave the holds alone.
    if (!_isEnable)
        return;
    if (action == EGameAction::LevelStart)
        OnLevelStart();
    else if (action == EGameAction::LevelEnd || action == EGameAction::ClothesSelect_Open)
        SetPauseTimer(_pauseTimer + 1);
    else if (action == EGameAction::ClothesSelect_Close)
        SetPauseTimer(_pauseTimer - 1);
}

void ITemporaryBonusItem::OnLevelStart()
{
    if (!HintLevels::IsRegular(HintLevels::Current()))
        SetIsEnable(false);
    // Releases the hold taken at the previous level's end: 0 to 1 there, back to 0 here.
    SetPauseTimer(_pauseTimer - 1);
}

void ITemporaryBonusItem::TrackChangeStatus(bool enable)
{
    if (!enable)
        Services::AnalyticsController::TrackUsedTempBonus(BonusType(), _usedCount, BonusTimeLength());
}

Task ITemporaryBonusItem::TempBonusTimer(int total)
{
    constexpr float step = 0.5f;
    constexpr float reportInterval = 1;

    // The clock sets only the starting value. After that the steps count, so paused time is not
    // lost.
    _currentTimer = static_cast<float>((_finishTime - Clock::UtcNow()).TotalSeconds());
    float reported = _currentTimer;
    onChangeTimer(_currentTimer, total);
    while (_currentTimer > 0)
    {
        co_await WaitForSeconds(step);
        if (_pauseTimer > 0)
            continue;
        _currentTimer -= step;
        // Steps are half a second but reports a whole one: from 10, 9.5 passes silently and 9 is
        // reported.
        if (reported - _currentTimer >= reportInterval)
        {
            reported = _currentTimer;
            onChangeTimer(_currentTimer, total);
        }
    }
    SetIsEnable(false);
}
} // namespace VELKO::Board
