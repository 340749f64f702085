#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VELKO
{

/// How a stand-in is told to answer one call.
struct Behaviour
{
    bool fail = false;
    /// The answer never comes.
    bool silent = false;
    /// Real seconds before the answer.
    float delay = 0;
};

/// What the local stand-ins of the outside services share: the script `behaviour.json`, the record `calls.jsonl`
/// and the queue of answers. In the script a setting of a call holds over the same setting of its service:
///
///     {"remote_config": {"fail": true}, "ads": {"delay": 2, "load_rewarded": {"silent": true}}}
///
/// The script is read again whenever it has changed.
class StandIns
{
public:
    explicit StandIns(std::filesystem::path folder);
    ~StandIns();

    const std::filesystem::path& Folder() const { return _folder; }

    /// Appends {"service", "call", ...details} to the record. Keys and tokens do not belong in it.
    void Record(std::string_view service, std::string_view call);
    void Record(std::string_view service, std::string_view call, const Json& details);

    Behaviour BehaviourOf(std::string_view service, std::string_view call);
    /// Any other setting of the script; null when it is absent.
    Json Setting(std::string_view service, std::string_view call, std::string_view name);
    bool Flag(std::string_view service, std::string_view call, std::string_view name, bool fallback);
    float Number(std::string_view service, std::string_view call, std::string_view name, float fallback);
    std::string Text(std::string_view service, std::string_view call, std::string_view name,
                     std::string_view fallback = {});

    /// Answers a call once, on a later frame, as the script says: late, with failure, or not at all.
    void Answer(std::string_view service, std::string_view call, std::function<void(bool succeeded)> answer);
    /// Runs the action on a later frame, whatever the script says.
    void Later(std::function<void()> action, float seconds = 0);

    /// Gives the answers that are due, in the order of their calls.
    void Update(float seconds);

private:
    struct PendingAnswer
    {
        float secondsLeft;
        std::function<void()> deliver;
    };

    const Json& Script();
    void OpenRecord();
    void DropOlderHalfOfRecord();

    std::filesystem::path _folder;
    std::string _scriptText;
    std::unique_ptr<Json> _script;
    std::ofstream _record;
    std::vector<PendingAnswer> _pending;
};

} // namespace VELKO
