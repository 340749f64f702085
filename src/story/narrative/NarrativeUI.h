#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/SceneSingleton.h"
#include "story/narrative/NarrativeQuestionCharacterUI.h"

namespace VELKO::Story
{
/// The dialogue layer: the backdrop that takes the taps, the views, and the one view now on screen.
/// A record <Narrative type path/> or <Question type path/> gives a type a view of its own.
class NarrativeUI : public SceneSingleton<NarrativeUI>
{
public:
    using AnswerCallback = NarrativeQuestionCharacterUI::AnswerCallback;

    /// "|" starts a new page. The callback runs when the player has gone past the last one.
    void ShowLocationNarrative(ENarrativeType characterType, ENarrativeCharacter character,
                               const std::string& localizedText, int locationIndex, Action callback, bool sendEvent,
                               ENarrativeShowSide showSide);
    void ShowQuestionLocationNarrative(ENarrativeType characterType, ENarrativeCharacter character,
                                       const std::string& localizedText, int locationIndex,
                                       App::ELocalizationItem yesAnswer, App::ELocalizationItem noAnswer,
                                       AnswerCallback callback, bool sendEvent, ENarrativeShowSide showSide);
    /// These two never fall back on the shared views.
    void ShowNarrative(ENarrativeType characterType, const std::string& localizedText, Action callback, bool sendEvent,
                       ENarrativeShowSide showSide);
    void ShowQuestionNarrative(ENarrativeType characterType, const std::string& localizedText, AnswerCallback callback,
                               bool sendEvent, ENarrativeShowSide showSide);

    void HideCurrentCharacter(bool fadeOut, Action callback);
    void HideNarrativeUI(bool sendEvent) { Deactivate(sendEvent); }
    void Activate(bool sendEvent);
    void Deactivate(bool sendEvent);
    /// The backdrop is up, also between two dialogues of a chain.
    bool IsUp() const { return _canvas && _canvas->IsEnabled(); }
    /// What takes the taps that go past a page.
    Button* Backdrop() const { return _fadeButton; }

    /// Loaded on first need; null for a type without a view of its own.
    NarrativeCharacterUIData* GetNarrative(ENarrativeType characterType);
    NarrativeQuestionCharacterUI* GetQuestionNarrative(ENarrativeType characterType);
    /// Grows with every dialogue, so that the end of one can tell that it has a successor.
    int RequestNumber() const { return _requestNumber; }

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    using Paths = std::map<ENarrativeType, std::string>;

    template <class View>
    View* GetView(ENarrativeType type, std::map<ENarrativeType, Ref<View>>& cache, const Paths& paths);
    /// Runs `show` as soon as the view is free, unless a later dialogue has overtaken it.
    void Request(const NarrativeCharacterUIData* view, Action show);
    void ShowText(Ref<NarrativeCharacterUIData> view, const std::string& text, Action callback, bool sendEvent,
                  ENarrativeShowSide side);
    void ShowQuestion(NarrativeQuestionCharacterUI* view, const std::string& text, AnswerCallback callback,
                      bool sendEvent, ENarrativeShowSide side);
    void Present(Ref<NarrativeCharacterUIData> view, const std::string& text, ENarrativeShowSide side, Action next);
    void FadeBackdrop(float alpha, Action callback);
    void OnBackdropClick();

    Ref<Canvas> _canvas;
    Ref<Image> _fadeImage;
    Ref<Button> _fadeButton;
    Ref<GameObject> _runtimeRootNarratives;
    Ref<GameObject> _safeAreaRootNarratives;
    std::map<ENarrativeType, Ref<NarrativeCharacterUIData>> _narratives;
    std::map<ENarrativeType, Ref<NarrativeQuestionCharacterUI>> _questionNarratives;
    Ref<LocationNarrativeCharacterUI> _locationNarrativeCharacter;
    Ref<LocationNarrativeQuestionCharacterUI> _locationNarrativeQuestionCharacter;
    Paths _narrativesResources;
    Paths _questionNarrativesResources;
    float _fadeTime = 0.5f;
    float _fadeValue = 0.8f;

    Ref<NarrativeCharacterUIData> _currentShowUIData;
    /// What a tap past the page on screen leads to.
    Action _next;
    int _requestNumber = 0;
};
} // namespace VELKO::Story
