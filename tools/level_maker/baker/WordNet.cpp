#include "WordNet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

namespace VELKO::LevelBaker
{
namespace
{
constexpr std::size_t ShortestRegularBase = 2;
/// SAW is a form of "see" far more often than a tool, but GROUND is hardly ever one of "grind".
constexpr int OwnMeaningWeight = 4;

/// A sense whose gloss has one of these is passed over.
constexpr std::string_view UnwantedMarks[] = {
    "offensive", "slur",        "obscene", "vulgar",    "disparaging", "derogatory", "sexual",    "sex ",     "genital",
    "prostitut", "street name", "penis",   "excrement", "heroin",      "cocaine",    "marijuana", "buttocks", "slang"};

std::vector<std::vector<std::string>> ReadTable(const std::filesystem::path& path)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);)
    {
        // The licence at the top of a file is indented.
        if (line.empty() || line.front() == ' ')
            continue;
        std::istringstream fields(line);
        rows.emplace_back(std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>());
    }
    return rows;
}

/// A gloss is definitions and quoted examples, with semicolons between them.
std::string FirstDefinition(std::string_view gloss)
{
    gloss = gloss.substr(0, gloss.find_first_of(";\""));
    std::string text(gloss.substr(0, gloss.find_last_not_of(" :") + 1));
    std::ranges::replace(text, '`', '\'');
    // The database is in ASCII, which drops the accents of the few foreign names that it quotes.
    constexpr std::pair<std::string_view, std::string_view> Accented[] = {
        {"Systeme International d'Unites", "Système International d'Unités"}};
    for (const auto& [plain, accented] : Accented)
    {
        if (const std::size_t at = text.find(plain); at != std::string::npos)
            text.replace(at, plain.size(), accented);
    }
    if (std::ranges::count(text, '(') > std::ranges::count(text, ')'))
        text += ')';
    return text;
}

/// Whether a definition explains a word by the word itself, or by one of its regular forms.
bool UsesItsOwnWord(std::string_view text, const std::string& lemma, const std::string& word)
{
    constexpr std::string_view Endings[] = {"", "s", "es", "d", "ed", "ing", "er", "est", "ly"};
    std::string current;
    for (const char letter : std::string(text) + ' ')
    {
        if (std::isalpha(static_cast<unsigned char>(letter)))
        {
            current += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            continue;
        }
        for (const std::string& base : {lemma, word})
        {
            for (std::string_view ending : Endings)
            {
                if (current == base + std::string(ending))
                    return true;
            }
        }
        current.clear();
    }
    return false;
}
} // namespace

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

WordNet::WordNet(const std::filesystem::path& folder)
{
    const std::pair<std::string, decltype(PartOfSpeech::endings)> kinds[] = {
        {"noun", {{"s", ""}, {"es", ""}, {"ies", "y"}, {"men", "man"}}},
        {"verb", {{"s", ""}, {"es", ""}, {"ies", "y"}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}}},
        {"adj", {{"er", "e"}, {"er", ""}, {"est", "e"}, {"est", ""}}},
        {"adv", {}}};

    for (const auto& [name, endings] : kinds)
    {
        PartOfSpeech& part = _parts.emplace_back();
        part.data = ReadFile(folder / ("data." + name));
        part.endings = endings;
        // An index row is the word, its part of speech, the number of its senses, and at the end their offsets.
        for (const auto& row : ReadTable(folder / ("index." + name)))
        {
            for (auto offset = row.end() - std::stoi(row.at(2)); offset != row.end(); ++offset)
                part.senses[row.front()].push_back(std::stoul(*offset));
        }
        for (const auto& row : ReadTable(folder / (name + ".exc")))
            part.irregularBases.emplace(row.at(0), row.at(1));
    }
    LoadCounts(folder / "cntlist.rev");
}

void WordNet::LoadCounts(const std::filesystem::path& file)
{
    // A row is "word%type:... sense count". The types count from 1 in the order of _parts; 5 is adjectives again.
    constexpr std::size_t PartOfType[] = {0, 0, 1, 2, 3, 2};
    for (const auto& row : ReadTable(file))
    {
        const std::size_t mark = row.front().find('%');
        _parts[PartOfType[row.front().at(mark + 1) - '0']].counts[row.front().substr(0, mark)] += std::stoi(row.at(2));
    }
}

std::optional<std::string> WordNet::Describe(const std::string& word) const
{
    Meaning best;
    for (const PartOfSpeech& part : _parts)
    {
        best.Consider(part, word, word);
        for (auto [base, end] = part.irregularBases.equal_range(word); base != end; ++base)
            best.Consider(part, base->second, word);
    }
    if (best.text)
        return best.text;

    // Only now, or SEED would be a form of "see".
    for (const PartOfSpeech& part : _parts)
    {
        for (const auto& [ending, replacement] : part.endings)
        {
            if (word.ends_with(ending) && word.size() >= ending.size() + ShortestRegularBase)
                best.Consider(part, word.substr(0, word.size() - ending.size()) + replacement, word);
        }
    }
    return best.text;
}

void WordNet::Meaning::Consider(const PartOfSpeech& part, const std::string& lemma, const std::string& word)
{
    const auto count = part.counts.find(lemma);
    const int uses = count == part.counts.end() ? 0 : count->second;
    const int candidateWeight = lemma == word ? OwnMeaningWeight * (uses + 1) : uses;
    const std::optional<std::string> definition = part.Definition(lemma);
    // A sense that explains the word by itself tells a player nothing: our own description must do.
    if (!definition || candidateWeight <= weight || UsesItsOwnWord(*definition, lemma, word))
        return;

    weight = candidateWeight;
    // A definition may end on an abbreviation, such as "etc.".
    text = (lemma == word ? "" : "A form of “" + lemma + "”: ") + *definition + (definition->ends_with('.') ? "" : ".");
    text->front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text->front())));
}

std::optional<std::string> WordNet::PartOfSpeech::Definition(const std::string& lemma) const
{
    const auto entry = senses.find(lemma);
    if (entry == senses.end())
        return std::nullopt;
    for (std::size_t offset : entry->second)
    {
        const std::string_view line = std::string_view(data).substr(offset, data.find('\n', offset) - offset);
        const std::size_t bar = line.find("| ");
        const std::string_view gloss = line.substr(bar + 2);

        // The index is in lower case but a synset is not, which tells a word from a name or an abbreviation.
        const bool isCommonWord = line.find(" " + lemma + " ") < bar || line.find(" " + lemma + "(") < bar;
        const std::string_view definitions = gloss.substr(0, gloss.find('"'));
        const bool isUnwanted = std::ranges::any_of(UnwantedMarks, [&](std::string_view mark)
                                                    { return definitions.find(mark) != std::string_view::npos; });
        if (std::string text = FirstDefinition(gloss); isCommonWord && !isUnwanted && !text.empty())
            return text;
    }
    return std::nullopt;
}
} // namespace VELKO::LevelBaker
