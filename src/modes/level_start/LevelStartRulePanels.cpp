/*
 * Fills the panels that present a special level's target: food, items, score or time. CheckActive
 * accepts a level by its table style and parameter check, and SetLevel, which relies on that
 * result, then reads the parameters into the texts. The food panel goes further and writes a newly
 * drawn animal into the level itself. The food, score and timer panels also run the shared slider
 * preview, which Hide stops.
 */
#include "modes/level_start/LevelStartRulePanels.h"

#include "app/localization/LocalizationManager.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "levels/model/LevelItem.h"
#include "modes/rules/SpecialLevelParams.h"

namespace VELKO::Modes
{
using namespace App;
using namespace Levels;

REGISTER_COMPONENT(LevelStartSpecialFoodUI);
REGISTER_COMPONENT(LevelStartSpecialItemsUI);
REGISTER_COMPONENT(LevelStartSpecialScoreUI);
REGISTER_COMPONENT(LevelStartSpecialTimerUI);

namespace
{
template <class Params>
bool HasRule(const LevelItem& level, ELevelType style)
{
    // Another style is an ordinary refusal and is not logged. The right style with parameters that
    // fail the check is logged as an error and refused as well, so SetLevel is not reached.
    if (level.TableStyle != style)
        return false;
    const bool isSound = Params::CheckParams(level.Params);
    if (!isSound)
        Log::Error("LevelStartInfoUI -> CheckActive -> the level '{}' has too few params", level.LevelIndexString());
    return isSound;
}
} // namespace

void LevelStartRulePanel::Hide()
{
    BaseLevelStartInfoUI::Hide();
    // The preview may still be running when the panel is hidden, for example after an early tap.
    _sliderTween.Kill();
}

void LevelStartRulePanel::Bind(Fields& fields)
{
    BaseLevelStartInfoUI::Bind(fields);
    fields.Required("descriptionText", _descriptionText);
    // A panel without a slider is valid; RunSlider then does nothing.
    fields.Optional("slider", _progressSlider);
}

void LevelStartRulePanel::RunSlider()
{
    constexpr float FillTime = 2.5f;
    if (!_progressSlider)
        return;
    _sliderTween.Kill();
    _progressSlider->SetValue(0);
    // Two yoyo loops take the value from 0 to 1 in 2.5 s and back to 0 in another 2.5 s, so the
    // preview lasts 5 s.
    _sliderTween = Tweens::Value(_progressSlider, 1, FillTime).SetLoops(2, LoopType::Yoyo);
}

bool LevelStartSpecialFoodUI::CheckActive(const LevelItem& level) const
{
    return HasRule<SpecialFoodLevelParams>(level, ELevelType::SpecialFood);
}

void LevelStartSpecialFoodUI::SetLevel(LevelItem& level)
{
    // The draw repeats until the animal differs from the last one, so two intros in a row on this
    // panel do not show the same animal. This needs at least two animals in the range.
    for (const ESpecialFoodAnimal previous = _lastAnimal; _lastAnimal == previous;)
        _lastAnimal = static_cast<ESpecialFoodAnimal>(
            Random::Range(ToInt(ESpecialFoodAnimal::PANDA), ToInt(ESpecialFoodAnimal::LION) + 1));
    // The name is stored in the level's own parameters, so whoever reads them later gets the
    // animal shown here. The position has to exist already, as at() does not add it.
    level.Params.at(SpecialFoodLevelParams::AnimalPosition) = EnumName(_lastAnimal);

    _descriptionText->SetParameter("COUNT", SpecialFoodLevelParams(level.Params).Food);
    // The localization key ends in the enum name, so a new animal needs a matching text.
    _titleText->SetParameter("NAME", LocalizationManager::GetLocalization("AnimalName_Whom_" + EnumName(_lastAnimal)));
    // The image is optional in the binding, so it may be null.
    if (_foodImage)
        _foodImage->SetSprite(SpriteDataConfigs::Instance()->GetSpecialZooFoodSprite(ECellItemId::FOOD, _lastAnimal));
    RunSlider();
}

void LevelStartSpecialFoodUI::Bind(Fields& fields)
{
    LevelStartRulePanel::Bind(fields);
    fields.Required("titleText", _titleText);
    fields.Optional("foodImage", _foodImage);
}

bool LevelStartSpecialItemsUI::CheckActive(const LevelItem& level) const
{
    return HasRule<SpecialItemsLevelParams>(level, ELevelType::SpecialItems);
}

void LevelStartSpecialItemsUI::SetLevel(LevelItem& level)
{
    // This panel sets its count and does not start the slider.
    _descriptionText->SetParameter("COUNT", SpecialItemsLevelParams(level.Params).Items);
}

bool LevelStartSpecialScoreUI::CheckActive(const LevelItem& level) const
{
    return HasRule<SpecialScoreLevelParams>(level, ELevelType::SpecialScore);
}

void LevelStartSpecialScoreUI::SetLevel(LevelItem& level)
{
    _descriptionText->SetText(
        Format(LocalizationManager::GetLocalization(ELocalizationItem::LevelStart_SpecialScoreTarget),
               SpecialScoreLevelParams(level.Params).Score));
    RunSlider();
}

bool LevelStartSpecialTimerUI::CheckActive(const LevelItem& level) const
{
    return HasRule<SpecialTimerLevelParams>(level, ELevelType::SpecialTimer);
}

void LevelStartSpecialTimerUI::SetLevel(LevelItem& level)
{
    const auto time = TimeSpan::FromSeconds(SpecialTimerLevelParams(level.Params).Timer);
    // Both parts are padded to two digits, so 125 seconds read "02:05".
    _descriptionText->SetText(fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds()));
    RunSlider();
}
} // namespace VELKO::Modes
