#pragma once

#include <string>
#include <string_view>

namespace VELKO
{

/// Opens web pages and mail outside the game.
class LinkService
{
public:
    virtual ~LinkService() = default;

    /// Only http, https and mailto links are opened.
    virtual void OpenUrl(const std::string& url) = 0;
};

/// Escapes a text for use in a link's query; a space becomes "+".
std::string EscapeUrl(std::string_view text);

} // namespace VELKO
