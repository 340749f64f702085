#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace VELKO::LevelMaker
{
class SpellingDictionary;
}

namespace VELKO::LevelBaker
{
/// Our own meanings of a language's headwords, lent to the forms that its spelling dictionary derives from them.
///
/// The folder holds `descriptions.txt`, lines of "headword = meaning", and `forms.txt`, lines of "form = headword"
/// for the forms that no affix makes. Both are in the dictionary's spelling: lower case, with accents.
class OwnDictionary
{
public:
    /// `formOf` has two places: the headword and its meaning. `caseEndings` decline the headwords that the spelling
    /// dictionary gives no forms, for the check of the meanings alone.
    OwnDictionary(const std::filesystem::path& folder, const LevelMaker::SpellingDictionary& spelling,
                  std::string formOf, const std::vector<std::u16string>& caseEndings = {});

    /// The word is spelled as on the wheel: in capitals, without the Spanish accents.
    std::optional<std::string> Describe(const std::u16string& word) const;
    /// The word that `Describe` explains, in capitals as its language writes it (CAFÉ for CAFE), or none.
    std::optional<std::u16string> WrittenForm(const std::u16string& word) const;

    /// Each meaning that uses its own headword or a form of it, the Russian ё taken for е, and each form whose headword
    /// has no meaning.
    const std::vector<std::string>& Faults() const { return _faults; }

private:
    /// The described headword whose meaning the word takes, or null.
    const std::u16string* HeadwordOf(const std::u16string& word) const;

    std::map<std::u16string, std::string> _meanings;
    /// By wheel spelling, the described headword.
    std::map<std::u16string, std::u16string> _spelledAs;
    /// By wheel spelling, the described headwords that a form belongs to.
    std::map<std::u16string, std::set<std::u16string>> _headwords;
    /// By wheel spelling and headword, the forms as the dictionary writes them.
    std::map<std::pair<std::u16string, std::u16string>, std::set<std::u16string>> _writtenForms;
    std::string _formOf;
    std::vector<std::string> _faults;
};

/// Capitals, and Spanish vowels without their accents, as the wheel spells a word.
std::u16string WheelSpelling(std::u16string_view word);

/// Lines of "key = value", without comments.
std::vector<std::pair<std::string, std::string>> ReadPairs(const std::filesystem::path& path);

/// By wheel spelling, every headword of the dictionary that has such a form or is spelled so.
std::map<std::u16string, std::set<std::u16string>> AllHeadwords(const LevelMaker::SpellingDictionary& spelling);
} // namespace VELKO::LevelBaker
