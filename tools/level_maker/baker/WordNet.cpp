/*
 * Looks words up in the WordNet database and words the result for a player, in British spelling
 * and with a definition cut to its first clause. The constructor loads an index, a data file and a
 * list of irregular forms for each part of speech, then the usage counts, and `Describe` works
 * from that memory alone. `Describe` offers candidate headwords to `Meaning::Consider`, which asks
 * `Definition` for the first usable sense and keeps the heaviest candidate. A form's text opens
 * with “A form of” and the quoted headword, and `OwnWordIn` and `WithOwnHeadwordMeaning` depend on
 * those curly quotes. The other free functions tidy a gloss, find a meaning that gives its own
 * word away, and put our own meaning of a headword into a form's text.
 */
#include "WordNet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace VELKO::LevelBaker
{
namespace
{
// Counts the letters left once the ending is off, before its replacement is added. BED less "ed"
// leaves one letter, so `Describe` does not try it as a form of "be".
constexpr std::size_t ShortestRegularBase = 2;
/// SAW is a form of "see" far more often than a tool, but GROUND is hardly ever one of "grind".
constexpr int OwnMeaningWeight = 4;

/// A sense whose gloss has one of these is passed over.
constexpr std::string_view UnwantedMarks[] = {
    "offensive", "slur",        "obscene", "vulgar",    "disparaging", "derogatory", "sexual",    "sex ",     "genital",
    "prostitut", "street name", "penis",   "excrement", "heroin",      "cocaine",    "marijuana", "buttocks", "slang"};

// Splits each line at white space into one row of fields. Callers index the fields with `at`, so a
// row that is too short throws instead of reading past its end.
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

/// WordNet writes American English; the game speaks British. A word here is whole, in lower case, and keeps the
/// capital of its first letter.
constexpr std::pair<std::string_view, std::string_view> BritishSpellings[] = {{"afterward", "afterwards"},
                                                                              {"airplane", "aeroplane"},
                                                                              {"airplanes", "aeroplanes"},
                                                                              {"aluminum", "aluminium"},
                                                                              {"analyze", "analyse"},
                                                                              {"analyzed", "analysed"},
                                                                              {"analyzes", "analyses"},
                                                                              {"anemic", "anaemic"},
                                                                              {"armor", "armour"},
                                                                              {"artifact", "artefact"},
                                                                              {"artifacts", "artefacts"},
                                                                              {"ax", "axe"},
                                                                              {"behavior", "behaviour"},
                                                                              {"center", "centre"},
                                                                              {"centers", "centres"},
                                                                              {"centered", "centred"},
                                                                              {"centimeter", "centimetre"},
                                                                              {"centimeters", "centimetres"},
                                                                              {"color", "colour"},
                                                                              {"colors", "colours"},
                                                                              {"colored", "coloured"},
                                                                              {"colorful", "colourful"},
                                                                              {"coloring", "colouring"},
                                                                              {"colorless", "colourless"},
                                                                              {"defense", "defence"},
                                                                              {"enameled", "enamelled"},
                                                                              {"eon", "aeon"},
                                                                              {"esophagus", "oesophagus"},
                                                                              {"favor", "favour"},
                                                                              {"favorable", "favourable"},
                                                                              {"favorite", "favourite"},
                                                                              {"favoritism", "favouritism"},
                                                                              {"fiber", "fibre"},
                                                                              {"fibers", "fibres"},
                                                                              {"flavor", "flavour"},
                                                                              {"flavored", "flavoured"},
                                                                              {"flavorful", "flavourful"},
                                                                              {"gray", "grey"},
                                                                              {"grayish", "greyish"},
                                                                              {"honor", "honour"},
                                                                              {"honored", "honoured"},
                                                                              {"judgment", "judgement"},
                                                                              {"judgments", "judgements"},
                                                                              {"kilometer", "kilometre"},
                                                                              {"kilometers", "kilometres"},
                                                                              {"labor", "labour"},
                                                                              {"laborer", "labourer"},
                                                                              {"liter", "litre"},
                                                                              {"liters", "litres"},
                                                                              {"maneuver", "manoeuvre"},
                                                                              {"meow", "miaow"},
                                                                              {"millimeter", "millimetre"},
                                                                              {"millimeters", "millimetres"},
                                                                              {"mold", "mould"},
                                                                              {"mollusk", "mollusc"},
                                                                              {"mollusks", "molluscs"},
                                                                              {"molt", "moult"},
                                                                              {"odor", "odour"},
                                                                              {"paralyze", "paralyse"},
                                                                              {"paralyzed", "paralysed"},
                                                                              {"odors", "odours"},
                                                                              {"odorless", "odourless"},
                                                                              {"offense", "offence"},
                                                                              {"remodeled", "remodelled"},
                                                                              {"rigor", "rigour"},
                                                                              {"signaled", "signalled"},
                                                                              {"skillful", "skilful"},
                                                                              {"skillfully", "skilfully"},
                                                                              {"sulfate", "sulphate"},
                                                                              {"sulfide", "sulphide"},
                                                                              {"sulfides", "sulphides"},
                                                                              {"sulfur", "sulphur"},
                                                                              {"theater", "theatre"},
                                                                              {"toward", "towards"},
                                                                              {"tranquility", "tranquillity"},
                                                                              {"traveled", "travelled"},
                                                                              {"traveler", "traveller"},
                                                                              {"travelers", "travellers"},
                                                                              {"traveling", "travelling"},
                                                                              {"vapor", "vapour"},
                                                                              {"vigor", "vigour"},
                                                                              {"woolen", "woollen"}};

/// The words in -ize that British English writes with -ize too.
constexpr std::string_view KeepsItsZ[] = {"size", "prize", "seize", "maize", "baize", "capsize"};

// Looks the word up in the table first and tries the -ize rule only when the table has no entry,
// so irregular cases such as "analyze" belong in the table. The empty word that `BritishSpelling`
// passes between two separators matches nothing and comes back as it is.
std::string BritishWord(const std::string& word)
{
    std::string lower = word;
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    std::string british = lower;
    if (const auto* entry = std::ranges::find(BritishSpellings, std::string_view(lower),
                                              &std::pair<std::string_view, std::string_view>::first);
        entry != std::end(BritishSpellings))
    {
        // The entry replaces the whole word, so each inflected form needs a row of its own:
        // "color" does nothing for "colors".
        british = entry->second;
    }
    else
    {
        // organize, realization, recognized, utilizing
        for (const std::string_view ending : {"ize", "ized", "izes", "izing", "ization", "izations", "izer", "izers"})
        {
            // The kept words are compared without their final e, so that "seized" and "capsizing"
            // match as well as "seize" and "capsize".
            const bool keeps =
                std::ranges::any_of(KeepsItsZ, [&](std::string_view kept)
                                    { return lower.find(kept.substr(0, kept.size() - 1)) != std::string::npos; });
            // Every ending starts with "iz", so the z stands one place after the start of the
            // ending: "organize" has 8 letters and its ending 3, and 8 - 3 + 1 = 6 is the index of
            // its z. The length test asks for at least three letters before the ending.
            if (lower.ends_with(ending) && lower.size() > ending.size() + 2 && !keeps)
                british[lower.size() - ending.size() + 1] = 's';
        }
    }
    // An unchanged word is returned as it came, not as its lower-case copy, or "DNA" would turn
    // into "dna".
    if (british == lower)
        return word;
    if (std::isupper(static_cast<unsigned char>(word.front())))
        british.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(british.front())));
    return british;
}

