/*
 * Turns the type and value of a deep link into an action in the game. Initialize subscribes to the
 * link service's event, and OnReceiveDynamicLink then parses the type of each delivered collection
 * to an enum member. Two types are dispatched directly; the others need a value and go through a
 * table of handlers that take its text. An unknown type or a missing value ends without any
 * action.
 */
#include "services/links/DynamicLinksController.h"

#include "app/root/AppDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/ScenesController.h"
#include "devtools/actions/DebugMethods.h"
#include "devtools/logger/DebugLogger.h"
#include "devtools/mode/DevUI.h"
#include "foundation/singletons/BaseProjectConfigs.h"
#include "levels/files/LocationsConfigs.h"
#include "levels/managers/LevelsManager.h"
#include "rewards/chests/BonusCoinsWindowUI.h"
#include "screens/settings/UISettingsScreen.h"
#include "services/analytics/AnalyticsController.h"
#include "services/links/FirebaseDynamicLinksController.h"

namespace VELKO::Services
{
using namespace App;
using namespace DevTools;
using namespace Levels;

REGISTER_COMPONENT(DynamicLinksController);

namespace
{
struct DynamicLinksConfigs : BaseSingletonProjectConfigs<DynamicLinksConfigs>
{
    static constexpr const char* PREFAB_PATH = "Configs/DynamicLinksConfigs";

    void Describe(JsonMembers& json) { json("developerModeWord", developerModeWord); }

    /// The value of a DEV link that switches developer mode on; empty for none.
    std::string developerModeWord;
};

EFirebaseDynamicLinksType ParseType(const std::string& text)
{
    // A number beyond the enumeration's range must not wrap around to a member.
    const EnumTable& types = EnumTable::Of<EFirebaseDynamicLinksType>();
    // The range test sees the full number before the cast: 257 would become 1 in the 8-bit type.
    const auto number = types.Parse(text, false);
    return number && types.IsDefined(*number) ? static_cast<EFirebaseDynamicLinksType>(*number)
                                              : EFirebaseDynamicLinksType::NONE;
}

void OnReceiveOpenLocation(const std::string& value)
{
    const auto levels = ApplicationController::CurrentLevelsManager();
    const auto index = ParseInt(value);
    // Three failures end in the same null: no levels manager, text that is not a number, and an
    // index without a location.
    const LocationItem* location = levels && index ? levels->GetLocation(*index) : nullptr;
    if (!location || location->LocationState() != ELevelState::Locked)
        return;

    levels->OpenLevels(*index, 1, true, true);
    // The menu is loaded from the callback, so the scene change waits until Initialize has called
    // back.
    levels->Initialize(false, [] { ScenesController::LoadMenu(true, true); });
}

void OnReceiveLevelComplete()
{
    const auto levels = ApplicationController::CurrentLevelsManager();
    if (levels && levels->CurrentLevel())
        DebugMethods::CompleteNextLevels(1);
}

void OnReceiveContactUs(const std::string& value)
{
    // These words are matched exactly, while the clear and developer commands ignore case. Any
    // other value does nothing.
    if (value == "logs_current")
        AppDataManager::ShareLogsCurrent();
    else if (value == "logs_all")
        AppDataManager::ShareLogsAll();
    else if (value == "true" || value == "false")
        Screens::UISettingsScreen::SendEmail(value == "true");
}

void OnSetCampaign(const std::string& value)
{
    AnalyticsController::TrackCampaign(ToLower(value));
}

void OnSetLocationsBalance(const std::string& value)
{
    // Upper case lets a link spell the balance name in any case. Without a container for simple
    // locations the value is only logged.
    const std::string balance = ToUpper(value);
    Log::Info("DynamicLinksController -> OnSetLocationsBalance -> value = {}", balance);
    if (LocationsContainer* container = LocationsConfigs::Instance()->GetLocationContainer(ELocationType::Simple))
        container->SetCurrentBalance(balance);
}

void OnClearDataHandler(const std::string& value)
{
    Log::Info("DynamicLinksController -> OnClearDataHandler -> value = {}", ToLower(value));
    // Just this one word clears the data; any other value ends with the log line.
    if (EqualsIgnoreCase(value, "persistentDataPath"))
        DebugMethods::ClearDataPath();
}

void OnDevModeHandler(const std::string& value)
{
    const std::string command = ToLower(value);
    Log::Info("DynamicLinksController -> OnDevModeHandler -> value = {}", command);

    const auto configs = DynamicLinksConfigs::Instance();
    // An empty configured word means that there is none, so an empty command must not match it.
    // The configured word is also tested before the trace commands and would win over an equal
    // one.
    if (configs && !command.empty() && command == ToLower(configs->developerModeWord))
        DevUI::Instance()->SetIsActive(true);
    else if (command == "trace_allow")
    {
        DebugLogger::SetLogLevel(ELogType::Log);
        DebugLogger::SetStackTraceLogType(EStackTraceLogType::ScriptOnly);
    }
    else if (command == "trace_file")
        DebugLogger::WriteLogFile = true;
}

using Type = EFirebaseDynamicLinksType;

// BONUS and LEVEL_COMPLETE are left out because they are dispatched before this table is
// consulted: the first takes the whole collection and the second needs no value.
const std::map<Type, void (*)(const std::string&)> ValueHandlers = {
    {Type::OPEN_LOCATION, OnReceiveOpenLocation}, {Type::MAIL_SUPPORT, OnReceiveContactUs},
    {Type::SET_CAMPAIGN, OnSetCampaign},          {Type::SET_BALANCE, OnSetLocationsBalance},
    {Type::CLEAR_DATA, OnClearDataHandler},       {Type::DEV, OnDevModeHandler}};
} // namespace

void DynamicLinksController::OnCreate()
{
    AutoSingleton::OnCreate();
    // Just the object that became the instance is kept, so a duplicate does not get the same
    // lifetime.
    if (IsInstance())
        SetDontDestroy();
}

void DynamicLinksController::Initialize()
{
    FirebaseDynamicLinksController::onReceiveDynamicLink.Add(this, &DynamicLinksController::OnReceiveDynamicLink);
}

void DynamicLinksController::OnReceiveDynamicLink(const NameValueCollection& collection)
{
    const Type type = ParseType(collection.Get("type").value_or(""));
    // Stays optional because an absent value and an empty one differ: the empty one still reaches
    // its handler.
    const auto value = collection.Get("value");
    if (type == Type::BONUS)
        Rewards::BonusCoinsWindowUI::OnReceiveDynamicLink(collection);
    else if (type == Type::LEVEL_COMPLETE)
        OnReceiveLevelComplete();
    else if (value && ValueHandlers.contains(type))
        ValueHandlers.at(type)(*value);
}
} // namespace VELKO::Services
