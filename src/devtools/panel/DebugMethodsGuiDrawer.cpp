/*
 * Draws the sections of the developer panel in immediate mode: each Draw method reads the current
 * game state, lays out its controls and passes a press on to DebugMethods, TestGameModeTools or
 * the controller concerned. Nothing is kept between passes, so whether a control is available is
 * worked out afresh each time. Gui::Enabled and Gui::Row are scope objects, so their effect lasts
 * until the enclosing block ends. Sections whose data is absent mostly return early and draw
 * nothing.
 */
#include "devtools/panel/DebugMethodsGuiDrawer.h"

#include "app/root/ApplicationController.h"
#include "app/scenes/ScenesController.h"
#include "board/bonuses/TemporaryBonusesController.h"
#include "board/inventory/InventoryController.h"
#include "devtools/actions/DebugMethods.h"
#include "devtools/mode/DebugProperties.h"
#include "devtools/testing/TestGameModeTools.h"
#include "foundation/state/GameStateController.h"
#include "levels/files/LocationsConfigs.h"
#include "levels/objects/LocationUpgradesViewController.h"
#include "levels/purchase/LocationUpgradesManager.h"
#include "levels/screen/CurrentPlay.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "puzzle/rules/HardGameModeController.h"
#include "rewards/granting/RewardsController.h"
#include "screens/messages/UIMessagesScreen.h"

