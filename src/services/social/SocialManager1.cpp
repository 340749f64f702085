/*
 * Keeps the social cores behind one instance, created on first use, and passes their results on
 * with the target added. Init takes the cores, listens to the first one and starts them all; when
 * that one is ready, a connection remembered in the preferences leads to a login by itself. Calls
 * for a single target go through CoreOf. The static Logout ends every target and destroys the
 * instance, so the next use begins without cores.
 */
#include "services/social/SocialManager1.h"

#include "app/preferences/PlayerPrefsManager.h"

namespace VELKO::Services
{
using namespace App;

namespace
{
constexpr const char* SetupAdvice = "Please use define symbols to setup supported platforms";

std::unique_ptr<SocialManager1> instance;

void SetConnectedTo(ESocialTarget target, bool isConnected)
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::SocialConnectedTo, EnumName(target), isConnected, EPrefsScope::Global);
}
} // namespace

SocialManager1& SocialManager1::Instance()
{
    if (!instance)
        instance = std::make_unique<SocialManager1>();
    return *instance;
}

void SocialManager1::Logout(bool complete)
{
    for (const ESocialTarget target : EnumValues<ESocialTarget>())
        Instance().Logout(target, complete);
    // The cores may outlive the instance, so its listeners have to go before it is destroyed.
    Instance().RemoveAllEventListners();
    instance.reset();
}

bool SocialManager1::IsConnectedTo(ESocialTarget target)
{
    // The flag is read back as a number, with 1 for connected; the default 0 makes a missing entry
    // count as not connected.
    return PlayerPrefsManager::GetInt(EPlayerPrefsKey::SocialConnectedTo, EnumName(target), 0, EPrefsScope::Global) ==
           1;
}

void SocialManager1::Init(const Cores& cores)
{
    _allSocialManagers.insert(_allSocialManagers.end(), cores.begin(), cores.end());
    if (_allSocialManagers.empty())
        return onInitCompletedDelegates(fmt::format("Neither platform is supported. {}", SetupAdvice),
                                        ESocialTarget::NA);

    _fbManager = _allSocialManagers.front();
    // Removing first keeps a repeated Init from attaching the listeners of earlier cores twice.
    RemoveAllEventListners();
    SetupAllEventListners();
    // The cores start after the listeners are attached, because a core whose service already runs
    // reports completion within its Init.
    for (const auto& core : _allSocialManagers)
        core->Init();
}

void SocialManager1::Login(ESocialTarget target)
{
    Reset(ESocialTarget::SocialAll);
    if (target == ESocialTarget::Facebook && _fbManager)
        _fbManager->Login();
    else
        onLoginDelegates(fmt::format("{} platform not supported. {}", target, SetupAdvice), target);
}

void SocialManager1::Logout(ESocialTarget target, bool complete)
{
    CoreOf(target).Logout(complete);
    onLogoutDelegates(target);
    // Forgetting the connection also stops the automatic login after the next start.
    SetConnectedTo(target, false);
}

void SocialManager1::Reset(ESocialTarget target)
{
    if (target != ESocialTarget::SocialAll)
        return CoreOf(target).Reset();
    for (const auto& core : _allSocialManagers)
        core->Reset();
}

bool SocialManager1::IsLoggedIn(ESocialTarget target) const
{
    return target != ESocialTarget::Facebook || CoreOf(target).IsLoggedIn();
}

std::string SocialManager1::CurrentSocialUserName() const
{
    return CurrentSocialUserFirstName() + " " + CurrentSocialUserSecondName();
}

int SocialManager1::CurrentSocialUserAge() const
{
    // Two date forms are tried in turn, month first and then year first; a text that fits neither
    // gives 0.
    for (const char* pattern : {"MM/dd/yyyy", "yyyy-MM-dd"})
        if (const auto birthday = DateTime::ParseExact(CurrentSocialUserBirthday(), pattern))
            return Clock::Now().Year() - birthday->Year();
    return 0;
}

void SocialManager1::SendInviteRequest(ESocialTarget target)
{
    if (CoreOf(target).IsLoggedIn())
        CoreOf(target).ShowInviteBox();
}

void SocialManager1::SendHelpRequest(ESocialTarget target)
{
    if (CoreOf(target).IsLoggedIn())
        CoreOf(target).SendHelpRequest();
}

bool SocialManager1::SendGift(ESocialTarget target, const std::string& objectID)
{
    if (!CoreOf(target).IsLoggedIn())
        return false;
    CoreOf(target).SendGift(objectID);
    // True means that the request was handed to the core, not that the gift was accepted.
    return true;
}

SocialManagerCoreBase& SocialManager1::CoreOf(ESocialTarget target) const
{
    // Takes the calls for a target without a core, so callers need no null test. It is one object
    // shared by all such targets.
    static SocialManagerCoreBase none;
    return target == ESocialTarget::Facebook && _fbManager ? *_fbManager : none;
}

void SocialManager1::SetupAllEventListners()
{
    // Needs _fbManager, which Init sets before it calls this.
    _fbManager->onInitCompletedDelegates.Add(this, &SocialManager1::OnFBInitCompleted);
    _fbManager->onLoginDelegates.Add(this, &SocialManager1::OnFBLogin);
    for (const auto& core : _allSocialManagers)
        core->SetupAllEventListners();
}

void SocialManager1::RemoveAllEventListners()
{
    for (const auto& core : _allSocialManagers)
    {
        core->onInitCompletedDelegates.RemoveAll(this);
        core->onLoginDelegates.RemoveAll(this);
        core->RemoveAllEventListners();
    }
}

void SocialManager1::OnFBInitCompleted(const std::string& error)
{
    onInitCompletedDelegates(error, ESocialTarget::Facebook);
    if (IsConnectedTo(ESocialTarget::Facebook))
        Login(ESocialTarget::Facebook);
}

void SocialManager1::OnFBLogin(const std::string& error)
{
    // Listeners run before the preference is written, so IsConnectedTo still gives the former
    // value inside them. A failed login clears the remembered connection, and the next start does
    // not try again by itself.
    onLoginDelegates(error, ESocialTarget::Facebook);
    SetConnectedTo(ESocialTarget::Facebook, error.empty());
}
} // namespace VELKO::Services
