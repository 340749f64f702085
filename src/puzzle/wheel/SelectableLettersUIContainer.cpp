/*
 * Deals shuffled letters to cells on a circle, then moves the cells frame by frame, either in from
 * an outer arc or between slots. _lettersList stays in slot order and is matched by index with
 * _startLettersPositions, so Initialize must fill both before AnimateTableCoroutine runs. Slots
 * are kept in the parent's space, but steps and distances are measured in world space. Cells no
 * longer needed are switched off and queued for the next Initialize.
 */
#include "puzzle/wheel/SelectableLettersUIContainer.h"

#include "app/sound/SoundManager.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "foundation/helpers/CollectionExtensions.h"

#include <numeric>

namespace VELKO::Words
{
using namespace App;

REGISTER_COMPONENT(SelectableLettersUIContainer);

namespace
{
// In world units, and world units per second.
constexpr float ArrivalDistance = 0.02f;
constexpr float EntranceSpeed = 65;
constexpr float ShuffleSpeed = 85;

/// The entrance starts on half a circle below the wheel.
constexpr float EntranceArcStart = -153;
constexpr float EntranceArc = 180;

bool HasArrived(const GameObject& letter, Vec2 slot)
{
    return Distance(letter.Position(), letter.Parent()->TransformPoint(slot)) <= ArrivalDistance;
}

void StepTowards(GameObject& letter, Vec2 slot, float speed)
{
    const Vec2 way = letter.Parent()->TransformPoint(slot) - letter.Position();
    // At speed 65 and a frame of 0.02 s the step is 1.3. A letter nearer than that is put right on
    // its slot, which prevents overshooting and never normalizes a zero vector.
    const float step = speed * Time::DeltaTime();
    if (Length(way) <= step)
        letter.SetLocalPosition(slot);
    else
        letter.SetPosition(letter.Position() + Normalized(way) * step);
}
} // namespace

void SelectableLettersUIContainer::Bind(Fields& fields)
{
    fields.Optional("baseLetter", _baseLetter);
    fields.Required("parentTransform", _parentTransform);
    fields.Optional("radius", _radius);
    fields.Optional("radiusForAnim", _radiusForAnim);
}

void SelectableLettersUIContainer::Initialize(const std::u16string& letters, bool showImmediateLocation)
{
    _letters = letters;
    CollectionExtensions::Shuffle(_letters);
    // Has to come before GetLetter, so that the cells of the last wheel are there to be reused.
    ResetLetters();
    for (int i = 0; i < Count(_letters); ++i)
    {
        SelectableLetterUICell* cell = GetLetter();
        if (!cell)
            continue;
        _lettersList.push_back(cell);
        const Sprite sprite = SpriteDataConfigs::Instance()->GetLetterSprite(_letters[i], false);
        cell->Initialize(sprite, _letters[i], _radius, i, Count(_letters));
    }
    // Both ways store the slots; the second also moves the letters out to the arc.
    _startLettersPositions = showImmediateLocation ? LetterPositions() : SetLettersStartPositionsForAnimate();
}

void SelectableLettersUIContainer::ResetLetters()
{
    for (const auto& cell : std::exchange(_lettersList, {}))
    {
        cell->Owner()->SetActive(false);
        _createdLetters.push_back(cell);
    }
}

SelectableLetterUICell* SelectableLettersUIContainer::GetLetter()
{
    // Without a baseLetter an empty queue gives null, and Initialize skips that letter.
    if (_createdLetters.empty())
        return _baseLetter ? _baseLetter.Instantiate(_parentTransform) : nullptr;
    SelectableLetterUICell* cell = _createdLetters.front();
    _createdLetters.pop_front();
    return cell;
}

LetterObjects SelectableLettersUIContainer::LettersForWord(const std::u16string& word) const
{
    LetterObjects letters;
    // Cells are crossed off this copy as they are used. On a wheel of A, B, B the word ABBA gives
    // A, B, B, as no A is left for the last letter.
    Cells unused = _lettersList;
    for (const char16_t letter : word)
    {
        const auto found = std::ranges::find(unused, letter, &SelectableLetterUICell::Letter);
        if (found == unused.end())
            continue;
        letters.push_back(*found);
        unused.erase(found);
    }
    return letters;
}

const LetterObjects& SelectableLettersUIContainer::SetAnimForCurrentLetters(const std::u16string& currentWord,
                                                                            bool match)
{
    // The result is a member, so the next call overwrites what an earlier caller still refers to.
    _currentLetters.clear();
    for (const auto& cell : _lettersList)
    {
        // Tests the letter alone, not how often it occurs: for the word AB, a wheel of A, A, B
        // animates all three cells.
        if (!Contains(currentWord, cell->Letter()))
            continue;
        cell->SetMatchAnimation(match);
        _currentLetters.push_back(cell);
    }
    return _currentLetters;
}

std::vector<Vec2> SelectableLettersUIContainer::LetterPositions() const
{
    std::vector<Vec2> positions;
    for (const auto& cell : _lettersList)
        positions.push_back(cell->Owner()->LocalPosition());
    return positions;
}

std::vector<Vec2> SelectableLettersUIContainer::SetLettersStartPositionsForAnimate()
{
    // Read before the letters move. A second call in a row would return the arc instead of the
    // slots.
    std::vector<Vec2> slots = LetterPositions();
    for (int i = 0; i < Count(_lettersList); ++i)
    {
        // With 6 letters the angles run from -153 in steps of 30 up to -3.
        const float angle = EntranceArcStart + EntranceArc * i / Count(_letters);
        _lettersList[i]->Owner()->SetLocalPosition(Rotated({_radiusForAnim, 0}, angle));
    }
    return slots;
}

void SelectableLettersUIContainer::ClearAppearAnimations()
{
    for (const auto& cell : _lettersList)
        cell->SetAppearAnimation(false);
}

Task SelectableLettersUIContainer::AnimateTableCoroutine()
{
    SoundManager::PlaySound(ESound::letter_appear_fly);
    for (bool finished = false; !finished;)
    {
        finished = true;
        for (int i = 0; i < Count(_lettersList); ++i)
        {
            SelectableLetterUICell* cell = _lettersList[i];
            // Cells may be gone after a wait, and the entrance then ends at once.
            if (!cell)
                co_return;
            // Arrival is tested before the step, so a letter that lands in this frame counts as
            // arrived in the next.
            if (HasArrived(*cell->Owner(), _startLettersPositions[i]))
                cell->SetAppearAnimation(true);
            else
                finished = false;
            StepTowards(*cell->Owner(), _startLettersPositions[i], EntranceSpeed);
        }
        co_await NextFrame();
    }
    // Letters that land early keep the flag until the last one is in, and it is then cleared for
    // all together.
    ClearAppearAnimations();
}

Task SelectableLettersUIContainer::ShufflePos()
{
    const Cells cells = _lettersList;
    const std::vector<Vec2> slots = LetterPositions();
    std::vector<int> targets(cells.size());
    std::iota(targets.begin(), targets.end(), 0);
    // Cell i goes to slots[targets[i]]. A letter may draw its own slot and stay.
    CollectionExtensions::Shuffle(targets);

    for (bool finished = false; !finished;)
    {
        finished = true;
        for (int i = 0; i < Count(cells); ++i)
        {
            StepTowards(*cells[i]->Owner(), slots[targets[i]], ShuffleSpeed);
            if (HasArrived(*cells[i]->Owner(), slots[targets[i]]))
                cells[i]->SetAppearAnimation(false);
            else
                finished = false;
        }
        co_await WaitForSeconds(Time::DeltaTime());
    }

    for (int i = 0; i < Count(cells); ++i)
    {
        cells[i]->Owner()->SetLocalPosition(slots[targets[i]]);
        // Restores slot order: targets 2, 0, 1 put the first cell at index 2. Reading from the
        // copy keeps cells from being overwritten before they are moved.
        _lettersList[targets[i]] = cells[i];
    }
}
} // namespace VELKO::Words
