#pragma once

#include "board/hints/UIHintButton.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
/// A hint button that shows its price in coins.
class UIHintWithPriceButton : public UIHintButton
{
public:
    void Bind(Fields& fields) override;

protected:
    void CheckCoinsPrice() { SetCoinsPrice(GetCoinsPrice()); }
    virtual void SetCoinsPrice(int price);
    void SetPriceTexts(const std::string& price, const std::string& change);
    void UpdateData(const Levels::LevelItem*) override { CheckCoinsPrice(); }
    /// A hint bought with coins stays in sight whatever the level; only its price changes.
    void CheckVisibility(const Levels::LevelItem*) override {}

private:
    std::vector<Ref<Text>> _priceTexts;
    std::vector<Ref<Text>> _minusPriceTexts;
};
} // namespace VELKO::Board
