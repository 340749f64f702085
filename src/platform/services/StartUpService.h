#pragma once

#include <functional>
#include <string>

namespace VELKO
{

struct DependencyStatus
{
    bool isAvailable = false;
    /// "Available", or the name of what is wrong.
    std::string name;
};

/// The check that must succeed before analytics, remote configuration, deep links and push messages are used.
class StartUpService
{
public:
    virtual ~StartUpService() = default;

    virtual void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> completed) = 0;
};

} // namespace VELKO
