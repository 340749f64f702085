/*
 * Adds answer buttons to the speaker's view. Show fades them in at the end of the inherited
 * sequence, a tap reaches OnAnswer through the callbacks set in OnCreate, and HideNarrative fades
 * them out. The buttons' group accepts taps just between the end of the fade-in and the answer or
 * the hiding.
 */
#include "story/narrative/NarrativeQuestionCharacterUI.h"

#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(NarrativeQuestionCharacterUI);
REGISTER_COMPONENT(LocationNarrativeQuestionCharacterUI);

namespace
{
constexpr float ShowButtonsTime = 0.5f;
constexpr float HideButtonsTime = 0.25f;
} // namespace

void NarrativeQuestionCharacterUI::Bind(Fields& fields)
{
    NarrativeCharacterUIData::Bind(fields);
    fields.Optional("buttonsGroup", _canvasGroup);
    fields.Required("buttons", _buttons);
}

void NarrativeQuestionCharacterUI::OnCreate()
{
    // The callback holds a bare this, so the buttons must not outlive the view.
    for (const auto& button : _buttons)
        button->SetCallback([this](ENarrativeAnswer answer, bool sendEvent) { OnAnswer(answer, sendEvent); });
}

void NarrativeQuestionCharacterUI::Show(const std::string& localizedText, bool justUpdateText)
{
    NarrativeCharacterUIData::Show(localizedText, justUpdateText);
    // A text-only update leaves the buttons as they are.
    if (justUpdateText || !_canvasGroup)
        return;
    CanvasGroupAdvancedMethods::Hide(_canvasGroup, true);
    // Appended after the steps queued by the base; the buttons take taps once the half-second fade
    // is complete.
    _currentNarrativeSequence.Append(Tweens::Fade(_canvasGroup, 1, ShowButtonsTime))
        .AppendCallback([this] { CanvasGroupAdvancedMethods::SetInteractable(_canvasGroup, true); });
}

void NarrativeQuestionCharacterUI::HideNarrative()
{
    NarrativeCharacterUIData::HideNarrative();
    if (!_canvasGroup)
        return;
    CanvasGroupAdvancedMethods::SetInteractable(_canvasGroup, false);
    // Inserted at 0, the fade starts with the sequence and not after the steps the base has
    // queued.
    _currentNarrativeSequence.Insert(0, Tweens::Fade(_canvasGroup, 0, HideButtonsTime));
}

void NarrativeQuestionCharacterUI::OnAnswer(ENarrativeAnswer answer, bool sendEvent)
{
    if (sendEvent)
        Services::AnalyticsController::TrackQuestionNarrativeResult(_characterType, answer);
    // Locked before the callback runs, so that a second tap cannot give a second answer while the
    // view is leaving.
    if (_canvasGroup)
        CanvasGroupAdvancedMethods::SetInteractable(_canvasGroup, false);
    Invoke(_callback, answer);
}
} // namespace VELKO::Story