// Cuts the text into runs of letters and passes each through `BritishWord`, while every other
// character is copied in its place. Hyphens and apostrophes therefore split words, and both halves
// of a compound are respelled.
std::string BritishSpelling(std::string_view text)
{
    std::string result;
    std::string word;
    // The added space closes a word that ends the text. It is copied to the result like any other
    // separator, so it has to be popped after the loop.
    for (const char letter : std::string(text) + ' ')
    {
        if (std::isalpha(static_cast<unsigned char>(letter)))
        {
            word += letter;
            continue;
        }
        result += BritishWord(word);
        result += letter;
        word.clear();
    }
    result.pop_back();
    // A unit, not an instrument.
    for (const std::string_view unit : {"square meter", "cubic meter"})
    {
        // Overwrites the last two letters of the match, "er", with "re", so a plural s after it
        // survives: "square meters" becomes "square metres". The length stays the same, so
        // positions remain valid while the search goes on. A lone "meter" is left as it is.
        for (std::size_t at = result.find(unit); at != std::string::npos; at = result.find(unit, at + 1))
            result.replace(at + unit.size() - 2, 2, "re");
    }
    return result;
}
} // namespace

// Reduces a gloss to its first definition in a fixed order: cut, drop the label, reword, mend the
// punctuation, respell. The result may be empty, for example when the gloss opens with a quoted
// example, and `Definition` then moves on to the next sense.
std::string FirstDefinition(std::string_view gloss)
{
    // A semicolon starts a further definition or an example, and a double quote starts an example.
    // With neither present the whole gloss is kept.
    gloss = gloss.substr(0, gloss.find_first_of(";\""));
    // Where nothing but spaces and colons is left, `find_last_not_of` gives npos, and adding 1
    // wraps it to 0, which makes the text empty.
    std::string text(gloss.substr(0, gloss.find_last_not_of(" :") + 1));
    // "(law) a defence by...", "(usually followed by 'to') having...": the label says nothing to a player.
    if (text.starts_with('('))
    {
        // Looks for the bracket together with a space after it, so a text that is nothing but one
        // bracketed remark keeps it instead of becoming empty.
        if (const std::size_t close = text.find(") "); close != std::string::npos)
            text.erase(0, close + 2);
    }
    // "Informal terms for money" names a sense, not the word: "money, informally".
    for (const std::string_view informal : {"an informal term for ", "informal terms for ", "informal term for "})
    {
        // The size is tested first because `std::equal` reads as many characters of the text as
        // the phrase has. It also makes sure that something remains to put before ", informally".
        // The comparison ignores the capitals of the text, but the phrases themselves must be in
        // lower case.
        if (text.size() > informal.size() &&
            std::equal(informal.begin(), informal.end(), text.begin(),
                       [](char mark, char letter) { return mark == std::tolower(static_cast<unsigned char>(letter)); }))
        {
            text = text.substr(informal.size()) + ", informally";
            // The text has been rewritten and has lost its opening, so the other phrases are not
            // tried on it.
            break;
        }
    }
    // The search resumes at the same bracket, not after it, so several spaces in a row are all
    // removed.
    for (std::size_t at = text.find("( "); at != std::string::npos; at = text.find("( ", at))
        text.erase(at + 1, 1);
    // The database opens a single quotation with a backtick, which would look odd to a player.
    std::ranges::replace(text, '`', '\'');
    // The database is in ASCII, which drops the accents of the few foreign names that it quotes.
    constexpr std::pair<std::string_view, std::string_view> Accented[] = {
        {"Systeme International d'Unites", "Système International d'Unités"}};
    for (const auto& [plain, accented] : Accented)
    {
        if (const std::size_t at = text.find(plain); at != std::string::npos)
            text.replace(at, plain.size(), accented);
    }
    // The cut at a semicolon may fall inside brackets: "a tool (of wood; or metal)" is left as "a
    // tool (of wood", and gets its bracket back here.
    if (std::ranges::count(text, '(') > std::ranges::count(text, ')'))
        text += ')';
    // Comes last, so that the phrases above are matched against the database's own spelling.
    return BritishSpelling(text);
}

