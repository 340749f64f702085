/*
 * Ties a hint button to the number of items in the inventory. The count is read on a level reset
 * and after a press, and arrives with the event when the inventory changes; all three ways end in
 * the two-argument CheckVisibility, which writes the labels and shows or hides the button.
 */
#include "board/hints/UIHintWithCountButton.h"

#include "board/hints/HintLevels.h"
#include "board/inventory/InventoryController.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(UIHintWithCountButton);

void UIHintWithCountButton::ResetStatus(const Levels::LevelItem* level)
{
    // This has to come before the base class, whose reset already reads the count through
    // CheckVisibility.
    InventoryController::Instance()->CheckInitInventoryItem(_inventoryItem, level);
    UIHintButton::ResetStatus(level);
}

void UIHintWithCountButton::PlayPressEffect(bool withCoins)
{
    UIHintButton::PlayPressEffect(withCoins);
    UpdateData(HintLevels::Current());
}

void UIHintWithCountButton::CheckVisibility(const Levels::LevelItem* level)
{
    CheckVisibility(level, InventoryController::Instance()->GetCount(_inventoryItem));
}

void UIHintWithCountButton::CheckVisibility(const Levels::LevelItem*, int count)
{
    for (Text* label : _countTexts)
        label->SetText(fmt::format("x{}", count));
    // Once the panel is hidden, ResetIdleTimer stops the idle loop and starts no new one, because
    // StartIdle requires an active panel.
    SetPresent(count > 0, nullptr, [this] { ResetIdleTimer(); });
}

void UIHintWithCountButton::OnChangeInventoryItemCount(EInventoryItem kind, int count)
{
    if (kind == _inventoryItem)
        CheckVisibility(HintLevels::Current(), count);
}

void UIHintWithCountButton::Bind(Fields& fields)
{
    UIHintButton::Bind(fields);
    fields.Required("countTexts", _countTexts);
}

void UIHintWithCountButton::OnCreate()
{
    UIHintButton::OnCreate();
    InventoryController::Instance()->onChangeInventoryItemCount.Add(this,
                                                                    &UIHintWithCountButton::OnChangeInventoryItemCount);
}
} // namespace VELKO::Board
