#include "platform/services/LinkService.h"

#include <fmt/format.h>

namespace VELKO
{

std::string EscapeUrl(std::string_view text)
{
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";

    std::string escaped;
    for (const char c : text)
    {
        if (Unreserved.find(c) != std::string_view::npos)
            escaped += c;
        else if (c == ' ')
            escaped += '+';
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace VELKO
