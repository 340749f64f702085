/*
 * Maps avatar URLs to bundled PNG files, with one table of names behind both the URLs handed out
 * and those accepted back.
 */
#include "platform/backend/Avatars.h"

#include "engine/resources/Content.h"

#include <array>
#include <fmt/core.h>

namespace VELKO
{

namespace
{
/// The last one is the player's.
constexpr std::array Names = {"fox", "owl",   "cat",    "frog",  "bear",     "rabbit", "robin", "hedgehog",
                              "bee", "panda", "teapot", "daisy", "mushroom", "pear",   "fern"};

std::string UrlOf(const char* name)
{
    return fmt::format("{}{}.png", Avatars::UrlPrefix, name);
}
} // namespace

std::string Avatars::RivalUrl(std::size_t number)
{
    // The last name is kept out of the modulo: 13 gives "pear" and 14 wraps to "fox", never the
    // player's "fern".
    return UrlOf(Names[number % (Names.size() - 1)]);
}

std::string Avatars::PlayerUrl()
{
    return UrlOf(Names.back());
}

std::optional<std::string> Avatars::Picture(const std::string& url)
{
    // Whole URLs are compared, so only names from the table ever reach the file path.
    for (const char* name : Names)
        if (url == UrlOf(name))
            return Content::Read(fmt::format("avatars/{}.png", name));
    return std::nullopt;
}

} // namespace VELKO
