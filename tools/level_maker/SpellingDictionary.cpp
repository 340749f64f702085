/*
 * Expands the headwords of a Hunspell dictionary into their inflected forms. Construction parses
 * the affix rules into two multimaps keyed by flag, since one flag may have several rules, and
 * keeps each headword with its flags. Forms are built only on request: suffixes go on the bare
 * word, then each fitting prefix is added and the same suffixes are tried on the result. A suffix
 * may carry flags of its own, which let further suffixes follow it.
 */
#include "SpellingDictionary.h"

#include "engine/core/Strings.h"

#include <fstream>
#include <stdexcept>

namespace VELKO::LevelMaker
{
namespace
{
/// Splits "word/flags".
SpellingDictionary::Entry SplitFlags(const std::u16string& text)
{
    const std::size_t slash = text.find(u'/');
    // Without a slash the flags must be set empty by hand: npos + 1 wraps to 0, and substr would
    // return the whole word as flags.
    return {text.substr(0, slash), slash == std::u16string::npos ? u"" : text.substr(slash + 1)};
}

std::u16string ZeroAsEmpty(const std::u16string& text)
{
    return text == u"0" ? u"" : text;
}
} // namespace

std::vector<std::string> ReadLines(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(std::move(line));
    return lines;
}

SpellingDictionary::SpellingDictionary(const std::string& base)
{
    // A rule reads "SFX flag strip add condition"; the line that heads each group is one field shorter.
    constexpr std::size_t RuleFields = 5;
    for (const std::string& line : ReadLines(base + ".aff"))
    {
        const std::vector<std::string> fields = SplitWords(line);
        // A group's heading line, such as "SFX S Y 4", has four fields and is skipped here.
        if (fields.size() < RuleFields || (fields[0] != "SFX" && fields[0] != "PFX"))
            continue;
        (fields[0] == "SFX" ? _suffixes : _prefixes)
            .emplace(ToUtf16(fields[1]).front(),
                     ParseAffix(ToUtf16(fields[2]), ToUtf16(fields[3]), ToUtf16(fields[4])));
    }
    for (const std::string& line : ReadLines(base + ".dic"))
        _entries.push_back(SplitFlags(ToUtf16(Trim(line))));
}

std::vector<std::u16string> SpellingDictionary::Forms(const Entry& entry) const
{
    std::vector<std::u16string> forms;
    for (Form& form : TracedForms(entry))
        forms.push_back(std::move(form.text));
    return forms;
}

std::vector<SpellingDictionary::Form> SpellingDictionary::TracedForms(const Entry& entry) const
{
    std::vector<Form> forms;
    AddSuffixed(entry.word, entry.flags, 0, false, forms);
    for (char16_t flag : entry.flags)
    {
        for (auto [rule, end] = _prefixes.equal_range(flag); rule != end; ++rule)
        {
            const Affix& prefix = rule->second;
            // A word shorter than the condition gives a shorter substr, which Matches rejects by
            // its size.
            if (!entry.word.starts_with(prefix.strip) || !prefix.Matches(entry.word.substr(0, prefix.condition.size())))
                continue;
            const std::u16string word = prefix.add + entry.word.substr(prefix.strip.size());
            forms.push_back({word, flag, true});
            // Passing the prefix's flag as `first` keeps it on every suffixed form, so these still
            // trace back to the prefix.
            AddSuffixed(word, entry.flags, flag, true, forms);
        }
    }
    return forms;
}

void SpellingDictionary::AddSuffixed(const std::u16string& word, const std::u16string& flags, char16_t first,
                                     bool isPrefixed, std::vector<Form>& forms) const
{
    for (char16_t flag : flags)
    {
        for (auto [rule, end] = _suffixes.equal_range(flag); rule != end; ++rule)
        {
            const Affix& suffix = rule->second;
            // The size test comes first because the subtraction below it is unsigned and would
            // wrap for a short word.
            if (word.size() < suffix.condition.size() || !word.ends_with(suffix.strip) ||
                !suffix.Matches(std::u16string_view(word).substr(word.size() - suffix.condition.size())))
                continue;
            // With strip "y", add "ies" and condition "[^aeiou]y", "city" becomes "cit" + "ies".
            const std::u16string form = word.substr(0, word.size() - suffix.strip.size()) + suffix.add;
            forms.push_back({form, first == 0 ? flag : first, isPrefixed});
            // Only the continuation flags apply from here on, not the headword's.
            AddSuffixed(form, suffix.continuation, first == 0 ? flag : first, isPrefixed, forms);
        }
    }
}

SpellingDictionary::Affix SpellingDictionary::ParseAffix(const std::u16string& strip, const std::u16string& add,
                                                         const std::u16string& condition)
{
    const Entry added = SplitFlags(add);
    // The flags are split off before the zero test, so that "0/S" adds nothing yet still allows
    // the suffixes of S.
    Affix affix{ZeroAsEmpty(strip), ZeroAsEmpty(added.word), added.flags};
    for (std::size_t i = 0; i < condition.size(); ++i)
    {
        if (condition[i] == u'.')
        {
            // Nothing is in an empty set, so its negation accepts every letter.
            affix.condition.push_back({u"", true});
        }
        else if (condition[i] == u'[')
        {
            const bool isNegated = condition[i + 1] == u'^';
            const std::size_t first = i + (isNegated ? 2 : 1);
            // Leaves i on the closing bracket, which the loop then steps over; "[^aeiou]y" thus
            // yields two classes.
            i = std::min(condition.find(u']', i), condition.size());
            affix.condition.push_back({condition.substr(first, i - first), isNegated});
        }
        else
        {
            affix.condition.push_back({condition.substr(i, 1), false});
        }
    }
    return affix;
}

bool SpellingDictionary::Affix::Matches(std::u16string_view part) const
{
    if (part.size() != condition.size())
        return false;
    for (std::size_t i = 0; i < part.size(); ++i)
    {
        // Fails on a listed letter in a negated class, or an unlisted one in a plain class.
        if ((condition[i].letters.find(part[i]) != std::u16string::npos) == condition[i].isNegated)
            return false;
    }
    return true;
}
} // namespace VELKO::LevelMaker
