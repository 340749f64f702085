/*
 * Signs the player in and out of the backend, links and unlinks other ways to sign in, and reads
 * or changes the account's name and avatar. Requests go out through Platform::Backend(), and their
 * answers return through a BackendReply that logs them under the method's name before calling the
 * caller. SetAccountInfo joins two such requests into one result.
 */
#include "services/backend/PlayFabAuthController.h"

#include "platform/Platform.h"

namespace VELKO::Services
{
namespace
{
constexpr std::size_t MaxNameLength = 25;

BackendReply Reply(const char* method)
{
    return {"PlayFabAuthController", method};
}

// Login and linking both describe the device through this function, so they present the same id.
// The fields are filled by position.
BackendDevice ThisDevice()
{
    const DeviceInfo& device = Platform::Device();
    return {device.id, device.model, device.operatingSystem};
}
} // namespace

std::string PlayFabAuthController::DeviceId()
{
    return Platform::Device().id;
}

std::string PlayFabAuthController::PlayFabId()
{
    return Platform::Backend().PlayerId();
}

void PlayFabAuthController::LoginWithDeviceId(bool create, SuccessCallback callback)
{
    Platform::Backend().LoginWithDevice(ThisDevice(), create, Reply(__func__).ToSuccess(std::move(callback)));
}

void PlayFabAuthController::LoginWithFacebook(const std::string& token, bool create, SuccessCallback callback)
{
    Platform::Backend().LoginWithSocial(token, create, Reply(__func__).ToSuccess(std::move(callback)));
}

// Sends no request with an answer, so there is no callback and nothing is logged.
void PlayFabAuthController::LogOut()
{
    Platform::Backend().ForgetCredentials();
}

void PlayFabAuthController::LinkFacebook(const std::string& accessToken, bool force, SuccessCallback callback)
{
    Platform::Backend().LinkSocial(accessToken, force, Reply(__func__).ToSuccess(std::move(callback)));
}

void PlayFabAuthController::LinkWithDeviceId(bool force, SuccessCallback callback)
{
    Platform::Backend().LinkDevice(ThisDevice(), force, Reply(__func__).ToSuccess(std::move(callback)));
}

void PlayFabAuthController::UnlinkFacebook(SuccessCallback callback)
{
    Platform::Backend().UnlinkSocial(Reply(__func__).ToSuccess(std::move(callback)));
}

void PlayFabAuthController::GetAccountInfo(ResultCallback<PlayerProfileModel> callback)
{
    Platform::Backend().GetAccountInfo(Reply(__func__).ToResult(std::move(callback)));
}

void PlayFabAuthController::SetAccountInfo(const std::string& username, const std::string& avatarUrl,
                                           SuccessCallback callback)
{
    // Both requests get a copy of this function, and the shared pointer lets the copies see the
    // same first answer. It does not matter which request answers first.
    const auto answered =
        [first = std::make_shared<std::optional<bool>>(), callback = std::move(callback)](bool succeeded)
    {
        // The first answer is only stored; the caller hears nothing until the second one arrives.
        if (!first->has_value())
        {
            *first = succeeded;
            return;
        }
        // Success needs both: true followed by false gives false, and the caller is called once
        // with that.
        const bool result = first->value() && succeeded;
        Log::Info("PlayFabAuthController -> SetAccountInfo -> result = '{}'", result);
        Invoke(callback, result);
    };
    SetUserTitleDisplayName(username, answered);
    SetUserAvatarUrl(avatarUrl, answered);
}

void PlayFabAuthController::SetUserTitleDisplayName(const std::string& username, SuccessCallback callback)
{
    Platform::Backend().SetDisplayName(CutDisplayName(username), Reply(__func__).ToSuccess(std::move(callback)));
}

void PlayFabAuthController::SetUserAvatarUrl(const std::string& imageUrl, SuccessCallback callback)
{
    Platform::Backend().SetAvatarUrl(imageUrl, Reply(__func__).ToSuccess(std::move(callback)));
}

// Shortens a name to at most 25 UTF-16 units, so a character outside the basic plane counts as
// two. "Captain Marmalade Thunderbolt" has 29: the first two words with their spaces take 18,
// leaving 7 for "Thunder".
std::string PlayFabAuthController::CutDisplayName(const std::string& username)
{
    if (ToUtf16(username).size() <= MaxNameLength)
        return username;

    std::u16string name;
    for (const std::string& word : Split(username, ' '))
    {
        // The subtraction cannot wrap around: a word takes no more than the room left, and the
        // loop ends once the name is full.
        name += ToUtf16(Trim(word)).substr(0, MaxNameLength - name.size());
        if (name.size() < MaxNameLength - 1)
            name += u' ';
        if (name.size() >= MaxNameLength)
            break;
    }
    return ToUtf8(name);
}
} // namespace VELKO::Services
