#pragma once

#include "modes/rules/BaseSpecialGameModeController.h"

namespace VELKO::Modes
{
/// Finding all words before the time runs out. Words add seconds, and the clock stands still behind a popup or while
/// the player looks at the location. Further fields: timerText, progressSlider.
class SpecialTimerGameModeController : public BaseSpecialGameModeController<SpecialTimerGameModeController>
{
public:
    using LevelParams = SpecialTimerLevelParams;

    void Bind(Fields& fields) override;

private:
    bool CheckMode(const Levels::LevelItem& levelItem, Levels::ELevelType style) const override;
    void ActivateMode(const Levels::LevelItem& levelItem) override;
    void SubscribeEvents() override;
    void OnCheckCompleteLevel() override;
    void OnGameEventHandler(EGameAction action, const ActionData& data) override;
    void OnWordSolved(const std::u16string& word, EInventoryItem hintInventoryItem);

    void StartTimer(float time);
    Task CountDown();
    Task FollowProgress();
    bool IsClockRunning() const;
    void AddTime(int seconds);
    void ShowTime(float seconds);

    Ref<Text> _timerText;
    Ref<Slider> _progressSlider;
    float _currentTime = 0;
    /// What a full slider stands for; bonuses can raise it.
    float _maxTime = 0;
};
} // namespace VELKO::Modes
