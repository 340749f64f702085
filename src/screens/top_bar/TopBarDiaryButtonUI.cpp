/*
 * Opens the diary on a click and plays the book animation when other code asks for it.
 */
#include "screens/top_bar/TopBarDiaryButtonUI.h"

#include "app/root/AppDataManager.h"
#include "foundation/effects/FinishingAnimator.h"
#include "foundation/ui/ButtonFeedback.h"
#include "story/diary/DiaryUI.h"

namespace VELKO::Screens
{

REGISTER_COMPONENT(TopBarDiaryButtonUI);

void TopBarDiaryButtonUI::Bind(Fields& fields)
{
    fields.Required("button", _button);
    fields.Required("targetTransform", _targetTransform);
    fields.Required("animator", _animator);
}

void TopBarDiaryButtonUI::OnCreate()
{
    // On weak devices the button is off and nothing is wired up; PlayBookIn then stops at its
    // active check.
    if (App::AppDataManager::IsWeakDevice())
        return Owner()->SetActive(false);
    _button->onClick.Add(this, &TopBarDiaryButtonUI::OnButtonClick);
    DisableOnFinish(_animator);
    _animator->SetEnabled(false);
}

void TopBarDiaryButtonUI::PlayBookIn()
{
    if (!Owner()->ActiveInHierarchy())
        return;
    // Off since OnCreate, and handed to DisableOnFinish there, so it must be enabled before each
    // play.
    _animator->SetEnabled(true);
    _animator->Play("bookoff", 1);
    _animator->SetTrigger("play");
}

void TopBarDiaryButtonUI::OnButtonClick()
{
    ButtonFeedback::Light(EScreenId::Gameplay, EButtonId::Diary);
    Story::DiaryUI::Instance()->Show(true, false);
}

} // namespace VELKO::Screens
