/*
 * Connects the social manager's interface to the platform's social service. FBWrapper holds one
 * static start-up state for all cores, and its event tells the waiting ones that the service is
 * up. Each core adds flags of its own, so it counts as started only after it has been told.
 */
#pragma once

#include "engine/Engine.h"
#include "platform/social/SocialService.h"
#include "services/social/SocialManagerCoreBase.h"

namespace VELKO::Services
{
/// Starts the social network's service once, however many ask for it.
class FBWrapper
{
public:
    static void Initialize();
    static bool IsInitialized();

    static inline Event<> onInitialized;

private:
    static void OnInitCompleted();

    static inline bool _isInit = false;
    // Set from the request until its completion, so a second Initialize in between does not start
    // the service again.
    static inline bool _isInitializing = false;
};

class FacebookSocialManagerCore : public SocialManagerCoreBase
{
public:
    bool IsInit() const { return _isInit && FBWrapper::IsInitialized(); }

    void Init() override;
    bool IsLoggedIn() const override;
    void Login() override;
    void Logout(bool complete) override;
    std::string AccessToken() const override;
    std::string UserId() const override;
    void ShowInviteBox() override;
    void SendGift(const std::string& objectID) override;

private:
    void FinishInit();
    void OnLoginAnswer(const SocialAnswer& answer);
    void OnFBGetCurrentUserCallback(const SocialAnswer& answer);
    /// Gives the error, or an empty text.
    std::string ReadUser(const std::string& raw);

    bool _isInit = false;
    bool _isLoggedIn = false;
};
} // namespace VELKO::Services
