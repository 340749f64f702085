#pragma once

#include "levels/model/LevelEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace VELKO::Levels
{
class LocationItem;

/// One level, as its location file describes it, and its state. Its location owns it.
class LevelItem
{
public:
    using WordList = std::vector<std::u16string>;

    int LocationIndex = 0;
    int LevelUID = 0;
    /// Counts from 1 inside the location.
    int LevelIndex = 0;
    std::string LevelName;
    /// The stars and the coins that it awards.
    int Score = 0;
    int Gold = 0;
    ELevelType TableStyle = ELevelType::None;
    std::u16string Letters;
    WordList Words;
    WordList ExtraWords;
    WordList SplashWords;
    WordList TrashWords;
    WordList HardWords;
    /// Without one, the grid searches for a layout.
    std::optional<int> Seed;
    /// The numbers of a special rule.
    std::vector<std::string> Params;

    /// Not part of the file.
    ELevelState State = ELevelState::Locked;

    bool IsCompleted() const { return State == ELevelState::Completed; }
    /// With `saveState`, also stores the location's progress.
    void SetState(ELevelState state, bool saveState);

    LocationItem* LevelLocation() const { return _location; }
    ELocationType LocationType() const;
    /// In the story or in free play.
    bool IsInOrdinaryLocation() const;
    bool IsInSpecialLocation() const { return IsSpecialLocation(LocationType()); }
    void SetLocation(LocationItem* location) { _location = location; }

    /// The words to find: with the hard words if hard mode is on at the first call, and the same ever after.
    const WordList& GameWords() const;
    /// The level's id, such as "1_2".
    std::string LevelIndexString() const;

    bool IsTheFirstInLocation() const;
    bool IsTheLastInLocation() const;
    bool IsValid() const { return !Words.empty() && !Letters.empty(); }

    bool Equals(const LevelItem* other) const;
    bool Equals(std::string_view levelId) const;

private:
    LocationItem* _location = nullptr;
    mutable std::optional<WordList> _gameWords;
    mutable std::string _levelIndexString;
};
} // namespace VELKO::Levels
