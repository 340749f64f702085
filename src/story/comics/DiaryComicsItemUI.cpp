/*
 * Shows comic frames and speech bubbles from their config entries. Initialize sets up the whole
 * look for the given entry, so the same object can be reused for another one. A frame then
 * switches between picture and key, while a bubble fades in and out through a single tween.
 */
#include "story/comics/DiaryComicsItemUI.h"

#include "app/localization/LocalizationManager.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO::Story
{
using namespace App;

REGISTER_COMPONENT(DiaryComicsItemUI);
REGISTER_COMPONENT(DiaryComicsBubbleItemUI);
REGISTER_COMPONENT(DiaryComicsPageConstructor);

namespace
{
constexpr float BubbleFadeTime = 0.25f;
constexpr float QuarterTurn = 90;

// Describes how the key sits in a corner of its frame. The inward vector holds only signs, which
// the key's offset is multiplied by to move it from the anchor into the frame.
struct KeyPlace
{
    Vec2 pivot{0};
    Vec2 anchor{0};
    float rotation = 0;
    Vec2 inward{0};
};

// The index is the id given to SetLockedKeyPosition. Id 1 anchors the key at the top left and,
// with an offset of 40, places it at (40, -40), to the right and down.
const KeyPlace KeyPlaces[] = {
    {{1, 1}, {1, 1}, 0, {-1, -1}},
    {{1, 1}, {0, 1}, QuarterTurn, {1, -1}},
    {{1, 0}, {1, 0}, 0, {-1, 1}},
    {{1, 0}, {1, 1}, QuarterTurn, {-1, -1}},
};
} // namespace

void DiaryComicsItemUI::Bind(Fields& fields)
{
    fields.Required("button", _button);
    fields.Required("image", _image);
    fields.Required("frameImage", _frameImage);
    fields.Optional("fillFrameColor", _fillFrameColor);
    fields.Optional("emptyFrameColor", _emptyFrameColor);
    fields.Optional("blinkingFrameColor", _blinkingFrameColor);
    fields.Required("episodeText", _episodeText);
    fields.Required("lockKey", _lockKey);
    fields.Optional("offsetKey", _offsetKey);
    fields.Required("toBeContinued", _toBeContinued);
}

void DiaryComicsItemUI::OnCreate()
{
    // Added once; the item and the callback are read at the click, so a reused frame reports its
    // current item.
    _button->onClick.Add(this, [this] { Invoke(_clickCallback, _item); });
    _button->Owner()->SetActive(false);
}

void DiaryComicsItemUI::Initialize(const ComicsItem* item, bool active, bool last)
{
    // Only the pointer is kept, so the item must outlive its use here.
    _item = item;
    Owner()->SetName(fmt::format("Frame_{}", item->ItemId));
    Owner()->SetAnchoredPosition(item->Position);
    Owner()->SetSizeDelta(item->Size);
    _button->Owner()->SetActive(active);
    _image->SetEnabled(active);
    // The empty sprite is more than looks: IsActive tests the sprite, and DisableBlinking picks
    // the frame's color by it.
    _image->SetSprite(active ? SpriteDataConfigs::Instance()->GetComicsItemSprite(item->PageId, item->ItemId)
                             : Sprite());
    _frameImage->SetColor(active ? _fillFrameColor : _emptyFrameColor);
    _episodeText->SetText(
        active ? ""
               : Format(LocalizationManager::GetLocalization(ELocalizationItem::DiaryComicsEpisode), item->PageId));
    _lockKey->SetActive(!active);
    _toBeContinued->SetActive(active && last);
}

void DiaryComicsItemUI::SetLockedKeyPosition(int id)
{
    // An id outside the table falls back to zeros: the key lands on the bottom left anchor, and
    // the zero inward vector cancels the offset.
    const KeyPlace place = HasIndex(KeyPlaces, id) ? KeyPlaces[id] : KeyPlace();
    _lockKey->SetPivot(place.pivot);
    _lockKey->SetAnchors(place.anchor, place.anchor);
    _lockKey->SetRotation(place.rotation);
    _lockKey->SetAnchoredPosition(place.inward * _offsetKey);
}

void DiaryComicsItemUI::DisableBlinking()
{
    // The tween has to go first, or it would keep changing the color set below.
    Tweens::Kill(_frameImage);
    _frameImage->SetColor(IsActive() ? _fillFrameColor : _emptyFrameColor);
}

void DiaryComicsBubbleItemUI::Bind(Fields& fields)
{
    fields.Required("group", _bubbleCanvasGroup);
    fields.Required("image", _imageRectTransform);
    fields.Required("text", _bubbleText);
}

void DiaryComicsBubbleItemUI::Initialize(const ComicsBubbleItem& bubble)
{
    Owner()->SetAnchoredPosition(bubble.Position);
    Owner()->SetSizeDelta(bubble.Size);
    _imageRectTransform->SetLocalScale(bubble.BackImageScale);
    // Bubble 1 of item 3 on page 2 reads the text under Comics_2_3_1.
    const std::string key = fmt::format("Comics_{0}_{1}_{2}", bubble.PageId, bubble.ItemId, bubble.BubbleId);
    _bubbleText->SetText(LocalizationManager::GetLocalization(key, ELocalizationGroup::Comics));
}

void DiaryComicsBubbleItemUI::FadeTo(float alpha, bool animated, Action callback)
{
    // Ends the earlier fade, so that two tweens never pull the alpha in different directions.
    _fade.Kill();
    if (animated)
    {
        _fade = Tweens::Fade(_bubbleCanvasGroup, alpha, BubbleFadeTime).OnComplete(std::move(callback));
        return;
    }
    _bubbleCanvasGroup->SetAlpha(alpha);
    // Without animation the callback runs inside this call, so callers must be ready for it before
    // FadeTo returns.
    Invoke(std::move(callback));
}

void DiaryComicsPageConstructor::Bind(Fields& fields)
{
    fields.Optional("pageId", _pageId);
    fields.Optional("framesRoot", _rootComicsItems);
    fields.Optional("frame", _baseComicsItem);
    fields.Optional("bubblesRoot", _rootBubbles);
    fields.Optional("bubble", _baseBubbleItem);
}
} // namespace VELKO::Story
