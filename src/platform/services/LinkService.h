#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace VELKO
{

/// Whether a program outside the game took a link, and if not, why.
struct LinkOutcome
{
    bool opened = false;
    std::string problem = {};
};

/// Opens web pages and mail outside the game.
class LinkService
{
public:
    virtual ~LinkService() = default;

    /// Only http, https and mailto links are opened, and file links to pages that ship with the game. The answer comes
    /// once, on a later frame and on the main thread: whether a program took the link.
    virtual void OpenUrl(const std::string& url, std::function<void(bool opened)> answer = {}) = 0;
};

/// Escapes a text for use in a link's query; a space becomes "+".
std::string EscapeUrl(std::string_view text);
/// Turns each "%XX" back into its byte; anything else stays as it is.
std::string UnescapeUrl(std::string_view text);
/// A "file://" link to a file on disk, with every byte outside the plain ones escaped.
std::string FileUrl(std::string_view path);

} // namespace VELKO
