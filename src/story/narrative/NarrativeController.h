/*
 * Offers static calls that start and end dialogues from anywhere in the game. Two general calls,
 * for a line and for a question, take either finished text or a localization key; the named
 * dialogues below them spare callers those details. Control comes back through the callback: an
 * Action reports that the dialogue is over, an AnswerCallback also reports the choice. The class
 * has no data members of its own, so what is on screen is the layer's state, reached through
 * Layer.
 */
#pragma once

#include "app/localization/ELocalizationItem.h"
#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"
#include "foundation/singletons/AutoSingleton.h"
#include "foundation/vocabulary/EChestStyle.h"
#include "foundation/vocabulary/ENarrativeAnswer.h"
#include "foundation/vocabulary/ENarrativeCharacter.h"
#include "foundation/vocabulary/ENarrativeShowSide.h"
#include "foundation/vocabulary/ENarrativeType.h"

namespace VELKO::Story
{
// A forward declaration is enough, since this header uses the layer just as the argument of Ref.
// Code that calls the layer has to include its header.
class NarrativeUI;

/// Every dialogue of the game, by name; NarrativeCatalogue.cpp says what each consists of. There is one dialogue at a
/// time and no queue: a new one replaces the one on screen, whose callback then never runs.
class NarrativeController : public AutoSingleton<NarrativeController>
{
public:
    using AnswerCallback = std::function<void(ENarrativeAnswer)>;
    /// The values of a text's named parameters.
    using Parameters = OrderedMap<std::string, std::string>;

    /// With `waitHideCharacter` the callback waits until the speaker has left. Without `fullHideCharacter` the backdrop
    /// stays up and takes every tap, so another dialogue or HideNarrativeCharacter must follow.
    static void ShowLocationNarrative(ENarrativeType type, ENarrativeCharacter character, const std::string& text,
                                      int locationIndex, bool waitHideCharacter, bool fullHideCharacter,
                                      Action callback = {},
                                      ENarrativeShowSide showSide = ENarrativeShowSide::FROM_LEFT);
    // Looks up the key in the Narrative group and goes on as the overload above. The lookup takes
    // no parameters, so a text with values to fill in has to be completed first and passed as a
    // string.
    static void ShowLocationNarrative(ENarrativeType type, ENarrativeCharacter character,
                                      App::ELocalizationItem localizeKey, int locationIndex, bool waitHideCharacter,
                                      bool fullHideCharacter, Action callback = {},
                                      ENarrativeShowSide showSide = ENarrativeShowSide::FROM_LEFT);
    /// An answer whose label is NONE has no button.
    static void ShowLocationQuestionNarrative(ENarrativeType type, ENarrativeCharacter character,
                                              const std::string& text, int locationIndex, bool waitHideCharacter,
                                              bool fullHideCharacter, App::ELocalizationItem yesAnswer,
                                              App::ELocalizationItem noAnswer, AnswerCallback callback = {},
                                              ENarrativeShowSide showSide = ENarrativeShowSide::FROM_LEFT);
    // The key here is the question's; the answers are given as keys in both overloads. In a scene
    // without a dialogue layer the callback receives NO before this call returns.
    static void ShowLocationQuestionNarrative(ENarrativeType type, ENarrativeCharacter character,
                                              App::ELocalizationItem localizeKey, int locationIndex,
                                              bool waitHideCharacter, bool fullHideCharacter,
                                              App::ELocalizationItem yesAnswer, App::ELocalizationItem noAnswer,
                                              AnswerCallback callback = {},
                                              ENarrativeShowSide showSide = ENarrativeShowSide::FROM_LEFT);
    // Lets the speaker leave, then switches the layer off and runs the callback. If another
    // dialogue starts while the speaker is leaving, the layer stays on and the callback runs all
    // the same. This is the call that ends a dialogue shown without fullHideCharacter.
    static void HideNarrativeCharacter(Action callback = {}, bool sendEvent = true, bool fadeOut = true);
    // Switches the layer off at once, without waiting for the speaker to leave, and runs the
    // callback before returning. It does not compare request numbers, so it takes down whatever
    // dialogue is up; HideNarrativeCharacter is the gentler way.
    static void HideNarrativeUI(Action callback = {}, bool sendEvent = true);

