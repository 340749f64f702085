#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "puzzle/wheel/SelectableLetterUICell.h"

namespace VELKO::Words
{
/// The letter wheel: lays the level's letters out on a circle, flies them in and shuffles them.
/// Fields: baseLetter, parentTransform, radius, radiusForAnim.
class SelectableLettersUIContainer : public SceneSingleton<SelectableLettersUIContainer>
{
public:
    using Cells = std::vector<Ref<SelectableLetterUICell>>;

    /// Unless `showImmediateLocation`, the letters wait off screen for AnimateTableCoroutine.
    void Initialize(const std::u16string& letters, bool showImmediateLocation);
    void ResetLetters();

    /// In slot order.
    const Cells& LettersList() const { return _lettersList; }
    /// The letters' parent; its origin is the wheel's centre.
    GameObject* RootTransform() const { return _parentTransform; }
    /// A cell of its own for each letter of the word, as far as the wheel has them.
    LetterObjects LettersForWord(const std::u16string& word) const;
    /// Animates, and gives, every cell whose letter is in the word.
    const LetterObjects& SetAnimForCurrentLetters(const std::u16string& currentWord, bool match);

    /// Moves the letters out to where their entrance starts; gives the slots that they left.
    std::vector<Vec2> SetLettersStartPositionsForAnimate();
    std::vector<Vec2> CalculateLetterPositions() { return SetLettersStartPositionsForAnimate(); }
    Task AnimateTableCoroutine();
    Task ShufflePos();

    void Bind(Fields& fields) override;

private:
    SelectableLetterUICell* GetLetter();
    /// In the wheel's own space, so that they stay right when the window changes meanwhile.
    std::vector<Vec2> LetterPositions() const;
    void ClearAppearAnimations();

    Prefab<SelectableLetterUICell> _baseLetter;
    Ref<GameObject> _parentTransform;
    int _radius = 206;
    int _radiusForAnim = 1000;
    Cells _lettersList;
    std::deque<Ref<SelectableLetterUICell>> _createdLetters;
    std::u16string _letters;
    LetterObjects _currentLetters;
    std::vector<Vec2> _startLettersPositions;
};
} // namespace VELKO::Words
