#pragma once

#include "app/cloud_save/CloudSaveWrappers.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace VELKO
{
class JsonMembers;
}

namespace VELKO::Levels
{
class LevelItem;
class LevelsManager;
} // namespace VELKO::Levels

namespace VELKO::App
{
/// Keeps the player's furthest story level in the platform's cloud storage.
class CloudSaveManager
{
public:
    struct SaveData
    {
        /// A text that is not two parts joined by "_" gives the first level.
        static SaveData FromLevelId(std::string_view lastLevel);
        void Describe(JsonMembers& json);

        int LastLevel = 1;
        int LastLocation = 1;
    };

    explicit CloudSaveManager(std::unique_ptr<ICloudSaveWrapper> wrapper) : _cloudSaveWrapper(std::move(wrapper)) {}
    static CloudSaveManager* Instance();

    void Initialize();
    void LoadGame();
    /// The location and level of the loaded record; (0, 0) without one.
    std::pair<int, int> GetSavedLevel() const;
    /// Saves the first level that is still to play, else the last one.
    void SaveGame(const Levels::LevelsManager& levelsManager);
    void SaveGame(const Levels::LevelItem& levelItem);
    void ClearGame();

private:
    void Save(const SaveData& record);
    void OnLoadGame(bool success, const std::string& gameData);

    std::unique_ptr<ICloudSaveWrapper> _cloudSaveWrapper;
    std::optional<SaveData> _saveData;
};
} // namespace VELKO::App
