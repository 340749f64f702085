#pragma once

#include "levels/model/LocationItem.h"

namespace VELKO
{
class JsonMembers;
}

namespace VELKO::Levels
{
/// One shipped location file, as the configuration lists it.
struct LocationStreamingItem
{
    /// Its path in the content.
    std::string File;
    std::string Balance;
    ELanguage Language = ELanguage::None;
    int LocationIndex = 0;
    ELocationType LocationType = ELocationType::Simple;

    void Describe(JsonMembers& json);
    static std::string GetFileName(int locationIndex);
    std::string FileName() const { return GetFileName(LocationIndex); }
};

/// A location that may still be the text of its file.
class LocationItemBridge
{
public:
    LocationItemBridge(LocationStreamingItem fileItem, std::string text);
    explicit LocationItemBridge(std::shared_ptr<LocationItem> location);

    /// Parses the text at the first call. Null without a text, or for a faulty one, which is logged.
    const std::shared_ptr<LocationItem>& Location();

private:
    LocationStreamingItem _fileItem;
    std::string _text;
    std::shared_ptr<LocationItem> _location;
};

/// The shipped locations of one language and balance.
class LocationBalanceItem
{
public:
    void AddLocationBridge(LocationStreamingItem fileItem, std::string text);
    void AddLocationBridge(LocationItemBridge bridge);

    /// In the order of the bridges, without any whose text is faulty.
    const std::vector<std::shared_ptr<LocationItem>>& Locations();
    void ClearLocations() { _locations.clear(); }

private:
    std::vector<LocationItemBridge> _bridges;
    std::vector<std::shared_ptr<LocationItem>> _locations;
};
} // namespace VELKO::Levels
