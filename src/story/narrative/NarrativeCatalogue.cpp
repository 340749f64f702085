/*
 * Plays the game's dialogues: one function for each spoken line, giving its type, speaker,
 * localized text, location and side. The functions pass a Line to a few local helpers, which
 * differ in when the callback runs and in whether the backdrop stays up for a following line.
 * Conversations are chains in which one function names the next and hands the caller's callback
 * along, so it runs once, after the last link. Questions report the answer through an
 * AnswerCallback instead. Batty's lines also share one saved tutorial step, which decides whether
 * she still has to introduce herself.
 */
#include "app/localization/LocalizationManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/tutorial/TutorialData.h"
#include "foundation/events/GameEventsManager.h"
#include "modes/events/SpecialZooModeController.h"
#include "story/narrative/NarrativeController.h"
#include "story/narrative/NarrativeUI.h"

namespace VELKO::Story
{
using namespace App;

namespace
{
using Type = ENarrativeType;
using Who = ENarrativeCharacter;
using Item = ELocalizationItem;
using AnswerCallback = NarrativeController::AnswerCallback;
// Left is the default side in Line, so in a conversation usually just the second speaker has to
// name a side, and the two then face each other.
constexpr auto Left = ENarrativeShowSide::FROM_LEFT;
constexpr auto Right = ENarrativeShowSide::FROM_RIGHT;

// Filled by position in braces throughout this code, so the order of the fields is part of its
// use. A new field belongs at the end with a default; one put in the middle would shift the values
// of the lines that give a location or a side.
struct Line
{
    // The layer finds the dialogue on screen by this type, as ShowHintLetterNext does through
    // GetNarrative. Several lines may share one type and differ in text alone, so a type does not
    // tell which line is showing.
    Type type;
    Who speaker;
    // Finished text in the player's language, with numbers and parameters already filled in.
    // Nothing below this struct looks up a localization key.
    std::string text;
    // Lines that belong to no location, such as the dog's notices, keep 0. Those that need a side
    // as well write the 0 out, because the side comes after it.
    int location = 0;
    ENarrativeShowSide side = Left;
};

// The one way to the controller for plain lines, apart from ShownL1Anna2. With waitHide the
// callback is held until the dialogue has gone, without it the last tap is enough; fullHide false
// leaves the backdrop standing, so something must follow that uses it or takes it down.
void Show(const Line& line, bool waitHide, bool fullHide, const Action& callback)
{
    // The controller takes the callback before the side, while Line keeps the side with the rest
    // of its data.
    NarrativeController::ShowLocationNarrative(line.type, line.speaker, line.text, line.location, waitHide, fullHide,
                                               callback, line.side);
}

// The same two flags as in Show, with the labels of the two answers added. Where a question has a
// single button, its callers pass Item::NONE as the second label.
void ShowQuestion(const Line& line, bool waitHide, bool fullHide, Item yes, Item no, const AnswerCallback& callback)
{
    NarrativeController::ShowLocationQuestionNarrative(line.type, line.speaker, line.text, line.location, waitHide,
                                                       fullHide, yes, no, callback, line.side);
}

/// Calls back when the dialogue has gone.
void Say(const Line& line, const Action& callback)
{
    Show(line, true, true, callback);
}

/// Calls back at the last tap.
void Notify(const Line& line, const Action& callback)
{
    Show(line, false, true, callback);
}

/// A link of a chain: the backdrop stays up for `next`, which takes the callback over.
template <class Callback>
void SayBefore(const Line& line, void (*next)(Callback), const Callback& callback)
{
    // The lambda copies both the function pointer and the callback, because it runs after this
    // call has returned and the reference would no longer be valid. The callback type is a
    // template parameter so that a chain may end in a plain line or in a question.
    Show(line, true, false, [=] { next(callback); });
}

/// Calls back at the answer.
void Ask(const Line& line, const AnswerCallback& callback, Item yes = Item::Yes, Item no = Item::No)
{
    // The answer arrives while the dialogue may still be leaving the screen. Callers that must
    // wait until it has gone use AskAndLeave.
    ShowQuestion(line, false, true, yes, no, callback);
}

/// Calls back when the dialogue has gone.
void AskAndLeave(const Line& line, const AnswerCallback& callback, Item yes, Item no)
{
    ShowQuestion(line, true, true, yes, no, callback);
}

/// A link of a chain that goes on only after a yes.
void AskToGoOn(const Line& line, void (*next)(Action), const Action& callback)
{
    // Turns the answer back into a plain continuation: the callback takes no argument, so the
    // caller of the chain is not told whether the player said yes or no.
    const auto answered = [=](ENarrativeAnswer answer)
    {
        // After a yes the next line takes over the backdrop that the question left up. After a no
        // there is no next line, so the rest has to be hidden here, and the callback goes with
        // that hiding so that the caller still gets to continue.
        if (answer == ENarrativeAnswer::YES)
            next(callback);
        else
            NarrativeController::HideNarrativeCharacter(callback, true, true);
    };
    // The backdrop has to stay up at this point, since the answer that decides whether another
    // line follows is not known yet.
    ShowQuestion(line, true, false, Item::Yes, Item::No, answered);
}

/// Batty introduces herself where she turns up first, on the terrace or at the clinic; after that she is known. Says
/// whether she has yet to.
bool IsBattyNew()
{
    // The step is stored as done, so new is its negation. Callers that pick a text by this read it
    // once when the line opens and keep the result for the callback.
    return !TutorialData::IsDoneTutorialStep(ETutorialStep::Meet_Batty);
}

/// Called once her introduction has been read through: a game closed on it, or a dialogue that replaced it, leaves her
/// to introduce herself again.
void MetBatty()
{
    // Must be called from the callback of the introducing line and not when that line is opened;
    // otherwise an introduction that was cut short would count as read.
    TutorialData::FinishTutorialStep(ETutorialStep::Meet_Batty);
}

/// A line of Batty's that knows her already: the first time that she turns up with it, she says who she is first.
template <class Callback>
void AfterBattySaysHello(const Line& line, void (*say)(const Line&, const Callback&), const Callback& callback)
{
    // Batty is known already, so the line goes straight to the given helper, which decides when
    // the callback runs and how the dialogue closes.
    if (!IsBattyNew())
        return say(line, callback);
    // Shown with the backdrop kept, because her actual line follows at once. The hello always uses
    // the clinic's type and location, whatever line comes after it.
    Show({Type::L1003_Batty, Who::Batty,
          LocalizationManager::GetLocalization(Item::Narrative_Special_Clinic_Hello, ELocalizationGroup::Narrative),
          1003},
         true, false,
         [=]
         {
             // Finished before the second line opens: the introduction has been read by now, and
             // leaving during the second line must not bring it back. The lambda owns a copy of
             // the line, text included, as the caller's temporary is gone by then.
             MetBatty();
             say(line, callback);
         });
}

// Fills named placeholders one parameter at a time, each pass working on the result of the one
// before. With COUNT set to "5", the plural form for 5 is chosen under the name "[COUNT]", and
// then "{[COUNT]}" is replaced by "5".
std::string WithParameters(std::string text, const NarrativeController::Parameters& parameters)
{
    for (const auto& [name, value] : parameters)
    {
        // Only values that parse as a whole number choose a plural form; others, such as a name,
        // are just inserted. The form is chosen first, while the parameter's name still stands in
        // the text, and by the rules of the current language.
        if (const std::optional<std::int64_t> number = ParseLong(value))
            text = Plurals::Choose(std::move(text), "[" + name + "]", *number, Localization::LanguageCode());
        // The value is inserted as the string that was passed, not as the parsed number, so any
        // formatting the caller gave it is kept.
        text = Replace(std::move(text), "{[" + name + "]}", value);
    }
    return text;
}

// One text for both variants of the Paris notice about missing levels, the one with an answer and
// the one without. A count of 3 goes in as the string "3", which parses again as a number and so
// gets its plural form.
std::string WithCount(int count)
{
    return WithParameters(
        LocalizationManager::GetLocalization(Item::Narrative_SpecialLevel_NoLevelsAvailableWithCountNoAsk,
                                             ELocalizationGroup::Narrative),
        {{"COUNT", std::to_string(count)}});
}
} // namespace

void NarrativeController::ShowL1Anna1(Action callback)
{
    // The callback is handed to the dog's line and not run here, so the caller continues after
    // both have spoken.
    SayBefore({Type::L1Anna1, Who::Anna, TextOf(Item::NarrativeL1Anna1), 1}, ShowL1Dog1, callback);
}

void NarrativeController::ShowL1Dog1(Action callback)
{
    // The dog answers Anna from the opposite side. The 0 is the default location, written out only
    // to reach the side behind it.
    Say({Type::DogNotification, Who::Mars, TextOf(Item::NarrativeL1Dog1), 0, Right}, callback);
}

// Does by hand what Show does for the other lines, because the backdrop must be able to pass
// directly to whatever the callback opens. The callback runs first, and the backdrop is taken down
// afterwards only if no other dialogue has claimed the layer.
void NarrativeController::ShownL1Anna2(Action callback)
{
    const auto finished = [callback]
    {
        // Fetched again when the line finishes, so the lambda that is given to the layer does not
        // itself hold a reference to it.
        const Ref<NarrativeUI> layer = Layer();
        // Remembered before the callback runs, to notice whether it opens another dialogue. If the
        // number was 7 and is 8 afterwards, the layer belongs to the new request and hiding it
        // would close the wrong dialogue; if it is still 7, the backdrop is left over and goes.
        const int request = layer->RequestNumber();
        // The callback may be empty. The event is then not logged, and the hiding below gets true
        // instead of false as its second argument.
        if (callback)
        {
            // Logged before the callback, so this dialogue is reported as closed ahead of anything
            // that the callback starts and logs.
            GameEventsManager::LogActionHandler(EGameAction::Narrative_Disable);
            callback();
        }
        // The backdrop goes with the line: whatever guides the player next brings its own.
        if (layer->RequestNumber() == request)
            NarrativeController::HideNarrativeCharacter(nullptr, !callback, true);
    };
    // Without a layer nothing can be shown, so the callback is invoked at once and the game goes
    // on instead of waiting for a tap that cannot come.
    if (const Ref<NarrativeUI> layer = Layer())
        layer->ShowLocationNarrative(Type::L1Anna2, Who::Anna, TextOf(Item::NarrativeL1Anna2), 1, finished, true, Left);
    else
        Invoke(callback);
}

void NarrativeController::ShownL1Anna3(Action callback)
{
    // A single line with no successor. Functions of this shape, taking one Action and returning
    // nothing, also fit the Line pointer of LocationsNarrativesManager and the `next` of
    // SayBefore, so a changed signature would stop them being used there.
    Say({Type::L1Anna3, Who::Anna, TextOf(Item::NarrativeL1Anna3), 1}, callback);
}

void NarrativeController::ShownL1Anna4(Action callback)
{
    Say({Type::L1Anna4, Who::Anna, TextOf(Item::NarrativeL1Anna4), 1}, callback);
}

void NarrativeController::ShownL1Anna5(Action callback)
{
    Say({Type::L1Anna5, Who::Anna, TextOf(Item::NarrativeL1Anna5), 1}, callback);
}

void NarrativeController::ShownL1Anna6(Action callback)
{
    Say({Type::L1Anna6, Who::Anna, TextOf(Item::NarrativeL1Anna6), 1}, callback);
}

void NarrativeController::ShownL2Anna1(Action callback)
{
    Say({Type::L2Anna1, Who::Anna, TextOf(Item::NarrativeL2Anna1), 2}, callback);
}

void NarrativeController::ShownL2Anna2(Action callback)
{
    Say({Type::L2Anna2, Who::Anna, TextOf(Item::NarrativeL2Anna2), 2}, callback);
}

void NarrativeController::ShownL2Anna3(Action callback)
{
    Say({Type::L2Anna3, Who::Anna, TextOf(Item::NarrativeL2Anna3), 2}, callback);
}

void NarrativeController::ShownL2Anna4(Action callback)
{
    Say({Type::L2Anna4, Who::Anna, TextOf(Item::NarrativeL2Anna4), 2}, callback);
}

// Starts a conversation of three: Josephine, Anna from the right, Josephine again. The callback
// travels through all three and runs when the last has gone.
void NarrativeController::Shown_L2_Josephine_0_3_1(Action callback)
{
    SayBefore({Type::L2_Josephine_0_3_1, Who::Josephine, TextOf(Item::Narrative_L2_Josephine_0_3_1), 2},
              Shown_L2_Anna_0_3_1, callback);
}

// The middle link. Calling it directly would play the conversation from here on, without
// Josephine's first line.
void NarrativeController::Shown_L2_Anna_0_3_1(Action callback)
{
    SayBefore({Type::L2_Anna_0_3_1, Who::Anna, TextOf(Item::Narrative_L2_Anna_0_3_1), 2, Right},
              Shown_L2_Josephine_0_3_2, callback);
}

void NarrativeController::Shown_L2_Josephine_0_3_2(Action callback)
{
    // The last link uses Say, which also takes down the backdrop that the two lines before it left
    // up.
    Say({Type::L2_Josephine_0_3_2, Who::Josephine, TextOf(Item::Narrative_L2_Josephine_0_3_2), 2}, callback);
}

void NarrativeController::Shown_L2_Anna_1_4_1(Action callback)
{
    Say({Type::L2_Anna_1_4_1, Who::Anna, TextOf(Item::Narrative_L2_Anna_1_4_1), 2}, callback);
}

// Anna asks, and Tom's and her further lines follow only after a yes. After a no the callback runs
// without them, so the caller continues either way.
void NarrativeController::ShownL2Anna6(Action callback)
{
    // Type and text are numbered apart here: the type L2Anna5 carries the text NarrativeL2Anna6,
    // and the type L2Anna6 goes with the text that ends in 7. Searching by one name alone finds
    // the wrong partner.
    AskToGoOn({Type::L2Anna5, Who::Anna, TextOf(Item::NarrativeL2Anna6), 2}, ShownL2Tom1, callback);
}

void NarrativeController::ShownL2Tom1(Action callback)
{
    SayBefore({Type::L2Tom1, Who::Tom, TextOf(Item::NarrativeL2Tom1), 2, Right}, Shown_L2_Anna_7, callback);
}

void NarrativeController::Shown_L2_Anna_7(Action callback)
{
    Say({Type::L2Anna6, Who::Anna, TextOf(Item::Narrative_L2_Anna_7), 2}, callback);
}

void NarrativeController::ShownL3Tom0(Action callback)
{
    Say({Type::L3Tom0, Who::Tom, TextOf(Item::NarrativeL3Tom0), 3}, callback);
}

void NarrativeController::ShownL3Tom1(Action callback)
{
    Say({Type::L3Tom1, Who::Tom, TextOf(Item::NarrativeL3Tom1), 3}, callback);
}

// Leads into ShownL3Tom2, where Tom replies from the right; the callback waits for his line.
void NarrativeController::Shown_L3_Anna_0_2_1(Action callback)
{
    SayBefore({Type::L3_Anna_0_2_1, Who::Anna, TextOf(Item::Narrative_L3_Anna_0_2_1), 3}, ShownL3Tom2, callback);
}

void NarrativeController::ShownL3Tom2(Action callback)
{
    Say({Type::L3Tom2, Who::Tom, TextOf(Item::NarrativeL3Tom2), 3, Right}, callback);
}

void NarrativeController::Shown_L3_Anna_3_3_1(Action callback)
{
    Say({Type::L3_Anna_3_3_1, Who::Anna, TextOf(Item::Narrative_L3_Anna_3_3_1), 3}, callback);
}

// Tom, Anna and Tom again. Anna's link comes from the right, and the last link closes the dialogue
// and calls back.
void NarrativeController::Shown_L3_Tom_4_3_1(Action callback)
{
    SayBefore({Type::L3_Tom_4_3_1, Who::Tom, TextOf(Item::Narrative_L3_Tom_4_3_1), 3}, Shown_L3_Anna_4_3_1, callback);
}

void NarrativeController::Shown_L3_Anna_4_3_1(Action callback)
{
    SayBefore({Type::L3_Anna_4_3_1, Who::Anna, TextOf(Item::Narrative_L3_Anna_4_3_1), 3, Right}, Shown_L3_Tom_4_3_2,
              callback);
}

void NarrativeController::Shown_L3_Tom_4_3_2(Action callback)
{
    Say({Type::L3_Tom_4_3_2, Who::Tom, TextOf(Item::Narrative_L3_Tom_4_3_2), 3}, callback);
}

void NarrativeController::ShownL3Tom3(Action callback)
{
    Say({Type::L3Tom3, Who::Tom, TextOf(Item::NarrativeL3Tom3), 3}, callback);
}

// Three speakers in turn, Tom, Jane and Anna. With just two sides, Anna takes the left again after
// Tom, while Jane between them speaks from the right.
void NarrativeController::Shown_L4_Tom_0_0_1(Action callback)
{
    SayBefore({Type::L4_Tom_0_0_1, Who::Tom, TextOf(Item::Narrative_L4_Tom_0_0_1), 4}, Shown_L4_Jane_0_0_1, callback);
}

void NarrativeController::Shown_L4_Jane_0_0_1(Action callback)
{
    SayBefore({Type::L4_Jane_0_0_1, Who::Jane, TextOf(Item::Narrative_L4_Jane_0_0_1), 4, Right}, Shown_L4_Anna_0_0_1,
              callback);
}

void NarrativeController::Shown_L4_Anna_0_0_1(Action callback)
{
    Say({Type::L4_Anna_0_0_1, Who::Anna, TextOf(Item::Narrative_L4_Anna_0_0_1), 4}, callback);
}

void NarrativeController::Shown_L4_Anna_3_1_1(Action callback)
{
    Say({Type::L4_Anna_3_1_1, Who::Anna, TextOf(Item::Narrative_L4_Anna_3_1_1), 4}, callback);
}

// Jane first, then Tom from the right; his line ends the conversation.
void NarrativeController::Shown_L4_Jane_4_3_1(Action callback)
{
    SayBefore({Type::L4_Jane_4_3_1, Who::Jane, TextOf(Item::Narrative_L4_Jane_4_3_1), 4}, Shown_L4_Tom_4_3_1, callback);
}

void NarrativeController::Shown_L4_Tom_4_3_1(Action callback)
{
    Say({Type::L4_Tom_4_3_1, Who::Tom, TextOf(Item::Narrative_L4_Tom_4_3_1), 4, Right}, callback);
}

void NarrativeController::ShownL4Anna2(Action callback)
{
    Say({Type::L4Anna2, Who::Anna, TextOf(Item::NarrativeL4Anna2), 4}, callback);
}

void NarrativeController::ShownL4Jane1(Action callback)
{
    Say({Type::L4Jane1, Who::Jane, TextOf(Item::NarrativeL4Jane1), 4}, callback);
}

void NarrativeController::ShownL4Tom1(Action callback)
{
    Say({Type::L4Tom1, Who::Tom, TextOf(Item::NarrativeL4Tom1), 4}, callback);
}

void NarrativeController::ShownL5Anna1(Action callback)
{
    Say({Type::L5Anna1, Who::Anna, TextOf(Item::NarrativeL5Anna1), 5}, callback);
}

void NarrativeController::ShownL5Anna2(Action callback)
{
    Say({Type::L5Anna2, Who::Anna, TextOf(Item::NarrativeL5Anna2), 5}, callback);
}

void NarrativeController::ShownL5Anna3(Action callback)
{
    Say({Type::L5Anna3, Who::Anna, TextOf(Item::NarrativeL5Anna3), 5}, callback);
}

void NarrativeController::ShownL5Jane1(Action callback)
{
    Say({Type::L5Jane1, Who::Jane, TextOf(Item::NarrativeL5Jane1), 5}, callback);
}

void NarrativeController::ShownL5Jane2(Action callback)
{
    Say({Type::L5Jane2, Who::Jane, TextOf(Item::NarrativeL5Jane2), 5}, callback);
}

void NarrativeController::ShownL5Tom1(Action callback)
{
    Say({Type::L5Tom1, Who::Tom, TextOf(Item::NarrativeL5Tom1), 5}, callback);
}

void NarrativeController::ShownL5Tom2(Action callback)
{
    Say({Type::L5Tom2, Who::Tom, TextOf(Item::NarrativeL5Tom2), 5}, callback);
}

void NarrativeController::Shown_L6_Anna_1_4_1(Action callback)
{
    Say({Type::L6_Anna_1_4_1, Who::Anna, TextOf(Item::Narrative_L6_Anna_1_4_1), 6}, callback);
}

void NarrativeController::Shown_L6_Jane_4_4_1(Action callback)
{
    Say({Type::L6_Jane_4_4_1, Who::Jane, TextOf(Item::Narrative_L6_Jane_4_4_1), 6}, callback);
}

void NarrativeController::ShownL6Anna1(Action callback)
{
    Say({Type::L6Anna1, Who::Anna, TextOf(Item::NarrativeL6Anna1), 6}, callback);
}

void NarrativeController::ShownL6Anna2(Action callback)
{
    Say({Type::L6Anna2, Who::Anna, TextOf(Item::NarrativeL6Anna2), 6}, callback);
}

void NarrativeController::ShownL6Jane1(Action callback)
{
    Say({Type::L6Jane1, Who::Jane, TextOf(Item::NarrativeL6Jane1), 6}, callback);
}

void NarrativeController::ShownL6Jane2(Action callback)
{
    Say({Type::L6Jane2, Who::Jane, TextOf(Item::NarrativeL6Jane2), 6}, callback);
}

void NarrativeController::ShownL6Tom1(Action callback)
{
    Say({Type::L6Tom1, Who::Tom, TextOf(Item::NarrativeL6Tom1), 6}, callback);
}

void NarrativeController::ShownL6Tom2(Action callback)
{
    Say({Type::L6Tom2, Who::Tom, TextOf(Item::NarrativeL6Tom2), 6}, callback);
}

// The longest plain chain here, four links: Anna and Josephine take turns twice, Anna from the
// left and Josephine from the right. Each link names the next, so one can be added or removed by
// changing the link before it.
void NarrativeController::Shown_L7_Anna_3_2_1(Action callback)
{
    SayBefore({Type::L7_Anna_3_2_1, Who::Anna, TextOf(Item::Narrative_L7_Anna_3_2_1), 7}, Shown_L7_Josephine_3_2_1,
              callback);
}

void NarrativeController::Shown_L7_Josephine_3_2_1(Action callback)
{
    SayBefore({Type::L7_Josephine_3_2_1, Who::Josephine, TextOf(Item::Narrative_L7_Josephine_3_2_1), 7, Right},
              Shown_L7_Anna_3_2_2, callback);
}

void NarrativeController::Shown_L7_Anna_3_2_2(Action callback)
{
    SayBefore({Type::L7_Anna_3_2_2, Who::Anna, TextOf(Item::Narrative_L7_Anna_3_2_2), 7}, Shown_L7_Josephine_3_2_2,
              callback);
}

void NarrativeController::Shown_L7_Josephine_3_2_2(Action callback)
{
    Say({Type::L7_Josephine_3_2_2, Who::Josephine, TextOf(Item::Narrative_L7_Josephine_3_2_2), 7, Right}, callback);
}

void NarrativeController::ShownL7Anna0(Action callback)
{
    Say({Type::L7Anna0, Who::Anna, TextOf(Item::NarrativeL7Anna0), 7}, callback);
}

void NarrativeController::ShownL7Anna1(Action callback)
{
    Say({Type::L7Anna1, Who::Anna, TextOf(Item::NarrativeL7Anna1), 7}, callback);
}

void NarrativeController::ShownL7Anna2(Action callback)
{
    Say({Type::L7Anna2, Who::Anna, TextOf(Item::NarrativeL7Anna2), 7}, callback);
}

void NarrativeController::ShownL7Anna3(Action callback)
{
    Say({Type::L7Anna3, Who::Anna, TextOf(Item::NarrativeL7Anna3), 7}, callback);
}

void NarrativeController::ShownL7Anna4(Action callback)
{
    Say({Type::L7Anna4, Who::Anna, TextOf(Item::NarrativeL7Anna4), 7}, callback);
}

void NarrativeController::ShownL7Anna5(Action callback)
{
    Say({Type::L7Anna5, Who::Anna, TextOf(Item::NarrativeL7Anna5), 7}, callback);
}

void NarrativeController::ShownL8Anna0(Action callback)
{
    Say({Type::L8Anna0, Who::Anna, TextOf(Item::NarrativeL8Anna0), 8}, callback);
}

void NarrativeController::ShownL8Anna1(Action callback)
{
    Say({Type::L8Anna1, Who::Anna, TextOf(Item::NarrativeL8Anna1), 8}, callback);
}

void NarrativeController::ShownL8Anna2(Action callback)
{
    Say({Type::L8Anna2, Who::Anna, TextOf(Item::NarrativeL8Anna2), 8}, callback);
}

void NarrativeController::ShownL8Andres1(Action callback)
{
    Say({Type::L8Andres1, Who::Andres, TextOf(Item::NarrativeL8Andres1), 8}, callback);
}

void NarrativeController::ShownL8Andres2(Action callback)
{
    Say({Type::L8Andres2, Who::Andres, TextOf(Item::NarrativeL8Andres2), 8}, callback);
}

// Both answers lead to another line, so this cannot use AskToGoOn, which ends the dialogue on a
// no. A yes plays Jim, Batty and Anna; a no plays Batty alone.
void NarrativeController::ShownL8Andres3(Action callback)
{
    // Batty comes whatever the answer: the neighbours for a rehearsal, or the smell of the oven alone.
    const auto answered = [=](ENarrativeAnswer answer)
    { (answer == ENarrativeAnswer::YES ? ShownL8AJim1 : ShownL8BattyAnyway)(callback); };
    // The backdrop stays for both answers, as each branch opens a line of its own and ends with a
    // Say that takes it down.
    ShowQuestion({Type::L8Andres3, Who::Andres, TextOf(Item::NarrativeL8Andres3), 8}, true, false, Item::Yes, Item::No,
                 answered);
}

void NarrativeController::ShownL8AJim1(Action callback)
{
    SayBefore({Type::L8Jim1, Who::Jim, TextOf(Item::NarrativeL8Jim1), 8, Right}, ShownL8Batty1, callback);
}

// Comes between Jim and Anna on the branch of the yes. Batty introduces herself inside this line's
// own text, so no separate hello is put in front of it as AfterBattySaysHello would do.
void NarrativeController::ShownL8Batty1(Action callback)
{
    // Read once and captured, so that the text shown and the step finished afterwards always
    // agree, even if the step changes while the line is on screen.
    const bool isNew = IsBattyNew();
    const Item text = isNew ? Item::NarrativeL8Batty1 : Item::Narrative_L8_Batty_Known;
    Show({Type::L8Batty1, Who::Batty, TextOf(text), 8}, true, false,
         [=]
         {
             // Only the text that contains the introduction may finish the step; for a known Batty
             // it is done already.
             if (isNew)
                 MetBatty();
             // Called directly because Show with a kept backdrop stands in for SayBefore here,
             // which has no room for the extra step before the next line.
             ShownL8Anna3(callback);
         });
}

// The branch of the no: same type and location as ShownL8Batty1, but with texts for the case
// without a rehearsal. No line follows, so Say closes the dialogue here.
void NarrativeController::ShownL8BattyAnyway(Action callback)
{
    const bool isNew = IsBattyNew();
    const Item text = isNew ? Item::Narrative_L8_Batty_NoRehearsal : Item::Narrative_L8_Batty_NoRehearsal_Known;
    Say({Type::L8Batty1, Who::Batty, TextOf(text), 8},
        [=]
        {
            // Done before the caller's callback, so anything it opens already finds Batty
            // introduced.
            if (isNew)
                MetBatty();
            Invoke(callback);
        });
}

void NarrativeController::ShownL8Anna3(Action callback)
{
    Say({Type::L8Anna3, Who::Anna, TextOf(Item::NarrativeL8Anna3), 8, Right}, callback);
}

// Jim, then Anna from the right, then Jim again; the callback runs after ShownL8Jim3.
void NarrativeController::ShownL8AJim2(Action callback)
{
    SayBefore({Type::L8Jim2, Who::Jim, TextOf(Item::NarrativeL8Jim2), 8}, ShownL8Anna4, callback);
}

void NarrativeController::ShownL8Anna4(Action callback)
{
    SayBefore({Type::L8Anna4, Who::Anna, TextOf(Item::NarrativeL8Anna4), 8, Right}, ShownL8Jim3, callback);
}

void NarrativeController::ShownL8Jim3(Action callback)
{
    Say({Type::L8Jim3, Who::Jim, TextOf(Item::NarrativeL8Jim3), 8}, callback);
}

// Again a chain of three, with Jim opening and closing it and Anna answering from the right.
void NarrativeController::ShownL9Jim0(Action callback)
{
    SayBefore({Type::L9Jim0, Who::Jim, TextOf(Item::NarrativeL9Jim0), 9}, ShownL9Anna1, callback);
}

void NarrativeController::ShownL9Anna1(Action callback)
{
    SayBefore({Type::L9Anna1, Who::Anna, TextOf(Item::NarrativeL9Anna1), 9, Right}, ShownL9Jim1, callback);
}

void NarrativeController::ShownL9Jim1(Action callback)
{
    Say({Type::L9Jim1, Who::Jim, TextOf(Item::NarrativeL9Jim1), 9}, callback);
}

void NarrativeController::ShowL9Anna2(Action callback)
{
    Say({Type::L9Anna2, Who::Anna, TextOf(Item::NarrativeL9Anna2), 9}, callback);
}

void NarrativeController::ShowL9Anna3(Action callback)
{
    Say({Type::L9Anna3, Who::Anna, TextOf(Item::NarrativeL9Anna3), 9}, callback);
}

void NarrativeController::ShowL9Jim2(Action callback)
{
    Say({Type::L9Jim2, Who::Jim, TextOf(Item::NarrativeL9Jim2), 9}, callback);
}

void NarrativeController::ShowL9Jim3(Action callback)
{
    Say({Type::L9Jim3, Who::Jim, TextOf(Item::NarrativeL9Jim3), 9}, callback);
}

void NarrativeController::ShowL9Jim4(Action callback)
{
    // Uses the type of ShownL9Jim0 again with another text, so a change to the dialogue of that
    // type shows in both lines.
    Say({Type::L9Jim0, Who::Jim, TextOf(Item::NarrativeL9Jim4), 9}, callback);
}

void NarrativeController::ShownL10Anna0(Action callback)
{
    Say({Type::L10_Anna_0, Who::Anna, TextOf(Item::Narrative_L10_Anna_0), 10}, callback);
}

// Anna, Gilroy from the right, Anna. The closing line shares its type L10_Anna_0 with
// ShownL10Anna0 and ShowL10Anna3.
void NarrativeController::ShowL10Anna1(Action callback)
{
    SayBefore({Type::L10_Anna_1, Who::Anna, TextOf(Item::Narrative_L10_Anna_1_2_1), 10}, ShownL10Gilroy1, callback);
}

void NarrativeController::ShownL10Gilroy1(Action callback)
{
    SayBefore({Type::L10_Gilroy_1, Who::Gilroy, TextOf(Item::Narrative_L10_Gilroy_1_2_2), 10, Right}, ShownL10Anna2,
              callback);
}

void NarrativeController::ShownL10Anna2(Action callback)
{
    Say({Type::L10_Anna_0, Who::Anna, TextOf(Item::Narrative_L10_Anna_1_2_3), 10}, callback);
}

void NarrativeController::ShowL10Gilroy2(Action callback)
{
    Say({Type::L10_Gilroy_2, Who::Gilroy, TextOf(Item::Narrative_L10_Gilroy_3_3), 10}, callback);
}

void NarrativeController::ShowL10Anna3(Action callback)
{
    Say({Type::L10_Anna_0, Who::Anna, TextOf(Item::Narrative_L10_Anna_4_4), 10}, callback);
}

void NarrativeController::ShowL10Sofia1(Action callback)
{
    Say({Type::L10_Sofia_1, Who::Sofia, TextOf(Item::Narrative_L10_Sofia_4_3), 10}, callback);
}

void NarrativeController::ShowL1001Chef0(Action callback)
{
    Say({Type::L1001_Chef_0, Who::Chef, TextOf(Item::Narrative_L1001_Chef_0), 1001}, callback);
}

void NarrativeController::ShowL1001Chef12(Action callback)
{
    Say({Type::L1001_Chef_1_2, Who::Chef, TextOf(Item::Narrative_L1001_Chef_1_2), 1001}, callback);
}

void NarrativeController::ShowL1001Chef21(Action callback)
{
    Say({Type::L1001_Chef_2_1, Who::Chef, TextOf(Item::Narrative_L1001_Chef_2_1), 1001}, callback);
}

void NarrativeController::ShowL1001Chef33(Action callback)
{
    Say({Type::L1001_Chef_3_3, Who::Chef, TextOf(Item::Narrative_L1001_Chef_3_3), 1001}, callback);
}

void NarrativeController::ShowL1001Chef42(Action callback)
{
    Say({Type::L1001_Chef_4_2, Who::Chef, TextOf(Item::Narrative_L1001_Chef_4_2), 1001}, callback);
}

// Starts the two-part opening of location 1002; Josephine answers from the right and ends it. Only
// the text depends on the episode, while type, speaker and order stay the same.
void NarrativeController::Show_L1002_Anna_0_0_1(Action callback)
{
    // A player first shown round in a later episode has heard of the storm before.
    const Item text = Modes::SpecialZooModeController::IsLaterEpisode() ? Item::Narrative_L1002_Anna_0_0_Again
                                                                        : Item::Narrative_L1002_Anna_0_0_1;
    SayBefore({Type::L1002_Anna_0_0_1, Who::Anna, TextOf(text), 1002}, Show_L1002_Josephine_0_0_1, callback);
}

void NarrativeController::Show_L1002_Josephine_0_0_1(Action callback)
{
    // Asked again here because a link receives nothing but the callback. Both halves use the same
    // test, so Anna's and Josephine's texts match.
    const Item text = Modes::SpecialZooModeController::IsLaterEpisode() ? Item::Narrative_L1002_Josephine_0_0_Again
                                                                        : Item::Narrative_L1002_Josephine_0_0_1;
    Say({Type::L1002_Josephine_0_0_1, Who::Josephine, TextOf(text), 1002, Right}, callback);
}

void NarrativeController::Show_L1002_Anna_0_1_1(Action callback)
{
    Say({Type::L1002_Anna_0_1_1, Who::Anna, TextOf(Item::Narrative_L1002_Anna_0_1_1), 1002}, callback);
}

void NarrativeController::Show_L1002_Josephine_0_4_1(Action callback)
{
    Say({Type::L1002_Josephine_0_0_1, Who::Josephine, TextOf(Item::Narrative_L1002_Josephine_0_4_1), 1002}, callback);
}

void NarrativeController::Show_L1002_Anna_4_3_1(Action callback)
{
    Say({Type::L1002_Anna_4_3_1, Who::Josephine, TextOf(Item::Narrative_L1002_Anna_4_3_1), 1002}, callback);
}

void NarrativeController::ShowSpecialParisLevelLocked(Action callback)
{
    Say({Type::Chef_Info, Who::Chef, TextOf(Item::Narrative_SpecialLevel_Locked)}, callback);
}

void NarrativeController::ShowSpecialLevelNoLives(Action callback)
{
    Say({Type::DogNotification, Who::Mars, TextOf(Item::Narrative_SpecialLevel_NoLives)}, callback);
}

// Merely informs, so the callback gets no answer and runs at the last tap, before the dialogue has
// left. ShowSpecialParisLevelNoLevelsAvailable shows the same text with a button.
void NarrativeController::ShowSpecialParisLevelNoLevelsAvailableNoAsk(int needCount, Action callback)
{
    Notify({Type::Chef_Info, Who::Chef, WithCount(needCount)}, callback);
}

void NarrativeController::Show_Special_Paris_Complete(Action callback)
{
    Say({Type::Chef_Info, Who::Chef, TextOf(Item::Narrative_Special_Paris_Complete)}, callback);
}

void NarrativeController::Show_Special_Paris_Certificate_Needed(Action callback)
{
    Notify({Type::Chef_Ask, Who::Chef, TextOf(Item::Narrative_Special_Paris_Certificate_Needed)}, callback);
}

void NarrativeController::ShowSpecialParisLevelAvailableNew(AnswerCallback callback)
{
    Ask({Type::Chef_Ask, Who::Chef, TextOf(Item::Narrative_SpecialLevel_AvailableNew)}, callback);
}

void NarrativeController::ShowSpecialParisLevelAvailableFirst(AnswerCallback callback)
{
    Ask({Type::Chef_Ask, Who::Chef, TextOf(Item::Narrative_SpecialLevel_AvailableFirst)}, callback);
}

void NarrativeController::ShowSpecialParisLevelNoLevelsAvailable(int needCount, AnswerCallback callback)
{
    // With NONE as the second label, Ok is the only answer offered, although the callback still
    // receives an answer value.
    Ask({Type::Chef_Info, Who::Chef, WithCount(needCount)}, callback, Item::Ok, Item::NONE);
}

void NarrativeController::Show_Special_Paris_LockedStoryMode(AnswerCallback callback)
{
    // Offers Ok and No in place of the default Yes and No, so a refusal is still possible here,
    // unlike in the notice above.
    Ask({Type::Special_Paris_LockedStoryMode, Who::Chef, TextOf(Item::Narrative_Special_Paris_LockedStoryMode)},
        callback, Item::Ok, Item::No);
}

void NarrativeController::Show_Special_Zoo_End(Action callback)
{
    // The zoo's event lines borrow Josephine's dialogue from location 2, so they are shown with
    // that type and location and not with 1002. Notify runs the callback at the last tap.
    Notify({Type::L2_Josephine_0_3_1, Who::Josephine, TextOf(Item::Narrative_Special_Zoo_End), 2}, callback);
}

void NarrativeController::Show_Special_Zoo_Complete(Action callback)
{
    // Differs from the line above in its text and in waiting: Say holds the callback until the
    // dialogue has gone.
    Say({Type::L2_Josephine_0_3_1, Who::Josephine, TextOf(Item::Narrative_Special_Zoo_Complete), 2}, callback);
}

void NarrativeController::Show_SpecialFood_Tutorial(Action callback)
{
    Say({Type::DogNotification, Who::Mars, TextOf(Item::Narrative_SpecialFood_Tutorial)}, callback);
}

// A statement followed by a question. The AnswerCallback is passed through the first line
// untouched and is called only when the question is answered.
void NarrativeController::Show_Special_Zoo_Activation(AnswerCallback callback)
{
    SayBefore({Type::L2_Josephine_0_3_1, Who::Josephine, TextOf(Item::Narrative_Special_Zoo_Activation), 2},
              Show_Special_Zoo_ActivationQuestion, callback);
}

// The same question after a different opening; both openings share
// Show_Special_Zoo_ActivationQuestion, so a change to the question affects both.
void NarrativeController::Show_Special_Zoo_Again(AnswerCallback callback)
{
    SayBefore({Type::L2_Josephine_0_3_1, Who::Josephine, TextOf(Item::Narrative_Special_Zoo_Again), 2},
              Show_Special_Zoo_ActivationQuestion, callback);
}

void NarrativeController::Show_Special_Zoo_ActivationQuestion(AnswerCallback callback)
{
    Ask({Type::L2_Josephine_0_3_2, Who::Josephine, TextOf(Item::Narrative_Special_Zoo_ActivationQuestion), 2},
        callback);
}

// Batty's hello comes first if she is still new. Passing Notify means that the callback runs at
// the last tap of the second line; the hello never calls back to the caller.
void NarrativeController::Show_Special_Clinic_End(Action callback)
{
    AfterBattySaysHello({Type::L1003_Batty, Who::Batty, TextOf(Item::Narrative_Special_Clinic_End), 1003}, Notify,
                        callback);
}

// As above, but with Say, so the callback waits until the dialogue has left the screen.
void NarrativeController::Show_Special_Clinic_Complete(Action callback)
{
    AfterBattySaysHello({Type::L1003_Batty, Who::Batty, TextOf(Item::Narrative_Special_Clinic_Complete), 1003}, Say,
                        callback);
}

void NarrativeController::Show_Special_Timer_Tutorial(Action callback)
{
    // A clinic that opened while the game was away has not been offered by Batty: this may be her first word.
    AfterBattySaysHello({Type::L1003_Batty, Who::Batty, TextOf(Item::Narrative_Special_Timer_Tutorial), 1003}, Say,
                        callback);
}

// Her introduction is part of this text, so the variant is chosen here instead of adding the
// hello. Skipping the hello matters: with it she would introduce herself twice.
void NarrativeController::Show_Special_Clinic_Activation(AnswerCallback callback)
{
    const bool isNew = IsBattyNew();
    const Item text =
        isNew ? Item::Narrative_Special_Clinic_Activation_1 : Item::Narrative_Special_Clinic_Activation_1_Known;
    Show({Type::L1003_Batty, Who::Batty, TextOf(text), 1003}, true, false,
         [=]
         {
             // Finished before the question opens, so a player who leaves at the question is not
             // given the introduction again.
             if (isNew)
                 MetBatty();
             Show_Special_Clinic_Activation2(callback);
         });
}

// The end of the invitation and the point where the answer is given; it can rely on Batty having
// been introduced by the line before.
void NarrativeController::Show_Special_Clinic_Activation2(AnswerCallback callback)
{
    Ask({Type::L1003_Batty, Who::Batty, TextOf(Item::Narrative_Special_Clinic_Activation_2), 1003}, callback);
}

// Puts the question without the invitation before it, so it has to add the hello itself if Batty
// is still new.
void NarrativeController::Show_Special_Clinic_ActivationQuestion(AnswerCallback callback)
{
    // The lambda is needed because Ask takes two more parameters, whose defaults are lost when it
    // is used as a function pointer. The template argument is named because the callback type
    // cannot be deduced from a lambda.
    AfterBattySaysHello<AnswerCallback>(
        {Type::L1003_Batty, Who::Batty, TextOf(Item::Narrative_Special_Clinic_Activation_3), 1003},
        [](const Line& line, const AnswerCallback& answered) { Ask(line, answered); }, callback);
}

void NarrativeController::ShowNotificationRequest(AnswerCallback callback)
{
    Ask({Type::DogNotification, Who::Mars, TextOf(Item::NarrativeNotificationDog)}, callback);
}

void NarrativeController::ShowUserNotUsedStars(AnswerCallback callback)
{
    Ask({Type::DogUserNotUsedStars, Who::Mars, TextOf(Item::NarrativeUserNotUsedStars)}, callback, Item::LetsGo,
        Item::No);
}

void NarrativeController::ShowUserDoesntWantToUpgrades(AnswerCallback callback)
{
    Ask({Type::DogUserNotUsedStars, Who::Mars, TextOf(Item::Narrative_User_DoesntWantToUpgrades)}, callback);
}

void NarrativeController::ShowLuckyWheelInfo(AnswerCallback callback)
{
    // The number of levels comes from the remote configuration when the line is shown, and Fill
    // puts it in under the name "0" with the fitting plural form. The single Ok button makes this
    // a notice that still reports through an AnswerCallback.
    Ask({Type::DogDailyReward, Who::Mars,
         Plurals::Fill(TextOf(Item::NarrativeDailyRewardDog), "0", RemoteConfigValues::levels_for_daily_reward())},
        callback, Item::Ok, Item::NONE);
}

void NarrativeController::ShowRestartGame(AnswerCallback callback)
{
    Ask({Type::DogRestartGame, Who::Mars, TextOf(Item::NarrativeDogRestartGame)}, callback);
}

void NarrativeController::ShowLeftFromSpecialLevel(AnswerCallback callback)
{
    // Shares its type with ShowRestartGame and ShowLeftClothesRequest; the three differ only in
    // their text, and the default Yes and No apply to all of them.
    Ask({Type::DogRestartGame, Who::Mars, TextOf(Item::Narrative_SpecialLevel_LeftFromGame)}, callback);
}

void NarrativeController::ShowLeftClothesRequest(AnswerCallback callback)
{
    Ask({Type::DogRestartGame, Who::Mars, TextOf(Item::Narrative_Clothes_FixDaily)}, callback);
}

void NarrativeController::ShowClothesDescription(Action callback)
{
    Notify({Type::Dog_Suitcase, Who::Mars, TextOf(Item::Narrative_Clothes_Description)}, callback);
}

void NarrativeController::ShowClothesGetFirstItem(AnswerCallback callback)
{
    Ask({Type::Tutorial_Diary, Who::Mars, TextOf(Item::Narrative_Clothes_GetFirstItem)}, callback);
}

void NarrativeController::ShowEndGame(AnswerCallback callback)
{
    // The callback waits until the dialogue has gone, so whatever the answer opens does not appear
    // on top of it. Both labels are specific to this question.
    AskAndLeave({Type::Dog_EndGame, Who::Mars, TextOf(Item::Narrative_GameEnd_ForReview)}, callback,
                Item::EndGame_Review, Item::EndGame_FreeGame);
}

void NarrativeController::ShowFirstAdsInter(AnswerCallback callback)
{
    // One button and a wait for the dialogue to leave, so what the callback starts comes after the
    // dog has gone from the screen.
    AskAndLeave({Type::Dog_FirstAdsInter, Who::Mars, TextOf(Item::Narrative_Ads_FirstInterstitial)}, callback,
                Item::Ads_Inter_Ok, Item::NONE);
}

void NarrativeController::ShowNewSimpleLocations(Action callback)
{
    Say({Type::DogNotification, Who::Mars, TextOf(Item::Narrative_Game_NewLocations)}, callback);
}

void NarrativeController::ShowEndLocationsWithUpgrades(Action callback)
{
    Say({Type::DogNotification, Who::Mars, TextOf(Item::Narrative_End_Locations_With_Upgrades)}, callback);
}

// The key is built from the style, so a style that formats as X needs a text named
// Narrative_Chest_X. No switch has to be extended for a new style, but the compiler does not
// notice a missing text either.
void NarrativeController::ShowChestInfo(EChestStyle style, const Parameters& data, Action callback)
{
    const std::string text =
        LocalizationManager::GetLocalization(fmt::format("Narrative_Chest_{0}", style), ELocalizationGroup::Narrative);
    // The text may hold placeholders named by the caller's data; WithParameters fills them and
    // picks plural forms for the numeric ones.
    Say({Type::DogNotification, Who::Mars, WithParameters(text, data)}, callback);
}

void NarrativeController::Show_Leaderboard_Enable(AnswerCallback callback)
{
    Ask({Type::Dog_Sport, Who::Mars, TextOf(Item::Narrative_Leaderboard_Activate)}, callback);
}

void NarrativeController::Show_Leaderboard_FirstScores(Action callback)
{
    // The leaderboard notices use Notify and so continue at the last tap, while the invitation
    // above waits for an answer.
    Notify({Type::Dog_Sport, Who::Mars, TextOf(Item::Narrative_Leaderboard_FirstScores)}, callback);
}

void NarrativeController::Show_Leaderboard_SecondInfo(Action callback)
{
    Notify({Type::Dog_Sport, Who::Mars, TextOf(Item::Narrative_Leaderboard_UpgradesInfo)}, callback);
}

void NarrativeController::Show_Leaderboard_NotAvailable(Action callback)
{
    Notify({Type::Dog_Sport, Who::Mars, TextOf(Item::Narrative_Leaderboard_NotAvailable)}, callback);
}

void NarrativeController::ShowFirstShuffle(Action callback)
{
    // Who::None is given because this tip has no speaking character. As with the dog's first line,
    // the 0 only makes room for the side.
    Say({Type::Tutorial_Shuffle, Who::None, TextOf(Item::Narrative_Tutorial_Shuffle), 0, Right}, callback);
}

void NarrativeController::ShowFirstExtraWord(Action callback)
{
    Say({Type::Tutorial_ExtraWord, Who::None, TextOf(Item::Narrative_Tutorial_Extra_Words), 0, Right}, callback);
}

// One tip for two states of the button: the text and the picture both follow offersVideo, so they
// have to be changed together.
void NarrativeController::ShowHintLetterNext(Action callback, bool offersVideo)
{
    // The video text is looked up by its string key, the usual one through the Item value.
    const std::string text = offersVideo
                                 ? LocalizationManager::GetLocalization("Narrative_Tutorial_Hint_LetterNext_Video",
                                                                        ELocalizationGroup::Narrative)
                                 : TextOf(Item::Narrative_Tutorial_Hint_LetterNext);
    Say({Type::Tutorial_Hint_LetterNext, Who::None, text}, callback);
    // The tip's picture is the button's face: the bulb, or the video that earns its coins.
    const Ref<NarrativeUI> layer = Layer();
    // Looked up after the line has been shown. The text does not depend on this: without a layer,
    // a tip or an icon the picture is simply left as it is.
    NarrativeCharacterUIData* tip = layer ? layer->GetNarrative(Type::Tutorial_Hint_LetterNext) : nullptr;
    // The path has to match the names in the tip's layout; after a renaming there the icon is no
    // longer found and keeps its old picture. The sprite is set in both cases, because a tip that
    // last showed the video must get its bulb back.
    if (Image* icon = tip ? PartOf<Image>(tip->Owner()->Find("Bubble/Plate/Icon")) : nullptr)
        icon->SetSprite(offersVideo ? "icons/video" : "icons/letter_next");
}

void NarrativeController::ShowHintLetterSelect(Action callback)
{
    Say({Type::Tutorial_Hint_LetterSelect, Who::None, TextOf(Item::Narrative_Tutorial_Hint_LetterSelect)}, callback);
}

void NarrativeController::ShowHintWordRandom(Action callback)
{
    Say({Type::Tutorial_Hint_WordRandom, Who::None, TextOf(Item::Narrative_Tutorial_Hint_WordRandom)}, callback);
}

void NarrativeController::ShowHintWordSelect(Action callback)
{
    Say({Type::DogNotification, Who::Mars, TextOf(Item::Narrative_Tutorial_Hint_WordSelect)}, callback);
}

void NarrativeController::ShowHintLettersOfWords(Action callback)
{
    // Spoken from the right, unlike the other dog hints around it, which keep the default side.
    Say({Type::DogNotification, Who::Mars, TextOf(Item::Narrative_Tutorial_Hint_LettersOfWords), 0, Right}, callback);
}

void NarrativeController::ShowTutorialFirstCasper(Action callback)
{
    Say({Type::DogNotification, Who::Mars, TextOf(Item::Narrative_Tutorial_Casper_First)}, callback);
}

void NarrativeController::ShowTutorialWeeklyPhraseFirstLetter(Action callback)
{
    Say({Type::DogNotification, Who::Mars, TextOf(Item::Narrative_Tutorial_Weekly_Phrase_First_Letter)}, callback);
}

void NarrativeController::ShowTutorialTutorialWeeklyPhraseFirstPhrase(Action callback)
{
    Say({Type::DogNotification, Who::Mars, TextOf(Item::Narrative_Tutorial_Weekly_Phrase_First_Phrase)}, callback);
}

void NarrativeController::ShowTutorialTutorialWordsComboForEasy(int seconds, Action callback)
{
    // The seconds go in under the name "0" and also choose the plural form, so 1 and 10 may read
    // differently in languages that distinguish them.
    Say({Type::DogNotification, Who::Mars,
         Plurals::Fill(TextOf(Item::Narrative_Tutorial_Words_Combo_For_Easy), "0", seconds)},
        callback);
}

void NarrativeController::ShowTutorialTutorialComicsChest(AnswerCallback callback)
{
    // The chest and diary tutorials ask with Yes and No, so their callers have to handle a
    // refusal; the page tip below only informs.
    Ask({Type::Tutorial_KeysAndChests, Who::Mars, TextOf(Item::Narrative_Tutorial_Comics_Chest)}, callback);
}

void NarrativeController::ShowTutorialTutorialComicsGet(AnswerCallback callback)
{
    Ask({Type::Tutorial_Diary, Who::Mars, TextOf(Item::Narrative_Tutorial_Comics_Get)}, callback);
}

void NarrativeController::ShowTutorialTutorialComicsPage(Action callback)
{
    // Calls back at the last tap without waiting for the dog to leave, unlike the other
    // DogNotification tips, which use Say.
    Notify({Type::DogNotification, Who::Mars, TextOf(Item::Narrative_Tutorial_Comics_Page)}, callback);
}
} // namespace VELKO::Story
