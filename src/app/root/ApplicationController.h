#pragma once

#include "app/player/PlayerDataManager.h"

#include <memory>

namespace VELKO::App
{
/// The application root.
class ApplicationController
{
public:
    /// Null until the game has started up.
    static App::PlayerDataManager* PlayerDataManager() { return _playerDataManager.get(); }

private:
    static inline std::unique_ptr<App::PlayerDataManager> _playerDataManager;
};
} // namespace VELKO::App
