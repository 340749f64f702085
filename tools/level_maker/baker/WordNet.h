#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VELKO::LevelBaker
{
/// Short definitions from the WordNet database. Words are in lower case.
class WordNet
{
public:
    /// Throws when a file is missing.
    explicit WordNet(const std::filesystem::path& folder);

    /// The word's most common harmless meaning, or that of the word it is a form of.
    std::optional<std::string> Describe(const std::string& word) const;

private:
    struct PartOfSpeech
    {
        /// The synsets, each a line that is found by its offset.
        std::string data;
        /// The offsets of a word's senses, the most common first.
        std::map<std::string, std::vector<std::size_t>> senses;
        /// How often a word was met as this part of speech.
        std::map<std::string, int> counts;
        std::multimap<std::string, std::string> irregularBases;
        /// An ending, and what the base has in its place.
        std::vector<std::pair<std::string, std::string>> endings;

        std::optional<std::string> Definition(const std::string& lemma) const;
    };

    struct Meaning
    {
        int weight = -1;
        std::optional<std::string> text;

        void Consider(const PartOfSpeech& part, const std::string& lemma, const std::string& word);
    };

    void LoadCounts(const std::filesystem::path& file);

    std::vector<PartOfSpeech> _parts;
};

/// The first definition of a gloss, without its label, in British spelling.
std::string FirstDefinition(std::string_view gloss);

/// A meaning of the form "A form of “lemma”: ...", with the lemma's meaning from `own` (by lemma in lower case) in
/// place of WordNet's, without the senses that make the lemma itself a form of another word. Any other meaning is
/// kept as it is.
std::string WithOwnHeadwordMeaning(const std::string& meaning, const std::map<std::string, std::string>& own);

/// The first word of an English meaning that is `word` itself or a regular form of it (-s, -es, -ed, -ing, -er, -est,
/// -ly, with a doubled consonant, y for i or a silent e dropped), of which `word` is such a form, or that shares its
/// base with `word`; in lower case. A word in “quotes” names another word (a form of “bar”, as in “beck and call”)
/// and counts only where it is `word` itself.
std::optional<std::string> OwnWordIn(std::string_view meaning, std::string_view word);

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);
} // namespace VELKO::LevelBaker
