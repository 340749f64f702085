/*
 * Turns a tap on an answer button into a tracked click and a call to the owning view. The view
 * sets the callback and the label; the label also decides whether the button is visible.
 */
#include "story/narrative/NarrativeQuestionButtonUI.h"

#include "app/localization/LocalizationManager.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(NarrativeQuestionButtonUI);

void NarrativeQuestionButtonUI::Bind(Fields& fields)
{
    fields.Required("answer", _answer);
    fields.Required("button", _button);
    fields.Optional("buttonText", _buttonText);
    fields.Optional("sendEvent", _sendEvent);
}

void NarrativeQuestionButtonUI::OnCreate()
{
    // The button is a required field, so it is used here without a null check.
    _button->onClick.Add(this, &NarrativeQuestionButtonUI::OnClick);
}

void NarrativeQuestionButtonUI::SetText(App::ELocalizationItem localizationItem)
{
    const bool hasText = localizationItem != App::ELocalizationItem::NONE;
    // NONE becomes an empty text, which switches the button off in the overload below.
    SetText(hasText ? App::LocalizationManager::GetLocalization(localizationItem) : "");
}

void NarrativeQuestionButtonUI::SetText(const std::string& text)
{
    // Without a label the button keeps its active state, whatever the text.
    if (!_buttonText)
        return;
    _buttonText->SetText(text);
    _button->Owner()->SetActive(!text.empty());
}

void NarrativeQuestionButtonUI::OnClick()
{
    // Until a callback is set, a tap is neither tracked nor passed on.
    if (!_clickCallback)
        return;
    // Any answer other than NO is tracked as Yes.
    Services::AnalyticsController::TrackButtonClick(EScreenId::Narrative,
                                                    _answer == ENarrativeAnswer::NO ? EButtonId::No : EButtonId::Yes);
    Invoke(_clickCallback, _answer, _sendEvent);
}
} // namespace VELKO::Story
