/*
 * Runs a dialogue from request to clean-up on the scene's NarrativeUI layer. The show calls
 * resolve the text, wrap the caller's callback and hand both to the layer; when the line is done,
 * Finish orders callback and hiding by the two flags. Since callbacks may open another dialogue,
 * the layer's request number is compared before anything is hidden or switched off. Without a
 * layer the callbacks run at once, so callers waiting for them go on.
 */
#include "story/narrative/NarrativeController.h"

#include "app/localization/LocalizationManager.h"
#include "story/narrative/NarrativeUI.h"

namespace VELKO::Story
{
using namespace App;

namespace
{
/// A scene without a dialogue layer, such as the loading screen, has nowhere to show a dialogue: it ends at once.
bool HasLayer(const Ref<NarrativeUI>& layer)
{
    if (!layer)
        Log::Warning("NarrativeController -> no dialogue layer in this scene");
    return layer;
}
} // namespace

void NarrativeController::OnCreate()
{
    AutoSingleton::OnCreate();
    // A second controller that is not the registered instance must leave the layer alone, as a
    // dialogue may be up.
    if (const auto layer = NarrativeUI::Instance(); layer && IsInstance())
        layer->Deactivate(false);
}

Ref<NarrativeUI> NarrativeController::Layer()
{
    // Creating the controller switches the layer off, which must not wait until a dialogue is up.
    Instance();
    return NarrativeUI::Instance();
}

std::string NarrativeController::TextOf(ELocalizationItem item)
{
    // Looks in the Narrative group, so a key from another group does not belong here.
    return LocalizationManager::GetLocalization(item, ELocalizationGroup::Narrative);
}

void NarrativeController::ShowLocationNarrative(ENarrativeType type, ENarrativeCharacter character,
                                                ELocalizationItem localizeKey, int locationIndex,
                                                bool waitHideCharacter, bool fullHideCharacter, Action callback,
                                                ENarrativeShowSide showSide)
{
    ShowLocationNarrative(type, character, TextOf(localizeKey), locationIndex, waitHideCharacter, fullHideCharacter,
                          std::move(callback), showSide);
}

void NarrativeController::ShowLocationNarrative(ENarrativeType type, ENarrativeCharacter character,
                                                const std::string& text, int locationIndex, bool waitHideCharacter,
                                                bool fullHideCharacter, Action callback, ENarrativeShowSide showSide)
{
    const Ref<NarrativeUI> layer = Layer();
    if (!HasLayer(layer))
        return Invoke(callback);
    // Captures by value, because the layer runs this after the call has returned and its arguments
    // are gone.
    const auto finished = [=] { Finish(waitHideCharacter, fullHideCharacter, callback); };
    layer->ShowLocationNarrative(type, character, text, locationIndex, finished, true, showSide);
}

void NarrativeController::ShowLocationQuestionNarrative(ENarrativeType type, ENarrativeCharacter character,
                                                        ELocalizationItem localizeKey, int locationIndex,
                                                        bool waitHideCharacter, bool fullHideCharacter,
                                                        ELocalizationItem yesAnswer, ELocalizationItem noAnswer,
                                                        AnswerCallback callback, ENarrativeShowSide showSide)
{
    ShowLocationQuestionNarrative(type, character, TextOf(localizeKey), locationIndex, waitHideCharacter,
                                  fullHideCharacter, yesAnswer, noAnswer, std::move(callback), showSide);
}

void NarrativeController::ShowLocationQuestionNarrative(ENarrativeType type, ENarrativeCharacter character,
                                                        const std::string& text, int locationIndex,
                                                        bool waitHideCharacter, bool fullHideCharacter,
                                                        ELocalizationItem yesAnswer, ELocalizationItem noAnswer,
                                                        AnswerCallback callback, ENarrativeShowSide showSide)
{
    const Ref<NarrativeUI> layer = Layer();
    // With nobody to ask, the question counts as answered NO, before this call returns.
    if (!HasLayer(layer))
        return Invoke(callback, ENarrativeAnswer::NO);
    // Packs the answer into a plain Action, so that Finish can treat questions and simple lines
    // alike.
    const auto answered = [=](ENarrativeAnswer answer)
    { Finish(waitHideCharacter, fullHideCharacter, [=] { Invoke(callback, answer); }); };
    layer->ShowQuestionLocationNarrative(type, character, text, locationIndex, yesAnswer, noAnswer, answered, true,
                                         showSide);
}

void NarrativeController::Finish(bool waitHideCharacter, bool fullHideCharacter, Action callback)
{
    // Fetched again, as the layer found when the dialogue began may be gone by now.
    const Ref<NarrativeUI> layer = Layer();
    if (!layer)
        return Invoke(callback);
    if (!waitHideCharacter)
    {
        // Taken before the callback runs. If it is 4 here and a dialogue opened by the callback
        // makes it 5, the hiding below is skipped, as it would take away the new speaker.
        const int request = layer->RequestNumber();
        // The exchange empties the local callback, so the hide calls below receive an empty one
        // and the caller is not called twice.
        LogExceptions([&callback] { Invoke(std::exchange(callback, nullptr)); });
        // The callback may have opened the next dialogue.
        if (layer->RequestNumber() != request)
            return;
    }
    // Either the speaker leaves and the whole layer is switched off, or the speaker alone leaves
    // and the backdrop stays for the next dialogue.
    if (fullHideCharacter)
        HideNarrativeCharacter(std::move(callback), true, true);
    else
        layer->HideCurrentCharacter(false, std::move(callback));
}

void NarrativeController::HideNarrativeCharacter(Action callback, bool sendEvent, bool fadeOut)
{
    const Ref<NarrativeUI> layer = Layer();
    if (!layer)
        return Invoke(callback);
    // The request number is captured now and compared once the speaker has left. If another
    // dialogue has begun meanwhile, the layer stays on for it, but the callback still runs.
    const auto hidden = [=, request = layer->RequestNumber()]
    {
        if (layer->RequestNumber() == request)
            HideNarrativeUI(callback, sendEvent);
        else
            Invoke(callback);
    };
    layer->HideCurrentCharacter(fadeOut, hidden);
}

void NarrativeController::HideNarrativeUI(Action callback, bool sendEvent)
{
    // Switched off before the callback runs; the other way round, a dialogue opened by the
    // callback would be switched off at once.
    if (const Ref<NarrativeUI> layer = Layer())
        layer->Deactivate(sendEvent);
    Invoke(std::move(callback));
}
} // namespace VELKO::Story
