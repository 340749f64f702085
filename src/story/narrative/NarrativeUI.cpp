/*
 * Runs one dialogue at a time over a dimmed backdrop. A show call picks a view and passes Request,
 * which waits if that view is still on screen, then goes through ShowText or ShowQuestion to
 * Present, which fades the backdrop in and shows the page. A tap on the backdrop first completes
 * the view's animation and otherwise runs _next, the step to the next page or the caller's
 * callback. Delayed callbacks compare _requestNumber and _currentShowUIData to notice that a later
 * dialogue has taken over.
 */
#include "story/narrative/NarrativeUI.h"

#include "foundation/events/GameEventsManager.h"

namespace VELKO::Story
{
REGISTER_COMPONENT(NarrativeUI);

namespace
{
constexpr char PageBreak = '|';
/// From this alpha on a dialogue does not wait for the backdrop.
constexpr float OpaqueBackdrop = 0.95f;

void BindPaths(Fields& fields, std::string_view tag, std::map<ENarrativeType, std::string>& paths)
{
    fields.ForEach(tag,
                   [&paths](Fields& record)
                   {
                       ENarrativeType type{};
                       // The type has to be read first, since it is the key under which the path
                       // is stored.
                       record.Required("type", type);
                       record.Required("path", paths[type]);
                   });
}
} // namespace

void NarrativeUI::Bind(Fields& fields)
{
    fields.Required("canvas", _canvas);
    fields.Required("fadeImage", _fadeImage);
    fields.Required("fadeButton", _fadeButton);
    fields.Required("runtimeRoot", _runtimeRootNarratives);
    fields.Required("safeAreaRoot", _safeAreaRootNarratives);
    fields.Optional("locationCharacter", _locationNarrativeCharacter);
    fields.Optional("locationQuestion", _locationNarrativeQuestionCharacter);
    fields.Optional("fadeTime", _fadeTime);
    fields.Optional("fadeValue", _fadeValue);
    BindPaths(fields, "Narrative", _narrativesResources);
    BindPaths(fields, "Question", _questionNarrativesResources);
}

void NarrativeUI::OnCreate()
{
    SceneSingleton::OnCreate();
    // Alpha 0 lies below OpaqueBackdrop, so the first dialogue fades the backdrop in.
    _fadeImage->SetAlpha(0);
    _fadeButton->onClick.Add(this, &NarrativeUI::OnBackdropClick);
}

void NarrativeUI::Activate(bool sendEvent)
{
    _canvas->SetEnabled(true);
    if (sendEvent)
        GameEventsManager::LogActionHandler(EGameAction::Narrative_Enable);
}

void NarrativeUI::Deactivate(bool sendEvent)
{
    _canvas->SetEnabled(false);
    if (sendEvent)
        GameEventsManager::LogActionHandler(EGameAction::Narrative_Disable);
}

// Returns the cached view or instantiates one from its path. A type without a path, or a failed
// load, gives null and leaves no cache entry, so the next call tries again.
template <class View>
View* NarrativeUI::GetView(ENarrativeType type, std::map<ENarrativeType, Ref<View>>& cache, const Paths& paths)
{
    if (const auto cached = cache.find(type); cached != cache.end())
        return cached->second;
    const auto path = paths.find(type);
    View* view = path != paths.end() ? Instantiate<View>(path->second, _runtimeRootNarratives) : nullptr;
    if (!view)
        return nullptr;
    // The view has to exist before it can say whether it wants the safe area, hence the move
    // afterwards.
    if (view->UseSafeArea())
        view->Owner()->SetParent(_safeAreaRootNarratives);
    cache[type] = view;
    return view;
}

NarrativeCharacterUIData* NarrativeUI::GetNarrative(ENarrativeType characterType)
{
    return GetView(characterType, _narratives, _narrativesResources);
}

NarrativeQuestionCharacterUI* NarrativeUI::GetQuestionNarrative(ENarrativeType characterType)
{
    return GetView(characterType, _questionNarratives, _questionNarrativesResources);
}

void NarrativeUI::Request(const NarrativeCharacterUIData* view, Action show)
{
    // Raising the number outdates a show that still waits: if request 4 waits for the view to hide
    // and request 5 comes in, 4 no longer equals _requestNumber and its show is skipped. Clearing
    // _next drops the previous dialogue's continuation unrun.
    const int request = ++_requestNumber;
    _next = nullptr;
    if (!view || view != _currentShowUIData)
        return show();
    HideCurrentCharacter(false,
                         [this, request, show]
                         {
                             if (request == _requestNumber)
                                 show();
                         });
}

void NarrativeUI::ShowLocationNarrative(ENarrativeType characterType, ENarrativeCharacter character,
                                        const std::string& localizedText, int locationIndex, Action callback,
                                        bool sendEvent, ENarrativeShowSide showSide)
{
    Ref<NarrativeCharacterUIData> view = GetNarrative(characterType);
    if (!view)
        view = _locationNarrativeCharacter;
    const auto show = [=, this]
    {
        // The shared view gets its character in here because Request may first have to hide that
        // same view; set earlier, the character would change while still on screen.
        if (view && view.Get() == _locationNarrativeCharacter.Get())
            _locationNarrativeCharacter->SetCharacter(characterType, character, locationIndex);
        ShowText(view, localizedText, callback, sendEvent, showSide);
    };
    Request(view, show);
}

void NarrativeUI::ShowQuestionLocationNarrative(ENarrativeType characterType, ENarrativeCharacter character,
                                                const std::string& localizedText, int locationIndex,
                                                App::ELocalizationItem yesAnswer, App::ELocalizationItem noAnswer,
                                                AnswerCallback callback, bool sendEvent, ENarrativeShowSide showSide)
{
    Ref<NarrativeQuestionCharacterUI> view = GetQuestionNarrative(characterType);
    if (!view)
        view = _locationNarrativeQuestionCharacter;
    const auto show = [=, this]
    {
        // The answer labels go to the shared view alone; for a type with its own view yesAnswer
        // and noAnswer have no effect.
        if (view && view.Get() == _locationNarrativeQuestionCharacter.Get())
        {
            _locationNarrativeQuestionCharacter->SetCharacter(characterType, character, locationIndex);
            view->SetButtonsText(ENarrativeAnswer::YES, yesAnswer);
            view->SetButtonsText(ENarrativeAnswer::NO, noAnswer);
        }
        ShowQuestion(view, localizedText, callback, sendEvent, showSide);
    };
    Request(view, show);
}

void NarrativeUI::ShowNarrative(ENarrativeType characterType, const std::string& localizedText, Action callback,
                                bool sendEvent, ENarrativeShowSide showSide)
{
    const Ref<NarrativeCharacterUIData> view = GetNarrative(characterType);
    Request(view, [=, this] { ShowText(view, localizedText, callback, sendEvent, showSide); });
}

void NarrativeUI::ShowQuestionNarrative(ENarrativeType characterType, const std::string& localizedText,
                                        AnswerCallback callback, bool sendEvent, ENarrativeShowSide showSide)
{
    const Ref<NarrativeQuestionCharacterUI> view = GetQuestionNarrative(characterType);
    Request(view, [=, this] { ShowQuestion(view, localizedText, callback, sendEvent, showSide); });
}

void NarrativeUI::ShowText(Ref<NarrativeCharacterUIData> view, const std::string& text, Action callback, bool sendEvent,
                           ENarrativeShowSide side)
{
    Activate(sendEvent);
    // Without a view there is no page to tap away, so the callback runs at once and the caller can
    // go on.
    if (!view)
        return Invoke(callback);

    // Splits off one page and leaves the rest to the tap: "Hi | Bye" breaks at index 3, shows "Hi"
    // and keeps " Bye" for the next call, which finds no break and hands on the caller's callback.
    // Activate runs again for each page, so with sendEvent set the enable event is logged per
    // page.
    const std::size_t pageEnd = text.find(PageBreak);
    Action next = callback;
    if (pageEnd != std::string::npos)
        next = [=, this, rest = text.substr(pageEnd + 1)] { ShowText(view, rest, callback, sendEvent, side); };
    Present(view, std::string(Trim(text.substr(0, pageEnd))), side, next);
}

void NarrativeUI::ShowQuestion(NarrativeQuestionCharacterUI* view, const std::string& text, AnswerCallback callback,
                               bool sendEvent, ENarrativeShowSide side)
{
    Activate(sendEvent);
    if (!view)
        return Invoke(callback, ENarrativeAnswer::NO);
    view->SetCallback(std::move(callback));
    // With no next step, a tap past a finished question leads nowhere; the result comes through
    // the view's callback. The text is not split at PageBreak.
    Present(view, std::string(Trim(text)), side, nullptr);
}

void NarrativeUI::Present(Ref<NarrativeCharacterUIData> view, const std::string& text, ENarrativeShowSide side,
                          Action next)
{
    // Further pages of a dialogue reuse its view, so the types match and the view is not hidden in
    // between.
    const bool justUpdateText = _currentShowUIData && _currentShowUIData->CharacterType() == view->CharacterType();
    if (!justUpdateText && _currentShowUIData)
        HideCurrentCharacter(false, nullptr);
    for (const auto& [type, other] : _narratives)
        if (other.Get() != view.Get())
            other->Deactivate(true);
    view->Initialize(side, justUpdateText);
    _currentShowUIData = view;
    // Taps stay blocked until the page is shown, so none can arrive during the fade.
    _fadeButton->SetInteractable(false);

    const auto show = [=, this]
    {
        // The fade takes time, and the view may have been hidden or replaced by then.
        if (_currentShowUIData.Get() != view.Get())
            return;
        _fadeButton->SetInteractable(true);
        view->Show(text, justUpdateText);
        _next = next;
    };
    // Stops a fade-out still under way; with the alpha high enough to skip the fade below, it
    // would go on clearing the backdrop behind the new page.
    Tweens::Kill(_fadeImage);
    if (_fadeImage->Alpha() < OpaqueBackdrop)
        FadeBackdrop(_fadeValue, show);
    else
        show();
}

void NarrativeUI::FadeBackdrop(float alpha, Action callback)
{
    Tweens::Kill(_fadeImage);
    Tweens::Fade(_fadeImage, alpha, _fadeTime).OnComplete(std::move(callback));
}

void NarrativeUI::OnBackdropClick()
{
    // _next is emptied before it runs, because the step it holds can set a new _next through
    // Present, and clearing it afterwards would lose that.
    const auto goOn = [this] { Invoke(std::exchange(_next, nullptr)); };
    if (_currentShowUIData)
        _currentShowUIData->OnClick(goOn);
    else
        goOn();
}

void NarrativeUI::HideCurrentCharacter(bool fadeOut, Action callback)
{
    // The view is given up at once, so that gone can tell whether it has become current again
    // meanwhile and must stay on.
    const Ref<NarrativeCharacterUIData> view = std::exchange(_currentShowUIData, nullptr);
    const auto gone = [this, view, callback]
    {
        if (view && view.Get() != _currentShowUIData.Get())
            view->Deactivate(true);
        Invoke(callback);
    };
    // The request number is taken now and compared after the hide. If the backdrop does fade out,
    // the view is switched off and the callback run once that fade has ended.
    const auto hidden = [this, fadeOut, gone, request = _requestNumber]
    {
        // A dialogue that has begun meanwhile needs the backdrop.
        if (fadeOut && request == _requestNumber)
            FadeBackdrop(0, gone);
        else
            gone();
    };
    if (view)
        view->Hide(hidden);
    else
        hidden();
}
} // namespace VELKO::Story
