#pragma once

#include <map>

namespace VELKO::App
{
/// What the player owns.
class PlayerDataManager
{
public:
    static int CompletedLevels();
    int CoinsCount() const;
    /// Sets the stars that are held for a location.
    void SetScore(int locationIndex, int scoreCount, bool save);
    void SaveScores();

private:
    std::map<int, int> _scores;
};
} // namespace VELKO::App
