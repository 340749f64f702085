#pragma once

#include "engine/core/Json.h"
#include "platform/storage/PreferenceStore.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace VELKO
{

/// A player's home in a fresh temporary folder, to be prepared before the game runs and examined afterwards.
class TestHome
{
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }

    /// Paths are relative to the home: "files/Logs/a.log".
    void WriteFile(const std::string& path, std::string_view bytes) const;
    std::optional<std::string> ReadFile(const std::string& path) const;

    /// These take JSON text, and work while the game runs too.
    void SetRemoteConfig(std::string_view json) const { WriteFile("services/remote-config.json", json); }
    void SetBehaviour(std::string_view json) const { WriteFile("services/behaviour.json", json); }

    /// The preferences on disk, by stored key text ("_coins"), while no game runs. An absent key reads null.
    void SetPref(std::string_view key, PreferenceValue value) const;
    Json Pref(std::string_view key) const;

    /// The recorded calls to a service, of all lives so far; an empty `call` matches any.
    std::vector<Json> Calls(std::string_view service, std::string_view call = {}) const;
    int CallCount(std::string_view service, std::string_view call = {}) const;
    /// The names of the analytics events that reached a provider, in order.
    std::vector<std::string> Events(std::string_view provider) const;

private:
    std::filesystem::path _folder;
};

} // namespace VELKO
