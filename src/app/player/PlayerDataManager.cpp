#include "app/player/PlayerDataManager.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "foundation/json/JsonExtensions.h"

namespace VELKO::App
{
void PlayerDataManager::SetScore(int locationIndex, int scoreCount, bool save)
{
    _scores[locationIndex] = scoreCount;
    if (save)
        SaveScores();
}

void PlayerDataManager::SaveScores()
{
    PlayerPrefsManager::SetString(EPlayerPrefsKey::scores, JsonExtensions::SafeSerializeObject(_scores),
                                  EPrefsScope::Language);
}
} // namespace VELKO::App
