/*
 * Draws the sections for clothes, stickers, daily rewards, phrases, event levels, offers and
 * bonuses. A section reads the controllers' state, lays out its controls and acts on a tap within
 * the same call, so nothing is kept here between draws. Where a section checks for its controller
 * or screen, it returns early or greys the controls, and the callbacks rely on that check instead
 * of repeating it. State read before a row of buttons is from before the tap, so its effect shows
 * in the next draw.
 */
#include "devtools/panel/DebugMethodsGuiDrawer.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "devtools/mode/DebugProperties.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialParisModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "monetization/offers/UISpecialOffer1Screen.h"
#include "monetization/offers/UISpecialOfferStarterKitScreen.h"
#include "rewards/chests/BonusCoinsWindowUI.h"
#include "rewards/daily7/UIDaily7Screen.h"
#include "rewards/lucky_wheel/UILuckyWheelScreen.h"
#include "rewards/tasks/AchievementsController.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "screens/menu/MenuUIManager.h"
#include "story/clothes/ClothesController.h"
#include "story/clothes/UIClothesSelectorScreen.h"
#include "story/stickers/StickersController.h"
#include "story/stickers/UIStickersSelectorScreen.h"

namespace VELKO::DevTools
{
using namespace App;
using namespace GUILayoutTools;
using namespace Modes;
using namespace Rewards;
using namespace Story;
using Screens::MenuUIManager;

namespace
{
/// It is grey in a scene that lacks the screen.
template <class T>
ActionButton ShowButton(std::string label, bool enabled = true)
{
    // The instance is looked up again on the tap, without a null check, because a grey button does
    // not run its action. The enabled argument adds the section's own condition, such as being in
    // a level, to the existence of the screen.
    return {std::move(label), [] { T::Instance()->Show(true, false); }, enabled && T::Instance()};
}

// Works for a controller with static bools ForceActive and ForceUnlock. Both are bound by
// reference and written back on every draw.
template <class Controller>
void DrawEventSwitches(const std::string& title)
{
    Gui::Label(title);
    const Gui::Row row(2);
    DebugMethodsGuiDrawer::PrintBoolToggle(Controller::ForceActive, "Force active");
    DebugMethodsGuiDrawer::PrintBoolToggle(Controller::ForceUnlock, "Force unlock");
}

/// False when there is nothing left to take.
bool TakeNextClothes()
{
    const auto clothes = ClothesController::Instance();
    const auto choices = clothes->GetClothesForSelector();
    // The index stays in bounds only while Range leaves out its upper end: three choices must give
    // 0, 1 or 2. The empty check comes first, since an empty list has no valid index.
    if (!choices.empty())
        clothes->ClothesSelect(choices[Random::Range(0, static_cast<int>(choices.size()))], true);
    // The list was fetched before the pick, so taking the last piece still returns true; the next
    // call returns false.
    return !choices.empty();
}

// Each pass fetches the list anew, so the loop ends only because selecting shrinks it. If a pick
// removes one piece, two pieces take two passes that select and a third that finds nothing. The
// special levels are checked once, after the last piece.
void TakeAllClothes()
{
    while (TakeNextClothes())
        continue;
    SpecialParisModeController::CheckUnlockSpecialLevels();
}

// Serves the Clear button, which is enabled only while the feature is on. Deactivation has to come
// first: in the reverse order the feature would end up off.
void RestartClothes()
{
    ClothesController::Instance()->Deactivate();
    ClothesController::Instance()->Activate();
}

void PrintGeneratedStickers()
{
    Log::Info("Generated stickers {}", fmt::join(StickersController::Instance()->GenerateCards(), ","));
}

// Logs one kind=count entry for each saved item, so kinds A and B with counts 2 and 5 give
// A=2,B=5.
void PrintStickersState()
{
    std::vector<std::string> counts;
    for (const auto& [kind, count] : StickersController::Instance()->SaveModel().items)
        counts.push_back(fmt::format("{}={}", kind, count));
    Log::Info("Stickers state {}", Join(counts, ","));
}
} // namespace

void DebugMethodsGuiDrawer::DrawAchievementsBoosters()
{
    // Asking HasInstance first leaves the pointer null when there is no controller. The Enabled
    // scope then greys all the buttons, whose callbacks use the pointer unchecked.
    const auto tasks = AchievementsController::HasInstance() ? AchievementsController::Instance() : nullptr;
    const Gui::Enabled enabled(tasks && tasks->IsEnableAchievements());
    Gui::Label("Daily tasks: ");
    Buttons({{"Clear daily tasks", [tasks] { tasks->ResetDailyTasks(); }},
             {"Complete daily tasks", [tasks] { tasks->CompleteNextDailyTask(); }}});
    Gui::Label("Achievements: ");
    Buttons({{"Clear achievement", [tasks] { tasks->ResetAchievementsTasks(true); }},
             {"Complete achievement", [tasks] { tasks->CompleteNextAchievementTask(); }}});
}

void DebugMethodsGuiDrawer::DrawClothesSettings()
{
    if (!ClothesController::HasInstance())
        return;
    const auto clothes = ClothesController::Instance();
    ClothesParams& params = clothes->Params();
    // Read once, so the conditions below agree within one draw even when Activate or Deactivate is
    // tapped in the middle of it.
    const bool isOn = params.Enable();
    {
        // Only displays the state: the toggle is grey, its result is dropped, and the braces end
        // the scope before the buttons that do change the state.
        const Gui::Enabled readOnly(false);
        Gui::Toggle(isOn, "Enable");
    }
    // The callbacks may hold references to locals because Buttons runs them before it returns.
    Buttons({{"Activate", [&] { clothes->Activate(); }, !isOn},
             {"Deactivate", [&] { clothes->Deactivate(); }, isOn},
             {"Clear", RestartClothes, isOn}});

    const Gui::Enabled whileOn(isOn);
    // Change Level copies the required number of games into the current one. Change First moves
    // the first date back a day per tap, so 10 March becomes 9 March, then 8 March.
    Buttons({{"Change Time", [&] { params.SetCurrentDateTime(Clock::Now()); }},
             {"Change Level", [&] { params.SetCurrentGameForTake(ClothesParams::NeedGameForTake()); }},
             {"Change First", [&] { params.SetFirstDateTime(params.FirstDateTime().AddDays(-1)); }}});
    const Gui::Enabled whileCollecting(!clothes->IsComplete() && IsInLevel());
    Buttons(
        {ShowButton<UIClothesSelectorScreen>("Open Box"), {"Get Next", TakeNextClothes}, {"Get All", TakeAllClothes}});
}

void DebugMethodsGuiDrawer::DrawStickersSettings()
{
    if (!StickersController::HasInstance())
        return;
    const auto stickers = StickersController::Instance();
    Gui::Label(fmt::format("Opened cards: {}", stickers->Params().OpenCardCount()));
    Buttons({{"Generate Stickers", PrintGeneratedStickers}, {"Print current state", PrintStickersState}});
    // With nothing selected, ChooseEnum starts from an index one past the last name, so a tap on
    // any kind counts, even on the same one twice.
    if (const auto kind = ChooseEnum<EStickersType>(std::nullopt, 4))
        stickers->StickerSelect(*kind);
    Buttons({ShowButton<UIStickersSelectorScreen>("Open Box", stickers->CanGetStickers() && IsInLevel())});
}

void DebugMethodsGuiDrawer::DrawLuckyWheel()
{
    // A tap on the item already forced yields nothing, so the property is written only when the
    // item changes.
    if (const auto item = ChooseEnum<EDailyRewardItemType>(DebugProperties::ForceDailyItem.Value()))
        DebugProperties::ForceDailyItem.SetValue(*item);
    Buttons({ShowButton<UILuckyWheelScreen>("Show", IsInLevel())});
}

void DebugMethodsGuiDrawer::DrawDaily7()
{
    // The long label takes a line of its own, so that a third of the panel does not cut it.
    const ActionButton enable{"Enable", [] { UIDaily7Screen::Initialize(true); }};
    // Show appears only once the screen exists; until then Enable has the whole row.
    if (UIDaily7Screen::Instance())
        Buttons({enable, ShowButton<UIDaily7Screen>("Show")});
    else
        Buttons({enable});
    Buttons({{"Change Next Open Time", UIDaily7Screen::DecNextOpenTime}});
}

void DebugMethodsGuiDrawer::DrawWeaklyPhrases()
{
    // Holds the function, not the controller: the instance is fetched on the tap, and a constexpr
    // name needs no capture in the lambdas.
    constexpr auto Phrases = WeeklyPhrasesController::Instance;
    Buttons(
        {{"Clear Phrase", [] { Phrases()->TestClearPhrase(); }}, {"Next Phrase", [] { Phrases()->TestNextPhrase(); }}});
    Buttons({{"Add Letter", [] { Phrases()->TestAddLetter(); }},
             {"Complete Phrase", [] { Phrases()->TestCompletePhrase(); }}});
    Buttons({{"Nearly Complete Phrase", [] { Phrases()->TestCompletePhraseNearly(); }}});
}

void DebugMethodsGuiDrawer::DrawSpecialLevels()
{
    // Drawn before the buttons, so a life added or taken here shows in the next draw.
    Gui::Label(fmt::format("Lives: {}", SpecialModeLivesController::Lives()));
    Buttons({{"+ Life", [] { SpecialModeLivesController::IncLife(1, true); }},
             {"- Life", SpecialModeLivesController::DecLife}});

    DrawEventSwitches<SpecialParisModeController>("PARIS Levels:");
    Buttons({{"Enable",
              [] { PlayerPrefsManager::SetBool(EPlayerPrefsKey::special_mode_active, true, EPrefsScope::Global); }},
             {"Play", MenuUIManager::PlaySpecialParisLevel}});

    DrawEventSwitches<SpecialZooModeController>("ZOO Levels:");
    Buttons({{"Check Params", [] { SpecialZooModeController::Instance()->CheckActive(false, true); }},
             {"Check Active", [] { SpecialZooModeController::ShowNarrativeForActivate(false, true); }},
             {"Play", MenuUIManager::PlaySpecialZooLevel}});

    DrawEventSwitches<SpecialClinicModeController>("Clinic Levels:");
    Buttons({{"Check Params", [] { SpecialClinicModeController::Instance()->CheckActive(true); }},
             {"Check Active", [] { SpecialClinicModeController::ShowNarrativeForActivate(false, true); }},
             {"Play", MenuUIManager::PlaySpecialClinicLevel}});
}

void DebugMethodsGuiDrawer::DrawSpecialOffers()
{
    Gui::Label("Special Offers:");
    Buttons({ShowButton<Shop::UISpecialOffer1Screen>("Special 1"),
             ShowButton<Shop::UISpecialOfferStarterKitScreen>("Starter Kit")});
}

void DebugMethodsGuiDrawer::DrawBonuses()
{
    Gui::Label("Bonuses:");
    // These call static functions and do not depend on a level or on a screen instance, unlike the
    // offers drawn with ShowButton.
    Buttons({{"Bonus By Link", [] { BonusCoinsWindowUI::ForceShow(); }},
             {"UA Chest", [] { BonusCoinsWindowUI::ForceShowUa(); }}});
}
} // namespace VELKO::DevTools
