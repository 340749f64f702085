/*
 * Subscribes to the engine's log stream and passes each message on by type: exceptions go to the
 * crash service, and while WriteLogFile is on messages of every type are appended to a file.
 * OnMessage is the one entry point, hooked up by Initialize; it takes a stack trace of the kind
 * set for the message's type and hands it to both outputs. The level and the trace kind are
 * written to the global preferences as they are set. All state is shared at file scope, including
 * the open file and the budget of failed writes.
 */
#include "devtools/logger/DebugLogger.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "platform/Platform.h"
#include <cstdlib>
#include <execinfo.h>

namespace VELKO::DevTools
{
using namespace App;

namespace
{
constexpr int FirstErrorBudget = 3;
constexpr int LaterErrorBudget = 5;
constexpr int MaxStackFrames = 48;

bool isInit = false;
std::optional<EStackTraceLogType> stackTraceLogType;
// Types without an entry get a zero-valued kind on first lookup, because operator[] inserts it.
std::map<ELogType, EStackTraceLogType> stackTraceByType = {{ELogType::Error, EStackTraceLogType::ScriptOnly},
                                                           {ELogType::Exception, EStackTraceLogType::ScriptOnly}};

std::optional<AppendFile> logFile;
std::string logFilePath;
/// How many more failed writes are tolerated.
int writeLogsError = FirstErrorBudget;

std::string CaptureStackTrace(EStackTraceLogType kind)
{
    if (kind == EStackTraceLogType::None)
        return {};

    std::array<void*, MaxStackFrames> addresses{};
    const int count = backtrace(addresses.data(), MaxStackFrames);
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(addresses.data(), count), std::free);
    std::string trace;
    // When backtrace_symbols fails, names is null and the span is empty, so the trace stays empty.
    // The strings live inside the one block that is freed, hence the copy into trace.
    for (const std::string_view frame : std::span(names.get(), names ? count : 0))
        if (kind == EStackTraceLogType::Full || frame.find(".so") == std::string_view::npos)
            trace.append(frame).push_back('\n');
    return trace;
}

void WriteToFile(ELogType type, const std::string& message, const std::string& stackTrace)
{
    // Successful writes do not refill the budget. At first three failures are tolerated; the next
    // message finds 0, switches file logging off and is itself not written. If logging is switched
    // on again, five failures are tolerated.
    if (writeLogsError == 0)
    {
        DebugLogger::WriteLogFile = false;
        writeLogsError = LaterErrorBudget;
        return;
    }

    // The file is opened on the first write, so a run that logs nothing to file creates none.
    if (!logFile)
    {
        const std::string path =
            fmt::format("{}/{}.log", DebugLogger::LogsFolder, Clock::Now().ToString("yyyy-MM-dd_hh-mm-ss"));
        logFilePath = Platform::Files().FullPath(path);
        logFile = Platform::Files().OpenForAppend(path);
    }
    if (!logFile || !logFile->Write(fmt::format("[{}] {}: {}\n{}", Clock::Now(), type, message, stackTrace)))
    {
        // Dropping the file makes the next message open a new one, named after that moment.
        logFile.reset();
        --writeLogsError;
    }
}

void OnMessage(ELogType type, const std::string& message)
{
    // Exceptions pass even with file logging off, since the crash service must still get them.
    if (type != ELogType::Exception && !DebugLogger::WriteLogFile)
        return;

    const std::string stackTrace = CaptureStackTrace(stackTraceByType[type]);
    if (type == ELogType::Exception)
    {
        const DebugLogger::Exception exception(message, stackTrace);
        Platform::CrashReports().LogException(exception.what(), exception.StackTrace());
    }
    if (DebugLogger::WriteLogFile)
        WriteToFile(type, message, stackTrace);
}
} // namespace

void DebugLogger::Initialize(ELogType logType, EStackTraceLogType stackTraceKind)
{
    if (std::exchange(isInit, true))
        return;
    // The level has to be set first: SetStackTraceLogType changes the entry of whatever level is
    // current.
    SetLogLevel(logType);
    SetStackTraceLogType(stackTraceKind);
    Log::OnMessage().Add(OnMessage);
}

bool DebugLogger::IsInit()
{
    return isInit;
}

ELogType DebugLogger::LogLevel()
{
    return Log::Filter();
}

void DebugLogger::SetLogLevel(ELogType level)
{
    Log::SetFilter(level);
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::debug_log_level, ToInt(level), EPrefsScope::Global);
}

EStackTraceLogType DebugLogger::StackTraceLogType()
{
    // Until a kind has been set explicitly, the entry for the current level's type answers.
    return stackTraceLogType.value_or(stackTraceByType[LogLevel()]);
}

void DebugLogger::SetStackTraceLogType(EStackTraceLogType kind)
{
    if (kind != StackTraceLogType())
        stackTraceByType[LogLevel()] = kind;
    stackTraceLogType = kind;
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::debug_stack_level, ToInt(kind), EPrefsScope::Global);
}

const std::string& DebugLogger::LogFilePath()
{
    return logFilePath;
}

void DebugLogger::FlushLogsFile()
{
    if (logFile)
        logFile->Flush();
}
} // namespace VELKO::DevTools