namespace
{
/// Whether a definition explains a word by the word itself, or by one of its regular forms.
bool UsesItsOwnWord(std::string_view text, const std::string& lemma, const std::string& word)
{
    // The endings are added to the word as it stands, with no letter dropped or doubled. "d"
    // serves words that end in e: "bake" gives "baked".
    constexpr std::string_view Endings[] = {"", "s", "es", "d", "ed", "ing", "er", "est", "ly"};
    std::string current;
    for (const char letter : std::string(text) + ' ')
    {
        if (std::isalpha(static_cast<unsigned char>(letter)))
        {
            current += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            continue;
        }
        // Both are checked, since the definition of a form's headword may name either of the two.
        // They are compared with lower-case text and so must be in lower case themselves.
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

namespace
{
// Measured on the finished base, with the replacement included, unlike `ShortestRegularBase`,
// which measures what is left of the word.
constexpr std::size_t ShortestBase = 2;

// Counts y as a vowel, so that "cry" and "fly" pass as bases.
bool IsVowel(char letter)
{
    return std::string_view("aeiouy").find(letter) != std::string_view::npos;
}

/// The word and every base that a regular ending may have made it from. Some are no words at all, which does no harm:
/// two words count as one only where they meet on a base. A base has a vowel of its own, or THING would be a
/// form of "the" and BED one of "be", but a silent e is no vowel.
std::set<std::string> RegularBases(const std::string& word, bool isPlural = false)
{
    // An ending, and what the base has in its place.
    constexpr std::pair<std::string_view, std::string_view> Endings[] = {
        {"s", ""},   {"es", ""},   {"ies", "y"},   {"ed", ""}, {"ed", "e"},  {"ied", "y"},
        {"ing", ""}, {"ing", "e"}, {"ying", "ie"}, {"er", ""}, {"er", "e"},  {"ier", "y"},
        {"est", ""}, {"est", "e"}, {"iest", "y"},  {"ly", ""}, {"ily", "y"}, {"ly", "le"}};
    // The word is a base of itself, so equal words meet even where no ending applies.
    std::set<std::string> bases{word};
    for (const auto& [ending, replacement] : Endings)
    {
        // At least one letter must stand before the ending. A word already stripped of its plural
        // skips the endings in s, which keeps the recursion below to one level.
        if (!word.ends_with(ending) || word.size() < ending.size() + 1 || (isPlural && ending.back() == 's'))
            continue;
        const std::string stem = word.substr(0, word.size() - ending.size());
        const std::string base = stem + std::string(replacement);
        // Leaves out a final e before looking for a vowel. THING less "ing" gives "th" and "the",
        // and both fail because "th" has no vowel; "hire" passes on its i.
        const std::string_view body = std::string_view(base).substr(0, base.size() - base.ends_with('e'));
        if (base.size() < ShortestBase || std::ranges::none_of(body, IsVowel))
            continue;
        // HIRERS, SAYINGS: a plural of a word that has an ending of its own.
        if (!isPlural && ending.ends_with('s') && ending.size() <= 2)
            bases.merge(RegularBases(base, true));
        // HOPPED adds "hopp" here, then "hop" by the rule for doubled consonants below, and
        // "hoppe" by the ending that restores an e. Only "hop" is a word, and it is where HOPPED
        // meets "hopping".
        bases.insert(base);
        // HOPPED, BIGGER: the consonant doubles before an ending that opens with a vowel.
        if (replacement.empty() && IsVowel(ending.front()) && stem.size() > ShortestBase &&
            stem.back() == stem[stem.size() - 2] && !IsVowel(stem.back()))
            bases.insert(stem.substr(0, stem.size() - 1));
    }
    return bases;
}
} // namespace

// Finds the first word of a meaning that gives the answer away and returns it in lower case, or
// nothing if there is none. Two words count as related when their sets from `RegularBases` share
// an entry, so HOPPING is caught by "hopped" through "hop". The word may come in capitals or lower
// case.
std::optional<std::string> OwnWordIn(std::string_view meaning, std::string_view word)
{
    constexpr std::string_view Open = "“";
    constexpr std::string_view Close = "”";
    std::string own;
    for (const char letter : word)
        own += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const std::set<std::string> ownBases = RegularBases(own);

    bool isQuoted = false;
    std::string current;
    for (std::size_t at = 0; at <= meaning.size(); ++at)
    {
        // One step past the end reads as a space, so that a last word without punctuation after it
        // is checked too.
        const char letter = at < meaning.size() ? meaning[at] : ' ';
        if (std::isalpha(static_cast<unsigned char>(letter)))
        {
            current += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            continue;
        }
        if (!current.empty())
        {
            const std::set<std::string> bases = RegularBases(current);
            // The sets need not hold the word's true base: one shared entry is enough, whatever it
            // is.
            const bool meets =
                std::ranges::any_of(bases, [&](const std::string& base) { return ownBases.contains(base); });
            // A headword in curly quotes is named on purpose, as in "A form of “seed”" for SEEDS,
            // so inside quotes only the exact word counts. This test comes before the quote state
            // changes below, so the word right before a closing quote still counts as quoted.
            if (isQuoted ? current == own : meets)
                return current;
            current.clear();
        }
        if (meaning.substr(at).starts_with(Open))
            isQuoted = true;
        else if (meaning.substr(at).starts_with(Close))
            isQuoted = false;
    }
    return std::nullopt;
}

// Replaces the part after the colon in a form's text with our own meaning of its headword, if
// `own` has one. The meaning comes back unchanged if it does not open as a form, if the headword
// is not in `own`, or if no sense of our entry is left after the filter.
std::string WithOwnHeadwordMeaning(const std::string& meaning, const std::map<std::string, std::string>& own)
{
    // These two must match, byte for byte, the text that `Meaning::Consider` builds, or no form
    // would be recognised.
    constexpr std::string_view Opening = "A form of “";
    constexpr std::string_view Closing = "”: ";
    const std::size_t close = meaning.find(Closing);
    if (!meaning.starts_with(Opening) || close == std::string::npos)
        return meaning;
    // The headword is looked up exactly as it stands between the quotes, so the keys of `own` have
    // to be written the same way.
    const std::string lemma = meaning.substr(Opening.size(), close - Opening.size());
    const auto entry = own.find(lemma);
    if (entry == own.end())
        return meaning;

    // ROSES is a form of the flower, not of the past of "rise"; MOLDS is no spelling of "moulds".
    constexpr std::string_view Separator = "; ";
    constexpr std::string_view Also = "also, ";
    // The marks include the opening quote, so "a form of energy" stays while "past of “rise”" is
    // dropped. They are matched with their case, anywhere in the sense.
    constexpr std::string_view FormMarks[] = {"past of “", "past form of “", "form of “", "spelling of “"};
    std::string senses;
    std::string_view rest = entry->second;
    if (rest.ends_with('.'))
        rest.remove_suffix(1);
    // Goes through our entry one sense at a time and joins what it keeps. "A flower; also, past of
    // “rise”." is left with "A flower", which then reads "a flower." after the colon.
    while (!rest.empty())
    {
        const std::size_t end = rest.find(Separator);
        std::string_view sense = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + Separator.size());
        if (std::ranges::any_of(FormMarks,
                                [&](std::string_view mark) { return sense.find(mark) != std::string_view::npos; }))
            continue;
        // When the senses before it were dropped, a sense has nothing left to follow, so "also, a
        // tool" starts as "a tool".
        if (senses.empty() && sense.starts_with(Also))
            sense.remove_prefix(Also.size());
        senses += (senses.empty() ? "" : std::string(Separator)) + std::string(sense);
    }
    // Each sense was itself about a form, so the database's meaning stays instead of an empty one.
    if (senses.empty())
        return meaning;
    // "A covering..." reads on after the colon in lower case, but "DNA..." keeps its capitals.
    if (senses.size() < 2 || !std::isupper(static_cast<unsigned char>(senses[1])))
        senses.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(senses.front())));
    // The full stop was taken off the entry before it was split, so adding one here does not
    // double it.
    return meaning.substr(0, close + Closing.size()) + senses + ".";
}

