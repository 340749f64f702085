#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

#include <exception>
#include <fmt/core.h>

namespace VELKO
{
/// From most to least severe, except that exceptions always pass the filter.
VELKO_ENUM(ELogType, int, Error, Assert, Warning, Log, Exception);

/// Whether the classes' own diagnostic switches (each `EnableLogs` that starts on) start on: in a debug build. A
/// release build keeps them off, so that a player's terminal stays quiet, until developer mode switches them on.
#ifdef NDEBUG
inline constexpr bool DiagnosticLogsAtStart = false;
#else
inline constexpr bool DiagnosticLogsAtStart = true;
#endif

/// The log stream. Main thread only. Lines go to standard error and to the listeners of OnMessage.
class Log
{
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteFormatted(ELogType::Log, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteFormatted(ELogType::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        WriteFormatted(ELogType::Error, format, fmt::make_format_args(args...));
    }
    static void Exception(const std::exception& exception);
    static void Write(ELogType type, const std::string& message);

    /// Reports content that was asked for and does not exist; `kind` is "text", "sprite" or "sound".
    static void Missing(std::string_view kind, std::string_view name);

    /// Lines less severe than this type are dropped.
    static ELogType Filter();
    static void SetFilter(ELogType type);

    static Event<ELogType, const std::string&>& OnMessage();
    static Event<std::string_view, std::string_view>& OnMissing();

private:
    static void WriteFormatted(ELogType type, fmt::string_view format, fmt::format_args args);
};

/// Runs game code on the engine's behalf: an exception ends that call only.
template <class F>
void LogExceptions(F&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& exception)
    {
        Log::Exception(exception);
    }
}
} // namespace VELKO
