#pragma once

#include "engine/Engine.h"
#include "puzzle/crossword/CrossWordModel.h"

namespace VELKO::Board
{
class UILetterCell;

/// Something that flies along a word, drawn facing right.
class BaseBoosterWordEffect : public Component
{
public:
    /// `cellCallback` gets the index of each cell in turn, all of them before `finish` runs.
    void Play(const std::vector<Ref<UILetterCell>>& cells, GameObject* root, Words::EWordDirection direction,
              float time, std::function<void(int)> cellCallback, Action finish);

    void Bind(Fields& fields) override;

private:
    /// The flight in the root's space.
    struct Route
    {
        std::vector<Vec2> cells;
        Vec2 heading{0};
        Vec2 cellSize{0};
    };

    void SetDirection(const std::vector<Ref<UILetterCell>>& cells, GameObject* root, Words::EWordDirection direction);
    void RestartTrails();
    bool HasReachedNextCell() const;
    void PassCell() { Invoke(_cellCallback, _nextCell++); }

    Ref<GameObject> _visual;
    Ref<GameObject> _containerRectTransform;
    float _scaleFactor = 1;
    Ref<CanvasGroup> _planeBusterCanvas;
    std::vector<Ref<ParticleSystem>> _particleSystems;
    std::vector<Ref<TrailRenderer>> _trailRenderers;

    Sequence _planeSequence;
    Route _route;
    int _nextCell = 0;
    std::function<void(int)> _cellCallback;
};

class PlaneBoosterFlier : public BaseBoosterWordEffect
{
};
} // namespace VELKO::Board
