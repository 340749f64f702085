#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace VELKO::LevelMaker
{
/// A Hunspell dictionary in UTF-8 with one-letter flags: its headwords, and the forms that their affixes make.
class SpellingDictionary
{
public:
    struct Entry
    {
        std::u16string word;
        std::u16string flags;
    };

    /// Reads `<base>.aff` and `<base>.dic`.
    explicit SpellingDictionary(const std::string& base);

    /// A form, and the affix that began it: the first suffix, or a prefix, which makes another word.
    struct Form
    {
        std::u16string text;
        char16_t flag = 0;
        bool isPrefixed = false;
    };

    const std::vector<Entry>& Entries() const { return _entries; }
    /// Every form of the entry but the headword itself.
    std::vector<std::u16string> Forms(const Entry& entry) const;
    std::vector<Form> TracedForms(const Entry& entry) const;

private:
    /// The letters that may, or may not, stand at one position.
    struct LetterClass
    {
        std::u16string letters;
        bool isNegated = false;
    };

    struct Affix
    {
        std::u16string strip;
        std::u16string add;
        /// Flags of suffixes that may follow this one.
        std::u16string continuation;
        std::vector<LetterClass> condition;

        bool Matches(std::u16string_view part) const;
    };

    static Affix ParseAffix(const std::u16string& strip, const std::u16string& add, const std::u16string& condition);
    /// `first` is the flag that began the form, or 0 while none has.
    void AddSuffixed(const std::u16string& word, const std::u16string& flags, char16_t first, bool isPrefixed,
                     std::vector<Form>& forms) const;

    std::vector<Entry> _entries;
    std::multimap<char16_t, Affix> _prefixes;
    std::multimap<char16_t, Affix> _suffixes;
};

/// Throws when the file cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& path);
} // namespace VELKO::LevelMaker
