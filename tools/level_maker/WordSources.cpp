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
constexpr std::string_view WordNetFolder = "/usr/share/wordnet/";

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

WordSet ReadWordsIfAny(const std::filesystem::path& path)
{
    return std::filesystem::exists(path) ? ReadWords(path) : WordSet();
}

/// The forms that lines of "form = headword" give another headword, whatever the dictionary lists them as.
WordSet ReadListedForms(const std::filesystem::path& path)
{
    constexpr std::string_view Separator = " = ";
    WordSet forms;
    if (!std::filesystem::exists(path))
        return forms;
    for (const std::string& line : ReadLines(path))
    {
        if (const std::size_t at = line.find(Separator); at != std::string::npos && !line.starts_with('#'))
            forms.insert(ToUtf16(line.substr(0, at)));
    }
    return forms;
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
          _trash(ReadWordsIfAny(lists / "trash.txt")), _offensive(ReadWords(lists / "offensive.txt")),
          _abbreviations(ReadWords(lists / "abbreviations.txt")), _listedForms(ReadListedForms(lists / "forms.txt"))
    {
        for (const std::string& locale : SplitWords(language.locales))
        {
            for (const std::string& line : ReadLines(fmt::format("{}{}.lm", FrequencyFolder, locale)))
            {
                const std::vector<std::string> fields = SplitWords(line);
                if (fields.size() != 2)
                    continue;
                int& count = _counts[ToUtf16(fields[1])];
                count = std::max(count, ParseInt(fields[0]).value_or(0));
            }
        }
        for (const std::u16string& word : _offensive)
            Ban(word);
        for (const std::u16string& word : _abbreviations)
            Ban(word);
    }

    bool IsFrequent(const std::u16string& word) const { return _counts.contains(word); }
    bool IsStruck(const std::u16string& word) const { return _struck.contains(word); }
    /// A trash word's forms are trash too.
    bool IsTrash(const std::u16string& word) const { return _trash.contains(word); }
    const WordSet& Offensive() const { return _offensive; }
    /// Neither it nor its forms are words.
    bool IsRefused(const std::u16string& word) const
    {
        return _offensive.contains(word) || _abbreviations.contains(word);
    }
    void Ban(const std::u16string& word) { _banned.insert(WheelSpelling(word)); }
    /// A word that an ordinary word spells alike stays, even when it is also a form of an offensive one.
    void BanUnlessOrdinary(const std::u16string& word, const WordSet& ordinary)
    {
        if (!ordinary.contains(WheelSpelling(word)))
            Ban(word);
    }

    /// Leaves out names, abbreviations in capitals and whatever the wheel cannot spell. An everyday word is always a
    /// dictionary form.
    void Add(const std::u16string& word, EWordClass wordClass, bool isDictionaryForm)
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
        if (IsTrash(word))
            wordClass = EWordClass::Trash;
        // The dictionary lists many irregular forms as headwords (кукол, него); forms.txt knows them for forms.
        if (_listedForms.contains(word))
            isDictionaryForm = false;
        const int familiarity = IsFrequent(word) ? static_cast<int>(std::bit_width<unsigned>(_counts.at(word))) : 0;
        _words.push_back({text, wordClass, std::max(familiarity, LeastFamiliarity), 0,
                          isDictionaryForm || wordClass == EWordClass::Everyday, IsStruck(word)});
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
    WordSet _trash;
    WordSet _offensive;
    WordSet _abbreviations;
    WordSet _listedForms;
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

/// WordNet's lemmas, and the forms that its exception lists trace back to another lemma.
class Lemmas
{
public:
    Lemmas()
    {
        for (std::string_view part : {"noun", "verb", "adj", "adv"})
        {
            for (const std::string& line : ReadLines(fmt::format("{}index.{}", WordNetFolder, part)))
            {
                if (!line.starts_with(' '))
                    _lemmas[std::string(part)].insert(ToUtf16(line.substr(0, line.find(' '))));
            }
            for (const std::string& line : ReadLines(fmt::format("{}{}.exc", WordNetFolder, part)))
            {
                const std::vector<std::string> fields = SplitWords(line);
                if (fields.size() >= 2 && fields[0] != fields[1])
                    _exceptions.insert(ToUtf16(fields[0]));
            }
        }
    }

    /// An irregular form (knives, was), the past of a verb in -ee (freed) or a compared adjective (nicer, wider) that
    /// is no noun or verb of its own.
    /// WordNet lists many such forms as adjectives or adverbs (bigger, swept, nearer), but they have no headword.
    bool IsInflection(const std::u16string& word) const
    {
        if (_lemmas.at("noun").contains(word) || _lemmas.at("verb").contains(word))
            return false;
        if (_exceptions.contains(word))
            return true;
        // The regular forms leave the -eed words alone for need and seed, but freed and agreed are a verb's past.
        if (word.ends_with(u"eed") && _lemmas.at("verb").contains(word.substr(0, word.size() - 1)))
            return true;
        constexpr std::pair<std::u16string_view, std::u16string_view> Comparisons[] = {
            {u"er", u""}, {u"er", u"e"}, {u"est", u""}, {u"est", u"e"}};
        const WordSet& adjectives = _lemmas.at("adj");
        return std::ranges::any_of(Comparisons,
                                   [&](const auto& ending)
                                   {
                                       return word.ends_with(ending.first) &&
                                              adjectives.contains(word.substr(0, word.size() - ending.first.size()) +
                                                                  std::u16string(ending.second));
                                   });
    }

private:
    std::map<std::string, WordSet> _lemmas;
    WordSet _exceptions;
};

/// The texts are in British English, so its spellings are the everyday ones and the American ones extra words.
void CollectEnglish(WordCollector& words)
{
    constexpr std::size_t LongestShortWord = 4;
    const Lemmas lemmas;
    const WordSet basic = ReadScowl({"english", "british"}, 20);
    const WordSet common = ReadScowl({"english", "british"}, 35);
    for (const std::u16string& word : common)
    {
        const bool isKnown = basic.contains(word) || words.IsFrequent(word) || word.size() <= LongestShortWord;
        const bool isLemma = !IsRegularInflection(word, common) && !lemmas.IsInflection(word);
        words.Add(word, isKnown && isLemma ? EWordClass::Everyday : EWordClass::Extra, isLemma);
    }
    // The variant lists hold good words too, such as hewn and relit.
    const WordSet extra = ReadScowl({"english", "american", "british", "variant_1", "variant_2"}, 35);
    const WordSet british = ReadScowl({"english", "british"}, 60);
    for (const std::u16string& word : ReadScowl({"english", "american", "british"}, 60))
    {
        const bool isLemma = !IsRegularInflection(word, extra) && !lemmas.IsInflection(word);
        words.Add(word, EWordClass::Extra, isLemma && british.contains(word));
    }
    for (const std::u16string& word : extra)
        words.Add(word, EWordClass::Extra, false);
    for (const std::u16string& word : ReadScowl({"english", "american", "british", "variant_1", "variant_2"}, 70))
        words.Add(word, EWordClass::Trash, false);

    // The plural of an offensive word, unless an ordinary word makes it too (hoses).
    for (const std::u16string& word : words.Offensive())
    {
        const std::u16string plural = word + (word.ends_with(u"s") || word.ends_with(u"ch") ? u"es" : u"s");
        const std::u16string other = plural.substr(0, plural.size() - 1);
        if (other == word || words.Offensive().contains(other) || !extra.contains(other))
            words.Ban(plural);
    }
}

/// Adds the inflected forms. Those of an offensive word or an abbreviation are banned, unless an ordinary word spells
/// alike, be it a headword or a form of one (anillo, a form of both ano and anillar).
void CollectForms(WordCollector& words, const SpellingDictionary& dictionary, EWordClass wordClass)
{
    WordSet ordinary;
    for (const auto& entry : dictionary.Entries())
    {
        if (words.IsRefused(entry.word))
            continue;
        ordinary.insert(WheelSpelling(entry.word));
        if (entry.word.size() > LongestStem)
            continue;
        for (const std::u16string& form : dictionary.Forms(entry))
            ordinary.insert(WheelSpelling(form));
    }

    for (const auto& entry : dictionary.Entries())
    {
        if (entry.word.size() > LongestStem)
            continue;
        const bool isRefused = words.IsRefused(entry.word);
        const EWordClass formClass = words.IsTrash(entry.word) ? EWordClass::Trash : wordClass;
        for (const std::u16string& form : dictionary.Forms(entry))
        {
            if (!isRefused)
                words.Add(form, formClass, false);
            else
                words.BanUnlessOrdinary(form, ordinary);
        }
    }
}

/// A past participle of a verb of the dictionary (leído, caído) is no headword to ask for, unless the dictionary also
/// lists it as a noun, without the feminine (soldado). added.txt lists the other nouns that look like one (helado).
bool IsParticiple(const std::u16string& word, const WordSet& headwords, const WordSet& nouns)
{
    if (nouns.contains(word))
        return false;
    constexpr std::pair<std::u16string_view, std::u16string_view> Endings[] = {
        {u"ado", u"ar"}, {u"ido", u"er"}, {u"ido", u"ir"}, {u"ído", u"er"}, {u"ído", u"ír"}};
    return std::ranges::any_of(Endings,
                               [&](const auto& ending)
                               {
                                   return word.ends_with(ending.first) &&
                                          headwords.contains(word.substr(0, word.size() - ending.first.size()) +
                                                             std::u16string(ending.second));
                               });
}

void CollectSpanish(WordCollector& words)
{
    constexpr char16_t FeminineFlag = u'G';
    const SpellingDictionary dictionary(fmt::format("{}es_ES", HunspellFolder));
    const WordSet wordList = ReadWords(SpanishWordsFile);
    WordSet headwords;
    WordSet nouns;
    for (const auto& entry : dictionary.Entries())
    {
        headwords.insert(entry.word);
        if (entry.flags.find(FeminineFlag) == std::u16string::npos)
            nouns.insert(entry.word);
    }

    for (const auto& entry : dictionary.Entries())
    {
        // The headwords without flags include the abbreviations, which the plain word list does not have.
        const bool isBaseWord = !entry.flags.empty() || wordList.contains(entry.word);
        if (!words.IsFrequent(entry.word))
        {
            words.Add(entry.word, isBaseWord ? EWordClass::Extra : EWordClass::Trash, isBaseWord);
            continue;
        }
        const bool isEveryday = isBaseWord && !IsParticiple(entry.word, headwords, nouns);
        words.Add(entry.word, isEveryday ? EWordClass::Everyday : EWordClass::Extra, isEveryday);

        if (isEveryday && entry.word.ends_with(u'o') && entry.flags.find(FeminineFlag) != std::u16string::npos)
        {
            const std::u16string feminine = entry.word.substr(0, entry.word.size() - 1) + u'a';
            if (words.IsFrequent(feminine) && !words.IsStruck(entry.word))
                words.Add(feminine, EWordClass::Everyday, true);
        }
    }
    CollectForms(words, dictionary, EWordClass::Extra);
    for (const std::u16string& word : wordList)
        words.Add(word, EWordClass::Trash, false);
    for (const std::u16string& word : words.Offensive())
        words.Ban(word + u"s");
}

/// The dictionary spells some forms both with and without their Ё (слоёв, слоев): only the right one counts. Headwords
/// with flags are words of their own (небо, нёбо).
WordSet SpelledWithoutYo(const SpellingDictionary& dictionary)
{
    WordSet words;
    for (const auto& entry : dictionary.Entries())
    {
        if (entry.word.find(u'ё') != std::u16string::npos)
            words.insert(Respelled(entry.word, u"ё", u"е"));
    }
    return words;
}

/// Its flags and ending make a word a noun, adjective or infinitive as a dictionary gives it. The dictionary also lists
/// many irregular forms as headwords without flags (льда, рады, нашим), which a case ending gives away; words that do
/// not inflect have none (вето, рано, трое).
bool IsRussianDictionaryForm(const SpellingDictionary::Entry& entry, bool isNoun)
{
    constexpr std::u16string_view LemmaEndings[] = {u"ть",   u"ти", u"чь", u"ться", u"тись",
                                                    u"чься", u"ый", u"ий", u"ой"};
    constexpr std::u16string_view CaseEndings[] = {u"а",  u"я",  u"у",  u"ю",  u"ы",  u"и",  u"ом", u"ем",
                                                   u"ём", u"ым", u"им", u"ам", u"ям", u"ах", u"ях", u"ых",
                                                   u"их", u"ов", u"ев", u"ёв", u"ой", u"ей"};
    const auto endsWithAny = [&](const auto& endings)
    { return std::ranges::any_of(endings, [&](std::u16string_view ending) { return entry.word.ends_with(ending); }); };
    if (entry.flags.empty())
        return !endsWithAny(CaseEndings);
    return isNoun || endsWithAny(LemmaEndings);
}

void CollectRussian(WordCollector& words)
{
    constexpr std::u16string_view NounFlags = u"EFGHIJKNO";
    const SpellingDictionary dictionary(fmt::format("{}ru_RU", HunspellFolder));
    const WordSet withoutYo = SpelledWithoutYo(dictionary);
    for (const auto& entry : dictionary.Entries())
    {
        const bool isNoun = !entry.flags.empty() && entry.flags.find_first_not_of(NounFlags) == std::u16string::npos;
        if (entry.flags.empty() && withoutYo.contains(entry.word))
        {
            words.Add(entry.word, EWordClass::Trash, false);
            continue;
        }
        words.Add(entry.word, isNoun && words.IsFrequent(entry.word) ? EWordClass::Everyday : EWordClass::Extra,
                  IsRussianDictionaryForm(entry, isNoun));
    }
    CollectForms(words, dictionary, EWordClass::Trash);
}

constexpr Language AllLanguages[] = {
    {"English", 2, "en", "en_GB en_US", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Level", {u"CAT", u"TOP"}, CollectEnglish},
    {"Russian", 1, "ru", "ru_RU", u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "Уровень", {u"КОТ", u"НОС"}, CollectRussian},
    {"Spanish", 3, "es", "es_ES", u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ", "Nivel", {u"RIO", u"DIA"}, CollectSpanish},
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
