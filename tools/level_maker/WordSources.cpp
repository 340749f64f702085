#include "WordSources.h"

#include "SpellingDictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>
#include <set>

namespace VELKO::LevelMaker
{
namespace
{
using WordSet = std::set<std::u16string>;

constexpr std::string_view ScowlFolder = "/usr/share/dict/scowl/";
constexpr std::string_view SpanishWordsFile = "/usr/share/dict/spanish";
constexpr std::string_view HunspellFolder = "/usr/share/hunspell/";
constexpr std::string_view FrequencyFolder = "/usr/share/onboard/models/";

/// No longer headword has a form short enough for the wheel.
constexpr std::size_t LongestStem = LongestWord + 3;

/// The words of a list, which may have several on a line and comment lines.
WordSet ReadWords(const std::filesystem::path& path)
{
    WordSet words;
    for (const std::string& line : ReadLines(path))
    {
        if (line.starts_with('#'))
            continue;
        for (const std::string& word : SplitWords(line))
            words.insert(ToUtf16(word));
    }
    return words;
}

std::u16string Respelled(std::u16string word, std::u16string_view from, std::u16string_view to)
{
    for (char16_t& letter : word)
    {
        if (const std::size_t at = from.find(letter); at != std::u16string_view::npos)
            letter = to[at];
    }
    return word;
}

std::u16string WheelSpelling(const std::u16string& word)
{
    return ToUpper(Respelled(word, u"áéíóúü", u"aeiouu"));
}
} // namespace

/// Gathers a language's words from its sources, in their own spelling, and has the last say on each one's class.
class WordCollector
{
public:
    WordCollector(const Language& language, const std::filesystem::path& lists)
        : _language(language), _added(ReadWords(lists / "added.txt")), _struck(ReadWords(lists / "struck.txt")),
          _offensive(ReadWords(lists / "offensive.txt"))
    {
        for (const std::string& line : ReadLines(fmt::format("{}{}.lm", FrequencyFolder, language.locale)))
        {
            const std::vector<std::string> fields = SplitWords(line);
            if (fields.size() == 2)
                _counts[ToUtf16(fields[1])] = ParseInt(fields[0]).value_or(0);
        }
        for (const std::u16string& word : _offensive)
            Ban(word);
        for (const std::u16string& word : ReadWords(lists / "abbreviations.txt"))
            Ban(word);
    }

    bool IsFrequent(const std::u16string& word) const { return _counts.contains(word); }
    bool IsStruck(const std::u16string& word) const { return _struck.contains(word); }
    const WordSet& Offensive() const { return _offensive; }
    void Ban(const std::u16string& word) { _banned.insert(WheelSpelling(word)); }

    /// Leaves out names, abbreviations in capitals and whatever the wheel cannot spell.
    void Add(const std::u16string& word, EWordClass wordClass)
    {
        if (word.size() < ShortestWord || word.size() > LongestWord || ToLower(word) != word)
            return;
        const std::u16string text = WheelSpelling(word);
        if (text.find_first_not_of(_language.alphabet) != std::u16string::npos)
            return;

        if (_added.contains(word))
        {
            wordClass = EWordClass::Everyday;
            _addedAndKnown.insert(word);
        }
        if (IsStruck(word))
            wordClass = std::min(wordClass, EWordClass::Extra);
        const int familiarity = IsFrequent(word) ? static_cast<int>(std::bit_width<unsigned>(_counts.at(word))) : 0;
        _words.push_back({text, wordClass, std::max(familiarity, LeastFamiliarity)});
    }

