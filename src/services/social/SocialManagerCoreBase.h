#pragma once

#include "engine/Engine.h"

namespace VELKO::Services
{
/// One social network behind SocialManager1. By itself it does nothing.
class SocialManagerCoreBase : public Object
{
public:
    virtual void SetupAllEventListners() {}
    virtual void RemoveAllEventListners() {}
    virtual void Init() {}
    virtual void Reset() {}
    virtual bool IsLoggedIn() const { return false; }
    virtual void Login() {}
    /// `complete` also ends the network's own session.
    virtual void Logout(bool /*complete*/) {}
    virtual std::string AccessToken() const { return {}; }
    virtual std::string UserId() const { return {}; }
    virtual void SendHelpRequest() {}
    virtual void ShowInviteBox() {}
    virtual void SendGift(const std::string& /*objectID*/) {}

    std::string UserFirstName;
    std::string UserSecondName;
    std::string UserGender;
    std::string UserBirthday;

    /// These carry the error, which is empty on success.
    Event<const std::string&> onLoginDelegates;
    Event<const std::string&> onInitCompletedDelegates;
};
} // namespace VELKO::Services
