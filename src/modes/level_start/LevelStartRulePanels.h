#pragma once

#include "foundation/vocabulary/ESpecialFoodAnimal.h"
#include "modes/level_start/BaseLevelStartInfoUI.h"

namespace VELKO::Modes
{
/// Explains a special rule and its target. A level with faulty parameters gets no panel.
class LevelStartRulePanel : public BaseLevelStartInfoUI
{
public:
    void Hide() override;
    void Bind(Fields& fields) override;

protected:
    /// Fills and empties the slider, as a preview of the level's own.
    void RunSlider();

    Ref<Text> _descriptionText;

private:
    Ref<Slider> _progressSlider;
    Tween _sliderTween;
};

/// Also draws the animal that the level will be played for.
class LevelStartSpecialFoodUI : public LevelStartRulePanel
{
public:
    bool CheckActive(const Levels::LevelItem& level) const override;
    void SetLevel(Levels::LevelItem& level) override;
    void Bind(Fields& fields) override;

private:
    Ref<Text> _titleText;
    Ref<Image> _foodImage;
    ESpecialFoodAnimal _lastAnimal = ESpecialFoodAnimal::NONE;
};

class LevelStartSpecialItemsUI : public LevelStartRulePanel
{
public:
    bool CheckActive(const Levels::LevelItem& level) const override;
    void SetLevel(Levels::LevelItem& level) override;
};

class LevelStartSpecialScoreUI : public LevelStartRulePanel
{
public:
    bool CheckActive(const Levels::LevelItem& level) const override;
    void SetLevel(Levels::LevelItem& level) override;
};

class LevelStartSpecialTimerUI : public LevelStartRulePanel
{
public:
    bool CheckActive(const Levels::LevelItem& level) const override;
    void SetLevel(Levels::LevelItem& level) override;
};
} // namespace VELKO::Modes
