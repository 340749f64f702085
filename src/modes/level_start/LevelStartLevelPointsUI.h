#pragma once

#include "foundation/tasks/PoolManager.h"
#include "modes/level_start/BaseLevelStartInfoUI.h"
#include "modes/level_start/LevelCirclePointUI.h"

namespace VELKO::Levels
{
class LocationItem;
}

namespace VELKO::Modes
{
/// The run of levels that leads to the next spin of the lucky wheel.
class LevelStartLevelPointsUI : public BaseLevelStartInfoUI
{
public:
    using LevelList = std::vector<const Levels::LevelItem*>;

    /// At most `count` levels in the order of play, from the first of the run; twice as many when the run is full.
    /// `completed` is the number of levels won since the last spin.
    static LevelList GetLevels(const Levels::LocationItem& location, const Levels::LevelItem& level, int count,
                               int completed);

    bool CheckActive(const Levels::LevelItem& level) const override;
    void SetLevel(Levels::LevelItem& level) override { CreateLevelPoints(level); }
    /// Whether the strip was built for the level and not hidden since.
    bool IsEnable() const { return _currentPoint != nullptr; }
    void SetTimeScale(float scale);

    using BaseLevelStartInfoUI::Show;
    void Show(Action callback);
    void Hide() override;
    void Hide(float time);

    void Bind(Fields& fields) override;

private:
    void CreateLevelPoints(Levels::LevelItem& level);
    void CreatePoolManagers();
    /// The position in the list of the level that will carry the present, or -1.
    static int CheckClothesPresentPoint(Levels::LevelItem& level, const LevelList& levels);
    void AddPoints(Levels::LevelItem& level);
    Task RevealPoints();
    void ActivatePoints(int first, int end);

    int _levelsInGrid = 5;
    Ref<ScrollRect> _scrollRect;
    Ref<GameObject> _grid;
    Prefab<LevelCirclePointUI> _baseLevelCirclePoint;
    Prefab<LevelCirclePointUI> _baseWithRewardLevelCirclePoint;
    Ref<CanvasGroup> _canvasGroup;
    Ref<GameObject> _wheel;
    Ref<Text> _dailyRewardInfoText;
    Color _completeLevelColor{0, 1, 0};
    Color _completeLevelTextColor = Color::White();
    Color _defaultLevelColor = Color::White();
    Color _defaultLevelTextColor = Color::Black();

    std::optional<PoolManager<LevelCirclePointUI>> _pool;
    std::optional<PoolManager<LevelCirclePointUI>> _withRewardPool;
    std::vector<Ref<LevelCirclePointUI>> _points;
    Ref<LevelCirclePointUI> _currentPoint;
    Tween _wheelTween;
    Sequence _sequence;
    float _timeScale = 1;
};
} // namespace VELKO::Modes
