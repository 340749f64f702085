/*
 * Ranks the looks and fillings of a chest against a reward bundle, where a lower score is better,
 * and switches the parts of a variant on or off together.
 */
#include "rewards/chests/ChestVariants.h"

#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO::Rewards
{
void IChestStyleItem::SetState(bool state)
{
    for (const auto& group : _groups)
    {
        group->SetAlpha(state ? 1 : 0);
        group->Owner()->SetActive(state);
    }
    for (const auto& image : _images)
    {
        image->SetEnabled(state);
        image->Owner()->SetActive(state);
    }
    for (const auto& object : _objects)
        object->SetActive(state);
}

void IChestStyleItem::Bind(Fields& fields)
{
    fields.Optional("groups", _groups);
    fields.Optional("images", _images);
    fields.Optional("objects", _objects);
}

// The distance between the enum values, so the same style scores 0 and the nearest one can still
// be picked when none is equal.
int ChestItemUI::CheckState(const RewardModel& bundle) const
{
    return std::abs(ToInt(bundle.Style()) - ToInt(_style));
}

void ChestItemUI::Bind(Fields& fields)
{
    IChestStyleItem::Bind(fields);
    fields.Required("chestStyle", _style);
}

// A filling qualifies only if it shows every kind in the bundle, and then the one with the fewest
// kinds ranks best: for coins alone, a filling of coins scores 1 and one of coins and a hint
// scores 2.
int FillingItemUI::CheckState(const RewardModel& bundle) const
{
    const auto isShown = [this](const RewardItem& item) { return Contains(_items, item.EntityType()); };
    return std::ranges::all_of(bundle.RewardItems, isShown) ? Count(_items) : NoMatch;
}

void FillingItemUI::SetState(bool state)
{
    if (_mainObject)
    {
        // Choosing the filling twice in a row must not save the name again, or activeName would be
        // taken for the one to restore.
        if (state && !_chosen)
            _currentName = _mainObject->Name();
        if (const std::string& name = state ? _activeName : _currentName; !name.empty())
            _mainObject->SetName(name);
    }
    _chosen = state;
    IChestStyleItem::SetState(state);
}

void FillingItemUI::Bind(Fields& fields)
{
    IChestStyleItem::Bind(fields);
    fields.Optional("mainObject", _mainObject);
    fields.Optional("activeName", _activeName);
    fields.Required("items", _items);
    // A repeated kind would worsen the score that CheckState takes from the size of the list.
    std::ranges::sort(_items);
    _items.erase(std::unique(_items.begin(), _items.end()), _items.end());
}
} // namespace VELKO::Rewards
