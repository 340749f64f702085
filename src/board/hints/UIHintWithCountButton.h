#pragma once

#include "board/hints/UIHintButton.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
/// A hint button that shows how many the player holds, and is on screen only while there are any.
class UIHintWithCountButton : public UIHintButton
{
public:
    void ResetStatus(const Levels::LevelItem* level) override;
    void PlayPressEffect(bool withCoins) override;
    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    virtual void CheckVisibility(const Levels::LevelItem* level, int count);
    void CheckVisibility(const Levels::LevelItem* level) override;
    void UpdateData(const Levels::LevelItem* level) override { CheckVisibility(level); }

private:
    void OnChangeInventoryItemCount(EInventoryItem kind, int count);

    std::vector<Ref<Text>> _countTexts;
};
} // namespace VELKO::Board
