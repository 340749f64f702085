/*
 * Bakes level files into what the game reads: copies of some locations with less gold, and
 * dictionaries with meanings for the words in the levels. For each language, main gathers the
 * words, picks one function for meanings and one for spelling, and hands both to the code that
 * writes the dictionaries. A language that FindOwnLanguage knows is served by OwnDictionary, any
 * other by its own list and then WordNet. With --missing nothing is written, and the words without
 * a meaning are printed instead. Faults in the lists are held until the end, so they fail the run
 * without cutting it short.
 */
#include "../SpellingDictionary.h"
#include "OwnDictionary.h"
#include "WordNet.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace
{
using namespace VELKO;
using namespace VELKO::LevelBaker;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr int StoryLocationType = 1;
constexpr int LowCoinsDivisor = 2;

void WriteJson(const fs::path& path, const Json& json)
{
    fs::create_directories(path.parent_path());
    // The flush pushes the buffered text out while the stream can still be tested; without it, a
    // full disk would show only in the destructor, which reports nothing.
    if (!(std::ofstream(path) << json << std::flush))
        throw std::runtime_error("Cannot write " + path.string());
}

// Goes through whatever language folders exist, not the table of languages below, and each must
// have a DEFAULT folder, or the iterator throws.
void BakeLowCoins(const fs::path& levels, const fs::path& bakedLevels)
{
    for (const fs::path& language : fs::directory_iterator(levels))
    {
        for (const fs::path& file : fs::directory_iterator(language / "DEFAULT"))
        {
            // Not const, as it is edited below and saved whole; the ordered JSON type keeps the
            // keys in the order of the source.
            Json location = Json::parse(ReadFile(file));
            if (location["location_type"] != StoryLocationType)
                continue;
            location["balance"] = "LOW_COINS";
            // The integer division drops the remainder: 25 gold becomes 12, and 1 becomes 0. A
            // level without gold throws here.
            for (Json& level : location["levels"])
                level["gold"] = level["gold"].get<int>() / LowCoinsDivisor;
            WriteJson(bakedLevels / language.filename() / "LOW_COINS" / file.filename(), location);
        }
    }
}

/// Where the dictionary page can show a word: the grid's words first, as they matter most.
constexpr const char* Roles[] = {"words", "hard_words", "splash_words", "extra_words", "trash_words"};

/// A language's words in the levels, each with the first role that it has.
std::map<std::u16string, std::string> CollectWords(const fs::path& folder)
{
    std::map<std::u16string, std::string> words;
    for (const fs::path& file : fs::directory_iterator(folder))
    {
        const Json location = Json::parse(ReadFile(file));
        for (const Json& level : location["levels"])
        {
            for (const char* role : Roles)
            {
                // Every level must have all five lists, even if empty, since reading a const JSON
                // object needs the key to be there.
                for (const std::string& word : level[role].get<std::vector<std::string>>())
                {
                    auto [entry, isNew] = words.emplace(ToUtf16(word), role);
                    // Files come in no fixed order, so a word may be met in a lesser role first.
                    // One stored from "extra_words" (place 3) and met again in "words" (place 0)
                    // is moved up, as 3 > 0; the reverse changes nothing. The result is thus the
                    // same for any order of files.
                    if (!isNew && std::ranges::find(Roles, entry->second) > std::ranges::find(Roles, role))
                        entry->second = role;
                }
            }
        }
    }
    return words;
}

// The folder names both the source of the levels and the target of the dictionaries, the code the
// subfolder with the word lists. A word whose first letter is not in the alphabet ends up in no
// dictionary file.
struct Language
{
    std::string folder;
    std::string code;
    std::u16string alphabet;
};

const Language Languages[] = {
    {"English", "en", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"Russian", "ru", u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
    {"Spanish", "es", u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"},
};

using Describer = std::function<std::optional<std::string>(const std::u16string&)>;
/// How the language writes a word of the wheel, where that differs: with its accents.
using Speller = std::function<std::optional<std::u16string>(const std::u16string&)>;

/// A file for each first letter; the letters beyond ASCII are named by their code.
void BakeDescriptions(const Language& language, const std::map<std::u16string, std::string>& words,
                      const Describer& describe, const Speller& spell, const fs::path& folder)
{
    // A letter without words still gets its file, with two empty objects.
    for (const char16_t letter : language.alphabet)
    {
        Json descriptions = Json::object();
        Json writtenForms = Json::object();
        for (const auto& [word, role] : words)
        {
            if (word.front() != letter)
                continue;
            const auto description = describe(word);
            if (!description)
                continue;
            descriptions[ToUtf8(word)] = *description;
            // Only spellings that differ are stored, so a word absent from this object is written
            // just as it is on the wheel.
            if (const auto written = spell(word); written && *written != word)
                writtenForms[ToUtf8(word)] = ToUtf8(*written);
        }
        // "B" gives B.json, while "Ñ" (U+00D1) gives 00D1.json and "Ё" (U+0401) gives 0401.json.
        const std::string name = letter < 0x80 ? std::string(1, static_cast<char>(letter))
                                               : fmt::format("{:04X}", static_cast<unsigned>(letter));
        WriteJson(folder / language.folder / (name + ".json"),
                  {{"wordsDictionary", descriptions}, {"writtenForms", writtenForms}});
    }
}

/// Lists the words that have no meaning yet, each with the headwords that it may be a form of.
void ListMissing(const Language& language, const std::map<std::u16string, std::string>& words,
                 const Describer& describe, const LevelMaker::SpellingDictionary* spelling)
{
    // Without a spelling dictionary this is an empty map of the same type; decltype does not
    // evaluate its operand, so the null pointer is not followed.
    const auto headwords = spelling ? AllHeadwords(*spelling) : decltype(AllHeadwords(*spelling))();
    // Going by role first puts the words that matter most at the top, in the map's order within
    // each role.
    for (const char* role : Roles)
    {
        for (const auto& [word, wordRole] : words)
        {
            if (wordRole != role || describe(word))
                continue;
            std::string line = fmt::format("{} {} {}:", language.code, role, ToUtf8(word));
            if (const auto found = headwords.find(word); found != headwords.end())
            {
                for (const std::u16string& headword : found->second)
                    line += " " + ToUtf8(headword);
            }
            std::cout << line << '\n';
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    const bool isListing = argc == 6 && std::string_view(argv[5]) == "--missing";
    if (argc != 5 && !isListing)
    {
        std::cerr
            << "Usage: tallowfern-level-baker CONTENT_FOLDER WORDNET_FOLDER WORDS_FOLDER BAKED_FOLDER [--missing]\n";
        return EXIT_FAILURE;
    }
    try
    {
        const fs::path levels = fs::path(argv[1]) / "levels";
        const fs::path lists = argv[3];
        const fs::path baked = argv[4];
        if (!isListing)
            BakeLowCoins(levels, baked / "levels");

        std::vector<std::string> faults;
        for (const Language& language : Languages)
        {
            const auto words = CollectWords(levels / language.folder / "DEFAULT");
            // These are declared outside the branches because the describer and the speller
            // capture them by reference and are called after the branch has ended.
            std::optional<WordNet> wordNet;
            std::optional<LevelMaker::SpellingDictionary> spelling;
            std::optional<OwnDictionary> own;
            std::map<std::u16string, std::string> english;
            std::map<std::string, std::string> englishByLemma;
            Describer describe;
            Speller spell = [](const std::u16string&) { return std::optional<std::u16string>(); };
            const OwnLanguage* ownLanguage = FindOwnLanguage(language.code);
            if (!ownLanguage)
            {
                wordNet.emplace(argv[2]);
                for (const auto& [word, meaning] : ReadPairs(lists / language.code / "descriptions.txt"))
                {
                    // A meaning that gives its word away is reported but still used.
                    if (const auto own = OwnWordIn(meaning, word))
                        faults.push_back(language.code + "/descriptions.txt: " + word + ": its meaning says '" + *own +
                                         "'");
                    english[ToUtf16(word)] = meaning;
                    // WithOwnHeadwordMeaning looks lemmas up in lower case, while the map above is
                    // searched with the levels' words as they stand, hence two maps of the same
                    // meanings.
                    englishByLemma[ToUtf8(ToLower(ToUtf16(word)))] = meaning;
                }
                describe = [&](const std::u16string& word) -> std::optional<std::string>
                {
                    if (const auto entry = english.find(word); entry != english.end())
                        return entry->second;
                    // A form lends its headword's meaning, ours where we have one.
                    if (const auto meaning = wordNet->Describe(ToUtf8(ToLower(word))))
                        return WithOwnHeadwordMeaning(*meaning, englishByLemma);
                    return std::nullopt;
                };
            }
            else
            {
                // The dictionary is built from the spelling, so the spelling has to come first.
                spelling.emplace(ownLanguage->spelling);
                own.emplace(lists / language.code, *spelling, ownLanguage->formOf, ownLanguage->inflections,
                            ownLanguage->caseEndings);
                for (const std::string& fault : own->Faults())
                    faults.push_back(language.code + "/descriptions.txt: " + fault);
                describe = [&](const std::u16string& word) { return own->Describe(word); };
                spell = [&](const std::u16string& word) { return own->WrittenForm(word); };
            }

            if (isListing)
                ListMissing(language, words, describe, spelling ? &*spelling : nullptr);
            else if (!isListing)
                BakeDescriptions(language, words, describe, spell, baked / "configs/WordsDictionary/Configs");
        }
        for (const std::string& fault : faults)
            std::cerr << fault << '\n';
        // Even on failure the files have been written by now; only an exception leaves the rest of
        // them unbaked.
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
