/*
 * Turns a level's id into a small JSON record for the cloud wrapper, and reads such a record back.
 * SaveGame picks a level and passes its record to Save; LoadGame only starts a load, and
 * OnLoadGame later fills _saveData, which GetSavedLevel reads. Saving does not touch _saveData.
 * Instance uses a wrapper that never calls back, so there GetSavedLevel stays at (0, 0).
 */
#include "app/cloud_save/CloudSaveManager.h"

#include "devtools/mode/DebugProperties.h"
#include "foundation/json/JsonExtensions.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LevelItem.h"

#include <nlohmann/json.hpp>

namespace VELKO::App
{
namespace
{
void OnAuthenticated(bool result)
{
    Log::Info("CloudSaveManager -> OnAuthenticated -> result = {0}", result);
}

void OnSaveData(bool success, const std::string& message)
{
    Log::Write(success ? ELogType::Log : ELogType::Warning,
               fmt::format("CloudSaveManager -> OnSaveData -> success = {0} message = {1}", success, message));
}
} // namespace

CloudSaveManager::SaveData CloudSaveManager::SaveData::FromLevelId(std::string_view lastLevel)
{
    const std::vector<std::string> parts = Split(lastLevel, '_');
    if (parts.size() != 2)
        return {};
    // "3_12" gives location 3 and level 12. A part that is not a number becomes 0, not the default
    // 1: "3_x" gives level 0.
    return {.LastLevel = ParseInt(parts[1]).value_or(0), .LastLocation = ParseInt(parts[0]).value_or(0)};
}

void CloudSaveManager::SaveData::Describe(JsonMembers& json)
{
    // OnLoadGame reads through these names, so renaming one would lose that value from records
    // already stored.
    json("last_level", LastLevel);
    json("last_location", LastLocation);
}

CloudSaveManager* CloudSaveManager::Instance()
{
    static CloudSaveManager instance(std::make_unique<AndroidCloudSaveWrapper>());
    return &instance;
}

void CloudSaveManager::Initialize()
{
    _cloudSaveWrapper->Initialize(OnAuthenticated);
}

void CloudSaveManager::LoadGame()
{
    // The callback holds a bare this, so the manager must outlive the load; the one from Instance
    // lives as long as the program.
    if (!DevTools::DebugProperties::DisableCloudStorage)
        _cloudSaveWrapper->LoadGame(std::bind_front(&CloudSaveManager::OnLoadGame, this));
}

std::pair<int, int> CloudSaveManager::GetSavedLevel() const
{
    return _saveData ? std::pair(_saveData->LastLocation, _saveData->LastLevel) : std::pair(0, 0);
}

void CloudSaveManager::SaveGame(const Levels::LevelsManager& levelsManager)
{
    const Levels::LevelItem* level = levelsManager.GetFirstAvailableLevelItem();
    if (!level)
        level = levelsManager.GetLastGameLevelItem();
    // With neither level to be had, nothing is sent and the stored record stays.
    if (level)
        SaveGame(*level);
}

void CloudSaveManager::SaveGame(const Levels::LevelItem& levelItem)
{
    if (!DevTools::DebugProperties::DisableCloudStorage)
        Save(SaveData::FromLevelId(levelItem.LevelIndexString()));
}

void CloudSaveManager::ClearGame()
{
    _saveData.reset();
    // Does not delete the record but overwrites it with the defaults, location 1 and level 1.
    Save({});
}

void CloudSaveManager::Save(const SaveData& record)
{
    _cloudSaveWrapper->SaveGame(JsonExtensions::SafeSerializeObject(record), OnSaveData);
}

void CloudSaveManager::OnLoadGame(bool success, const std::string& gameData)
{
    const bool hasData = success && !gameData.empty();
    Log::Write(hasData ? ELogType::Log : ELogType::Warning,
               fmt::format("CloudSaveManager -> OnLoadGame -> gameData = {0}", gameData));
    if (!hasData)
        return;

    try
    {
        Json json = Json::parse(gameData);
        // Read into a local first, so that a text that fails to parse leaves the earlier _saveData
        // as it was.
        SaveData record;
        Transfer(JsonValue(json, JsonValue::Mode::Read), record);
        _saveData = record;
    }
    catch (const std::exception& exception)
    {
        Log::Error("CloudSaveManager -> OnLoadGame -> DeserializeObject -> exception.Message = {0}", exception.what());
    }
}
} // namespace VELKO::App