    // The story, in the order of its locations.
    static void ShowL1Anna1(Action callback = {});
    // To play two lines in a row, start the second in the callback of the first, as in
    // ShowL1Anna1([] { ShowL1Dog1(); }). Two calls in sequence would replace the first line at
    // once, and its callback would be lost.
    static void ShowL1Dog1(Action callback = {});
    /// Talks to the level layer itself; its backdrop goes when the line does.
    static void ShownL1Anna2(Action callback = {});
    // Despite the past tense, a name that begins with Shown starts a dialogue and does not ask
    // whether it has been seen: it returns nothing.
    static void ShownL1Anna3(Action callback = {});
    static void ShownL1Anna4(Action callback = {});
    static void ShownL1Anna5(Action callback = {});
    static void ShownL1Anna6(Action callback = {});
    static void ShownL2Anna1(Action callback = {});
    static void ShownL2Anna2(Action callback = {});
    static void ShownL2Anna3(Action callback = {});
    static void ShownL2Anna4(Action callback = {});
    // Names with and without underscores have the same signature, so both fit a table of pointers
    // of type void (*)(Action). Through such a pointer the callback must be passed, even if empty,
    // as default arguments are not part of the type.
    static void Shown_L2_Josephine_0_3_1(Action callback = {});
    static void Shown_L2_Anna_0_3_1(Action callback = {});
    static void Shown_L2_Josephine_0_3_2(Action callback = {});
    static void Shown_L2_Anna_1_4_1(Action callback = {});
    static void ShownL2Anna6(Action callback = {});
    static void ShownL2Tom1(Action callback = {});
    static void Shown_L2_Anna_7(Action callback = {});
    static void ShownL3Tom0(Action callback = {});
    static void ShownL3Tom1(Action callback = {});
    static void Shown_L3_Anna_0_2_1(Action callback = {});
    static void ShownL3Tom2(Action callback = {});
    static void Shown_L3_Anna_3_3_1(Action callback = {});
    static void Shown_L3_Tom_4_3_1(Action callback = {});
    static void Shown_L3_Anna_4_3_1(Action callback = {});
    static void Shown_L3_Tom_4_3_2(Action callback = {});
    static void ShownL3Tom3(Action callback = {});
    static void Shown_L4_Tom_0_0_1(Action callback = {});
    static void Shown_L4_Jane_0_0_1(Action callback = {});
    static void Shown_L4_Anna_0_0_1(Action callback = {});
    static void Shown_L4_Anna_3_1_1(Action callback = {});
    static void Shown_L4_Jane_4_3_1(Action callback = {});
    static void Shown_L4_Tom_4_3_1(Action callback = {});
    static void ShownL4Anna2(Action callback = {});
    static void ShownL4Jane1(Action callback = {});
    static void ShownL4Tom1(Action callback = {});
    static void ShownL5Anna1(Action callback = {});
    static void ShownL5Anna2(Action callback = {});
    static void ShownL5Anna3(Action callback = {});
    static void ShownL5Jane1(Action callback = {});
    static void ShownL5Jane2(Action callback = {});
    static void ShownL5Tom1(Action callback = {});
    static void ShownL5Tom2(Action callback = {});
    static void Shown_L6_Anna_1_4_1(Action callback = {});
    static void Shown_L6_Jane_4_4_1(Action callback = {});
    static void ShownL6Anna1(Action callback = {});
    static void ShownL6Anna2(Action callback = {});
    static void ShownL6Jane1(Action callback = {});
    static void ShownL6Jane2(Action callback = {});
    static void ShownL6Tom1(Action callback = {});
    static void ShownL6Tom2(Action callback = {});
    static void Shown_L7_Anna_3_2_1(Action callback = {});
    static void Shown_L7_Josephine_3_2_1(Action callback = {});
    static void Shown_L7_Anna_3_2_2(Action callback = {});
    static void Shown_L7_Josephine_3_2_2(Action callback = {});
    static void ShownL7Anna0(Action callback = {});
    static void ShownL7Anna1(Action callback = {});
    static void ShownL7Anna2(Action callback = {});
    static void ShownL7Anna3(Action callback = {});
    static void ShownL7Anna4(Action callback = {});
    static void ShownL7Anna5(Action callback = {});
    static void ShownL8Anna0(Action callback = {});
    static void ShownL8Anna1(Action callback = {});
    static void ShownL8Anna2(Action callback = {});
    static void ShownL8Andres1(Action callback = {});
    static void ShownL8Andres2(Action callback = {});
    static void ShownL8Andres3(Action callback = {});
    static void ShownL8AJim1(Action callback = {});
    // Takes a plain Action, so a choice that leads to ShownL8BattyAnyway cannot come back through
    // this call.
    static void ShownL8Batty1(Action callback = {});
    /// When the rehearsal is turned down.
    static void ShownL8BattyAnyway(Action callback = {});
    static void ShownL8Anna3(Action callback = {});
    static void ShownL8AJim2(Action callback = {});
    static void ShownL8Anna4(Action callback = {});
    static void ShownL8Jim3(Action callback = {});
    static void ShownL9Jim0(Action callback = {});
    static void ShownL9Anna1(Action callback = {});
    static void ShownL9Jim1(Action callback = {});
    static void ShowL9Anna2(Action callback = {});
    static void ShowL9Anna3(Action callback = {});
    static void ShowL9Jim2(Action callback = {});
    static void ShowL9Jim3(Action callback = {});
    static void ShowL9Jim4(Action callback = {});
    static void ShownL10Anna0(Action callback = {});
    static void ShowL10Anna1(Action callback = {});
    static void ShownL10Gilroy1(Action callback = {});
    static void ShownL10Anna2(Action callback = {});
    static void ShowL10Gilroy2(Action callback = {});
    static void ShowL10Anna3(Action callback = {});
    static void ShowL10Sofia1(Action callback = {});
    static void ShowL1001Chef0(Action callback = {});
    static void ShowL1001Chef12(Action callback = {});
    static void ShowL1001Chef21(Action callback = {});
    static void ShowL1001Chef33(Action callback = {});
    static void ShowL1001Chef42(Action callback = {});
    static void Show_L1002_Anna_0_0_1(Action callback = {});
    static void Show_L1002_Josephine_0_0_1(Action callback = {});
    static void Show_L1002_Anna_0_1_1(Action callback = {});
    static void Show_L1002_Josephine_0_4_1(Action callback = {});
    static void Show_L1002_Anna_4_3_1(Action callback = {});

