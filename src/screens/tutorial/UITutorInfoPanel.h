/*
 * Holds a text and a canvas group, and shows or hides the text through the group's alpha, leaving
 * the object active.
 */
#pragma once

#include "engine/Engine.h"

namespace VELKO::Screens
{
/// The line of text on the tutorial overlay.
class UITutorInfoPanel : public Component
{
public:
    bool HasText() const { return !_text->GetText().empty(); }
    void SetText(const std::string& text) { _text->SetText(text); }
    void Show(bool animated) { FadeTo(1, animated); }
    // The text itself stays, so HasText is still true afterwards.
    void Hide(bool animated) { FadeTo(0, animated); }

    void Bind(Fields& fields) override;

private:
    void FadeTo(float alpha, bool animated);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _text;
    Tween _fade;
};
} // namespace VELKO::Screens
