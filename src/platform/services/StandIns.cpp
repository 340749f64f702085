#include "platform/services/StandIns.h"

#include "engine/core/Log.h"
#include "platform/storage/FileIo.h"

#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr const char* ScriptFile = "behaviour.json";
constexpr const char* RecordFile = "calls.jsonl";
// 4 << 20 is 4194304 bytes; beyond that the older half of the record is dropped.
constexpr std::streamoff MaxRecordBytes = 4 << 20;

// Accepts null and returns null for anything but an object, so lookups can be chained without
// checks between them.
const Json* Member(const Json* object, std::string_view name)
{
    if (!object || !object->is_object())
        return nullptr;
    const auto member = object->find(std::string(name));
    return member == object->end() ? nullptr : &*member;
}

std::string ReadOrEmpty(const std::filesystem::path& file)
{
    try
    {
        return ReadWholeFile(file).value_or("");
    }
    catch (const std::system_error& error)
    {
        Log::Error("Services: {}", error.what());
        return {};
    }
}
} // namespace

StandIns::StandIns(std::filesystem::path folder) : _folder(std::move(folder)), _script(std::make_unique<Json>())
{
    OpenRecord();
}

// Defined here, where json.hpp is included, because unique_ptr needs the complete Json type to
// delete it.
StandIns::~StandIns() = default;

void StandIns::Record(std::string_view service, std::string_view call)
{
    Record(service, call, Json::object());
}

void StandIns::Record(std::string_view service, std::string_view call, const Json& details)
{
    Json line = {{"service", service}, {"call", call}};
    // Insert does not overwrite, so a detail named "service" or "call" cannot replace the real
    // one.
    if (details.is_object())
        line.insert(details.begin(), details.end());

    // Clears the error state of an earlier failed write, which would otherwise block each later
    // one.
    _record.clear();
    // Invalid UTF-8 is replaced, since dump would throw on it by default.
    _record << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    if (_record.tellp() > MaxRecordBytes)
        DropOlderHalfOfRecord();
}

Behaviour StandIns::BehaviourOf(std::string_view service, std::string_view call)
{
    return {.fail = Flag(service, call, "fail", false),
            .silent = Flag(service, call, "silent", false),
            .delay = Number(service, call, "delay", 0)};
}

// With {"ads": {"delay": 2, "load_rewarded": {"silent": true}}}, "delay" of "load_rewarded" is not
// found in the call and comes from the service as 2. A null written in the call still counts as
// found and hides the service's setting. The result is a copy, as the next lookup may parse the
// script anew.
Json StandIns::Setting(std::string_view service, std::string_view call, std::string_view name)
{
    const Json* ofService = Member(&Script(), service);
    const Json* setting = Member(Member(ofService, call), name);
    if (!setting)
        setting = Member(ofService, name);
    return setting ? *setting : Json();
}

bool StandIns::Flag(std::string_view service, std::string_view call, std::string_view name, bool fallback)
{
    const Json setting = Setting(service, call, name);
    return setting.is_boolean() ? setting.get<bool>() : fallback;
}

float StandIns::Number(std::string_view service, std::string_view call, std::string_view name, float fallback)
{
    const Json setting = Setting(service, call, name);
    return setting.is_number() ? setting.get<float>() : fallback;
}

std::string StandIns::Text(std::string_view service, std::string_view call, std::string_view name,
                           std::string_view fallback)
{
    const Json setting = Setting(service, call, name);
    return setting.is_string() ? setting.get<std::string>() : std::string(fallback);
}

void StandIns::Answer(std::string_view service, std::string_view call, std::function<void(bool)> answer)
{
    // Fixed when the call is made: a later change of the script does not alter the delay or
    // failure of an answer already queued.
    const Behaviour behaviour = BehaviourOf(service, call);
    if (answer && !behaviour.silent)
        Later([answer = std::move(answer), behaviour] { answer(!behaviour.fail); }, behaviour.delay);
}

void StandIns::Later(std::function<void()> action, float seconds)
{
    _pending.push_back({seconds, std::move(action)});
}

void StandIns::Update(float seconds)
{
    // An answer may lead to new calls; those wait for the next frame.
    std::vector<std::function<void()>> due;
    // Due callbacks are moved out first, because running one may add to _pending and invalidate
    // this loop. The test must match the one in erase_if, or an emptied callback would stay
    // queued. With a delay of 0.5 and frames of 0.2 seconds, the answer comes on the third.
    for (PendingAnswer& answer : _pending)
    {
        answer.secondsLeft -= seconds;
        if (answer.secondsLeft <= 0)
            due.push_back(std::move(answer.deliver));
    }
    std::erase_if(_pending, [](const PendingAnswer& answer) { return answer.secondsLeft <= 0; });

    for (const std::function<void()>& deliver : due)
        LogExceptions(deliver);
}

// Reads the file on each lookup but parses it only when its text differs, so a bad script is
// reported once per change. Malformed text gives a value that is not an object, and its settings
// then count as absent.
const Json& StandIns::Script()
{
    std::string text = ReadOrEmpty(_folder / ScriptFile);
    if (text != _scriptText)
    {
        _scriptText = std::move(text);
        *_script = Json::parse(_scriptText, nullptr, false);
        if (!_scriptText.empty() && !_script->is_object())
            Log::Error("Services: {} is not a JSON object and is ignored", ScriptFile);
    }
    return *_script;
}

void StandIns::OpenRecord()
{
    _record = std::ofstream(_folder / RecordFile, std::ios::app | std::ios::ate);
}

void StandIns::DropOlderHalfOfRecord()
{
    const std::string lines = ReadOrEmpty(_folder / RecordFile);
    // Cuts at the first line end from the middle on, so that no partial line is kept: of
    // "abc\nde\n", 7 bytes, the search starts at 3 and "de\n" remains.
    const std::size_t lineEnd = lines.find('\n', lines.size() / 2);
    try
    {
        WriteFileAtomically(_folder / RecordFile, lineEnd == std::string::npos ? "" : lines.substr(lineEnd + 1));
    }
    catch (const std::system_error& error)
    {
        Log::Warning("Services: {}", error.what());
    }
    // Opened afresh even when the rewrite failed, so that recording goes on with the file now at
    // that path.
    OpenRecord();
}

} // namespace VELKO