    // The event locations.
    static void ShowSpecialParisLevelLocked(Action callback = {});
    static void ShowSpecialLevelNoLives(Action callback = {});
    // Takes an Action and so reports no answer, unlike ShowSpecialParisLevelNoLevelsAvailable,
    // which has the same count but an AnswerCallback. The count has no default in either, so the
    // caller has to work it out.
    static void ShowSpecialParisLevelNoLevelsAvailableNoAsk(int needCount, Action callback = {});
    static void Show_Special_Paris_Complete(Action callback = {});
    static void Show_Special_Paris_Certificate_Needed(Action callback = {});
    // Callers should be ready for a NO that nobody tapped: ShowLocationQuestionNarrative gives it
    // when the scene has no dialogue layer. The refusing branch must therefore make sense without
    // the player having seen the question.
    static void ShowSpecialParisLevelAvailableNew(AnswerCallback callback = {});
    static void ShowSpecialParisLevelAvailableFirst(AnswerCallback callback = {});
    static void ShowSpecialParisLevelNoLevelsAvailable(int needCount, AnswerCallback callback = {});
    static void Show_Special_Paris_LockedStoryMode(AnswerCallback callback = {});
    static void Show_Special_Zoo_End(Action callback = {});
    static void Show_Special_Zoo_Complete(Action callback = {});
    static void Show_SpecialFood_Tutorial(Action callback = {});
    // If the callback is left out, the answer is dropped and the caller does not learn which
    // button was tapped.
    static void Show_Special_Zoo_Activation(AnswerCallback callback = {});
    /// For an episode after the first.
    static void Show_Special_Zoo_Again(AnswerCallback callback = {});
    static void Show_Special_Zoo_ActivationQuestion(AnswerCallback callback = {});
    static void Show_Special_Clinic_End(Action callback = {});
    static void Show_Special_Clinic_Complete(Action callback = {});
    static void Show_Special_Timer_Tutorial(Action callback = {});
    static void Show_Special_Clinic_Activation(AnswerCallback callback = {});
    static void Show_Special_Clinic_Activation2(AnswerCallback callback = {});
    static void Show_Special_Clinic_ActivationQuestion(AnswerCallback callback = {});

