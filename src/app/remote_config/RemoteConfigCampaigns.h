#pragma once

#include "app/remote_config/RemoteConfigDictionary.h"

#include <vector>

namespace VELKO::App
{
/// The overrides of each campaign key, in the order of the campaign table.
class CampaignsModel
{
public:
    void Add(std::string campaign, RemoteConfigDictionary data);
    bool Contains(std::string_view campaign) const { return Find(campaign) != nullptr; }
    void Clear() { _campaigns.clear(); }

    /// The first key that occurs anywhere in the name, ignoring case; empty when none does.
    std::string GetRemoteConfigCampaign(std::string_view campaign) const;
    /// The overrides of this very key, else of the first that occurs in it; null when there are none.
    const RemoteConfigDictionary* GetRemoteConfig(std::string_view campaign) const;

private:
    const RemoteConfigDictionary* Find(std::string_view campaign) const;

    std::vector<std::pair<std::string, RemoteConfigDictionary>> _campaigns;
};

/// Selects the overrides of the campaign that brought the player to the game.
class RemoteConfigCampaigns
{
public:
    /// Takes the JSON of the campaign table and selects again. One that does not parse leaves the old table.
    void SetValues(std::string_view values);
    /// Stores the whole name, so that a later table can match it too.
    void SetCampaign(const std::string& campaign);

    bool IsActive() const { return CurrentCampaign() != nullptr; }
    const std::string& CurrentCampaignId() const { return _currentCampaignId; }
    const RemoteConfigDictionary* CurrentCampaign() const;

    template <class T>
    std::optional<T> TryGetValue(ERemoteConfigKey key) const
    {
        const RemoteConfigDictionary* overrides = CurrentCampaign();
        if (!overrides || !overrides->contains(key))
            return std::nullopt;
        return overrides->at(key).As<T>();
    }

private:
    void ReadTable(std::string_view values);

    CampaignsModel _campaigns;
    std::string _currentCampaignId;
};
} // namespace VELKO::App
