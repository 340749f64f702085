/*
 * Writes a hint's price to two groups of labels, the plain price and the change in coins.
 */
#include "board/hints/UIHintWithPriceButton.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(UIHintWithPriceButton);

void UIHintWithPriceButton::SetCoinsPrice(int price)
{
    // A price of 50 gives "50" and "-50". Subclasses can override this and pass other texts to
    // SetPriceTexts.
    SetPriceTexts(std::to_string(price), fmt::format("-{}", price));
}

void UIHintWithPriceButton::SetPriceTexts(const std::string& price, const std::string& change)
{
    for (Text* label : _priceTexts)
        label->SetText(price);
    for (Text* label : _minusPriceTexts)
        label->SetText(change);
}

void UIHintWithPriceButton::Bind(Fields& fields)
{
    UIHintButton::Bind(fields);
    fields.Required("priceTexts", _priceTexts);
    fields.Optional("minusPriceTexts", _minusPriceTexts);
}
} // namespace VELKO::Board
