/*
 * Describes the system as text, taking the language from the environment and the model and version
 * from uname.
 */
#include "platform/DeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sys/utsname.h>

namespace VELKO
{

namespace
{
utsname SystemNames()
{
    // Zeroed, so the names read as empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}
} // namespace

std::string LanguageOfLocale(std::string_view locale)
{
    std::string language(locale.substr(0, locale.find_first_of("_-.@:")));
    // The unsigned parameter matters: std::tolower is undefined for negative char values.
    std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
    return language.empty() || language == "c" || language == "posix" ? "en" : language;
}

std::string SystemLanguage()
{
    // The first variable that is set and not empty decides. LANGUAGE may hold a list, of which
    // LanguageOfLocale keeps the first entry: "de:en" gives "de".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    return LanguageOfLocale({});
}

std::string SystemModel()
{
    return std::string("Desktop ") + SystemNames().machine;
}

std::string SystemVersion()
{
    const utsname names = SystemNames();
    return std::string(names.sysname) + ' ' + names.release;
}

std::string_view ApplicationVersion()
{
    return TALLOWFERN_VERSION;
}

} // namespace VELKO
