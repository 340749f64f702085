#pragma once

#include "foundation/singletons/SceneSingleton.h"

namespace VELKO
{
/// What the camera passes on its way between the level and the location: a picture of the level and a strip below it.
class BetweenScreenControllerUI : public SceneSingleton<BetweenScreenControllerUI>
{
public:
    void SetScreenScale(float scaleFactor);
    /// The strip reaches this many of its parent's heights below it.
    void SetScreenSize(float ySize);
    void SetScreenshot(const TexturePtr& renderTexture);
    void CalculateMidImageSize();
    void SetStatus(bool status);

    void Bind(Fields& fields) override;

private:
    Ref<GameObject> _betweenPanel;
    Ref<Canvas> _mainCanvas;
    std::vector<Ref<Canvas>> _canvases;
    Ref<RawImage> _gameScreenRawImage;
    Ref<GameObject> _topImageRectTransform;
    Ref<GameObject> _bottomImageRectTransform;
    Ref<GameObject> _midImageRectTransform;
};
} // namespace VELKO
