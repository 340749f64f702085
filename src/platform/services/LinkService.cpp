/*
 * Converts text to and from the percent-escaped form of links, byte by byte and without shared
 * state. EscapeUrl writes a space as "+", while FileUrl writes "%20" and keeps "/" plain.
 * UnescapeUrl leaves "+" alone.
 */
#include "platform/services/LinkService.h"

#include <charconv>
#include <fmt/format.h>

namespace VELKO
{

std::string EscapeUrl(std::string_view text)
{
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";

    std::string escaped;
    for (const char c : text)
    {
        // A byte of a UTF-8 letter can be negative as a char, so it is cast before formatting:
        // 0xC3 becomes "%C3".
        if (Unreserved.find(c) != std::string_view::npos)
            escaped += c;
        else if (c == ' ')
            escaped += '+';
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text)
{
    constexpr int Hex = 16;
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        unsigned byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must be present and hexadecimal: "%41" gives "A", while "%4" and "%4G" stay
        // as written.
        if (text[at] == '%' && at + 3 <= text.size() &&
            std::from_chars(digits, digits + 2, byte, Hex).ptr == digits + 2)
        {
            plain += static_cast<char>(byte);
            at += 2;
        }
        else
            plain += text[at];
    }
    return plain;
}

std::string FileUrl(std::string_view path)
{
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~/";

    std::string url = "file://";
    for (const char c : path)
        url += Plain.find(c) != std::string_view::npos ? std::string(1, c)
                                                       : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return url;
}

} // namespace VELKO
