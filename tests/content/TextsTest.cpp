#include "engine/core/Strings.h"
#include "engine/resources/Content.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace VELKO
{
namespace
{
using Placeholders = std::set<std::string>;
using Terms = std::map<std::string, Placeholders>;

/// A word's forms by a number, "{[COUNT]|level|levels}", name the placeholder beside them.
Placeholders FindPlaceholders(const std::string& text)
{
    Placeholders found;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        found.insert(text.substr(open, text.find_first_of("|}", open) - open));
    return found;
}

/// How many forms each choice of the text names.
std::vector<std::size_t> FormCounts(const std::string& text)
{
    std::vector<std::size_t> counts;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
    {
        const auto close = text.find('}', open);
        if (const auto bar = text.find('|', open); bar < close)
            counts.push_back(Split(text.substr(bar + 1, close - bar - 1), '|').size());
    }
    return counts;
}

/// Russian counts one, few and many; English and Spanish one and other.
std::size_t FormsOf(const std::string& code)
{
    return code == "ru" ? 3 : 2;
}

/// Reads the file itself, since the game's table would hide a repeated term.
Terms ReadTerms(const std::string& code)
{
    Terms terms;
    for (const std::string& line : Split(Content::Read("texts/" + code + ".txt").value(), '\n'))
    {
        if (Trim(line).empty() || line.starts_with('#'))
            continue;
        const auto equals = line.find('=');
        const std::string term(Trim(line.substr(0, equals)));
        const std::string text(equals == std::string::npos ? "" : Trim(line.substr(equals + 1)));
        EXPECT_FALSE(term.empty() || text.empty()) << code << " has a faulty line: " << line;
        EXPECT_TRUE(terms.emplace(term, FindPlaceholders(text)).second) << code << " repeats " << term;
        for (const std::size_t forms : FormCounts(text))
            EXPECT_EQ(forms, FormsOf(code)) << code << ": " << term;
        // One ellipsis in every file: the single character.
        EXPECT_EQ(text.find("..."), std::string::npos) << code << ": " << term;
    }
    return terms;
}

TEST(TextsTest, AllLanguagesHoldTheSameTermsAndPlaceholders)
{
    const Terms english = ReadTerms("en");
    ASSERT_FALSE(english.empty());
    for (const char* code : {"ru", "es"})
    {
        Terms translated = ReadTerms(code);
        for (const auto& [term, placeholders] : english)
        {
            if (const auto entry = translated.extract(term))
                EXPECT_EQ(entry.mapped(), placeholders) << code << ": " << term;
            else
                ADD_FAILURE() << code << " lacks " << term;
        }
        for (const auto& [term, placeholders] : translated)
            ADD_FAILURE() << "en lacks " << term << ", which " << code << " has";
    }
}
} // namespace
} // namespace VELKO
