#pragma once

#include "rewards/keys/BaseKeysAndChestsPanelUI.h"

namespace VELKO::Rewards
{
/// The panel of the zoo and the clinic. Each has a chain of its own, filled by the upgrades bought there.
class SpecialKeysAndChestsPanelUI : public BaseKeysAndChestsPanelUI
{
public:
    void Initialize(Levels::LocationItem* location) override;

protected:
    const TaskList* GetTasks() const override { return _locationItem ? &_tasks : nullptr; }
    bool CanInitialize(const Levels::LocationItem* location) const override;
    void SubscribeEvents() override;
    void OnOpenButtonClick() override;

private:
    void LoadTasks();
    void OnTaskCollectHandler(ITaskItem* task);
    void OnGameEventHandler(EGameAction action, const ActionData& data);

    TaskList _tasks;
    const Levels::LocationItem* _locationItem = nullptr;
};
} // namespace VELKO::Rewards
