/*
 * Builds a strip of level points around the current level and animates it. SetLevel fills the
 * strip from two pools and starts a coroutine that activates the points over several frames, so
 * that the layout can be measured in between. Show with a callback then fades the strip in,
 * scrolls it if it is too long and recolours the current point. _currentPoint links these steps:
 * it is set while the points are built, cleared by Hide, and has to be set before the animated
 * Show is called.
 */
#include "modes/level_start/LevelStartLevelPointsUI.h"

#include "app/localization/LocalizationManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LevelItemExtensions.h"
#include "levels/model/LocationItem.h"
#include "rewards/lucky_wheel/UILuckyWheelScreen.h"
#include "story/clothes/ClothesController.h"

namespace VELKO::Modes
{
using namespace App;
using namespace Levels;

REGISTER_COMPONENT(LevelStartLevelPointsUI);

namespace
{
constexpr float FadeInTime = 0.25f;
constexpr float WheelHalfTurnTime = 1.5f;
constexpr float FirstStepAt = 0.5f;
constexpr float ScrollTime = 0.75f;
constexpr float ColorTime = 0.25f;
constexpr float PulseTime = 0.5f;
} // namespace

LevelStartLevelPointsUI::LevelList LevelStartLevelPointsUI::GetLevels(const LocationItem& location,
                                                                      const LevelItem& level, int count, int completed)
{
    // A full run doubles the list, so 5 becomes 10, and the strip then has to scroll.
    if (completed >= RemoteConfigValues::levels_for_daily_reward())
        count *= 2;
    LevelList levels;
    // The calls share one list and one limit, so each location adds just what the ones before it
    // left open. A null location adds nothing, and a negative first index starts at 0.
    const auto take = [&](const LocationItem* from, int first)
    {
        for (int i = std::max(first, 0); from && i < from->LevelsCount() && Count(levels) < count; ++i)
            levels.push_back(from->GetLevelItem(i));
    };

    const LevelsManager* manager = ApplicationController::GetLevelManager(location.LocationType());
    // This steps back over the levels already won. Level index 7 with 2 completed gives 4, so a
    // count of 5 takes items 4 to 8 if the location has that many. A negative completed count is
    // treated as 0.
    const int start = level.LevelIndex - std::max(completed, 0) - 1;
    // A negative start reaches into the previous location. Level index 2 with 4 completed gives
    // -3; with 20 levels in the previous location, items 17 to 19 are taken there, and the current
    // location goes on from item 0. Without a previous location the list begins at item 0.
    if (const LocationItem* previous = start < 0 ? manager->GetPreviousLocation(&location) : nullptr)
        take(previous, start + previous->LevelsCount());
    take(&location, start);
    take(manager->GetNextLocation(&location), 0);
    return levels;
}

bool LevelStartLevelPointsUI::CheckActive(const LevelItem& level) const
{
    // The comparison is strict, so a level that compares equal to the configured start level gets
    // no strip.
    return !level.IsCompleted() && level.IsInOrdinaryLocation() &&
           LevelItemExtensions::CompareTo(&level, RemoteConfigValues::start_daily_reward_level()) > 0;
}

void LevelStartLevelPointsUI::SetTimeScale(float scale)
{
    // The value is kept for sequences built later and also applied to the current one. The wheel
    // has its own tween and keeps its speed.
    _timeScale = scale;
    _sequence.SetTimeScale(scale);
}

void LevelStartLevelPointsUI::Show(Action callback)
{
    _sequence.Kill();
    _wheelTween.Kill();
    _wheel->SetRotation(0);
    // Linear, incremental half turns join into a steady rotation of one full turn in 3 s, until
    // Hide kills the tween.
    _wheelTween = Tweens::Rotate(_wheel, 180, WheelHalfTurnTime)
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::Forever, LoopType::Incremental);

    _sequence = Sequence(this).SetTimeScale(_timeScale).Append(Tweens::Fade(_canvasGroup, 1, FadeInTime));
    float at = FirstStepAt;
    // A strip longer than the grid scrolls to its end first, which moves the recolouring from 0.5
    // s to 1.25 s.
    if (Count(_points) > _levelsInGrid)
    {
        _sequence.Insert(at, Tweens::Number(_scrollRect, 0, 1, ScrollTime,
                                            [this](float position)
                                            { _scrollRect->SetHorizontalNormalizedPosition(position); }));
        at += ScrollTime;
    }
    // The colour, the text colour and the pulse start together. The callback is appended, so it
    // waits for the longest of them.
    _sequence.Insert(at, _currentPoint->DOColor(_completeLevelColor, ColorTime))
        .Insert(at, _currentPoint->DOTextColor(_completeLevelTextColor, ColorTime))
        .Insert(at, _currentPoint->DOPulseFade(1, PulseTime))
        .AppendCallback(std::move(callback));
}

void LevelStartLevelPointsUI::Hide()
{
    BaseLevelStartInfoUI::Hide();
    // This is what makes IsEnable false. The zero alpha below gives the next Show a start value
    // for its fade.
    _currentPoint = nullptr;
    _canvasGroup->SetAlpha(0);
    _wheelTween.Kill();
    _sequence.Kill();
}

// IsEnable stays true during the fade, so a tap in that time can still speed it up. The full Hide
// runs at the end and releases the rest.
void LevelStartLevelPointsUI::Hide(float time)
{
    _sequence.Kill();
    _sequence = Sequence(this)
                    .SetTimeScale(_timeScale)
                    .Append(Tweens::Fade(_canvasGroup, 0, time))
                    .AppendCallback([this] { Hide(); });
}

