#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace VELKO::LevelMaker
{
class SpellingDictionary;
}

namespace VELKO::LevelBaker
{
/// Which suffixes of a spelling dictionary inflect a word. The others, and every prefix, make another word from it
/// (canción from cantar, impago from pago), which a meaning of its base would not explain.
struct Inflections
{
    /// The plural and feminine of a noun or adjective, or its cases: they win over a verb's forms (corta, of corto
    /// rather than of cortar).
    std::u16string nominal;
    std::u16string verbal;
};

/// How a language with a spelling dictionary lends our meanings of its headwords to their forms.
struct OwnLanguage
{
    std::string code;
    /// The spelling dictionary's files, without their endings.
    std::string spelling;
    /// How an inflected form points to its headword's meaning.
    std::string formOf;
    /// The spelling dictionary's flags that inflect a word.
    Inflections inflections;
    /// The endings of the cases, where the spelling dictionary lists a word's irregular forms as words of their own.
    std::vector<std::u16string> caseEndings;
};

/// Russian and Spanish, which take their meanings from our lists alone; null for English, which has WordNet.
const OwnLanguage* FindOwnLanguage(std::string_view code);

/// Our own meanings of a language's headwords, lent to the forms that its spelling dictionary inflects from them.
///
/// The folder holds `descriptions.txt`, lines of "headword = meaning", and `forms.txt`, lines of "form = headword"
/// for the forms that no affix makes. Both are in the dictionary's spelling: lower case, with accents.
///
/// A form lends nothing where the maker cannot tell whose it is: a word that the dictionary also lists as a headword
/// (tomate, not a form of tomar), or an inflection of two headwords. Those need a line of their own in either file.
class OwnDictionary
{
public:
    /// `formOf` has two places: the headword and its meaning. `caseEndings` decline the headwords that the spelling
    /// dictionary gives no forms, for the check of the meanings alone.
    OwnDictionary(const std::filesystem::path& folder, const LevelMaker::SpellingDictionary& spelling,
                  std::string formOf, const Inflections& inflections,
                  const std::vector<std::u16string>& caseEndings = {});

    /// The word is spelled as on the wheel: in capitals, without the Spanish accents.
    std::optional<std::string> Describe(const std::u16string& word) const;
    /// The word that `Describe` explains, in capitals as its language writes it (CAFÉ for CAFE), or none.
    std::optional<std::u16string> WrittenForm(const std::u16string& word) const;

    /// Each meaning that uses its own headword or a form of it, the Russian ё taken for е, and each form whose headword
    /// has no meaning.
    const std::vector<std::string>& Faults() const { return _faults; }

private:
    /// The described headword that the word spells, or null.
    const std::u16string* DescribedAs(const std::u16string& word) const;
    /// The described headword whose meaning the word takes as a form, or null.
    const std::u16string* HeadwordOfForm(const std::u16string& word) const;

    std::map<std::u16string, std::string> _meanings;
    /// By wheel spelling, the described headword; of twins that the wheel spells alike, the one without accents.
    std::map<std::u16string, std::u16string> _spelledAs;
    /// By wheel spelling, the headwords that forms.txt gives a form.
    std::map<std::u16string, std::set<std::u16string>> _listed;
    /// By wheel spelling, the forms that forms.txt lists, as it writes them.
    std::map<std::u16string, std::set<std::u16string>> _listedAs;
    /// By wheel spelling, the headwords that inflect to a form, described or not: of nouns and adjectives, of verbs.
    std::map<std::u16string, std::set<std::u16string>> _nominal;
    std::map<std::u16string, std::set<std::u16string>> _verbal;
    /// The wheel spellings of the spelling dictionary's headwords.
    std::set<std::u16string> _entries;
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
