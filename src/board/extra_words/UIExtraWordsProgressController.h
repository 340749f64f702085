#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/SceneSingleton.h"

#include <deque>

namespace VELKO::Rewards
{
class ChestController;
}

namespace VELKO::Board
{
struct ExtraWordsChest
{
    /// The extra words that fill it.
    int Count = 0;
    std::string RewardId;
};

/// The button that fills as the letters of extra words fly into it, and opens the extra-words screen.
class UIExtraWordsProgressController : public SceneSingleton<UIExtraWordsProgressController>
{
public:
    /// The chests need more words one after the other; the last repeats for ever.
    static const ExtraWordsChest& GetCurrentChest();
    static int ExtraCountForReward() { return GetCurrentChest().Count; }
    static const std::string& ExtraRewardId() { return GetCurrentChest().RewardId; }

    /// Unless `immediate`, the fill waits for the letters of the last word to arrive.
    void UpdateExtraFill(const std::vector<std::u16string>& extraWords, bool immediate);
    /// True when this letter completes the fill.
    bool OnLetterCameInto();

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillTo(float value, Action callback = nullptr);
    void PlayTrigger(std::string_view trigger);
    void UpdateNotification();
    void OnButtonClick();

    Ref<Image> _progressImage;
    float _progressFillTime = 0.5f;
    Ref<Button> _button;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _particleSystem;
    int _particleSystemEmitCount = 20;
    Ref<GameObject> _notificationRectTransform;
    Ref<Text> _notificationText;
    Ref<Text> _countText;
    Ref<Rewards::ChestController> _chestController;

    /// One fill value for each letter that is still flying.
    std::deque<float> _progressForLetters;
    bool _fullEventSent = false;
    Tween _fill;
};
} // namespace VELKO::Board
