/*
 * Gives a test its own temporary folder and reads or writes what the game keeps there: plain
 * files, preferences and the record of service calls. Nothing is cached, so each query sees what
 * is on disk at that moment, including what another process wrote. The folder goes when the object
 * does.
 */
#include "support/TestHome.h"

#include "platform/storage/FileIo.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr const char* PreferencesFile = "preferences.db";
}

TestHome::TestHome()
{
    std::string folder = std::filesystem::temp_directory_path() / "tallowfern-test-XXXXXX";
    // mkdtemp creates the folder and writes its unique name over the X's in place, so the string
    // is usable only afterwards.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot create " + folder);
    _folder = folder;
}

TestHome::~TestHome()
{
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void TestHome::WriteFile(const std::string& path, std::string_view bytes) const
{
    WriteFileAtomically(_folder / path, bytes);
}

std::optional<std::string> TestHome::ReadFile(const std::string& path) const
{
    return ReadWholeFile(_folder / path);
}

void TestHome::SetPref(std::string_view key, PreferenceValue value) const
{
    PreferenceStore store(_folder / PreferencesFile);
    store.Set(key, std::move(value));
    store.CommitAndBackUp();
}

Json TestHome::Pref(std::string_view key) const
{
    const PreferenceStore store(_folder / PreferencesFile);
    const PreferenceValue* value = store.Find(key);
    // A key that is not stored gives a null Json, which differs from a stored 0 or empty text.
    return value ? std::visit([](const auto& typed) { return Json(typed); }, *value) : Json();
}

std::vector<Json> TestHome::Calls(std::string_view service, std::string_view call) const
{
    std::vector<Json> calls;
    std::ifstream record(_folder / "services/calls.jsonl");
    // Each line is one JSON object. Without a record file the loop does not run and the list stays
    // empty.
    for (std::string line; std::getline(record, line);)
    {
        Json entry = Json::parse(line);
        // An empty call name matches every call of the service.
        if (entry["service"] == service && (call.empty() || entry["call"] == call))
            calls.push_back(std::move(entry));
    }
    return calls;
}

int TestHome::CallCount(std::string_view service, std::string_view call) const
{
    return static_cast<int>(Calls(service, call).size());
}

std::vector<std::string> TestHome::Events(std::string_view provider) const
{
    std::vector<std::string> names;
    for (const Json& call : Calls("analytics", "event"))
        if (call.at("provider") == provider)
            names.push_back(call.at("event"));
    return names;
}

} // namespace VELKO
