#pragma once

#include "engine/Engine.h"

namespace VELKO::Words
{
/// A letter on screen. Field: letterImage.
class ILetterObject : public Component
{
public:
    virtual char16_t Letter() const = 0;
    /// Shows whether it is part of the word being dragged.
    virtual void SetSelected(bool) {}
    Sprite GetSprite() const { return _letterImage->GetSprite(); }
    Vec2 WorldPosition() const { return Owner()->Position(); }
    GameObject* RectTransform() const { return Owner(); }
    GameObject* ImageRectTransform() const { return _letterImage->Owner(); }

    void Bind(Fields& fields) override { fields.Required("letterImage", _letterImage); }

protected:
    Ref<Image> _letterImage;
};

using LetterObjects = std::vector<Ref<ILetterObject>>;
} // namespace VELKO::Words
