/*
 * Flies an object in a straight line over the cells of a word and reports each cell as the object
 * comes near it. Play turns the cells into a route in the root's space, then one tween sequence
 * moves and fades the object while its update hook compares the position with the next cell. The
 * object must be a child of that same root, because the route is applied as its local position.
 */
#include "board/effects/BaseBoosterWordEffect.h"

#include "board/grid/UILetterCell.h"
#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(PlaneBoosterFlier);

void BaseBoosterWordEffect::Play(const std::vector<Ref<UILetterCell>>& cells, GameObject* root,
                                 Words::EWordDirection direction, float time, std::function<void(int)> cellCallback,
                                 Action finish)
{
    constexpr float marginInCells = 3;
    constexpr float fadeShare = 0.15f;

    _planeSequence.Kill();
    _cellCallback = std::move(cellCallback);
    _nextCell = 0;
    SetDirection(cells, root, direction);
    const Vec2 margin = _route.heading * (marginInCells * _route.cellSize.x);

    _containerRectTransform->SetSize(_route.cellSize * _scaleFactor);
    _visual->SetActive(true);
    Owner()->SetAsLastSibling();
    Owner()->SetLocalPosition(_route.cells.front() - margin);
    _planeBusterCanvas->SetAlpha(0);
    // Runs after the jump to the start; trails cleared any earlier would draw a streak from the
    // end of the last flight.
    RestartTrails();

    _planeSequence = Sequence(this)
                         .Append(Tweens::LocalMove(Owner(), _route.cells.back() + margin, time))
                         .Join(Tweens::Fade(_planeBusterCanvas, 1, fadeShare * time))
                         .Insert((1 - fadeShare) * time, Tweens::Fade(_planeBusterCanvas, 0, fadeShare * time));
    // At most one cell is passed per update, so after a long frame the rest wait for later updates
    // or for the completion.
    _planeSequence.OnUpdate(
        [this]
        {
            if (HasReachedNextCell())
                PassCell();
        });
    _planeSequence.OnComplete(
        [this, finish = std::move(finish)]
        {
            // The flight can end with cells still unreported, and they are caught up here in
            // order.
            while (HasIndex(_route.cells, _nextCell))
                PassCell();
            Invoke(finish);
        });
}

void BaseBoosterWordEffect::SetDirection(const std::vector<Ref<UILetterCell>>& cells, GameObject* root,
                                         Words::EWordDirection direction)
{
    constexpr float facingDown = -90;
    const bool isVertical = direction == Words::EWordDirection::Vertical;
    Owner()->SetRotation(isVertical ? facingDown : 0);

    // The word needs at least one cell, and the size of the first stands for all of them.
    const GameObject* first = cells.front()->Owner();
    // The size is converted to the root's units: a cell of 100 at scale 0.5 under a root at scale
    // 2 counts as 25.
    _route = {.cells = {},
              .heading = isVertical ? Vec2(0, -1) : Vec2(1, 0),
              .cellSize = first->Size() * first->LossyScale() / root->LossyScale()};
    for (const UILetterCell* cell : cells)
        _route.cells.push_back(root->InverseTransformPoint(cell->Owner()->Position()));
}

void BaseBoosterWordEffect::RestartTrails()
{
    for (ParticleSystem* particles : _particleSystems)
    {
        particles->Clear();
        particles->Play();
    }
    for (TrailRenderer* trail : _trailRenderers)
    {
        trail->Clear();
        trail->SetEmitting(true);
    }
}

bool BaseBoosterWordEffect::HasReachedNextCell() const
{
    // Measures how far ahead the cell still lies along the heading. With cells 100 wide and the
    // next one at x = 0, this turns true at x = -100 and stays true behind the cell, where the
    // product is negative.
    return HasIndex(_route.cells, _nextCell) &&
           Dot(_route.cells[_nextCell] - Owner()->LocalPosition(), _route.heading) <= _route.cellSize.x;
}

void BaseBoosterWordEffect::Bind(Fields& fields)
{
    fields.Required("visual", _visual);
    fields.Required("container", _containerRectTransform);
    fields.Optional("scaleFactor", _scaleFactor);
    fields.Required("canvasGroup", _planeBusterCanvas);
    fields.Optional("particleSystems", _particleSystems);
    fields.Optional("trailRenderers", _trailRenderers);
}
} // namespace VELKO::Board
