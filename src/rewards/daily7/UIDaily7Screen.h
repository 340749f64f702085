#pragma once

#include "foundation/events/ActionData.h"
#include "foundation/screens/IResourcesScreen.h"
#include "foundation/vocabulary/EGameAction.h"

namespace VELKO
{
class BaseUITimerText;
}

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Rewards
{
class RewardModel;
class UIDaily7Item;

/// The calendar: a row of chests, one for each local day on which the player comes. Missed days cost nothing.
class UIDaily7Screen : public Screens::IResourcesPopupScreen<UIDaily7Screen>
{
public:
    static bool IsEnable();
    static void SetIsEnable(bool enable);
    static bool CanOpen() { return IsEnable() && NextOpenTime() <= Clock::Today(); }
    /// The first day on which the next chest may be opened; tomorrow until one is stored.
    static DateTime NextOpenTime();
    static void SetNextOpenTime(DateTime time = Clock::Today().AddDays(1));
    /// For developers: makes the next chest due.
    static void DecNextOpenTime() { SetNextOpenTime(Clock::Today().AddDays(-1)); }

    /// Activates the calendar at once, or without `force` as soon as the player reaches its level.
    static void Initialize(bool force);
    /// Activates it unless the level comes before that one.
    static void Initialize(const Levels::LevelItem* level);

    /// The reward ids of the days.
    const std::vector<std::string>& Rewards();

    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnAfterHide() override;
    void OnCloseClick() override;

private:
    static void OnGameAction(EGameAction action, const ActionData& data);
    /// Null, with a log line, when the day has none.
    std::shared_ptr<RewardModel> RewardOf(int day);
    void SetButtonsStates();
    void SetChests(bool animated);
    bool IsIdle() const { return !_openingChest && ScreenState() == Screens::EScreenState::OPEN; }
    void OnBackButtonClick();
    void OnTomorrowButtonClick();
    void OnOpenButtonClick();
    void OnChestFlipped(int day);

    Ref<Button> _backButton;
    Ref<Button> _closeButton;
    Ref<Animator> _windowAnimator;
    Ref<Animator> _chestsAnimator;
    std::vector<Ref<UIDaily7Item>> _rewardItems;
    Ref<Button> _openButton;
    Ref<Animator> _openButtonAnimator;
    Ref<Button> _tomorrowButton;
    Ref<BaseUITimerText> _timerText;

    bool _openingChest = false;
    std::vector<std::string> _rewards;
};
} // namespace VELKO::Rewards
