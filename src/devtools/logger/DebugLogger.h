#pragma once

#include "engine/Engine.h"

namespace VELKO::DevTools
{
/// ScriptOnly leaves out the frames of shared libraries.
VELKO_ENUM(EStackTraceLogType, int, None, ScriptOnly, Full);

/// Sets how much is logged, reports exceptions to the crash service and can copy the log into a file.
class DebugLogger
{
public:
    static constexpr const char* LogsFolder = "Logs";

    /// An exception as the log stream saw it.
    class Exception : public std::runtime_error
    {
    public:
        Exception(const std::string& condition, std::string stackTrace)
            : std::runtime_error(condition), _stackTrace(std::move(stackTrace))
        {
        }
        const std::string& StackTrace() const { return _stackTrace; }

    private:
        std::string _stackTrace;
    };

    /// Only the first call has an effect.
    static void Initialize(ELogType logType, EStackTraceLogType stackTraceLogType);
    static bool IsInit();

    /// Both settings are stored.
    static ELogType LogLevel();
    static void SetLogLevel(ELogType level);
    static EStackTraceLogType StackTraceLogType();
    /// Applies to the messages of the current level's type only.
    static void SetStackTraceLogType(EStackTraceLogType kind);

    /// Absolute; empty before the first write.
    static const std::string& LogFilePath();
    static void FlushLogsFile();

    static inline bool WriteLogFile = false;
};
} // namespace VELKO::DevTools
