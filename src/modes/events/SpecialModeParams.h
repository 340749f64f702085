#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelEnums.h"

namespace VELKO
{
class JsonMembers;
}

namespace VELKO::Modes
{
/// One episode of the zoo: the renovation in the story that earns it, and how long it runs.
struct SpecialZooModeParams
{
    int Id = 0;
    /// Hours.
    int Duration = 0;
    int LocationIndex = 0;
    Levels::EUpgradeItem UpgradeId = Levels::EUpgradeItem::Environment;
    Levels::EUpgradeState UpgradeState = Levels::EUpgradeState::Empty;
    int CoinsByUpgrade = 0;
    /// The episode starts on an untouched zoo.
    bool OverrideProgress = false;
    /// UTC.
    std::optional<DateTime> StartTime{};
    std::optional<DateTime> EndTime{};

    bool IsActive() const;
    /// The story has come as far as the episode asks.
    bool CanActive() const;
    void Activate();
    void Describe(JsonMembers& json);
};

/// The clinic's terms, and how far the player has come in meeting them.
struct SpecialClinicModeParams
{
    /// The id of the story level at which the wait starts.
    std::string LevelIndex;
    /// The minutes that the wait lasts, and the levels to finish during it.
    int TimeDelay = 0;
    int GameDelay = 0;
    int CoinsByUpgrade = 0;
    /// Local time.
    std::optional<DateTime> WaitingTime;
    std::optional<int> WaitGames;
    /// UTC.
    std::optional<DateTime> StartTime;

    bool IsActive() const { return StartTime && Clock::UtcNow() >= *StartTime; }
    /// The wait is over.
    bool CanActive() const;
    void Activate() { StartTime = Clock::UtcNow(); }
    void Describe(JsonMembers& json);
};
} // namespace VELKO::Modes