// Returns the whole file unchanged and throws if it cannot be opened. An empty file gives an empty
// string.
std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps every byte in place. WordNet's index refers to its data files by byte
    // offset, which a translation of line ends would shift.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

// Any file that cannot be read throws, so a constructed object has all its tables.
WordNet::WordNet(const std::filesystem::path& folder)
{
    // The order matters: `LoadCounts` refers to the parts by their position here, and `Describe`
    // keeps the earlier candidate when two weigh the same. Each ending is paired with what the
    // headword has in its place, such as FIREMEN with "fireman".
    const std::pair<std::string, decltype(PartOfSpeech::endings)> kinds[] = {
        {"noun", {{"s", ""}, {"es", ""}, {"ies", "y"}, {"men", "man"}}},
        {"verb", {{"s", ""}, {"es", ""}, {"ies", "y"}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}}},
        {"adj", {{"er", "e"}, {"er", ""}, {"est", "e"}, {"est", ""}}},
        {"adv", {}}};

    for (const auto& [name, endings] : kinds)
    {
        PartOfSpeech& part = _parts.emplace_back();
        // Kept whole, licence included, because the offsets in the index count from the first byte
        // of the file.
        part.data = ReadFile(folder / ("data." + name));
        part.endings = endings;
        // An index row is the word, its part of speech, the number of its senses, and at the end their offsets.
        for (const auto& row : ReadTable(folder / ("index." + name)))
        {
            // The offsets are the last fields of a row, as many as its third field says, so
            // counting back from the end skips the fields between, whose number varies. They are
            // stored in the order of the row, which is the order in which `Definition` tries the
            // senses. Their leading zeros do no harm, as `stoul` reads decimal by default.
            for (auto offset = row.end() - std::stoi(row.at(2)); offset != row.end(); ++offset)
                part.senses[row.front()].push_back(std::stoul(*offset));
        }
        // A row is an irregular form followed by its headword. Further headwords in the same row
        // are not read.
        for (const auto& row : ReadTable(folder / (name + ".exc")))
            part.irregularBases.emplace(row.at(0), row.at(1));
    }
    // Has to follow the loop, since it adds to parts that must already be there.
    LoadCounts(folder / "cntlist.rev");
}

