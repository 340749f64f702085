#pragma once

#include <string_view>

namespace VELKO
{

class CrashReportService
{
public:
    virtual ~CrashReportService() = default;

    /// Reports an exception that the game survived.
    virtual void LogException(std::string_view message, std::string_view stackTrace) = 0;
};

} // namespace VELKO
