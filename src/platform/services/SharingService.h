#pragma once

#include <functional>
#include <string>
#include <vector>

namespace VELKO
{

struct ShareRequest
{
    /// The heading of the share sheet.
    std::string title = {};
    std::string subject = {};
    std::string text = {};
    /// Full paths (`DataFolder::FullPath`).
    std::vector<std::string> files = {};
    std::string mimeType = "text/plain";
};

/// The system's share sheet.
class SharingService
{
public:
    virtual ~SharingService() = default;

    /// The answer comes once, on a later frame: whether a share sheet took the request. It says nothing of what the
    /// player chose in it.
    virtual void Share(const ShareRequest& request, std::function<void(bool shown)> answer = {}) = 0;
};

} // namespace VELKO