    // Tutorials and notices.
    static void ShowNotificationRequest(AnswerCallback callback = {});
    static void ShowUserNotUsedStars(AnswerCallback callback = {});
    static void ShowUserDoesntWantToUpgrades(AnswerCallback callback = {});
    static void ShowLuckyWheelInfo(AnswerCallback callback = {});
    static void ShowRestartGame(AnswerCallback callback = {});
    static void ShowLeftFromSpecialLevel(AnswerCallback callback = {});
    static void ShowLeftClothesRequest(AnswerCallback callback = {});
    // An Action among calls that take an AnswerCallback: a lambda that expects an answer does not
    // compile here, and one without a parameter does not compile for the neighbours.
    static void ShowClothesDescription(Action callback = {});
    static void ShowClothesGetFirstItem(AnswerCallback callback = {});
    static void ShowEndGame(AnswerCallback callback = {});
    static void ShowFirstAdsInter(AnswerCallback callback = {});
    static void ShowNewSimpleLocations(Action callback = {});
    static void ShowEndLocationsWithUpgrades(Action callback = {});
    // Names and values in data are both strings, so the caller has to format numbers beforehand.
    // Style and data have no defaults; the callback alone may be left out.
    static void ShowChestInfo(EChestStyle style, const Parameters& data, Action callback = {});
    static void Show_Leaderboard_Enable(AnswerCallback callback = {});
    static void Show_Leaderboard_FirstScores(Action callback = {});
    static void Show_Leaderboard_SecondInfo(Action callback = {});
    static void Show_Leaderboard_NotAvailable(Action callback = {});
    static void ShowFirstShuffle(Action callback = {});
    static void ShowFirstExtraWord(Action callback = {});
    /// With offersVideo, the line speaks of the video that the short of coins see on the button.
    static void ShowHintLetterNext(Action callback = {}, bool offersVideo = false);
    static void ShowHintLetterSelect(Action callback = {});
    static void ShowHintWordRandom(Action callback = {});
    static void ShowHintWordSelect(Action callback = {});
    static void ShowHintLettersOfWords(Action callback = {});
    static void ShowTutorialFirstCasper(Action callback = {});
    static void ShowTutorialWeeklyPhraseFirstLetter(Action callback = {});
    static void ShowTutorialTutorialWeeklyPhraseFirstPhrase(Action callback = {});
    // The duration comes before the callback and is a whole number, so a fractional value would be
    // cut off: 7.9f would arrive as 7.
    static void ShowTutorialTutorialWordsComboForEasy(int seconds, Action callback = {});
    static void ShowTutorialTutorialComicsChest(AnswerCallback callback = {});
    static void ShowTutorialTutorialComicsGet(AnswerCallback callback = {});
    // Reports just the end of the dialogue, whereas the two comics calls above report an answer.
    static void ShowTutorialTutorialComicsPage(Action callback = {});

    // Switches the layer off when the controller comes to life, so that the backdrop does not
    // cover the scene before the first dialogue.
    void OnCreate() override;

private:
    // May return null, so the result is checked before use. It is asked for again at each stage
    // and not kept, because callbacks run later, when the scene may have changed.
    static Ref<NarrativeUI> Layer();
    // Serves the two key overloads; the labels of the answers do not pass through it.
    static std::string TextOf(App::ELocalizationItem item);
    // The common end of lines and questions. With both flags false the callback runs first, then
    // the speaker leaves and the backdrop stays. With both true the speaker leaves, the layer is
    // switched off and the callback comes last. If a callback that runs first opens a new
    // dialogue, nothing is hidden.
    static void Finish(bool waitHideCharacter, bool fullHideCharacter, Action callback);
};
} // namespace VELKO::Story