namespace VELKO::DevTools
{
using namespace App;
using namespace Levels;
using namespace GUILayoutTools;
using Words::SelectorLettersController;

namespace
{
constexpr int NumbersPerRow = 6;

void PrintScenes()
{
    for (const Scene* scene : SceneManager::Scenes())
        Log::Info("DebugMethodsGuiDrawer -> DrawAppControl -> scene = '{}'", scene->Name());
}

void ClearFull()
{
    // Clearing and loading the menu wait as one action, so the data is not wiped under a scene
    // that is still loading, and the menu is loaded after the wipe.
    DebugMethods::WhenNoSceneLoads(
        []
        {
            ApplicationController::ClearData(true);
            ScenesController::LoadMenu();
        });
}

void DrawWords(std::string_view label, const LevelItem::WordList& words)
{
    constexpr Color Red{1, 0.45f, 0.4f};
    std::vector<std::string> texts;
    // The level keeps its words in UTF-16, while the label is built as UTF-8.
    for (const std::u16string& word : words)
        texts.push_back(ToUtf8(word));
    // An empty list draws no line at all, not even its label.
    if (!texts.empty())
        Gui::Label(fmt::format("{}: {}", label, Join(texts, ", ")), Red);
}

Action SolveWord(Words::EHintExecuteType type)
{
    // The controller is looked up when the button is pressed. The button list is built outside a
    // level too, when there may be no instance to call.
    return [type]
    { SelectorLettersController::Instance()->ExecuteCompleteWord(type, EInventoryItem::NONE, true, nullptr); };
}

ActionButton CompleteLevelsButton(int count)
{
    return {fmt::format("Complete {}", count), [count] { DebugMethods::CompleteNextLevels(count); }};
}

ActionButton ItemButton(EInventoryItem item)
{
    constexpr int Count = 10;
    // Counted items go straight into the inventory, ten for each press.
    return {EnumName(item), [item] { Board::InventoryController::Instance()->Increment(item, Count, true); }};
}

ActionButton TimedItemButton(EInventoryItem item)
{
    constexpr int Seconds = 180;
    // For these items the amount is a duration, so one press grants 180 seconds, or three minutes.
    // They go through the rewards controller, not through the inventory as in ItemButton.
    return {EnumName(item), [=] {
                Rewards::RewardsController::AddRewards({{item, Seconds}}, false, ERewardsReason::DEV);
            }};
}
} // namespace

bool DebugMethodsGuiDrawer::IsInLevel()
{
    // The game state alone is not enough, because the word buttons dereference the controller's
    // instance.
    return GameStateController::CurrentState() == EGameState::Game && SelectorLettersController::Instance();
}

bool DebugMethodsGuiDrawer::PropertyToggle(DebugBooleanField& property, const std::string& text)
{
    // Toggle returns the state after this pass's input, so a result equal to the stored value
    // means there was no press.
    if (Gui::Toggle(property, text) == property.Value())
        return false;
    // SetValue also saves the switch. The method returns true only in the pass where the value
    // flipped, which lets callers react once.
    property.SetValue(!property);
    return true;
}

void DebugMethodsGuiDrawer::UnlimitedToggles()
{
    const Gui::Row row(2);
    // The switches change what the player data reads without a change of coins or stars, so the counters are told.
    PlayerDataManager* player = ApplicationController::PlayerDataManager();
    // The toggle stands first in the condition so that it is drawn even when there is no player
    // data; only the notification depends on the player.
    if (PropertyToggle(DebugProperties::UnlimCoins, "Unlim Coins") && player)
        player->OnChangeCoins(true);
    if (PropertyToggle(DebugProperties::UnlimStars, "Unlim Stars") && player)
        player->OnChangeScore(true);
}

void DebugMethodsGuiDrawer::DrawAppControl()
{
    Buttons({{"Clear Prefs", DebugMethods::ClearAppData},
             {"Clear DataPath", DebugMethods::ClearDataPath},
             {"Clear Full", ClearFull}});
    Buttons(
        {{"Reload", [] { DebugMethods::ReloadApp(false); }}, {"Reload Force", [] { DebugMethods::ReloadApp(true); }}});
    Buttons({{"Print Scenes", PrintScenes}});
}

void DebugMethodsGuiDrawer::DrawCurrentLevelInfo()
{
    const LevelItem* level = CurrentPlay::Level();
    if (!level)
        return;
    // The level index is shown in every state as long as there is a current level; the word lists
    // below need the Game state.
    Gui::Label("CurrentLevel: " + level->LevelIndexString());
    if (GameStateController::CurrentState() != EGameState::Game)
        return;
    DrawWords("Words", level->Words);
    DrawWords("Hard", level->HardWords);
    DrawWords("Extra", level->ExtraWords);
    DrawWords("Splash", level->SplashWords);
    DrawWords("Trash", level->TrashWords);
}

void DebugMethodsGuiDrawer::DrawLevelHelper()
{
    Gui::Label("LevelHelper: ");
    // Covers both rows below, as the guard lives to the end of the method.
    const Gui::Enabled enabled(IsInLevel());
    Buttons({{"Random Word", SolveWord(Words::EHintExecuteType::RANDOM)},
             {"Next Word", SolveWord(Words::EHintExecuteType::NEXT)}});
    Buttons(
        {{"Complete Lvl", TestGameModeTools::TestCompleteLevel}, {"Inc Extra", TestGameModeTools::TestSolveExtraWord}});
}

void DebugMethodsGuiDrawer::DrawGameHelper()
{
    using Bonuses = Board::TemporaryBonusesController;
    Gui::Label("Temp Bonuses: ");
    // IsInLevel is tested first, so outside a level the bonuses instance is not dereferenced here.
    const Gui::Enabled enabled(IsInLevel() && !Bonuses::Instance()->AnyBonusActive());
    Buttons({{"Easy Mode", [] { Bonuses::Instance()->ActivateEasyMode(); }},
             {"X2 Coins", [] { Bonuses::Instance()->ActivateX2Coins(); }}});
}

void DebugMethodsGuiDrawer::DrawLevelsControl()
{
    Gui::Label("Levels control:");
    // Covers the whole section: without a levels manager none of these buttons is enabled.
    const Gui::Enabled withManager(ApplicationController::CurrentLevelsManager() != nullptr);
    {
        // The inner block ends this condition before the last row, so Open All and Close All do
        // not depend on being in a level.
        const Gui::Enabled inLevel(GameStateController::CurrentState() == EGameState::Game);
        Buttons({CompleteLevelsButton(5), CompleteLevelsButton(10), CompleteLevelsButton(15)});
        Buttons({{"Restart level", DebugMethods::RestartLevel}, {"Next level", DebugMethods::GoToNextLevel}});
    }
    Buttons({{"Open All", DebugMethods::OpenAllLevels}, {"Close All", DebugMethods::CloseAllLevels}});
}

void DebugMethodsGuiDrawer::DrawCoinsAndScore()
{
    constexpr int Amount = 9999;
    UnlimitedToggles();
    // Adding coins or stars is offered only while the matching unlimited switch is off. The
    // toggles are drawn first, so a flip already counts in this pass.
    Buttons({{"Add coins", [] { DebugMethods::AddCoins(Amount); }, !DebugProperties::UnlimCoins},
             {"Add stars", [] { DebugMethods::AddScore(Amount); }, !DebugProperties::UnlimStars}});
}

void DebugMethodsGuiDrawer::DrawGameBoosters()
{
    using enum EInventoryItem;
    Buttons({ItemButton(LETTER_SELECT), ItemButton(LETTERS_OF_WORDS)});
    Buttons({ItemButton(WORD_RANDOM), ItemButton(WORD_SELECT)});
    Buttons({ItemButton(DAILY_SPIN), TimedItemButton(CASPER_HINT)});
    Buttons({TimedItemButton(LETTER_NEXT_DISCOUNT)});
}

void DebugMethodsGuiDrawer::DrawBalancesSettings()
{
    const auto configs = LocationsConfigs::Instance();
    // Only the container of the Simple location type is handled here.
    LocationsContainer* container = configs ? configs->GetLocationContainer(ELocationType::Simple) : nullptr;
    if (!container)
        return;
    const std::vector<std::string> balances = container->GetBalancesKeys();
    const auto current = std::ranges::find(balances, container->CurrentBalance());
    // If the current balance is not among the keys there is no position to mark in the grid, so
    // the section is left out.
    if (current == balances.end())
        return;
    // After clearing, the grid is skipped for this pass, since the keys and the position were read
    // before the clearing.
    if (Gui::Button("Clear saved balances"))
        return DebugMethods::ClearLocationsBalance();

    const int position = static_cast<int>(current - balances.begin());
    // The grid returns the marked position when nothing was pressed, so the balance is set only on
    // a real change.
    if (const int chosen = Gui::SelectionGrid(position, balances, 3); chosen != position)
        container->SetCurrentBalance(balances[chosen]);
}

void DebugMethodsGuiDrawer::DrawHardModeSettings()
{
    using Words::HardGameModeController;
    if (!HardGameModeController::HasInstance())
        return;
    {
        // Shows the state without letting it be edited, and the toggle's result is ignored. The
        // block ends before the force switch, which stays editable.
        const Gui::Enabled readOnly(false);
        Gui::Toggle(HardGameModeController::IsEnable(), "IsEnable");
    }
    Gui::Label(fmt::format("No hint levels: {}", HardGameModeController::NoHintLevels()));
    PrintBoolToggle(HardGameModeController::IsForceEnable, "IsForceEnable");
}

void DebugMethodsGuiDrawer::DrawLocationHelper()
{
    const LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    if (!manager)
        return;
    LocationItem* location = manager->CurrentLocation();
    // Each later condition builds on a non-null location, so LocationState and LocationIndex are
    // not read through a null pointer.
    const bool canReset = location && manager->LocationsCount() > 0;
    const bool canEnd = canReset && location->LocationState() != ELevelState::Completed;
    // Location indexes start at 1, so the last one equals the count: with 10 locations, location 9
    // has a next one and location 10 has none.
    const bool hasNext =
        location && !ScenesController::IsLoading() && location->LocationIndex() < manager->LocationsCount();
    Buttons({{"Reset Location", [location] { DebugMethods::ResetLocation(location); }, canReset},
             {"End Location", [location] { DebugMethods::CompleteLocation(location); }, canEnd},
             {"Next Location", [location] { DebugMethods::NextLocation(location); }, hasNext}});
}

void DebugMethodsGuiDrawer::DrawChooseLocation()
{
    const LocationItem* current = CurrentPlay::Location();
    if (!LocationsConfigs::Instance() || !current)
        return;
    const LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    std::vector<std::string> indexes;
    for (const auto& location : manager->GetLocations())
        indexes.push_back(std::to_string(location->LocationIndex()));

    // While a scene load is under way the grid is disabled, so no other location can be picked.
    const Gui::Enabled enabled(!ScenesController::IsLoading());
    // Grid positions start at 0 and location indexes at 1. Location 4 is marked at position 3, and
    // pressing position 6 asks the manager for location 7. This relies on the locations being
    // listed in index order without gaps.
    const int position = current->LocationIndex() - 1;
    if (const int chosen = Gui::SelectionGrid(position, indexes, NumbersPerRow); chosen != position)
        DebugMethods::SetLocation(manager->GetLocation(chosen + 1));
}

void DebugMethodsGuiDrawer::DrawChooseLevelItem()
{
    const LevelItem* current = CurrentPlay::Level();
    if (!LocationsConfigs::Instance() || !current)
        return;
    // The levels come from the current level's own location, so the grid cannot lead into another
    // one.
    const LocationItem* location = current->LevelLocation();
    std::vector<std::string> indexes;
    for (const LevelItem* level : location->Levels())
        indexes.push_back(std::to_string(level->LevelIndex));

    const Gui::Enabled enabled(!ScenesController::IsLoading());
    const int position = current->LevelIndex - 1;
    // GetLevelItem is given the grid position itself, unlike GetLocation above, which is given the
    // index. With level 3 current, position 2 is marked, and pressing position 5 passes 5. The
    // true argument also asks for the last level's data to be cleared.
    if (const int chosen = Gui::SelectionGrid(position, indexes, NumbersPerRow); chosen != position)
        DebugMethods::SetLevel(location->GetLevelItem(chosen), true);
}

void DebugMethodsGuiDrawer::DrawLocationUpgradesHelper()
{
    const Gui::Enabled enabled(GameStateController::CurrentState() == EGameState::Location);
    const auto manager = LocationUpgradesManager::Instance();
    // The purchase needs an enabled manager and an upgrades view. The button's action dereferences
    // the manager unchecked, so it relies on this condition.
    const bool canBuy = manager && manager->IsEnabled() && manager->UpgradesViewController();
    Buttons({{"ResetUpgrades", DebugMethods::ResetUpgrades},
             {"Next Upgrade", [manager] { manager->BuyRandomUpgrade(); }, canBuy}});
}

void DebugMethodsGuiDrawer::DrawWordsAnimations()
{
    // The animations are tried out on a running level, so both rows are disabled elsewhere.
    const Gui::Enabled enabled(IsInLevel());
    Buttons({{"Extra Word", TestGameModeTools::TestAnimExtraWord}});
    Buttons(
        {{"Splash Word", TestGameModeTools::TestAnimSplashWord}, {"Trash Word", TestGameModeTools::TestAnimTrashWord}});
}

void DebugMethodsGuiDrawer::DrawGameMessage()
{
    using namespace Screens;
    const auto screen = UIMessagesScreen::Instance();
    if (!screen)
        return;
    // Outside a level the choices are still drawn, but disabled.
    const Gui::Enabled enabled(IsInLevel());
    // ChooseEnum can come back empty, and then the screen is left alone.
    if (const auto message = ChooseEnum<EMessageItem>(EMessageItem::NONE, 2))
        screen->SetPlayItem(*message);
}

void DebugMethodsGuiDrawer::DrawDebugProperties()
{
    UnlimitedToggles();
    // The results are ignored for these two switches, since nothing here has to be told of the
    // change.
    PropertyToggle(DebugProperties::ShowFreeGameButton, "FreeGame Mode");
    PropertyToggle(DebugProperties::ForceWeakDevice, "Force WeakDevice");
}
} // namespace VELKO::DevTools
