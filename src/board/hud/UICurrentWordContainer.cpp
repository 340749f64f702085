/*
 * Shows the dragged letters as a row of pooled images and hides the row at once or after a delay.
 * Initialize creates the pool, so it must run before UpdateWithCurrentWord can show anything.
 * _panelSequence holds the one pending animation, a delayed hide or a sideways slide, and
 * updating, hiding and dragging kill it first.
 */
#include "board/hud/UICurrentWordContainer.h"

#include "app/sprites/SpriteDataConfigs.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(UICurrentWordContainer);

void UICurrentWordContainer::Bind(Fields& fields)
{
    fields.Required("panel", _panel);
    fields.Required("rectTransform", _rectTransform);
    fields.Required("backImage", _backImage);
    fields.Required("baseLetterImage", _baseLetterImage);
    fields.Optional("restColor", _restColor);
}

void UICurrentWordContainer::Initialize(int)
{
    // The pool is made once; a later call keeps it and only hides the box.
    if (!_lettersPoolManager)
        _lettersPoolManager.emplace(_baseLetterImage, _rectTransform);
    Hide();
}

void UICurrentWordContainer::UpdateWithCurrentWord(const std::u16string& letters)
{
    // A delayed hide left from the previous word would otherwise close the box in the middle of
    // the new one.
    _panelSequence.Kill();
    _rectTransform->SetRotation(0);
    if (letters.empty() || !_lettersPoolManager)
        return Hide();
    if (letters.size() == _lettersPoolManager->UsedItems().size())
        return;

    _lettersPoolManager->ClearUsedObjects(false);
    for (const char16_t letter : letters)
    {
        Image* image = _lettersPoolManager->GetObject();
        image->SetSprite(App::SpriteDataConfigs::Instance()->GetLetterSprite(letter, false));
        // Moving each image to the end makes the row follow the word whatever order the pool hands
        // images out in.
        image->Owner()->SetAsLastSibling();
    }
    _lettersPoolManager->DisableCreatedObjects();
    _panel->SetActive(true);
    Layout::Rebuild(_rectTransform);
}

void UICurrentWordContainer::SetColor(Color color)
{
    _backImage->SetColor(color);
}

void UICurrentWordContainer::Hide()
{
    _panelSequence.Kill();
    // The colour is reset even when the panel is already off, so an earlier verdict does not show
    // on the next word.
    SetColor(_restColor);
    if (!_panel->ActiveSelf())
        return;
    Log::Info("UICurrentWordContainer -> Hide");
    _panel->SetActive(false);
    if (_lettersPoolManager)
        _lettersPoolManager->ClearUsedObjects();
}

void UICurrentWordContainer::Hide(float delay)
{
    _panelSequence.Kill();
    _panelSequence = Sequence(this).AppendInterval(delay).OnComplete([this] { Hide(); });
}

void UICurrentWordContainer::Drag(float value, float time, Ease ease, float amplitude, float period, Action callback)
{
    _panelSequence.Kill(true);
    _panelSequence = Sequence(this)
                         .Append(Tweens::AnchorPos(_rectTransform, {value, 0}, time).SetEase(ease, amplitude, period))
                         .AppendCallback(std::move(callback));
}
} // namespace VELKO::Board
