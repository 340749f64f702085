/*
 * Filters log lines, prints the severe ones to standard error and passes all that remain to the
 * OnMessage listeners. Filter and delivery flag are plain variables shared by all callers.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace VELKO
{
namespace
{
ELogType filter = ELogType::Log;
/// Less severe lines reach the listeners but not standard error.
constexpr ELogType ConsoleFilter = ELogType::Warning;
bool isDelivering = false;

bool Passes(ELogType type, ELogType limit)
{
    // A smaller value counts as more severe, except that Exception passes any limit and, as a
    // limit, lets nothing else through.
    return type == ELogType::Exception || (limit != ELogType::Exception && type <= limit);
}
} // namespace

void Log::Exception(const std::exception& exception)
{
    Write(ELogType::Exception, exception.what());
}

void Log::Write(ELogType type, const std::string& message)
{
    if (!Passes(type, filter))
        return;
    if (Passes(type, ConsoleFilter))
        std::fprintf(stderr, "[%s] %s\n", EnumName(type).c_str(), message.c_str());

    // A listener that logs must not be told of its own lines for ever.
    if (std::exchange(isDelivering, true))
        return;
    OnMessage()(type, message);
    // Reached even when a listener throws, because the event catches exceptions around each call.
    isDelivering = false;
}

void Log::Missing(std::string_view kind, std::string_view name)
{
    Warning("Missing {} '{}'", kind, name);
    // Raised whatever the filter says.
    OnMissing()(kind, name);
}

ELogType Log::Filter()
{
    return filter;
}

void Log::SetFilter(ELogType type)
{
    filter = type;
}

Event<ELogType, const std::string&>& Log::OnMessage()
{
    // Built on first use, so other static objects can log or subscribe while they are being
    // constructed.
    static Event<ELogType, const std::string&> event;
    return event;
}

Event<std::string_view, std::string_view>& Log::OnMissing()
{
    static Event<std::string_view, std::string_view> event;
    return event;
}

void Log::WriteFormatted(ELogType type, fmt::string_view format, fmt::format_args args)
{
    // Checked here as well as in Write to spare the formatting of dropped lines.
    if (Passes(type, filter))
        Write(type, fmt::vformat(format, args));
}
} // namespace VELKO