// Adds up the counts of all senses of a word within one part of speech, so a weight speaks for the
// word and not for one sense.
void WordNet::LoadCounts(const std::filesystem::path& file)
{
    // A row is "word%type:... sense count". The types count from 1 in the order of _parts; 5 is adjectives again.
    constexpr std::size_t PartOfType[] = {0, 0, 1, 2, 3, 2};
    for (const auto& row : ReadTable(file))
    {
        // For "dog%1:..." the digit after the mark is 1, which selects entry 1 of the table, the
        // nouns, and the key is "dog". Entry 0 only fills the place before the first type.
        const std::size_t mark = row.front().find('%');
        _parts[PartOfType[row.front().at(mark + 1) - '0']].counts[row.front().substr(0, mark)] += std::stoi(row.at(2));
    }
}

// Expects the word in lower case, as the index has it. The word itself and its irregular headwords
// compete first, across all parts of speech; regular endings are tried only if none of them gave a
// usable definition. Returns nothing if that fails too.
std::optional<std::string> WordNet::Describe(const std::string& word) const
{
    Meaning best;
    for (const PartOfSpeech& part : _parts)
    {
        best.Consider(part, word, word);
        // An irregular form may have several headwords, and each of them competes.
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
            // Strips the ending and puts the replacement on without checking that the result is a
            // word: one that the index lacks has no definition, and `Consider` ignores it.
            if (word.ends_with(ending) && word.size() >= ending.size() + ShortestRegularBase)
                best.Consider(part, word.substr(0, word.size() - ending.size()) + replacement, word);
        }
    }
    return best.text;
}

