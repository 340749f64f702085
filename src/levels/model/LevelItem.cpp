/*
 * Keeps the state of one level and derives its words, id and place from its data and its owning
 * location. Until SetLocation is called, the level has type None, is neither first nor last, and
 * saves nothing.
 */
#include "levels/model/LevelItem.h"

#include "levels/model/LevelItemExtensions.h"
#include "levels/model/LocationItem.h"
#include "puzzle/rules/HardGameModeController.h"

namespace VELKO::Levels
{
void LevelItem::SetState(ELevelState state, bool saveState)
{
    State = state;
    if (saveState && _location)
        _location->SaveState();
}

// Built once from Words followed by HardWords, so later changes to either list do not show.
const LevelItem::WordList& LevelItem::GameWords() const
{
    if (!_gameWords)
    {
        _gameWords = Words;
        if (VELKO::Words::HardGameModeController::IsEnable())
            _gameWords->insert(_gameWords->end(), HardWords.begin(), HardWords.end());
    }
    return *_gameWords;
}

std::string LevelItem::LevelIndexString() const
{
    // Not cached, so a level that gets its location later still builds the full id, such as "1_2"
    // after "_2".
    if (!_location)
        return fmt::format("_{}", LevelIndex);
    if (_levelIndexString.empty())
        _levelIndexString = LevelItemExtensions::ToLevelIndexString(_location->LocationIndex(), LevelIndex);
    return _levelIndexString;
}

ELocationType LevelItem::LocationType() const
{
    return _location ? _location->LocationType() : ELocationType::None;
}

bool LevelItem::IsInOrdinaryLocation() const
{
    return LocationType() == ELocationType::Simple || LocationType() == ELocationType::FreeGame;
}

// Compares addresses, so a copy of the first level does not count as the first.
bool LevelItem::IsTheFirstInLocation() const
{
    return _location && _location->GetFirstLevelItem() == this;
}

bool LevelItem::IsTheLastInLocation() const
{
    return _location && _location->GetLastLevelItem() == this;
}

bool LevelItem::Equals(const LevelItem* other) const
{
    return LevelItemExtensions::Equals(this, other);
}

bool LevelItem::Equals(std::string_view levelId) const
{
    return LevelItemExtensions::Equals(this, levelId);
}
} // namespace VELKO::Levels
