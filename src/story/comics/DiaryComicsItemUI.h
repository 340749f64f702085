#pragma once

#include "engine/Engine.h"
#include "story/comics/ComicsConfigs.h"

namespace VELKO::Story
{
/// One frame on a page of the comic: its picture, or a key while it is locked.
class DiaryComicsItemUI : public Component
{
public:
    using ClickCallback = std::function<void(const ComicsItem*)>;

    void Initialize(const ComicsItem* item, bool active, bool last);
    /// Whether it holds a picture.
    bool IsActive() const { return static_cast<bool>(_image->GetSprite()); }
    void SetClickCallback(ClickCallback callback) { _clickCallback = std::move(callback); }
    /// The ids 0 to 3 are corners.
    void SetLockedKeyPosition(int id);
    void DisableBlinking();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Button> _button;
    Ref<Image> _image;
    Ref<Image> _frameImage;
    Color _fillFrameColor = Color::Black();
    Color _emptyFrameColor{0.5f, 0.5f, 0.5f, 1};
    Color _blinkingFrameColor{1, 0.92f, 0.016f, 1};
    Ref<Text> _episodeText;
    Ref<GameObject> _lockKey;
    float _offsetKey = 40;
    Ref<GameObject> _toBeContinued;

    const ComicsItem* _item = nullptr;
    ClickCallback _clickCallback;
};

/// A speech bubble over a frame.
class DiaryComicsBubbleItemUI : public Component
{
public:
    void Initialize(const ComicsBubbleItem& bubble);
    void ShowBubbleText(bool animated, Action callback = {}) { FadeTo(1, animated, std::move(callback)); }
    void HideBubbleText(bool animated, Action callback = {}) { FadeTo(0, animated, std::move(callback)); }

    void Bind(Fields& fields) override;
    void OnCreate() override { HideBubbleText(false); }

private:
    void FadeTo(float alpha, bool animated, Action callback);

    Ref<CanvasGroup> _bubbleCanvasGroup;
    Ref<GameObject> _imageRectTransform;
    Ref<Text> _bubbleText;
    Tween _fade;
};

/// Marks the layout of a page of the comic for whoever arranges its frames; it does nothing in the game.
class DiaryComicsPageConstructor : public Component
{
public:
    void Bind(Fields& fields) override;

private:
    int _pageId = 0;
    Ref<GameObject> _rootComicsItems;
    Prefab<DiaryComicsItemUI> _baseComicsItem;
    Ref<GameObject> _rootBubbles;
    Prefab<DiaryComicsBubbleItemUI> _baseBubbleItem;
};
} // namespace VELKO::Story
