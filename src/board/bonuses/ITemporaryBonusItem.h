#pragma once

#include "engine/Engine.h"
#include "foundation/events/GameEventsManager.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Board
{
VELKO_ENUM(ETemporaryBonusType, std::uint8_t, NONE, X2_COINS, EASY_MODE);

/// A reward for a run of words found without hints. It lasts some seconds of play and is never stored.
class ITemporaryBonusItem : public Object
{
public:
    ITemporaryBonusItem();

    virtual int WordsCountForActivate() const = 0;
    /// In seconds.
    virtual int BonusTimeLength() const = 0;
    virtual ETemporaryBonusType BonusType() const = 0;
    virtual std::string MinLevel() const = 0;

    /// Still true while the listeners hear of the end.
    bool IsEnable() const { return _isEnable; }
    void SetIsEnable(bool enable);
    float CurrentTimer() const { return _currentTimer; }
    /// Falls from 1 to 0.
    float CurrentProgress() const;
    /// The countdown holds while this is above 0.
    int PauseTimer() const { return _pauseTimer; }
    void SetPauseTimer(int holds);

    bool CanActivateBonus(const Levels::LevelItem* level) const;
    /// Switches the bonus on when a run of this many words earns it.
    virtual bool CheckActivateBonus(const Levels::LevelItem* level, int wordsCount);
    void ForceActivateBonus() { SetIsEnable(true); }

    Event<bool> onChangeStatus;
    Event<bool> onPauseStatus;
    /// With the seconds left and the total, about once a second.
    Event<float, int> onChangeTimer;

protected:
    virtual void OnGameEventHandler(EGameAction action, const ActionData& data);
    virtual void TrackChangeStatus(bool enable);
    void OnAddCountHandler() { ++_usedCount; }

private:
    void OnLevelStart();
    Task TempBonusTimer(int total);
    void StopTempBonusTimer() { _timer.Stop(); }

    bool _isEnable = false;
    DateTime _finishTime;
    float _currentTimer = 0;
    int _usedCount = 0;
    int _pauseTimer = 0;
    TaskHandle _timer;
};
} // namespace VELKO::Board
