/*
 * Holds the shipped levels, the meanings of their words and the weekly phrases to fixed rules,
 * once for each language. Judgements on single words stand in tables by language, read with at(),
 * so each table needs an entry for each language, even an empty one. The fixture loads locations
 * through the game's own containers and brings the level maker's word lists to the spelling of the
 * wheel, so that they can be compared with a level's words. Some tests check each level by itself;
 * others compare neighbours, whole locations or two balances.
 */
#include "level_maker/SpellingDictionary.h"
#include "level_maker/baker/OwnDictionary.h"
#include "levels/files/LocationFile.h"
#include "levels/files/LocationsConfigs.h"
#include "modes/rules/ScorePoints.h"
#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "puzzle/dictionary/WordsDictionaryConfigs.h"
#include "rewards/weekly_phrases/WeeklyPhrasesConfig.h"
#include "support/CrosswordChecks.h"
#include "support/PlatformTest.h"

#include <fstream>
#include <numeric>

namespace VELKO::Levels
{
namespace
{
using WordList = LevelItem::WordList;
using enum ELevelType;

// The longest side, in cells, that a crossword may have, with or without its hard words.
constexpr int LargestGrid = 11;
// In the tally of the story's grids a side of 8 still counts as small and 9 as zoomed.
constexpr int SmallestZoomedGrid = 9;
// A plain level of five words counts as one column, and one of six as two.
constexpr std::size_t WordsForOneColumn = 5;
// The distance between two uses of a word must be greater than this: positions 0 and 11 pass, 0
// and 10 don't.
constexpr int RestLevels = 10;

// One parameter of the suite. The code also names the folder of the word lists and ends the test
// names, for which GoogleTest takes only letters, digits and underscores.
struct Language
{
    ELanguage id;
    std::string code;
    // The letters a wheel may hold: Ñ and Ё are among them, accented vowels are not.
    std::u16string alphabet;
    /// Without accents two headwords may look alike (capo, capó), so a struck one may come back as its twin.
    bool spellsAsItsDictionary = true;
};

// GoogleTest finds this function by the type of its argument and prints the code instead of the
// bytes of the struct.
void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

/// Words that no level may ask for or pay for, by what is wrong with them.
const std::map<ELanguage, std::vector<std::u16string_view>> UnfairWords = {
    {ELanguage::English,
     {// American spellings in a British game
      u"ARMOR", u"ODOR", u"CENTER", u"FAVOR", u"FLAVOR", u"MOLD", u"PLOW", u"GRAY", u"LITER", u"METER", u"COLOR",
      // inflected forms
      u"NICER", u"WIDER", u"GOES", u"WAS", u"WERE", u"KNIVES", u"WOLVES", u"MICE", u"FREED", u"ATE", u"SAT", u"WON",
      u"MEN", u"TYING"}},
    {ELanguage::Russian,
     {// inflected forms, and one without its Ё
      u"НАШИМ", u"ДОШЛА", u"ЛЬДА", u"УГЛА", u"РАДЫ", u"СЛОЕВ",
      // irregular forms that the dictionary lists as headwords
      u"ОКОН", u"КРАЕ", u"КУКОЛ", u"ОВЕЦ", u"МИЛЬ", u"СУТОК", u"ДВУХ", u"ОДНО", u"САМО", u"НЕГО", u"ВСЕГО", u"ПРИМЕТ",
      u"СЕГО", u"ШИРЕ",
      // old words and the words of a trade
      u"ДАНЬ", u"ЛАНЬ", u"НАДЕЛ", u"НАЛЕДЬ", u"КАМБУЗ", u"ПАКЛЯ", u"ПАЛАС", u"СКАРБ", u"СЕКИРА"}},
    {ELanguage::Spanish,
     {// not the Spanish of Spain
      u"CAMOTE", u"BOLICHE", u"BOLETO", u"MANI", u"AJI", u"POBLANO",
      // bare participles, and shortened forms of a headword
      u"LEIDO", u"CAIDO", u"COSIDO", u"VISTO", u"LIGADA", u"LIGADO", u"CURADA", u"TALLADO", u"LLAMADO", u"TERCER",
      u"PRIMER", u"ALGUN", u"GRAN"}},
};

/// Ordinary words that some offensive word or a missing list once refused: accepted wherever a wheel spells them.
const std::map<ELanguage, std::vector<std::u16string_view>> OrdinaryWords = {
    {ELanguage::English, {u"HOSES", u"HEWN", u"RELIT", u"ARMOUR", u"COLOUR", u"ARMOR", u"COLOR"}},
    {ELanguage::Russian, {u"СЛОЁВ"}},
    {ELanguage::Spanish, {u"ANILLO", u"VIOLA"}},
};

/// Forms of abbreviations and parts of compounds that the dictionaries list: no level accepts them.
const std::map<ELanguage, std::vector<std::u16string_view>> NonWords = {
    {ELanguage::English, {}},
    {ELanguage::Russian, {u"МАШЕ"}},
    {ELanguage::Spanish, {u"STAS", u"STOS", u"AFMAS", u"ATTAS"}},
};

/// Headwords that list them, though they are no words or only abbreviations, or rare words that spell only voseo
/// forms beside them (segá, cerrá), or the plural of qué as a noun, which nobody writes: no level counts them.
const std::map<ELanguage, std::vector<std::u16string_view>> UncountedWords = {
    {ELanguage::English, {}},
    {ELanguage::Russian, {u"УЗА", u"МАНИЕ", u"ГУБНО", u"ПЕРЕДОВ", u"АРИФМ", u"СОЧ"}},
    {ELanguage::Spanish, {u"SEGA", u"CERRA", u"QUES"}},
};

/// A word that spells like a form of another headword: its meaning is its own, or that of the headword it is a form of
/// in its everyday sense.
struct Meaning
{
    // In capitals, as on the wheel. The headword is written as in a dictionary, since it is
    // compared with the text of a meaning.
    std::u16string_view word;
    /// Empty for a meaning of its own.
    std::string_view headword;
};

// An entry with one member leaves the headword empty: ЖАРА must have a meaning of its own, while
// РЖУ must be described as a form of «ржать».
const std::map<ELanguage, std::vector<Meaning>> MeaningsOfLookAlikes = {
    {ELanguage::English, {}},
    {ELanguage::Russian,
     {{u"ПЛАВКИ"},
      {u"ЖАРА"},
      {u"КОМУ", "кто"},
      {u"КОМА"},
      {u"ТИРЕ"},
      {u"ЧЕРТ"},
      {u"КАРАТЕ"},
      {u"ДАРОМ"},
      {u"РЖИ", "рожь"},
      {u"РЖУ", "ржать"},
      {u"ПЛАЧУ", "платить"},
      {u"СТОП"},
      {u"ЕЛКА"}}},
    {ELanguage::Spanish,
     {{u"DEDO"},
      {u"NOMBRE"},
      {u"SUELO"},
      {u"NOVIO"},
      {u"TOMATE"},
      {u"NERVIO"},
      {u"IMPAGO"},
      {u"CALVA"},
      {u"MONTE"},
      {u"GRANADA"},
      {u"CHAMAN"},
      {u"RANCHO"},
      {u"DOBLE"},
      {u"PUESTA"},
      {u"BASTO"},
      {u"RUEDO"},
      {u"FIJO"},
      {u"SONDA"},
      {u"FORJA"},
      {u"ATAJO"},
      {u"TRABA"},
      {u"FAJA"},
      {u"LLEGADA"},
      {u"SALTO"},
      {u"TRAZO"},
      {u"CORTA", "corto"},
      {u"LARGA", "largo"},
      {u"AMPLIA", "amplio"},
      {u"ANDA", "andar"},
      {u"AFILO", "afilar"},
      // Only the accented twin has a plural: qués, of qué, not of que.
      {u"QUES", "qué"},
      {u"RAPE"},
      {u"CHAVO"},
      {u"RODA"}}},
};

/// Words that the wheel spells without their accents or Ё, or like a twin written otherwise (anda, andá): the meaning
/// is headed by the word meant, as its language writes it.
const std::map<ELanguage, std::vector<std::pair<std::u16string_view, std::u16string_view>>> Headings = {
    {ELanguage::English, {}},
    {ELanguage::Russian, {{u"ЕЛКА", u"ЁЛКА"}, {u"АКТЕР", u"АКТЁР"}, {u"ВЕДРО", u"ВЕДРО"}}},
    {ELanguage::Spanish,
     {{u"CAFE", u"CAFÉ"},
      {u"AZUCAR", u"AZÚCAR"},
      {u"RIO", u"RÍO"},
      {u"QUE", u"QUE"},
      {u"ANDA", u"ANDA"},
      {u"AFILO", u"AFILO"},
      {u"RAPE", u"RAPE"},
      {u"CHAVO", u"CHAVO"},
      {u"RODA", u"RODA"},
      {u"QUES", u"QUÉS"},
      {u"FIA", u"FÍA"},
      {u"CRIE", u"CRÍE"}}},
};

/// Fair later on, but not for someone who has just started.
const std::map<ELanguage, std::vector<std::u16string_view>> LaterWords = {
    {ELanguage::English, {}},
    {ELanguage::Russian, {}},
    {ELanguage::Spanish, {u"RES"}},
};

/// WordNet's irregular forms that are no noun or verb of their own (was, knives, bigger), in capitals.
std::set<std::u16string> IrregularEnglishForms()
{
    constexpr std::string_view Folder = "/usr/share/wordnet/";
    std::set<std::u16string> lemmas;
    std::set<std::u16string> forms;
    for (std::string_view part : {"noun", "verb", "adj", "adv"})
    {
        std::ifstream index(fmt::format("{}index.{}", Folder, part));
        // For adjectives and adverbs the condition ends the loop at its first line, so a form that
        // is a lemma only there is not excused.
        for (std::string line; std::getline(index, line) && (part == "noun" || part == "verb");)
        {
            // The licence text at the head of a WordNet index is indented; on the other lines the
            // lemma runs up to the first space.
            if (!line.starts_with(' '))
                lemmas.insert(ToUpper(ToUtf16(line.substr(0, line.find(' ')))));
        }
        std::ifstream exceptions(fmt::format("{}{}.exc", Folder, part));
        for (std::string line; std::getline(exceptions, line);)
        {
            const std::vector<std::string> fields = SplitWords(line);
            // A line gives the irregular form and then its base. A form listed as its own base is
            // no inflection.
            if (fields.size() >= 2 && fields[0] != fields[1])
                forms.insert(ToUpper(ToUtf16(fields[0])));
        }
    }
    // A file that can't be opened reads as an empty one. Without this count, a missing package
    // would leave the set empty and each word would pass.
    EXPECT_GT(forms.size(), 1000u) << "wordnet-base is missing";
    // Waits until all parts are read, because a form of a noun may be a lemma among the verbs,
    // which are read later.
    std::erase_if(forms, [&](const std::u16string& form) { return lemmas.contains(form); });
    return forms;
}

// Keeps duplicates, which is how CheckWords can find a word that stands in two lists.
WordList Joined(std::initializer_list<WordList> lists)
{
    WordList all;
    for (const WordList& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

// The words of the grid in hard mode; without it the grid holds Words alone.
WordList GridWords(const LevelItem& level)
{
    return Joined({level.Words, level.HardWords});
}

// Takes a copy, so the caller's letters keep their order. Two wheels with the same letters become
// equal, and std::ranges::includes gets the sorted input it needs.
std::u16string Sorted(std::u16string letters)
{
    std::ranges::sort(letters);
    return letters;
}

// Uses a fresh generator each time, so no state passes from one grid to the next. The tests pass
// the seed stored with the level, and so judge the layout that this seed gives, not just any that
// would fit.
Words::CrossWordModel LayOut(const WordList& words, int seed)
{
    using Generator = Words::CrosswordsAlgorithm2;
    return Generator().GenerateCrossWord(Words::SortedWords(words), Generator::GameBoardSize, seed);
}

/// The words of a meaning as the wheel spells them, leaving out the headword that a form quotes.
std::set<std::u16string> WordsOfMeaning(const std::string& meaning)
{
    // Matched by position with the plain letters below: Ü is the sixth here and becomes the second
    // U there. Ñ isn't listed and stays a letter of its own.
    constexpr std::u16string_view Accented = u"ÁÉÍÓÚÜ";
    std::set<std::u16string> words;
    std::u16string word;
    bool isQuoted = false;
    // The added space ends the last word, which would otherwise not be stored.
    for (char16_t letter : ToUtf16(meaning) + u' ')
    {
        // An opening mark sets the flag and a closing one clears it. The mark itself is no letter,
        // so it also ends the word before it. Of "Forma de «andar»" this leaves FORMA and DE.
        if (letter == u'«' || letter == u'“' || letter == u'»' || letter == u'”')
            isQuoted = letter == u'«' || letter == u'“';
        if (!isQuoted && IsLetter(letter))
        {
            letter = ToUpper(letter);
            if (const std::size_t at = Accented.find(letter); at != std::u16string_view::npos)
                letter = u"AEIOUU"[at];
            word += letter;
        }
        else if (!word.empty())
            words.insert(std::exchange(word, {}));
    }
    return words;
}

/// Holds every shipped level of one language to the rules that the level maker's README gives.
class ShippedLevels : public PlatformTest, public testing::WithParamInterface<Language>
{
protected:
    // The container belongs to a singleton, so the balance is set anew on each call, DEFAULT
    // included, and before Initialize. The LOW_COINS test goes on reading its first list after a
    // second call, so the locations of one call must survive the next.
    LocationList Locations(ELocationType type, const std::string& balance = "DEFAULT")
    {
        LocationsContainer* container = LocationsConfigs::Instance()->GetLocationContainer(type);
        container->SetCurrentBalance(balance);
        container->Initialize();
        return container->GetLocations(GetParam().id);
    }

    // Gives the levels in the order of play, location after location, which the check for
    // returning words relies on. The pointers lead into the locations; some callers pass a
    // temporary list, so the levels must be kept alive by their container and not by the list.
    static std::vector<LevelItem*> LevelsOf(const LocationList& locations)
    {
        std::vector<LevelItem*> levels;
        for (const LocationItem* location : locations)
            levels.insert(levels.end(), location->Levels().begin(), location->Levels().end());
        return levels;
    }

    /// The level maker's lists of the language, in the source tree.
    std::filesystem::path WordLists() const
    {
        const auto project =
            std::filesystem::canonical(Content::Locate("configs/LocationsConfigs.json").value()) / "../../..";
        // The first of the three steps upward only drops the file name. They are therefore folded
        // as text: the file system can't climb out of a file as if it were a folder.
        return project.lexically_normal() / "tools/level_maker/words" / GetParam().code;
    }

    /// One of the level maker's lists, as the wheel would spell it: in capitals and without accents.
    std::set<std::u16string> ReadList(const std::string& name) const
    {
        constexpr std::u16string_view Accented = u"ÁÉÍÓÚÜ";
        constexpr std::u16string_view Plain = u"AEIOUU";
        std::ifstream file(WordLists() / name);
        std::set<std::u16string> words;
        for (std::string line; std::getline(file, line);)
        {
            // The rest of a line after # is a remark. Without one, find gives npos and the whole
            // line is kept. A line may hold several words.
            for (const std::string& word : SplitWords(line.substr(0, line.find('#'))))
            {
                std::u16string spelled = ToUpper(ToUtf16(word));
                for (char16_t& letter : spelled)
                {
                    if (const std::size_t at = Accented.find(letter); at != std::u16string_view::npos)
                        letter = Plain[at];
                }
                words.insert(spelled);
            }
        }
        // Also fails when the file can't be opened. An empty list would match nothing, and the
        // checks that use it would pass unnoticed.
        EXPECT_FALSE(words.empty()) << name;
        return words;
    }

    // Checks the fields of the location and then each of its levels. A failed assertion leaves
    // only the function it stands in, so the caller goes on with the next level or location.
    void CheckLocation(const LocationItem& location, ELocationType type, int index, int levelCount, bool hasUpgrades)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(location.Language(), GetParam().id);
        EXPECT_EQ(location.LocationType(), type);
        EXPECT_EQ(location.LocationIndex(), index);
        EXPECT_EQ(location.LevelsCount(), levelCount);
        // The game holds the copies of a location in a player's home to these rules when it reads them.
        EXPECT_EQ(LocationFile::FindFault(location), std::nullopt);
        ASSERT_TRUE(location.UpgradesItem());
        const std::vector<int> prices = location.UpgradesItem()->GetPricesForNextUpgrades(false);
        EXPECT_EQ(prices.size(), hasUpgrades ? 20u : 0u);
        // Holds for an empty list too, so a location without upgrades needs no case of its own.
        EXPECT_THAT(prices, testing::Each(testing::Gt(0)));
        // If the upgrades needed more score than the levels give, playing the whole location would
        // not be enough to complete them.
        EXPECT_EQ(location.UpgradesItem()->NeedScoreForAllUpdated(), hasUpgrades ? location.GetAllScore() : 0);

        for (int position = 0; position < location.LevelsCount(); ++position)
        {
            const LevelItem& level = *location.GetLevelItem(position);
            SCOPED_TRACE(level.LevelIndexString());
            EXPECT_EQ(level.LocationIndex, index);
            // Positions count from 0, but the index stored in a level counts from 1.
            EXPECT_EQ(level.LevelIndex, position + 1);
            // The set belongs to the fixture and isn't emptied between locations, so a uid must be
            // unique across the story, the free game and the events of a language.
            EXPECT_TRUE(_uids.insert(level.LevelUID).second);
            EXPECT_GT(level.Gold, 0);
            // Relies on the order of ELevelType: the styles after Cross are the special ones, and
            // they must appear in special locations and nowhere else.
            EXPECT_EQ(level.TableStyle > Cross, IsSpecialLocation(type));
            CheckWords(level, type == ELocationType::Simple && index == 1);
            CheckLayout(level);
            CheckRule(level);
        }
    }

    // The rules get stricter with the role of a word. The words of all five lists must fit the
    // wheel, have one role and be neither offensive nor abbreviations. Grid, extra and splash
    // words count, so they must be real words. Grid and splash words are asked for, so they must
    // be fair as well. Trash words are merely known.
    void CheckWords(const LevelItem& level, bool isEarly)
    {
        ASSERT_TRUE(level.IsValid());
        EXPECT_EQ(level.Letters.find_first_not_of(GetParam().alphabet), std::u16string::npos);
        // Taken from Words alone, so no hard, extra, splash or trash word may be shorter than the
        // shortest of the main words.
        const std::size_t shortest = Words::SortedWords(level.Words).front().size();
        std::set<std::u16string> seen;
        for (const auto& word : Joined({GridWords(level), level.ExtraWords, level.SplashWords, level.TrashWords}))
        {
            // Compares letters with their number: a wheel of T, E and N doesn't spell TEEN,
            // because the second E finds no partner.
            EXPECT_TRUE(std::ranges::includes(Sorted(level.Letters), Sorted(word)))
                << "not on the wheel: " << ToUtf8(word);
            EXPECT_TRUE(seen.insert(word).second) << "two roles: " << ToUtf8(word);
            EXPECT_GE(word.size(), shortest) << ToUtf8(word);
            EXPECT_FALSE(_offensive.contains(word)) << ToUtf8(word);
            EXPECT_FALSE(_abbreviations.contains(word)) << ToUtf8(word);
        }
        // Extra words are left out on purpose: the level may accept a struck word, but its grid
        // may not ask for it.
        for (const auto& word : GridWords(level))
            EXPECT_FALSE(GetParam().spellsAsItsDictionary && _struck.contains(word))
                << "struck from the grids: " << ToUtf8(word);
        const auto isIn = [](const auto& words, const std::u16string& word)
        { return std::ranges::find(words, word) != words.end(); };
        for (const auto& word : Joined({GridWords(level), level.SplashWords}))
        {
            EXPECT_FALSE(isIn(UnfairWords.at(GetParam().id), word)) << "not fair to ask for: " << ToUtf8(word);
            // The set is filled for English and empty for the other languages, where this passes.
            EXPECT_FALSE(_irregularForms.contains(word)) << "not a lemma: " << ToUtf8(word);
            EXPECT_FALSE(isEarly && isIn(LaterWords.at(GetParam().id), word)) << "not for a beginner: " << ToUtf8(word);
        }
        const WordList counted = Joined({GridWords(level), level.ExtraWords, level.SplashWords});
        for (const auto& word : counted)
        {
            // Russian prints Ё as Е at times: so spelled, a word of the level is the same word, which counts once.
            // A grid word may be its twin (ведро, вёдро).
            std::u16string plain = word;
            std::ranges::replace(plain, u'Ё', u'Е');
            // СЛОЁВ, for example, becomes СЛОЕВ and passes if the level doesn't count СЛОЕВ or has
            // it in its grid. A word without Ё is unchanged and passes at once.
            EXPECT_TRUE(plain == word || !isIn(counted, plain) || isIn(GridWords(level), plain))
                << "counted twice: " << ToUtf8(word);
        }
        // The counted words don't include the trash words, so a word of this table may still be
        // one of those.
        for (std::u16string_view word : UncountedWords.at(GetParam().id))
            EXPECT_FALSE(isIn(counted, std::u16string(word))) << "no word, but counted: " << ToUtf8(word);
        // Adds the trash words, so that the words of NonWords are refused in each role.
        const WordList known = Joined({GridWords(level), level.ExtraWords, level.SplashWords, level.TrashWords});
        for (std::u16string_view word : NonWords.at(GetParam().id))
            EXPECT_FALSE(isIn(known, std::u16string(word))) << "not a word: " << ToUtf8(word);
        for (std::u16string_view word : OrdinaryWords.at(GetParam().id))
        {
            // A word that the wheel can't spell isn't expected. One that it can may have any role,
            // trash included.
            const bool isSpelled = std::ranges::includes(Sorted(level.Letters), Sorted(std::u16string(word)));
            EXPECT_TRUE(!isSpelled || isIn(known, std::u16string(word))) << "refused: " << ToUtf8(word);
        }
    }

    static void CheckLayout(const LevelItem& level)
    {
        // These two styles are left before the seed is asked for, as no crossword is checked for
        // them.
        if (level.TableStyle == Plain || level.TableStyle == SpecialScore)
            return;
        ASSERT_TRUE(level.Seed);
        // Hard mode lays out more words with the same seed and so gets another grid, which must
        // keep to the same limits.
        for (const WordList& words : {level.Words, GridWords(level)})
        {
            const Words::CrossWordModel layout = LayOut(words, *level.Seed);
            // Fewer words than were given would mean that some found no place in the grid.
            EXPECT_EQ(layout.CrossedWords.size(), words.size());
            // The runs read back from the grid must be the words of the level, with none missing
            // and none formed by chance.
            EXPECT_EQ(ReadRuns(layout), Words::SortedWords(words));
            EXPECT_LE(LongerSide(layout), LargestGrid);
        }
    }

    static void CheckRule(const LevelItem& level)
    {
        // The parameters are texts whose meaning depends on the style. A missing one throws, and
        // one that is no number reads as 0, which the checks for more than 0 then refuse.
        const auto param = [&](std::size_t i) { return ParseInt(level.Params.at(i)).value_or(0); };
        const int words = static_cast<int>(level.Words.size());
        if (level.TableStyle == SpecialFood)
        {
            EXPECT_GT(param(0), 0);
            EXPECT_GT(param(1), 0);
            // With 3 of one food and 4 of the other, the level needs at least 7 words.
            EXPECT_LE(param(0) + param(1), words) << "each food needs a word of its own";
            EXPECT_THAT(level.Params.at(2),
                        testing::AnyOf("PANDA", "GIRAFFE", "FISH", "ELEPHANT", "CAT", "MONKEY", "LION"));
        }
        else if (level.TableStyle == SpecialItems)
        {
            EXPECT_GT(param(1), 0);
            // With 12 turns and 10 words the goal may be 8 at most: the smaller of 12 and 10 - 2.
            EXPECT_LE(param(1), std::min(param(0), words - 2))
                << "a turn is sure of one bumblebee, and they use up letters";
            EXPECT_GT(param(2), 0);
        }
        else if (level.TableStyle == SpecialScore)
        {
            // The turns earn the most with the longest words and the least with the shortest.
            std::vector<int> points;
            for (const std::u16string& word : level.Words)
                points.push_back(Modes::PointsOfLength(static_cast<int>(word.size())));
            std::ranges::sort(points, std::greater{});
            // Keeps the sums below inside the list: more turns than words count as one turn for
            // each word, and a negative number as none.
            const int turns = std::clamp(param(0), 0, words);
            // The points stand from high to low. With 5, 3, 2, 1 and two turns the most is 8 and
            // the least 3, so the goal must lie between 4 and 8.
            const int most = std::accumulate(points.begin(), points.begin() + turns, 0);
            const int least = std::accumulate(points.end() - turns, points.end(), 0);
            EXPECT_GT(param(1), 0);
            EXPECT_LE(param(1), most) << level.LevelIndexString() << " can't be won";
            // The first level is exempt: there any choice of words may reach the goal.
            if (level.LevelIndex > 1)
            {
                EXPECT_GT(param(1), least) << level.LevelIndexString() << " can't be lost";
            }
        }
        else if (level.TableStyle == SpecialTimer)
        {
            // A level of 12 words, for instance, needs at least 120.
            EXPECT_GE(param(0), 10 * words);
        }
    }

    static void CheckNoWordComesBackSoon(const std::vector<LevelItem*>& levels)
    {
        std::map<std::u16string, int> lastSeen;
        for (int position = 0; position < std::ssize(levels); ++position)
        {
            for (const auto& word : GridWords(*levels[position]))
            {
                // Asks contains first, because the index operator would add an unseen word at
                // position 0 and make it look recent.
                EXPECT_TRUE(!lastSeen.contains(word) || position - lastSeen[word] > RestLevels)
                    << ToUtf8(word) << " in " << levels[position]->LevelIndexString();
                // Set after a failure too, so the next distance is measured from the latest use.
                lastSeen[word] = position;
            }
        }
    }

private:
    // These members are filled when the fixture is built, so the lists are read anew for each test
    // and language, also for tests that don't look at them. GoogleTest sets the parameter before
    // that, so GetParam may be used here.
    std::set<std::u16string> _offensive = ReadList("offensive.txt");
    std::set<std::u16string> _abbreviations = ReadList("abbreviations.txt");
    std::set<std::u16string> _struck = ReadList("struck.txt");
    std::set<std::u16string> _irregularForms =
        GetParam().id == ELanguage::English ? IrregularEnglishForms() : std::set<std::u16string>{};
    std::set<int> _uids;
};

TEST_P(ShippedLevels, EveryLevelIsFairAndCanBeWon)
{
    const LocationList story = Locations(ELocationType::Simple);
    // Asserted, since the loop below reads the list up to its eleventh entry.
    ASSERT_EQ(story.size(), 11u);
    // The first location has 20 levels and the other ten have 40 each, 420 in all. The eleventh
    // has no upgrades.
    for (int index = 1; index <= 11; ++index)
        CheckLocation(*story[index - 1], ELocationType::Simple, index, index == 1 ? 20 : 40, index <= 10);
    CheckNoWordComesBackSoon(LevelsOf(story));

    std::set<ELevelType> styles;
    using enum ELocationType;
    for (ELocationType type : {FreeGame, Special_Paris, Special_Zoo, Special_Clinic})
    {
        const LocationList locations = Locations(type);
        ASSERT_EQ(locations.size(), 1u);
        const bool isEvent = type != FreeGame;
        // An event carries the number of its type as its index and has 20 levels with upgrades;
        // the free game has index 0 and 100 levels without them.
        CheckLocation(*locations.front(), type, isEvent ? ToInt(type) : 0, isEvent ? 20 : 100, isEvent);
        CheckNoWordComesBackSoon(LevelsOf(locations));
        for (const LevelItem* level : LevelsOf(locations))
            styles.insert(level->TableStyle);
    }
    // The story isn't part of this set. Since all four special styles must turn up here, each
    // branch of CheckRule has had at least one level to judge.
    EXPECT_EQ(styles, (std::set{Plain, Cross, SpecialItems, SpecialScore, SpecialFood, SpecialTimer}));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_P(ShippedLevels, EveryWordThatCountsHasAMeaningAndNoMeaningUsesItsOwnWord)
{
    // Trash words are left out, so they need no meaning.
    std::set<std::u16string> asked;
    using enum ELocationType;
    for (ELocationType type : {Simple, FreeGame, Special_Paris, Special_Zoo, Special_Clinic})
    {
        for (const LevelItem* level : LevelsOf(Locations(type)))
        {
            for (const auto& word : Joined({GridWords(*level), level->SplashWords, level->ExtraWords}))
                asked.insert(word);
        }
    }
    const auto dictionary = Words::WordsDictionaryConfigs::Instance();
    ASSERT_TRUE(dictionary->HasDescriptions(GetParam().id));
    for (const std::u16string& word : asked)
    {
        const std::optional<std::string> meaning = dictionary->GetDescription(GetParam().id, word);
        EXPECT_TRUE(meaning) << "no meaning: " << ToUtf8(word);
        // Quoted headwords are left out of the comparison, so a form may name the word it comes
        // from.
        EXPECT_TRUE(!meaning || !WordsOfMeaning(*meaning).contains(word)) << ToUtf8(word) << " = " << *meaning;
    }

    // The baked meanings hold only the words of today's levels, so the listed words are also read through the baker's
    // own code from the word lists: a wrong or missing line fails whether or not a level asks for its word.
    const LevelBaker::OwnLanguage* language = LevelBaker::FindOwnLanguage(GetParam().code);
    // A language that the baker has no code for can't be checked further. Its tables must be empty
    // then, or their entries would go untested without notice.
    if (!language)
    {
        EXPECT_THAT(MeaningsOfLookAlikes.at(GetParam().id), testing::IsEmpty());
        EXPECT_THAT(Headings.at(GetParam().id), testing::IsEmpty());
        return;
    }
    // Declared before the dictionary that is built from it, so that it is destroyed after it.
    const LevelMaker::SpellingDictionary spelling(language->spelling);
    const LevelBaker::OwnDictionary own(WordLists(), spelling, language->formOf, language->inflections,
                                        language->caseEndings);
    // The prefix ends with the opening mark, and the closing one is added in the comparison.
    // Without both, a meaning headed «andar» would also pass for the headword anda.
    const std::string formOf = GetParam().id == ELanguage::Russian ? "Форма слова «" : "Forma de «";
    for (const auto& [listed, headword] : MeaningsOfLookAlikes.at(GetParam().id))
    {
        const std::u16string word(listed);
        // A missing meaning becomes an empty text, which the first check below reports together
        // with its word.
        std::vector<std::string> meanings{own.Describe(word).value_or("")};
        if (asked.contains(word))
            meanings.push_back(dictionary->GetDescription(GetParam().id, word).value_or(""));
        for (const std::string& meaning : meanings)
        {
            EXPECT_FALSE(meaning.empty()) << "no meaning: " << ToUtf8(word);
            if (headword.empty())
                EXPECT_FALSE(meaning.starts_with(formOf)) << ToUtf8(word) << " = " << meaning;
            else
                EXPECT_TRUE(meaning.starts_with(formOf + std::string(headword) + "»"))
                    << ToUtf8(word) << " = " << meaning;
        }
    }
    for (const auto& [listed, written] : Headings.at(GetParam().id))
    {
        const std::u16string word(listed);
        // When the baker knows no other written form, the word itself is compared, so an entry
        // such as RODA passes if its spelling is left alone.
        EXPECT_EQ(ToUtf8(own.WrittenForm(word).value_or(word)), ToUtf8(written));
        if (asked.contains(word))
        {
            EXPECT_EQ(ToUtf8(dictionary->GetWrittenForm(GetParam().id, word)), ToUtf8(written));
        }
    }
}

TEST_P(ShippedLevels, TheStoryGrowsHarderAndStaysVaried)
{
    const LocationList story = Locations(ELocationType::Simple);
    const LevelItem& first = *story.front()->GetFirstLevelItem();
    EXPECT_EQ(first.Letters.size(), 3u);
    EXPECT_EQ(first.Words.size(), 2u);
    const std::vector<int> firstPrices = story.front()->UpgradesItem()->GetPricesForNextUpgrades(false);
    const int environment = story.front()->UpgradesItem()->GetPriceForNextItem(EUpgradeItem::Environment);
    // The score of the very first level must pay for the environment upgrade.
    EXPECT_LE(environment, first.Score);
    // The one price counted is that of the environment itself, so no other upgrade is as cheap.
    EXPECT_EQ(std::ranges::count_if(firstPrices, [&](int price) { return price <= environment; }), 1);

    // Filled over the whole story with sorted letters, so a wheel may not return in a later
    // location, not even in another order.
    std::set<std::u16string> wheels;
    std::map<std::string, int> kinds;
    // Starts from the 2 words of the first level, so the first location must average more than 2
    // and less than 4.5 words.
    double previousWords = first.Words.size();
    for (const LocationItem* location : story)
    {
        SCOPED_TRACE(location->LocationIndex());
        double words = 0;
        int withHard = 0, withSplash = 0, withTrash = 0, lighter = 0;
        const LevelItem* previous = nullptr;
        for (const LevelItem* level : location->Levels())
        {
            // Counts a level with fewer words than the one before it. There is no previous level
            // at the start of a location, so the last level of the location before isn't compared.
            lighter += previous && level->Words.size() < previous->Words.size();
            previous = level;
            EXPECT_TRUE(wheels.insert(Sorted(level->Letters)).second) << ToUtf8(level->Letters);
            EXPECT_LE(level->Letters.size(), 7u);
            EXPECT_LE(level->Words.size(), 14u);
            // Adds up to the average of the location: 40 levels of 8 words add 0.2 each.
            words += static_cast<double>(level->Words.size()) / location->LevelsCount();
            withHard += !level->HardWords.empty();
            withSplash += !level->SplashWords.empty();
            withTrash += !level->TrashWords.empty();
            // Plain levels are sorted by their columns, the others by the longer side of their
            // grid without the hard words.
            if (level->TableStyle == Plain)
                ++kinds[level->Words.size() <= WordsForOneColumn ? "one column" : "two columns"];
            else
                ++kinds[LongerSide(LayOut(level->Words, level->Seed.value())) < SmallestZoomedGrid ? "small"
                                                                                                   : "zoomed"];
        }
        EXPECT_GT(words, previousWords);
        EXPECT_LT(words, previousWords + 2.5);
        previousWords = words;
        // The rarest of the three must reach a tenth of the levels: 2 of 20, or 4 of 40.
        EXPECT_GE(std::min({withHard, withSplash, withTrash}), location->LevelsCount() / 10);
        if (location != story.front())
        {
            EXPECT_GE(lighter, location->LevelsCount() / 10) << "a breather in every ten levels";
        }
    }
    // Holds the average of the last location by now.
    EXPECT_GE(previousWords, 10);
    const LevelItem& last = *story.back()->GetLastLevelItem();
    EXPECT_EQ(last.Letters.size(), 7u);
    EXPECT_GE(last.Words.size(), 10u);
    // Must stand before the next line, whose index operator would add a kind that didn't occur.
    EXPECT_EQ(kinds.size(), 4u);
    // The crosswords must outnumber the plain levels by more than four to one: of 420 levels at
    // most 83 may be plain, as 337 is more than 332, while 84 would give 336 against 336.
    EXPECT_GT(kinds["small"] + kinds["zoomed"], 4 * (kinds["one column"] + kinds["two columns"]));
}

TEST_P(ShippedLevels, HardWordsSeldomMakeTheGridZoomed)
{
    // From this side on a phone shows the cells small; hard mode may do so at most this much more often.
    constexpr int ZoomedSide = 10;
    constexpr double MostExtraShare = 0.15;
    int levels = 0, plainZoomed = 0, hardZoomed = 0;
    for (ELocationType type : {ELocationType::Simple, ELocationType::FreeGame})
    {
        for (const LevelItem* level : LevelsOf(Locations(type)))
        {
            // Without hard words both layouts would be the same, and such levels would only water
            // down the share.
            if (!level->Seed || level->HardWords.empty())
                continue;
            ++levels;
            plainZoomed += LongerSide(LayOut(level->Words, *level->Seed)) >= ZoomedSide;
            hardZoomed += LongerSide(LayOut(GridWords(*level), *level->Seed)) >= ZoomedSide;
        }
    }
    // With no level counted, the comparison below would read 0 against 0 and pass.
    ASSERT_GT(levels, 0);
    // Of 200 levels, at most 30 more may be zoomed with the hard words than without them.
    EXPECT_LE(hardZoomed - plainZoomed, MostExtraShare * levels)
        << plainZoomed << " and " << hardZoomed << " of " << levels;
}

TEST_P(ShippedLevels, LowCoinsDiffersOnlyInLowerGold)
{
    const LocationList normal = Locations(ELocationType::Simple);
    const LocationList low = Locations(ELocationType::Simple, "LOW_COINS");
    ASSERT_EQ(low.size(), normal.size());
    for (std::size_t i = 0; i < low.size(); ++i)
    {
        for (LevelItem* level : low[i]->Levels())
        {
            const int normalGold = normal[i]->GetLevelItemByIndex(level->LevelIndex)->Gold;
            EXPECT_LT(level->Gold, normalGold);
            // Evens out the gold once it has been compared, so that it can't show up in the texts
            // below and any other difference does. This changes the loaded level itself.
            level->Gold = normalGold;
        }
        // The text names its balance, so that name is evened out too. The comparison stands inside
        // EXPECT_TRUE, so a failure prints the index and not two whole locations.
        EXPECT_TRUE(Replace(LocationFile::Write(*low[i], EFilesFormatting::None), "LOW_COINS", "DEFAULT") ==
                    LocationFile::Write(*normal[i], EFilesFormatting::None))
            << i;
    }
}

TEST_P(ShippedLevels, TwelveWeeklyPhrasesFitTheirBoardAndAskOnlyForLettersThatLevelsHold)
{
    // A row of the phrase board holds nine cells, and the board five rows.
    constexpr std::size_t CellsPerRow = 9;
    constexpr std::size_t Rows = 5;
    std::u16string held;
    for (const LevelItem* level : LevelsOf(Locations(ELocationType::Simple)))
        held += level->Letters;

    const auto& phrases = Rewards::WeeklyPhrasesConfig::GetPhrases(GetParam().id);
    EXPECT_EQ(phrases.size(), 12u);
    for (const auto& phrase : phrases)
    {
        SCOPED_TRACE(phrase->UID);
        const std::vector<std::u16string> lines = phrase->GetLines();
        EXPECT_LE(lines.size(), Rows);
        // The size counts UTF-16 units, and each letter of the three alphabets takes one, so it is
        // the number of cells.
        EXPECT_THAT(lines, testing::Each(testing::SizeIs(testing::Le(CellsPerRow))));
        const std::u16string letters = phrase->GetLetters();
        EXPECT_FALSE(letters.empty());
        // Asks whether each letter occurs somewhere in the story, not how often.
        EXPECT_EQ(letters.find_first_not_of(held), std::u16string::npos) << ToUtf8(letters);
    }
}

// The prefix is left empty and the code ends the name, so a single language can be run by a filter
// that ends in /ru.
INSTANTIATE_TEST_SUITE_P(, ShippedLevels,
                         testing::Values(Language{ELanguage::English, "en", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                                         Language{ELanguage::Russian, "ru", u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
                                         Language{ELanguage::Spanish, "es", u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ", false}),
                         [](const auto& test) { return test.param.code; });
} // namespace
} // namespace VELKO::Levels
