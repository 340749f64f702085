/*
 * Lays out the canvas that holds a picture of the level and the strip of three images below it.
 * The setters take scale, strip length, picture and visibility separately. SetScreenSize does not
 * refit the middle image, so SetScreenshot or CalculateMidImageSize has to follow it.
 */
#include "foundation/ui/BetweenScreenControllerUI.h"

namespace VELKO
{
REGISTER_COMPONENT(BetweenScreenControllerUI);

void BetweenScreenControllerUI::SetScreenScale(float scaleFactor)
{
    // The canvas gets the inverse scale: a factor of 2 gives 0.5. Zero has no inverse and leaves
    // the scale as it was.
    if (scaleFactor != 0)
        _mainCanvas->Owner()->SetLocalScale(1 / scaleFactor);
}

void BetweenScreenControllerUI::SetScreenSize(float ySize)
{
    _betweenPanel->SetAnchors({0, -ySize}, _betweenPanel->AnchorMax());
}

void BetweenScreenControllerUI::SetScreenshot(const TexturePtr& renderTexture)
{
    _gameScreenRawImage->SetTexture(renderTexture);
    // Without a picture the canvas keeps its last size.
    if (renderTexture)
        _mainCanvas->Owner()->SetSizeDelta(renderTexture->Size());
    CalculateMidImageSize();
}

void BetweenScreenControllerUI::CalculateMidImageSize()
{
    // The middle picture reaches under its neighbours, so that no seam shows.
    constexpr float Overlap = 100;
    // With a top image 300 high, a bottom one 400 high and a panel of 2000, top is -200 and height
    // is -200 + 2000 - 400 + 200 = 1600.
    const float top = Overlap - _topImageRectTransform->SizeDelta().y;
    const float height = top + _betweenPanel->Size().y - _bottomImageRectTransform->SizeDelta().y + 2 * Overlap;
    _midImageRectTransform->SetAnchoredPosition({_midImageRectTransform->AnchoredPosition().x, top});
    _midImageRectTransform->SetSizeDelta({_midImageRectTransform->SizeDelta().x, height});
}

void BetweenScreenControllerUI::SetStatus(bool status)
{
    for (const auto& canvas : _canvases)
        canvas->SetEnabled(status);
}

void BetweenScreenControllerUI::Bind(Fields& fields)
{
    fields.Required("betweenPanel", _betweenPanel);
    fields.Required("mainCanvas", _mainCanvas);
    fields.Required("canvases", _canvases);
    fields.Required("gameScreenRawImage", _gameScreenRawImage);
    fields.Required("topImage", _topImageRectTransform);
    fields.Required("bottomImage", _bottomImageRectTransform);
    fields.Required("midImage", _midImageRectTransform);
}
} // namespace VELKO
