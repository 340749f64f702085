/*
 * Picks the word form that agrees with a number and writes it into a text. FormIndex turns a
 * language and a number into an index, Choose uses that index to replace the groups of forms, and
 * Fill does so for the current language before it puts in the number itself.
 */
#include "engine/text/Plurals.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"

namespace VELKO
{
namespace
{
// Positions of the forms as a text lists them. Other and Few share 1 because they belong to the
// rules of different languages.
constexpr int One = 0;
constexpr int Other = 1;
constexpr int Few = 1;
constexpr int Many = 2;

int RussianForm(std::uint64_t number)
{
    // The teens are exceptions: 21 gives One but 11 gives Many, and 22 gives Few but 12 gives
    // Many.
    const std::uint64_t units = number % 10;
    const std::uint64_t tens = number % 100;
    if (units == 1 && tens != 11)
        return One;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return Few;
    return Many;
}
} // namespace

int Plurals::FormIndex(std::string_view languageCode, std::int64_t number)
{
    // A sign changes no form: "-1 day" and "1 day" agree.
    const std::uint64_t size = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    if (languageCode == "ru")
        return RussianForm(size);
    return size == 1 ? One : Other;
}

std::string Plurals::Choose(std::string text, std::string_view placeholder, std::int64_t number,
                            std::string_view languageCode)
{
    const std::string opening = "{" + std::string(placeholder) + "|";
    const int index = FormIndex(languageCode, number);
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at))
    {
        const auto close = text.find('}', at);
        if (close == std::string::npos)
        {
            Log::Error("Plurals: the forms in \"{}\" are not closed", text);
            break;
        }
        const std::vector<std::string> forms =
            Split(text.substr(at + opening.size(), close - at - opening.size()), '|');
        // With too few forms the last one stands in: index 2 with two forms is reported and takes
        // the second.
        if (std::cmp_less_equal(forms.size(), index))
            Log::Error("Plurals: \"{}\" lacks form {} of language {}", text, index + 1, languageCode);
        const std::string& form = forms[std::min<std::size_t>(index, forms.size() - 1)];
        text.replace(at, close + 1 - at, form);
        // Steps over the inserted form, so that it is not searched again.
        at += form.size();
    }
    return text;
}

std::string Plurals::Fill(std::string text, std::string_view placeholder, std::int64_t number)
{
    text = Choose(std::move(text), placeholder, number, Localization::LanguageCode());
    return Replace(std::move(text), "{" + std::string(placeholder) + "}", std::to_string(number));
}
} // namespace VELKO
