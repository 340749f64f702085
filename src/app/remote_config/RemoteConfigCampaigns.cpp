/*
 * Keeps the campaign table and picks from it the overrides for the player's campaign. SetValues
 * parses a new table and then matches the stored campaign name against it again; SetCampaign does
 * that matching and stores the name. Just the matched key is kept in _currentCampaignId, and
 * CurrentCampaign looks its overrides up on every call, so a replaced table takes effect at once.
 * The whole name lives in the global preferences, which carry it from one table, or one run, to
 * the next.
 */
#include "app/remote_config/RemoteConfigCampaigns.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/json/JsonExtensions.h"

#include <nlohmann/json.hpp>

namespace VELKO::App
{
void CampaignsModel::Add(std::string campaign, RemoteConfigDictionary data)
{
    // An empty key would occur in every name and so match every campaign. Of two equal keys the
    // first added stays.
    if (!campaign.empty() && !Contains(campaign))
        _campaigns.emplace_back(std::move(campaign), std::move(data));
}

std::string CampaignsModel::GetRemoteConfigCampaign(std::string_view campaign) const
{
    // The order of the keys decides, not the length of the match: with "fb" stored before "fb_us",
    // the name "FB_US_01" selects "fb".
    const std::string name = ToLower(campaign);
    for (const auto& [key, overrides] : _campaigns)
        if (name.find(ToLower(key)) != std::string::npos)
            return key;
    return {};
}

const RemoteConfigDictionary* CampaignsModel::GetRemoteConfig(std::string_view campaign) const
{
    const RemoteConfigDictionary* exact = Find(campaign);
    // When no key matches, Find gets the empty text and returns null, since Add stores no empty
    // key.
    return exact ? exact : Find(GetRemoteConfigCampaign(campaign));
}

const RemoteConfigDictionary* CampaignsModel::Find(std::string_view campaign) const
{
    for (const auto& [key, overrides] : _campaigns)
        if (key == campaign)
            return &overrides;
    return nullptr;
}

void RemoteConfigCampaigns::SetValues(std::string_view values)
{
    LogExceptions([&] { ReadTable(values); });
    // The whole name comes from the preferences because _currentCampaignId holds just the key that
    // matched in the previous table.
    if (PlayerPrefsManager::HasKey(EPlayerPrefsKey::ads_campaign, EPrefsScope::Global))
        SetCampaign(PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign, "", EPrefsScope::Global));
}

void RemoteConfigCampaigns::SetCampaign(const std::string& campaign)
{
    // An empty name contains no key, so it clears the id and ends the campaign.
    _currentCampaignId = _campaigns.GetRemoteConfigCampaign(campaign);
    Log::Info("RemoteConfigCampaigns -> SetCampaign. Real Campaign = {0}, New Campaign = {1}", _currentCampaignId,
              campaign);
    PlayerPrefsManager::SetString(EPlayerPrefsKey::ads_campaign, campaign, EPrefsScope::Global);
}

const RemoteConfigDictionary* RemoteConfigCampaigns::CurrentCampaign() const
{
    // The pointer leads into _campaigns, so it must not be kept across SetValues, which may
    // replace the table.
    return _currentCampaignId.empty() ? nullptr : _campaigns.GetRemoteConfig(_currentCampaignId);
}

void RemoteConfigCampaigns::ReadTable(std::string_view values)
{
    const Json table = JsonExtensions::SafeDeserializeObject<Json>(values);
    if (table.is_null())
        return;

    // Filled apart and moved in at the end: a table or an entry that is no object throws on the
    // way, and _campaigns is then still the old one.
    CampaignsModel campaigns;
    for (const auto& [campaign, overrides] : table.get_ref<const Json::object_t&>())
        campaigns.Add(campaign, ToRemoteConfigDictionary(overrides));
    _campaigns = std::move(campaigns);
}
} // namespace VELKO::App
