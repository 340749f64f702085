#pragma once

#include "app/player/PlayerDataManager.h"

#include <memory>

namespace VELKO::Levels
{
class LevelsManager;
}

namespace VELKO::App
{
/// The application root.
class ApplicationController
{
public:
    static ApplicationController* Instance() { return _instance; }
    static Levels::LevelsManager* CurrentLevelsManager() { return _currentLevelsManager; }
    /// Null until the game has started up.
    static App::PlayerDataManager* PlayerDataManager() { return _playerDataManager.get(); }
    static bool IsFirstSession() { return _isFirstSession; }

    /// Erases the player's progress; `full` also takes the coins, the settings and the install's statistics.
    static void ClearData(bool full);

private:
    static inline bool _isFirstSession = false;
    static inline ApplicationController* _instance = nullptr;
    static inline Levels::LevelsManager* _currentLevelsManager = nullptr;
    static inline std::unique_ptr<App::PlayerDataManager> _playerDataManager;
};
} // namespace VELKO::App
