#pragma once

#include "engine/Engine.h"
#include "services/social/SocialManagerCoreBase.h"

namespace VELKO::Services
{
VELKO_ENUM(ESocialTarget, int, NA, SocialAll, Facebook);

/// A login layer over several social networks that remembers which are connected.
/// The game itself logs in through FacebookController.
class SocialManager1 : public Object
{
public:
    using Cores = std::vector<std::shared_ptr<SocialManagerCoreBase>>;

    /// Made on first use.
    static SocialManager1& Instance();
    /// Logs out of every target and drops the instance.
    static void Logout(bool complete);
    static bool IsConnectedTo(ESocialTarget target);

    /// The first core serves the target Facebook.
    void Init(const Cores& cores);
    void Login(ESocialTarget target);
    void Logout(ESocialTarget target, bool complete);
    void Reset(ESocialTarget target);
    /// True for any target but Facebook.
    bool IsLoggedIn(ESocialTarget target) const;
    bool IsLoginedToSocial() const { return IsLoggedIn(ESocialTarget::Facebook); }

    std::string GetUserId(ESocialTarget target) const { return CoreOf(target).UserId(); }
    std::string GetAccessToken(ESocialTarget target) const { return CoreOf(target).AccessToken(); }
    std::string GetUserFirstName(ESocialTarget target) const { return CoreOf(target).UserFirstName; }
    std::string GetUserSecondName(ESocialTarget target) const { return CoreOf(target).UserSecondName; }
    std::string GetUserBirthday(ESocialTarget target) const { return CoreOf(target).UserBirthday; }
    std::string GetUserGender(ESocialTarget target) const { return CoreOf(target).UserGender; }

    /// These are empty while nobody is logged in.
    std::string CurrentSocialUserId() const { return GetUserId(CurrentTarget()); }
    std::string CurrentSocialUserAccessToken() const { return GetAccessToken(CurrentTarget()); }
    std::string CurrentSocialUserFirstName() const { return GetUserFirstName(CurrentTarget()); }
    std::string CurrentSocialUserSecondName() const { return GetUserSecondName(CurrentTarget()); }
    std::string CurrentSocialUserBirthday() const { return GetUserBirthday(CurrentTarget()); }
    std::string CurrentSocialUserGender() const { return GetUserGender(CurrentTarget()); }
    std::string CurrentSocialUserName() const;
    /// 0 without a birthday.
    int CurrentSocialUserAge() const;

    void SendInviteRequest(ESocialTarget target);
    void SendHelpRequest(ESocialTarget target);
    /// Tells whether a logged-in network took the gift.
    bool SendGift(ESocialTarget target, const std::string& objectID);

    /// The text is the error, which is empty on success.
    Event<const std::string&, ESocialTarget> onInitCompletedDelegates;
    Event<const std::string&, ESocialTarget> onLoginDelegates;
    Event<ESocialTarget> onLogoutDelegates;
    Event<const std::string&, ESocialTarget> onGetInfoAboutMeDelegates;

private:
    /// A core that does nothing when the target has none.
    SocialManagerCoreBase& CoreOf(ESocialTarget target) const;
    ESocialTarget CurrentTarget() const { return IsLoginedToSocial() ? ESocialTarget::Facebook : ESocialTarget::NA; }
    void SetupAllEventListners();
    void RemoveAllEventListners();
    void OnFBInitCompleted(const std::string& error);
    void OnFBLogin(const std::string& error);

    std::shared_ptr<SocialManagerCoreBase> _fbManager;
    Cores _allSocialManagers;
};
} // namespace VELKO::Services