void LevelStartLevelPointsUI::Bind(Fields& fields)
{
    BaseLevelStartInfoUI::Bind(fields);
    fields.Optional("levelsInGrid", _levelsInGrid);
    fields.Required("scrollRect", _scrollRect);
    fields.Required("grid", _grid);
    fields.Required("point", _baseLevelCirclePoint);
    fields.Required("rewardPoint", _baseWithRewardLevelCirclePoint);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("wheel", _wheel);
    fields.Required("infoText", _dailyRewardInfoText);
    fields.Optional("completeColor", _completeLevelColor);
    fields.Optional("completeTextColor", _completeLevelTextColor);
    fields.Optional("defaultColor", _defaultLevelColor);
    fields.Optional("defaultTextColor", _defaultLevelTextColor);
}

void LevelStartLevelPointsUI::CreateLevelPoints(LevelItem& level)
{
    _dailyRewardInfoText->SetText(
        Plurals::Fill(LocalizationManager::GetLocalization(ELocalizationItem::LevelStartDailyRewardInfo), "0",
                      RemoteConfigValues::levels_for_daily_reward()));
    CreatePoolManagers();
    AddPoints(level);
    CoroutineExecutor::LocalExecute(RevealPoints(), this);
}

void LevelStartLevelPointsUI::CreatePoolManagers()
{
    // The pools are made once and reused for later levels. They need the prefabs and the grid, so
    // Bind has to have run.
    if (_pool)
        return;
    _pool.emplace(_baseLevelCirclePoint, _grid);
    _withRewardPool.emplace(_baseWithRewardLevelCirclePoint, _grid);
}

int LevelStartLevelPointsUI::CheckClothesPresentPoint(LevelItem& level, const LevelList& levels)
{
    const auto clothes = Story::ClothesController::Instance();
    clothes->CheckFirstActivate(&level);
    // -1 matches no index in AddPoints, so no point gets the present.
    if (!clothes->IsEnable() || clothes->IsComplete() || clothes->CurrentDateTime() > Clock::Now())
        return -1;
    // The upper limit is one more than the list length, which puts a distant present past the end,
    // where no point shows it. With the level at position 2, a target of 5 and a count of 3, the
    // mark is 2 + 2 = 4. A target already reached gives 0 and marks the current level.
    const int levelsLeft = Clamp(RemoteConfigValues::clothes_game_for_take() - clothes->Params().CurrentGameForTake(),
                                 0, Count(levels) + 1);
    return IndexOf(levels, &level) + levelsLeft;
}

void LevelStartLevelPointsUI::AddPoints(LevelItem& level)
{
    // The old points go back to their pools before new ones are taken.
    _pool->ClearUsedObjects();
    _withRewardPool->ClearUsedObjects();
    _points.clear();

    const LevelList levels =
        GetLevels(*level.LevelLocation(), level, _levelsInGrid, Rewards::UILuckyWheelScreen::CurrentCompletedLevel());
    const int mark = CheckClothesPresentPoint(level, levels);
    for (int i = 0; i < Count(levels); ++i)
    {
        // The last level of the list takes its point from the reward pool.
        LevelCirclePointUI* point = (i == Count(levels) - 1 ? _withRewardPool : _pool)->GetObject(false);
        // A missing point is skipped, so _points can be shorter than the list. The mark and the
        // last position are therefore compared with the list index.
        if (!point)
            continue;
        // The match is by address, so it depends on the list holding the same LevelItem object
        // that was passed in.
        const bool isCurrent = levels[i] == &level;
        const bool isCompleted = levels[i]->IsCompleted();
        // The point stays inactive until RevealPoints turns it on in its batch.
        point->SetActive(false);
        point->SetPresent(i == mark);
        point->SetCurrentLevel(isCurrent);
        point->SetColor(isCompleted ? _completeLevelColor : _defaultLevelColor);
        point->SetTextColor(isCompleted ? _completeLevelTextColor : _defaultLevelTextColor);
        point->SetId(levels[i]->LevelIndex);
        if (isCurrent)
            _currentPoint = point;
        _points.push_back(point);
    }
}

Task LevelStartLevelPointsUI::RevealPoints()
{
    co_await NextFrame();
    ActivatePoints(0, _levelsInGrid);
    // A strip that fits needs no scrolling, so the view keeps its size.
    if (Count(_points) <= _levelsInGrid)
        co_return;

    // Once the first points are laid out, the view is cut to exactly those.
    co_await NextFrame();
    // The content holds just the first batch at this moment, so its size is the width of one grid.
    // Activating the rest earlier would make the view as wide as the whole strip.
    _scrollRect->Viewport()->SetSize(_scrollRect->Content()->Size());
    // With the pivot on the left edge, the content grows to the right when the other points join
    // it.
    _scrollRect->Content()->SetPivot({0, 0.5f});
    _scrollRect->SetHorizontalNormalizedPosition(0);

    co_await NextFrame();
    ActivatePoints(_levelsInGrid, Count(_points));
}

void LevelStartLevelPointsUI::ActivatePoints(int first, int end)
{
    // The end is cut to the number of points, so a short strip can be passed the full grid size.
    for (int i = first; i < std::min(end, Count(_points)); ++i)
    {
        _points[i]->SetActive(true);
        // Points come from two pools under one grid and are reused, so their sibling order can
        // differ from the list. Moving each to the end in turn restores the order of play.
        _points[i]->Owner()->SetAsLastSibling();
    }
}
} // namespace VELKO::Modes
