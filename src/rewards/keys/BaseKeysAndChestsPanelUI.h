#pragma once

#include "foundation/screens/IResourcesScreen.h"
#include "rewards/tasks/ITaskItem.h"

namespace VELKO::Levels
{
class LocationItem;
}

namespace VELKO::Rewards
{
class ChestController;

/// The strip at the bottom of a location: the next chest, its keys and the button that opens it.
/// A chest is granted and booked in the frame of the press; the popup only shows it.
class BaseKeysAndChestsPanelUI : public Screens::IResourcesScreen<BaseKeysAndChestsPanelUI>
{
public:
    /// Disables the component when the panel does not serve this location.
    virtual void Initialize(Levels::LocationItem* location);
    void OnEnableScreen();
    void OnDisableScreen();
    void HidePanel(bool animated, Action callback = {});
    void ShowPanel(bool animated, Action callback = {});
    bool CanOpenChest() const;

    void OnCreate() override;
    void OnDisable() override;

protected:
    void BindScreen(Fields& fields) override;

    /// Null while there is no list.
    virtual const TaskList* GetTasks() const = 0;
    virtual bool CanInitialize(const Levels::LocationItem* location) const;
    virtual void SubscribeEvents() = 0;
    virtual void OnOpenButtonClick();
    virtual void OpenChest(const TaskPtr& task);
    /// When the popup is done.
    virtual void OnOpenChest() { UpdateVisible(true); }
    virtual void SetLastProgress(const ITaskItem& task, bool animated);

    TaskPtr GetCurrentTaskItem(bool isCompleted, bool isCollected, bool first) const;
    /// Grants the chest and adds it to what the popup will show. False when it has no reward.
    bool AddReward(const ITaskItem& task);
    void UpdateVisible(bool animated);
    void OnTasksUpdateHandler() { UpdateVisible(true); }
    void OnTaskChangeHandler(ITaskItem*) { UpdateVisible(true); }
    void OnChangeKeysCount();
    bool IsPanelShown() const { return _canvas->IsEnabled(); }

private:
    static RewardPtr GetReward(const ITaskItem& task);
    void SetChestsProgress(const ITaskItem& next, bool withChangeChest);
    void SetButtonState(bool state, bool animated);

    Ref<Canvas> _canvas;
    Ref<GameObject> _rectTransform;
    Ref<ChestController> _chestController;
    Ref<Button> _openButton;
    Ref<GameObject> _closedButtonRectTransform;
    Ref<GameObject> _openButtonRectTransform;
    Ref<Animator> _openAnimator;
    Ref<Animator> _keyAnimator;
    Ref<Text> _lastProgressTexts;
    Ref<Slider> _lastProgressSlider;

    Sequence _buttonSequence;
    Sequence _panelSequence;
    Sequence _progressSequence;
    bool _opening = false;
    /// All that one press pays.
    RewardPtr _rewardItem;
};
} // namespace VELKO::Rewards
