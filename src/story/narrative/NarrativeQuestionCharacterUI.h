#pragma once

#include "engine/Engine.h"
#include "story/narrative/NarrativeCharacterUIData.h"
#include "story/narrative/NarrativeQuestionButtonUI.h"

namespace VELKO::Story
{
/// A speaker's question. Its answers appear once the text is typed, and only one of them ends it.
class NarrativeQuestionCharacterUI : public NarrativeCharacterUIData
{
public:
    using AnswerCallback = std::function<void(ENarrativeAnswer)>;

    void SetCallback(AnswerCallback callback) { _callback = std::move(callback); }
    /// The label is an ELocalizationItem or a text.
    template <class Label>
    void SetButtonsText(ENarrativeAnswer answer, const Label& label)
    {
        for (const auto& button : _buttons)
            if (button->Answer() == answer)
                button->SetText(label);
    }
    void Show(const std::string& localizedText, bool justUpdateText) override;

    void Bind(Fields& fields) override;
    void OnCreate() override;

protected:
    void HideNarrative() override;

private:
    void OnAnswer(ENarrativeAnswer answer, bool sendEvent);

    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<NarrativeQuestionButtonUI>> _buttons;
    AnswerCallback _callback;
};

/// The view of all questions whose type has none of its own.
class LocationNarrativeQuestionCharacterUI : public NarrativeQuestionCharacterUI
{
public:
    using NarrativeQuestionCharacterUI::SetCharacter;
};
} // namespace VELKO::Story
