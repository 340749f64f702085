#pragma once

#include "platform/services/LinkService.h"

#include <stop_token>
#include <string>

namespace VELKO
{

/// Hands a link to the desktop's opener, `xdg-open`, as its one argument and without a shell, and waits for its word.
/// A link counts as opened also when the opener is still busy after a few seconds: then it waits for the browser that
/// it started. Blocks and logs nothing, so it runs off the main thread.
LinkOutcome OpenWithDesktop(const std::string& url, std::stop_token stop);

} // namespace VELKO
