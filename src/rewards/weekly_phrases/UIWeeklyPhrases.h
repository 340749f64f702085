#pragma once

#include "foundation/tasks/PoolManager.h"

namespace VELKO
{
class BaseUITimerText;
}

namespace VELKO::Rewards
{
class ChestController;
class RewardModel;

/// One letter of the phrase: a collected one, an empty box, or punctuation without a box.
class UIWeeklyPhraseLetterCell : public Component
{
public:
    /// A gap.
    void Initialize() { _canvasGroup->SetAlpha(0); }
    void Initialize(char16_t letter);

    void Bind(Fields& fields) override;

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _letterImage;
    Ref<Image> _backImage;
};

class UIWeeklyPhraseWordRow : public Component
{
public:
    void Initialize(std::u16string_view line, PoolManager<UIWeeklyPhraseLetterCell>& cellsPool);
    void SetGridState(bool state) { _horizontalLayoutGroup->SetEnabled(state); }

    void Bind(Fields& fields) override;

private:
    Ref<RowLayout> _horizontalLayoutGroup;
};

/// Shows the phrase as far as it is collected and, once its chest was taken, the time until the next.
class UIWeeklyPhrases : public Component
{
public:
    void Initialize();
    void Initialize(const std::vector<std::u16string>& lines);
    /// The first check, with `init`, leaves the screen's reward button alone.
    void CheckState(bool init);
    void OnRewardButtonClick();
    /// Off, the layout stands still.
    void SetGridState(bool state);

    void Bind(Fields& fields) override;

private:
    void OpenChest(const std::shared_ptr<RewardModel>& row, Action callback);
    void SetChestRewards(bool init);
    void SetTimerTexts();

    Ref<ColumnLayout> _verticalLayoutGroup;
    Ref<CanvasGroup> _phraseCanvasGroup;
    Ref<CanvasGroup> _timerCanvasGroup;
    Ref<BaseUITimerText> _timerText;
    Ref<GameObject> _finishText;
    Ref<GameObject> _nextText;
    Ref<ChestController> _chestController;
    PoolManager<UIWeeklyPhraseWordRow> _rowsPool;
    PoolManager<UIWeeklyPhraseLetterCell> _cellsPool;
};
} // namespace VELKO::Rewards
