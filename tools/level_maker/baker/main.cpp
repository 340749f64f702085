#include "WordNet.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace
{
using namespace VELKO::LevelBaker;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr int StoryLocationType = 1;
constexpr int LowCoinsDivisor = 2;

void WriteJson(const fs::path& path, const Json& json)
{
    fs::create_directories(path.parent_path());
    if (!(std::ofstream(path) << json << std::flush))
        throw std::runtime_error("Cannot write " + path.string());
}

void BakeLowCoins(const fs::path& levels, const fs::path& bakedLevels)
{
    for (const fs::path& language : fs::directory_iterator(levels))
    {
        for (const fs::path& file : fs::directory_iterator(language / "DEFAULT"))
        {
            Json location = Json::parse(ReadFile(file));
            if (location["location_type"] != StoryLocationType)
                continue;
            location["balance"] = "LOW_COINS";
            for (Json& level : location["levels"])
                level["gold"] = level["gold"].get<int>() / LowCoinsDivisor;
            WriteJson(bakedLevels / language.filename() / "LOW_COINS" / file.filename(), location);
        }
    }
}

std::set<std::string> CollectWords(const fs::path& folder)
{
    std::set<std::string> words;
    for (const fs::path& file : fs::directory_iterator(folder))
    {
        const Json location = Json::parse(ReadFile(file));
        for (const Json& level : location["levels"])
        {
            for (const char* list : {"words", "hard_words", "splash_words", "extra_words", "trash_words"})
                words.merge(level[list].get<std::set<std::string>>());
        }
    }
    return words;
}

/// Lines of "WORD = description".
std::map<std::string, std::string> ReadOwnDescriptions(const fs::path& path)
{
    constexpr std::string_view Separator = " = ";
    std::map<std::string, std::string> descriptions;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);)
    {
        if (const std::size_t at = line.find(Separator); at != std::string::npos && !line.starts_with('#'))
            descriptions[line.substr(0, at)] = line.substr(at + Separator.size());
    }
    return descriptions;
}

std::string LowerCase(std::string word)
{
    for (char& letter : word)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return word;
}

void BakeDescriptions(const std::set<std::string>& words, const WordNet& wordNet,
                      const std::map<std::string, std::string>& own, const fs::path& folder)
{
    for (char letter = 'A'; letter <= 'Z'; ++letter)
    {
        Json descriptions = Json::object();
        for (const std::string& word : words)
        {
            if (word.front() != letter)
                continue;
            if (const auto description = own.contains(word) ? own.at(word) : wordNet.Describe(LowerCase(word)))
                descriptions[word] = *description;
        }
        WriteJson(folder / (letter + std::string(".json")), {{"wordsDictionary", descriptions}});
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::cerr << "Usage: tallowfern-level-baker CONTENT_FOLDER WORDNET_FOLDER OWN_DESCRIPTIONS BAKED_FOLDER\n";
        return EXIT_FAILURE;
    }
    try
    {
        const fs::path levels = fs::path(argv[1]) / "levels";
        const fs::path baked = argv[4];
        BakeLowCoins(levels, baked / "levels");
        BakeDescriptions(CollectWords(levels / "English/DEFAULT"), WordNet(argv[2]), ReadOwnDescriptions(argv[3]),
                         baked / "configs/WordsDictionary/Configs/English");
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
