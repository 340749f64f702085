#pragma once

#include "rewards/keys/BaseKeysAndChestsPanelUI.h"

namespace VELKO::Rewards
{
/// The panel of the story locations, which shows the chain of KeysAndChestsController.
class KeysAndChestsPanelUI : public BaseKeysAndChestsPanelUI
{
public:
    /// Offers to open the very first chest.
    void CheckTutorial();

protected:
    void BindScreen(Fields& fields) override;
    const TaskList* GetTasks() const override;
    bool CanInitialize(const Levels::LocationItem* location) const override;
    void SubscribeEvents() override;
    void OpenChest(const TaskPtr& task) override;
    void OnOpenChest() override;
    void SetLastProgress(const ITaskItem& task, bool animated) override;

private:
    /// With at least `count` full chests, grants and books them all, also those of later pages.
    void CompletePreviousTasks(int count);
    TaskList GetUncompletedTasks() const;
    void OnKeysCountHandler(int) { OnChangeKeysCount(); }

    Ref<CanvasGroup> _lastCanvasGroup;
};
} // namespace VELKO::Rewards
