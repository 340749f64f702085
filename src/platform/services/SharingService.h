#pragma once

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

/// The system's share sheet. It reports no result.
class SharingService
{
public:
    virtual ~SharingService() = default;

    virtual void Share(const ShareRequest& request) = 0;
};

} // namespace VELKO