// Takes the candidate only if it has a usable definition and weighs more than the best so far.
// Weight and text change together, so a rejected candidate leaves no trace.
void WordNet::Meaning::Consider(const PartOfSpeech& part, const std::string& lemma, const std::string& word)
{
    const auto count = part.counts.find(lemma);
    const int uses = count == part.counts.end() ? 0 : count->second;
    // The word's own entry counts fourfold, and the added 1 gives it weight even when it was never
    // counted. With 10 uses it weighs 4 * 11 = 44, so a headword considered after it needs 45 uses
    // to replace it; with none it weighs 4 and gives way to 5.
    const int candidateWeight = lemma == word ? OwnMeaningWeight * (uses + 1) : uses;
    const std::optional<std::string> definition = part.Definition(lemma);
    // A sense that explains the word by itself tells a player nothing: our own description must do.
    if (!definition || candidateWeight <= weight || UsesItsOwnWord(*definition, lemma, word))
        return;

    // Set only after all the tests, or a heavy headword without a usable definition would shut out
    // lighter ones that have one.
    weight = candidateWeight;
    // A definition may end on an abbreviation, such as "etc.".
    text = (lemma == word ? "" : "A form of “" + lemma + "”: ") + *definition + (definition->ends_with('.') ? "" : ".");
    // The text is never empty here, because `Definition` returns no empty string. For a form this
    // touches only the "A" of the opening, and the definition after the colon keeps its own case.
    text->front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text->front())));
}

// Tries the senses in index order and returns the first one that is a common word, has no unwanted
// mark and leaves some text. Returns nothing if the word is unknown or no sense passes.
std::optional<std::string> WordNet::PartOfSpeech::Definition(const std::string& lemma) const
{
    const auto entry = senses.find(lemma);
    if (entry == senses.end())
        return std::nullopt;
    for (std::size_t offset : entry->second)
    {
        // A synset takes one line, and the offset points to its start. On a last line without a
        // line end, `substr` stops at the end of the data.
        const std::string_view line = std::string_view(data).substr(offset, data.find('\n', offset) - offset);
        const std::size_t bar = line.find("| ");
        const std::string_view gloss = line.substr(bar + 2);

        // The index is in lower case but a synset is not, which tells a word from a name or an abbreviation.
        const bool isCommonWord = line.find(" " + lemma + " ") < bar || line.find(" " + lemma + "(") < bar;
        // Leaves out the quoted examples but keeps every definition before them, so a mark in a
        // later definition rejects the sense even though `FirstDefinition` would have cut it off.
        const std::string_view definitions = gloss.substr(0, gloss.find('"'));
        const bool isUnwanted = std::ranges::any_of(UnwantedMarks, [&](std::string_view mark)
                                                    { return definitions.find(mark) != std::string_view::npos; });
        if (std::string text = FirstDefinition(gloss); isCommonWord && !isUnwanted && !text.empty())
            return text;
    }
    return std::nullopt;
}
} // namespace VELKO::LevelBaker
