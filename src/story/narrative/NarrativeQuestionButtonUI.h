/*
 * Describes one answer button, whose answer and event flag come from bound fields while its label
 * and callback are set at run time. A tap passes the answer and the flag to the callback.
 */
#pragma once

#include "app/localization/ELocalizationItem.h"
#include "engine/Engine.h"
#include "foundation/vocabulary/ENarrativeAnswer.h"

namespace VELKO::Story
{
/// One answer of a question. It is switched off while it has no text.
class NarrativeQuestionButtonUI : public Component
{
public:
    using ClickCallback = std::function<void(ENarrativeAnswer, bool sendEvent)>;

    ENarrativeAnswer Answer() const { return _answer; }
    // Holds a single callback; setting another replaces it.
    void SetCallback(ClickCallback callback) { _clickCallback = std::move(callback); }
    void SetText(App::ELocalizationItem localizationItem);
    void SetText(const std::string& text);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClick();

    ENarrativeAnswer _answer = ENarrativeAnswer::NO;
    Ref<Button> _button;
    Ref<Text> _buttonText;
    // Passed along with the answer to tell the view whether to track the question's result. The
    // click itself is tracked regardless.
    bool _sendEvent = false;
    ClickCallback _clickCallback;
};
} // namespace VELKO::Story
