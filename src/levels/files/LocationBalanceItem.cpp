/*
 * Keeps shipped locations as file text until they are asked for. Locations goes through the
 * bridges, each bridge parses its text at the first request, and the results are gathered in a
 * list that later calls can reuse.
 */
#include "levels/files/LocationBalanceItem.h"

#include "foundation/json/JsonMembers.h"
#include "levels/files/LocationFile.h"

namespace VELKO::Levels
{
void LocationStreamingItem::Describe(JsonMembers& json)
{
    json("file", File);
    json("balance", Balance);
    json.ByName("language", Language);
    json("locationIndex", LocationIndex);
    json.ByName("locationType", LocationType);
}

std::string LocationStreamingItem::GetFileName(int locationIndex)
{
    return fmt::format("{}.json", locationIndex);
}

LocationItemBridge::LocationItemBridge(LocationStreamingItem fileItem, std::string text)
    : _fileItem(std::move(fileItem)), _text(std::move(text))
{
}

LocationItemBridge::LocationItemBridge(std::shared_ptr<LocationItem> location) : _location(std::move(location)) {}

const std::shared_ptr<LocationItem>& LocationItemBridge::Location()
{
    if (_text.empty())
        return _location;
    try
    {
        // The exchange empties _text before the parsing starts, so a faulty text is tried and
        // logged once, and later calls return the null location at once.
        _location = LocationFile::Read(std::exchange(_text, {}));
    }
    catch (const std::exception& error)
    {
        Log::Error("LocationItemBridge -> Location -> {}, file {}", error.what(), _fileItem.File);
    }
    return _location;
}

void LocationBalanceItem::AddLocationBridge(LocationStreamingItem fileItem, std::string text)
{
    AddLocationBridge(LocationItemBridge(std::move(fileItem), std::move(text)));
}

void LocationBalanceItem::AddLocationBridge(LocationItemBridge bridge)
{
    _bridges.push_back(std::move(bridge));
}

const std::vector<std::shared_ptr<LocationItem>>& LocationBalanceItem::Locations()
{
    // The sizes differ after ClearLocations or a new bridge. They also stay different while a text
    // is faulty: with 2 locations from 3 bridges the list is gathered again at each call, though
    // nothing is parsed twice.
    if (_locations.size() != _bridges.size())
    {
        _locations.clear();
        for (LocationItemBridge& bridge : _bridges)
        {
            if (const std::shared_ptr<LocationItem>& location = bridge.Location())
                _locations.push_back(location);
        }
    }
    return _locations;
}
} // namespace VELKO::Levels
