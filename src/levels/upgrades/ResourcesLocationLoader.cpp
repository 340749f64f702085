/*
 * Turns a location into the prefab of its scene, with the mock-up as fallback and a cache of one
 * entry shared by all callers. GetLocationUpgrades picks the path, GetLocationUpgradesByPath
 * answers from the cache or starts a load, and LoadLocationUpgrades fills the cache and calls
 * back.
 */
#include "levels/upgrades/ResourcesLocationLoader.h"

#include "levels/model/LocationItem.h"

namespace VELKO::Levels
{
void ResourcesLocationLoader::GetLocationUpgrades(const LocationItem* location, GameObject* targetObject, bool async,
                                                  Callback callback)
{
    if (!location || !location->WithUpgrades())
    {
        GetLocationUpgradesByPath(std::string(LocationUpgradesMockupPath), targetObject, async, std::move(callback));
        return;
    }

    // The callback runs either inside this call or in a task that dies with the target, so the pointer holds.
    const std::string path = fmt::format("{}LocationUpgrades{}", LocationUpgradesPath, location->LocationIndex());
    GetLocationUpgradesByPath(path, targetObject, async,
                              [targetObject, async, callback](Prefab<GameObject> loaded)
                              {
                                  // A null location leads straight to the mock-up, whose result
                                  // goes to the callback even when empty, so this second try
                                  // cannot repeat itself. With async it waits another frame.
                                  if (!loaded)
                                      GetLocationUpgrades(nullptr, targetObject, async, callback);
                                  else if (callback)
                                      callback(loaded);
                              });
}

void ResourcesLocationLoader::GetLocationUpgradesByPath(std::string path, GameObject* targetObject, bool async,
                                                        Callback callback)
{
    // A load that found nothing left _lastObject empty, so its path is tried again. A hit calls
    // back inside this call, even with async.
    if (_lastObject && path == _lastPath)
    {
        if (callback)
            callback(_lastObject);
        return;
    }

    _lastObject = {};
    if (async)
        Tasks::Start(LoadLocationUpgradesAsync(std::move(path), std::move(callback)), targetObject);
    else
        LoadLocationUpgrades(path, callback);
}

void ResourcesLocationLoader::LoadLocationUpgrades(const std::string& path, const Callback& callback)
{
    // Set together, so that overlapping requests cannot pair one's path with the other's object.
    _lastPath = path;
    _lastObject = Templates::Exists(path) ? Prefab<GameObject>(path) : Prefab<GameObject>();
    if (callback)
        callback(_lastObject);
}

// Takes its arguments by value, since they must outlive the caller's own across the co_await.
Task ResourcesLocationLoader::LoadLocationUpgradesAsync(std::string path, Callback callback)
{
    co_await NextFrame();
    LoadLocationUpgrades(path, callback);
}
} // namespace VELKO::Levels
