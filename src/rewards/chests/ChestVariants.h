#pragma once

#include "rewards/granting/RewardModel.h"

#include <limits>

namespace VELKO::Rewards
{
/// One of the alternative sets of parts that a chest is dressed in. Fields: groups, images, objects.
class IChestStyleItem
{
public:
    static constexpr int NoMatch = std::numeric_limits<int>::max();

    virtual ~IChestStyleItem() = default;
    /// The lower, the better the variant suits the bundle.
    virtual int CheckState(const RewardModel& bundle) const = 0;
    virtual void SetState(bool state);
    void Bind(Fields& fields);

private:
    std::vector<Ref<CanvasGroup>> _groups;
    std::vector<Ref<Graphic>> _images;
    std::vector<Ref<GameObject>> _objects;
};

/// A look of the chest itself. Field: chestStyle.
class ChestItemUI : public IChestStyleItem
{
public:
    int CheckState(const RewardModel& bundle) const override;
    void Bind(Fields& fields);

private:
    EChestStyle _style = EChestStyle::GOLD;
};

/// What is seen inside the chest. Fields: items, the kinds that it shows; mainObject and activeName, the name that
/// this object bears while the filling is the chosen one.
class FillingItemUI : public IChestStyleItem
{
public:
    int CheckState(const RewardModel& bundle) const override;
    void SetState(bool state) override;
    void Bind(Fields& fields);

private:
    Ref<GameObject> _mainObject;
    std::string _activeName;
    /// Without repeats.
    std::vector<EInventoryItem> _items;
    std::string _currentName;
    bool _chosen = false;
};
} // namespace VELKO::Rewards
