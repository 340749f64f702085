/*
 * Declares the diary page that shows the collected clothes, the strip of presents and the
 * countdown to the next one. The base class calls for the content through InitializeContent, while
 * SetActive starts and stops the countdown. The collection itself lives in ClothesController, and
 * this class holds only references to widgets.
 */
#pragma once

#include "engine/Engine.h"
#include "foundation/timers/BaseUITimerText.h"
#include "story/clothes/DiaryClothesWidgets.h"
#include "story/diary/DiaryPageUI.h"

namespace VELKO::Story
{
/// The wardrobe in the diary. A record <Clothes type item/> names the picture of each kind.
class DiaryClothesPageUI : public DiaryPageUI
{
public:
    void SetActive(bool visible, bool enableCanvas, bool enableRaycaster) override;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void InitializeContent() override;
    void InitializeClothes();
    void ActivateCurrentCanvasGroup();
    void CheckTimerState();
    void SetTimerState(bool on);
    void OnActivateClick();
    void OnClaimRewardClick();

    // Its size is the total for the progress slider, so a kind without a record here is not
    // counted.
    std::map<EClothesType, Ref<DiaryClothesItemUI>> _clothes;
    Ref<Slider> _progressSlider;
    Ref<DiaryClothesDaysUI> _daysPanel;
    Ref<Button> _activateButton;
    Ref<Button> _claimRewardButton;
    Ref<Text> _helloDescriptionText;
    Ref<Text> _activeDescriptionText;
    Ref<CanvasGroup> _helloGroup;
    Ref<CanvasGroup> _deactiveGroup;
    Ref<CanvasGroup> _activeGroup;
    Ref<CanvasGroup> _rewardGroup;
    Ref<CanvasGroup> _completeGroup;
    Ref<GameObject> _timerPanel;
    Ref<BaseUITimerText> _timerText;
};
} // namespace VELKO::Story
