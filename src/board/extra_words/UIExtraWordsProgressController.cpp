/*
 * Shows how far the player's extra words have filled the current chest, and moves the fill on as
 * letters land on the button. UpdateExtraFill works out the new target and queues one fill value
 * per letter; OnLetterCameInto takes one value from the queue per arrival. The flag _fullEventSent
 * links the two: it marks a full chest as announced, which stops the letter animation and adds to
 * the notification count.
 */
#include "board/extra_words/UIExtraWordsProgressController.h"

#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/ui/ButtonFeedback.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/ChestController.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "screens/extra_words/UIExtraWordsScreen.h"

namespace VELKO::Board
{
using namespace App;
using Rewards::WeeklyPhrasesController;

REGISTER_COMPONENT(UIExtraWordsProgressController);

const ExtraWordsChest& UIExtraWordsProgressController::GetCurrentChest()
{
    static const ExtraWordsChest ladder[] = {{5, "ch1_1"}, {10, "ch2_2"}, {35, "ch3_3"}, {50, "ch4_4"}, {100, "ch5_5"}};
    const int step = PlayerPrefsManager::GetInt(EPlayerPrefsKey::extra_words_chests, 0, EPrefsScope::Language);
    // The saved step may run past the table: step 0 gives the chest of 5 words, and step 7 is held
    // at the last one with 100.
    return ladder[std::clamp(step, 0, Count(ladder) - 1)];
}

void UIExtraWordsProgressController::UpdateExtraFill(const std::vector<std::u16string>& extraWords, bool immediate)
{
    const int needed = ExtraCountForReward();
    const float target = static_cast<float>(extraWords.size()) / static_cast<float>(needed);
    // The shown count stops at the goal, so 7 words for a chest of 5 read "5/5".
    _countText->SetText(fmt::format("{}/{}", std::min(Count(extraWords), needed), needed));
    // Full without a flight counts as announced at once. When letters are still to come the flag
    // stays as it is, and the last of them sets it.
    if (target < 1)
        _fullEventSent = false;
    else if (immediate)
        _fullEventSent = true;

    // Values queued for an earlier word are dropped, as the new target already includes that word.
    _progressForLetters.clear();
    if (extraWords.empty() || immediate)
    {
        FillTo(target);
        if (_chestController)
            if (const auto reward = Rewards::BalanceConfigs::Instance()->GetReward(ExtraRewardId(), true, false))
                _chestController->Initialize(Rewards::EChestState::CLOSE, reward, true);
    }
    else
    {
        const int letters = Count(extraWords.back());
        // The steps start from the fill now on screen. Going from 0.4 to 0.6 with four letters
        // queues 0.45, 0.5, 0.55 and 0.6. std::lerp gives exactly the target at 1, so a full chest
        // does not end just under 1 and miss its announcement.
        for (int i = 1; i <= letters; ++i)
            _progressForLetters.push_back(
                std::lerp(_progressImage->FillAmount(), target, static_cast<float>(i) / static_cast<float>(letters)));
    }
    UpdateNotification();
}

bool UIExtraWordsProgressController::OnLetterCameInto()
{
    if (!_fullEventSent)
        PlayTrigger("tLetterCame");
    _particleSystem->Emit(_particleSystemEmitCount);
    if (_progressForLetters.empty())
        return false;

    const float value = _progressForLetters.front();
    _progressForLetters.pop_front();
    // Only the last queued letter can complete the chest, and only once; the others just move the
    // fill.
    if (!_progressForLetters.empty() || value < 1 || _fullEventSent)
    {
        FillTo(value);
        return false;
    }
    // The chest counts as full when the fill has visibly arrived, not when the letter lands,
    // although the caller gets its true at once.
    FillTo(value,
           [this]
           {
               PlayTrigger("tFull");
               _fullEventSent = true;
               UpdateNotification();
           });
    return true;
}

void UIExtraWordsProgressController::FillTo(float value, Action callback)
{
    _fill.Kill();
    _fill = Tweens::Fill(_progressImage, std::min(value, 1.f), _progressFillTime).OnComplete(std::move(callback));
    // A fill that shrinks, as when a new chest begins, jumps to its value instead of running
    // backwards.
    if (value < _progressImage->FillAmount())
        _fill.Complete();
}

void UIExtraWordsProgressController::PlayTrigger(std::string_view trigger)
{
    // The "finish" event switches the animator off after each animation, so it has to be enabled
    // before a trigger can work.
    _animator->SetEnabled(true);
    _animator->SetTrigger(trigger);
}

void UIExtraWordsProgressController::UpdateNotification()
{
    const auto phrases = WeeklyPhrasesController::Instance();
    // The badge shows 0 to 2: one for a weekly phrase reward and one for a full chest.
    const int waiting = (phrases && phrases->CanGetReward() ? 1 : 0) + (_fullEventSent ? 1 : 0);
    _notificationText->SetNumber(waiting);
    _notificationRectTransform->SetActive(waiting > 0);
}

void UIExtraWordsProgressController::OnButtonClick()
{
    ButtonFeedback::Light(EScreenId::Gameplay, EButtonId::ExtraWords);
    Screens::UIExtraWordsScreen::Instance()->Show();
}

void UIExtraWordsProgressController::Bind(Fields& fields)
{
    fields.Required("progressImage", _progressImage);
    fields.Optional("progressFillTime", _progressFillTime);
    fields.Required("button", _button);
    fields.Required("animator", _animator);
    fields.Required("particleSystem", _particleSystem);
    fields.Optional("particleSystemEmitCount", _particleSystemEmitCount);
    fields.Required("notification", _notificationRectTransform);
    fields.Required("notificationText", _notificationText);
    fields.Required("countText", _countText);
    fields.Optional("chestController", _chestController);
}

void UIExtraWordsProgressController::OnCreate()
{
    SceneSingleton::OnCreate();
    _animator->onEvent.Add(this,
                           [this](const std::string& name)
                           {
                               if (name == "finish")
                                   _animator->SetEnabled(false);
                           });
    _button->onClick.Add(this, &UIExtraWordsProgressController::OnButtonClick);
}

void UIExtraWordsProgressController::OnEnable()
{
    ApplicationController::PlayerDataManager()->onChangeExtraWords.Add(
        this, &UIExtraWordsProgressController::UpdateExtraFill);
    if (const auto phrases = WeeklyPhrasesController::Instance())
    {
        phrases->onCompletePhrase.Add(this, &UIExtraWordsProgressController::UpdateNotification);
        phrases->onCompleteReward.Add(this, &UIExtraWordsProgressController::UpdateNotification);
    }
    // Catches up with whatever changed while the button was disabled and not subscribed.
    UpdateNotification();
}

void UIExtraWordsProgressController::OnDisable()
{
    ApplicationController::PlayerDataManager()->onChangeExtraWords.RemoveAll(this);
    // The phrases controller may already be gone when a scene is torn down, so it is asked for
    // only if it still exists.
    if (!WeeklyPhrasesController::HasInstance())
        return;
    WeeklyPhrasesController::Instance()->onCompletePhrase.RemoveAll(this);
    WeeklyPhrasesController::Instance()->onCompleteReward.RemoveAll(this);
}
} // namespace VELKO::Board
