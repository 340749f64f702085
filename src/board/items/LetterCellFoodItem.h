#pragma once

#include "board/items/BaseLetterCellItem.h"
#include "engine/Engine.h"
#include "foundation/vocabulary/ESpecialFoodAnimal.h"

namespace VELKO::Board
{
/// Good or bad food for the zoo's current animal. A tap tells which it is.
class LetterCellFoodItem : public BaseLetterCellItem
{
public:
    void Show(bool animated) override;
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void BeforeFly() override;
    void OnButtonClick();

    Ref<Image> _image;
    Ref<Image> _lightingImage;
    Ref<Button> _itemButton;
    ESpecialFoodAnimal _animal = ESpecialFoodAnimal::NONE;
};
} // namespace VELKO::Board
