/*
 * Shows the wardrobe page of the diary from the state held by ClothesController. Opening the
 * content first fills in the pictures, the progress and the texts, then chooses the canvas groups
 * that match the state of the collection. The countdown is handled apart from that: it follows the
 * visibility of the page and checks itself again when the timer ends. The activate button changes
 * the collection through the controller and then cross-fades to the active group.
 */
#include "story/clothes/DiaryClothesPageUI.h"

#include "app/localization/LocalizationManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/ui/ButtonFeedback.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "levels/model/LevelItemExtensions.h"
#include "story/clothes/ClothesController.h"

namespace VELKO::Story
{
using namespace App;
using Groups = CanvasGroupAdvancedMethods;

REGISTER_COMPONENT(DiaryClothesPageUI);

namespace
{
constexpr std::string_view PlaceholderId = "0";
constexpr float SwitchTime = 0.25f;
} // namespace

void DiaryClothesPageUI::Bind(Fields& fields)
{
    DiaryPageUI::Bind(fields);
    fields.Required("progressSlider", _progressSlider);
    fields.Required("daysPanel", _daysPanel);
    fields.Required("activateButton", _activateButton);
    fields.Required("claimRewardButton", _claimRewardButton);
    fields.Required("helloText", _helloDescriptionText);
    fields.Required("activeText", _activeDescriptionText);
    fields.Required("helloGroup", _helloGroup);
    fields.Required("deactiveGroup", _deactiveGroup);
    fields.Required("activeGroup", _activeGroup);
    fields.Required("rewardGroup", _rewardGroup);
    fields.Required("completeGroup", _completeGroup);
    fields.Required("timerPanel", _timerPanel);
    fields.Required("timerText", _timerText);
    fields.ForEach("Clothes",
                   [this](Fields& record)
                   {
                       // The type is read first because it is the key under which the picture is
                       // bound.
                       EClothesType type{};
                       record.Required("type", type);
                       record.Required("item", _clothes[type]);
                   });
}

void DiaryClothesPageUI::OnCreate()
{
    DiaryPageUI::OnCreate();
    _activateButton->onClick.Add(this, &DiaryClothesPageUI::OnActivateClick);
    _claimRewardButton->onClick.Add(this, &DiaryClothesPageUI::OnClaimRewardClick);
}

void DiaryClothesPageUI::InitializeContent()
{
    InitializeClothes();
    ActivateCurrentCanvasGroup();
}

void DiaryClothesPageUI::InitializeClothes()
{
    const auto controller = ClothesController::Instance();
    const auto& collected = controller->Clothes().items;
    int missing = 0;
    for (const auto& [type, picture] : _clothes)
    {
        const auto variant = collected.find(type);
        // The comparison adds 1 for a kind without a picked variant and 0 otherwise.
        missing += variant == collected.end();
        // Both branches give a string_view, into the collected set or onto the constant, so no id
        // is copied.
        picture->SetItem(type, variant != collected.end() ? variant->second : PlaceholderId);
    }
    // The slider gets the collected share: with 5 kinds and 2 missing it is 1 - 2/5 = 0.6. The
    // divisor is at least 1, so a page without bound kinds does not divide by zero.
    _progressSlider->SetValue(1 - static_cast<float>(missing) / static_cast<float>(std::max(1, Count(_clothes))));
    // The strip of presents is of use only while something is missing; a full set hides it.
    if (missing > 0)
        _daysPanel->Initialize(controller->Params().ClothesDates(), 0);
    else
        _daysPanel->Hide();

    // The conditions here and below match those of the active and hello groups in
    // ActivateCurrentCanvasGroup. Change them together, or a group may appear with its text not
    // filled in.
    if (controller->IsEnable() && !controller->IsComplete())
        _activeDescriptionText->SetParameter("DAYS", missing);
    if (!controller->IsEnable() && !controller->IsDisabled())
    {
        // The minimum level is an index string; the greeting needs just its location part.
        const int firstLocation =
            Levels::LevelItemExtensions::ParseLevelIndexString(ClothesParams::MinLevel()).location;
        _helloDescriptionText->SetText(Format(
            LocalizationManager::GetLocalization(ELocalizationItem::DiaryClothesHelloDescription), firstLocation));
    }
}

void DiaryClothesPageUI::ActivateCurrentCanvasGroup()
{
    const auto controller = ClothesController::Instance();
    // The claim flag splits a complete collection in two: the reward group before the claim, the
    // complete group after it.
    const bool isClaimed = controller->Params().ClothesClaimReward();
    Groups::SetState(_helloGroup, !controller->IsEnable() && !controller->IsDisabled(), true);
    Groups::SetState(_deactiveGroup, controller->IsDisabled(), true);
    Groups::SetState(_activeGroup, controller->IsEnable() && !controller->IsComplete(), true);
    Groups::SetState(_rewardGroup, controller->IsComplete() && !isClaimed, true);
    Groups::SetState(_completeGroup, controller->IsComplete() && isClaimed, true);
}

void DiaryClothesPageUI::SetActive(bool visible, bool enableCanvas, bool enableRaycaster)
{
    DiaryPageUI::SetActive(visible, enableCanvas, enableRaycaster);
    if (visible)
        CheckTimerState();
    else
        SetTimerState(false);
}

void DiaryClothesPageUI::CheckTimerState()
{
    const auto controller = ClothesController::Instance();
    // The countdown is for a running, incomplete collection whose next present cannot be taken
    // yet.
    SetTimerState(controller->IsEnable() && !controller->IsComplete() && !controller->CanTakeNow());
}

void DiaryClothesPageUI::SetTimerState(bool on)
{
    _timerPanel->SetActive(on);
    // The timer panel and the active description take turns: one is on when the other is off.
    _activeDescriptionText->SetEnabled(!on);
    // When the timer is off, MinValue is never later than now, so the test below leads to
    // StopTimer. When it is on, a due time already past also stops it.
    const DateTime due = on ? ClothesController::Instance()->CurrentDateTime() : DateTime::MinValue();
    if (due > Clock::Now())
        _timerText->StartTimer(due, false, [this] { CheckTimerState(); });
    else
        _timerText->StopTimer();
}

void DiaryClothesPageUI::OnActivateClick()
{
    // The button is still there while it fades out, and activating wipes the set.
    const auto controller = ClothesController::Instance();
    if (controller->IsEnable())
        return;
    ButtonFeedback::Light(EScreenId::Diary, EButtonId::ClothesActivate);
    controller->Activate();
    // Activation may not take effect. The page then keeps the groups it shows.
    if (!controller->IsEnable())
        return;
    // The pictures, the slider and the strip still show the state before activation, so they are
    // rebuilt before the active group fades in.
    InitializeClothes();
    Groups::Show(_activeGroup, SwitchTime, true);
    Groups::Hide(_deactiveGroup, SwitchTime, true);
}

void DiaryClothesPageUI::OnClaimRewardClick()
{
    ButtonFeedback::Light(EScreenId::Diary, EButtonId::Right);
    InitializeContent();
    Groups::Show(_completeGroup, true);
    Groups::Hide(_rewardGroup, true);
    TurnBy(1);
}
} // namespace VELKO::Story