    Vocabulary Finish() const
    {
        for (const std::u16string& word : _added)
        {
            if (!_addedAndKnown.contains(word))
                Log::Warning("{}/added.txt: '{}' is in no dictionary", _language.code, ToUtf8(word));
        }
        Vocabulary vocabulary;
        for (const Word& word : _words)
        {
            if (!_banned.contains(word.text))
                vocabulary.Add(word);
        }
        return vocabulary;
    }

private:
    const Language& _language;
    WordSet _added;
    WordSet _struck;
    WordSet _offensive;
    WordSet _addedAndKnown;
    WordSet _banned;
    std::unordered_map<std::u16string, int> _counts;
    std::vector<Word> _words;
};

namespace
{
/// SCOWL grades its words by size: up to 20 everyone knows them, 70 is the end of a large dictionary.
WordSet ReadScowl(std::initializer_list<std::string_view> spellings, int largestSize)
{
    WordSet words;
    for (std::string_view spelling : spellings)
    {
        for (int size : {10, 20, 35, 40, 50, 55, 60, 70})
        {
            if (size <= largestSize)
                words.merge(ReadWords(fmt::format("{}{}-words.{}", ScowlFolder, spelling, size)));
        }
    }
    return words;
}

/// Plurals and regular verb forms would make a grid of near-copies, so they stay extra words.
bool IsRegularInflection(const std::u16string& word, const WordSet& bases)
{
    constexpr std::pair<std::u16string_view, std::u16string_view> Endings[] = {
        {u"s", u""},   {u"es", u""},   {u"ies", u"y"}, {u"ed", u""},
        {u"ed", u"e"}, {u"ied", u"y"}, {u"ing", u""},  {u"ing", u"e"}};
    if (word.ends_with(u"ss") || word.ends_with(u"eed"))
        return false;
    return std::ranges::any_of(Endings,
                               [&](const auto& ending)
                               {
                                   if (!word.ends_with(ending.first))
                                       return false;
                                   const std::u16string stem = word.substr(0, word.size() - ending.first.size());
                                   const std::u16string base = stem + std::u16string(ending.second);
                                   const bool isDoubled =
                                       stem.size() > ShortestWord && stem.back() == stem[stem.size() - 2];
                                   return (base.size() >= ShortestWord && bases.contains(base)) ||
                                          (isDoubled && bases.contains(stem.substr(0, stem.size() - 1)));
                               });
}

void CollectEnglish(WordCollector& words)
{
    constexpr std::size_t LongestShortWord = 4;
    const WordSet basic = ReadScowl({"english", "american"}, 20);
    const WordSet common = ReadScowl({"english", "american"}, 35);
    for (const std::u16string& word : common)
    {
        const bool isKnown = basic.contains(word) || words.IsFrequent(word) || word.size() <= LongestShortWord;
        if (isKnown && !IsRegularInflection(word, common))
            words.Add(word, EWordClass::Everyday);
    }
    for (const std::u16string& word : ReadScowl({"english", "american", "british"}, 60))
        words.Add(word, EWordClass::Extra);
    for (const std::u16string& word : ReadScowl({"english", "american", "british", "variant_1"}, 70))
        words.Add(word, EWordClass::Trash);
    for (const std::u16string& word : words.Offensive())
        words.Ban(word + (word.ends_with(u"s") || word.ends_with(u"ch") ? u"es" : u"s"));
}

/// Adds the inflected forms. Those of an offensive word are banned, unless they are headwords in their own right.
void CollectForms(WordCollector& words, const SpellingDictionary& dictionary, EWordClass wordClass)
{
    WordSet headwords;
    for (const auto& entry : dictionary.Entries())
        headwords.insert(entry.word);

    for (const auto& entry : dictionary.Entries())
    {
        if (entry.word.size() > LongestStem)
            continue;
        const bool isOffensive = words.Offensive().contains(entry.word);
        for (const std::u16string& form : dictionary.Forms(entry))
        {
            if (!isOffensive)
                words.Add(form, wordClass);
            else if (!headwords.contains(form))
                words.Ban(form);
        }
    }
}

void CollectSpanish(WordCollector& words)
{
    constexpr char16_t FeminineFlag = u'G';
    const SpellingDictionary dictionary(fmt::format("{}es_ES", HunspellFolder));
    const WordSet wordList = ReadWords(SpanishWordsFile);
    for (const auto& entry : dictionary.Entries())
    {
        // The headwords without flags include the abbreviations, which the plain word list does not have.
        const bool isBaseWord = !entry.flags.empty() || wordList.contains(entry.word);
        if (!words.IsFrequent(entry.word))
        {
            words.Add(entry.word, isBaseWord ? EWordClass::Extra : EWordClass::Trash);
            continue;
        }
        words.Add(entry.word, isBaseWord ? EWordClass::Everyday : EWordClass::Extra);

        if (entry.word.ends_with(u'o') && entry.flags.find(FeminineFlag) != std::u16string::npos)
        {
            const std::u16string feminine = entry.word.substr(0, entry.word.size() - 1) + u'a';
            if (words.IsFrequent(feminine) && !words.IsStruck(entry.word))
                words.Add(feminine, EWordClass::Everyday);
        }
    }
    CollectForms(words, dictionary, EWordClass::Extra);
    for (const std::u16string& word : wordList)
        words.Add(word, EWordClass::Trash);
    for (const std::u16string& word : words.Offensive())
        words.Ban(word + u"s");
}

void CollectRussian(WordCollector& words)
{
    constexpr std::u16string_view NounFlags = u"EFGHIJKNO";
    const SpellingDictionary dictionary(fmt::format("{}ru_RU", HunspellFolder));
    for (const auto& entry : dictionary.Entries())
    {
        const bool isNoun = !entry.flags.empty() && entry.flags.find_first_not_of(NounFlags) == std::u16string::npos;
        words.Add(entry.word, isNoun && words.IsFrequent(entry.word) ? EWordClass::Everyday : EWordClass::Extra);
    }
    CollectForms(words, dictionary, EWordClass::Trash);
}

constexpr Language AllLanguages[] = {
    {"English", 2, "en", "en_US", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Level", {u"CAT", u"TOP"}, CollectEnglish},
    {"Russian", 1, "ru", "ru_RU", u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "Уровень", {u"КОТ", u"НОС"}, CollectRussian},
    {"Spanish", 3, "es", "es_ES", u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ", "Nivel", {u"RIO", u"SER"}, CollectSpanish},
};
} // namespace

std::span<const Language> Languages()
{
    return AllLanguages;
}

Vocabulary LoadVocabulary(const Language& language, const std::filesystem::path& listsFolder)
{
    WordCollector words(language, listsFolder / language.code);
    language.collect(words);
    return words.Finish();
}
} // namespace VELKO::LevelMaker
