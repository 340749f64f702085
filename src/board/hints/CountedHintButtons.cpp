/*
 * Gives the counted hint buttons their own reactions to a press. Two of them may put a tutorial
 * before the usual press, one toggles letter picking through game events, and one opens the lucky
 * wheel.
 */
#include "board/hints/CountedHintButtons.h"

#include "app/sound/SoundManager.h"
#include "app/vibration/VibrationManager.h"
#include "board/hints/HintLevels.h"
#include "foundation/state/GameStateController.h"
#include "foundation/ui/ButtonFeedback.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "rewards/lucky_wheel/UILuckyWheelScreen.h"
#include "services/analytics/AnalyticsController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Board
{
using namespace App;

REGISTER_COMPONENT(UIHintLettersOfWordsButton);
REGISTER_COMPONENT(UIHintWordRandomButton);
REGISTER_COMPONENT(UILetterSelectButton);
REGISTER_COMPONENT(UIRewardWheelButton);

void UIHintLettersOfWordsButton::OnButtonClick()
{
    // The tutorial receives the press as an action to run. The qualified name is needed, as a
    // plain OnButtonClick() would call this override again without end.
    const Action press = Guarded(this, [this] { UIHintButton::OnButtonClick(); });
    // The count is tested first, so a press with nothing in stock does not begin the tutorial
    // step.
    if (HasCount() && BeginTutorial(ETutorialStep::Hint_LettersOfWords))
        Story::NarrativeController::ShowHintLettersOfWords(press);
    else
        press();
}

void UIHintWordRandomButton::OnButtonClick()
{
    const Action press = Guarded(this, [this] { UIHintButton::OnButtonClick(); });
    if (HasCount() && BeginTutorial(ETutorialStep::Hint_WordRandom))
        Story::NarrativeController::ShowHintWordRandom(press);
    else
        press();
}

void UILetterSelectButton::OnButtonClick()
{
    // The mode ignores requests during a pause, while the game state would follow them.
    const auto level = Words::SelectorLettersController::Instance();
    const bool isOn = GameStateController::Instance()->IsLetterSelect;
    // Switching on needs a stocked item, but switching off does not, so the player can leave after
    // using the last one.
    if (!level || level->IsPaused() || (!isOn && !HasCount()))
        return;
    ButtonFeedback::Light(EScreenId::Gameplay, EButtonId::LetterSelect);
    // The item goes along as the event's data, from which HintLetterSelectController learns what
    // kind to activate.
    GameEventsManager::LogActionHandler(
        isOn ? EGameAction::Hint_LetterSelect_Disable : EGameAction::Hint_LetterSelect_Enable, _inventoryItem);
}

void UIRewardWheelButton::OnButtonClick()
{
    SoundManager::PlaySound(ESound::button_use_hint_click);
    VibrationManager::Play(EVibrationMode::Light);
    Services::AnalyticsController::TrackButtonClick(EScreenId::Diary, EButtonId::LuckyWheel);
    Rewards::UILuckyWheelScreen::Instance()->Show();
}

void UIRewardWheelButton::CheckVisibility(const Levels::LevelItem* level, int count)
{
    // On other levels the visibility is left as it was, neither shown nor hidden here.
    if (HintLevels::IsRegular(level))
        UIHintWithCountButton::CheckVisibility(level, count);
}
} // namespace VELKO::Board
