#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "foundation/tasks/PoolManager.h"

namespace VELKO::Board
{
/// The box above the wheel that spells the word being dragged.
/// Fields: panel; rectTransform, the row of letters; backImage, baseLetterImage; restColor, its colour without a
/// verdict.
class UICurrentWordContainer : public SceneSingleton<UICurrentWordContainer>
{
public:
    void Initialize(int lettersCount);
    /// Changes only when the number of letters does.
    void UpdateWithCurrentWord(const std::u16string& letters);
    void SetColor(Color color);
    void Hide();
    void Hide(float delay);
    /// Slides the box sideways to `value`.
    void Drag(float value, float time, Ease ease, float amplitude, float period, Action callback = {});

    void Bind(Fields& fields) override;

private:
    Ref<GameObject> _panel;
    Ref<GameObject> _rectTransform;
    Ref<Image> _backImage;
    Color _restColor{0, 0, 0, 1};
    Prefab<Image> _baseLetterImage;
    std::optional<PoolManager<Image>> _lettersPoolManager;
    Sequence _panelSequence;
};
} // namespace VELKO::Board
