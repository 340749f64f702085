#pragma once

#include <functional>
#include <string>

namespace VELKO::App
{
/// A platform's cloud storage for one JSON text.
class ICloudSaveWrapper
{
public:
    using AuthenticationCallback = std::function<void(bool success)>;
    /// Carries the stored text after a load, and a message after a save.
    using Callback = std::function<void(bool success, const std::string& text)>;

    virtual ~ICloudSaveWrapper() = default;

    virtual void Initialize(AuthenticationCallback onAuthenticated) { _onAuthenticated = std::move(onAuthenticated); }
    virtual void Authenticate(AuthenticationCallback callback) = 0;
    virtual void LoadGame(Callback callback) = 0;
    virtual void SaveGame(const std::string& gameData, Callback callback) = 0;

protected:
    void OnAuthenticated(bool result) const
    {
        if (_onAuthenticated)
            _onAuthenticated(result);
    }

private:
    AuthenticationCallback _onAuthenticated;
};

/// There is no cloud storage behind it: it never answers, and nothing leaves the device.
class AndroidCloudSaveWrapper : public ICloudSaveWrapper
{
public:
    void Authenticate(AuthenticationCallback) override {}
    void LoadGame(Callback) override {}
    void SaveGame(const std::string&, Callback) override {}
};

/// The bridge to a platform's key-value cloud store, on a platform that has none.
class FrameworkBridge
{
public:
    static bool IsEnabled() { return false; }
    static bool Synchronize() { return false; }
    static bool HasKey(const std::string& /*key*/) { return false; }
    static bool SetString(const std::string& /*key*/, const std::string& /*value*/) { return false; }
    static std::string GetString(const std::string& /*key*/) { return {}; }
};
} // namespace VELKO::App
