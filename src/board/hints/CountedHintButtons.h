#pragma once

#include "board/hints/UIHintWithCountButton.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
class UIHintLettersOfWordsButton : public UIHintWithCountButton
{
    void OnButtonClick() override;
};

class UIHintWordRandomButton : public UIHintWithCountButton
{
    void OnButtonClick() override;
};

/// Switches the mode in which the player picks a cell. It charges nothing: each pick does.
class UILetterSelectButton : public UIHintWithCountButton
{
    void OnButtonClick() override;
};

/// Opens the lucky wheel for a held spin.
class UIRewardWheelButton : public UIHintWithCountButton
{
    void OnButtonClick() override;
    void CheckVisibility(const Levels::LevelItem* level, int count) override;
};
} // namespace VELKO::Board
