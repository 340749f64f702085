#include "OwnDictionary.h"

#include "../SpellingDictionary.h"
#include "WordNet.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace VELKO::LevelBaker
{
namespace
{
/// The words of a text, in lower case, leaving out what stands in «quotes».
std::vector<std::u16string> OwnWords(const std::string& text)
{
    std::vector<std::u16string> words;
    std::u16string word;
    bool isQuoted = false;
    for (const char16_t letter : ToUtf16(text) + u' ')
    {
        if (letter == u'«' || letter == u'»')
            isQuoted = letter == u'«';
        if (!isQuoted && IsLetter(letter))
        {
            word += ToLower(letter);
            continue;
        }
        if (!word.empty())
            words.push_back(std::exchange(word, {}));
    }
    return words;
}

/// Russian prints ё as е more often than not, so a word counts as the same in either spelling.
std::u16string WithoutYo(std::u16string word)
{
    std::ranges::replace(word, u'ё', u'е');
    return word;
}

/// "Sweet fruit." as it reads after a colon, but "UN agency." as it is.
std::string AfterColon(const std::string& text)
{
    std::u16string letters = ToUtf16(text);
    if (letters.size() > 1 && !(IsLetter(letters[1]) && ToLower(letters[1]) != letters[1]))
        letters[0] = ToLower(letters[0]);
    return ToUtf8(letters);
}
} // namespace

const OwnLanguage* FindOwnLanguage(std::string_view code)
{
    static const OwnLanguage Languages[] = {
        {"ru",
         "/usr/share/hunspell/ru_RU",
         "Форма слова «{}»: {}",
         // Z makes the adverbs in -о, words of their own.
         {u"ASEFGHIJKNO", u"BDLMPQRTUVWXY"},
         {u"а", u"я", u"у",  u"ю",  u"ом", u"ем", u"ём", u"ой",  u"ей",  u"ою", u"ею", u"е",
          u"и", u"ы", u"ов", u"ев", u"ёв", u"ам", u"ям", u"ами", u"ями", u"ах", u"ях"}},
        {"es",
         "/usr/share/hunspell/es_ES",
         "Forma de «{}»: {}",
         // The other letters make nouns and diminutives (-ción, -ito); the letters beyond ASCII add the pronouns.
         {u"SG", u"DEIRXÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäñòóôõöøùú"},
         {}},
    };
    const auto found = std::ranges::find(Languages, code, &OwnLanguage::code);
    return found == std::end(Languages) ? nullptr : &*found;
}

std::u16string WheelSpelling(std::u16string_view word)
{
    std::u16string text = ToUpper(word);
    for (char16_t& letter : text)
    {
        if (const std::size_t at = std::u16string_view(u"ÁÉÍÓÚÜ").find(letter); at != std::u16string_view::npos)
            letter = u"AEIOUU"[at];
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> ReadPairs(const std::filesystem::path& path)
{
    constexpr std::string_view Separator = " = ";
    std::vector<std::pair<std::string, std::string>> pairs;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);)
    {
        if (const std::size_t at = line.find(Separator); at != std::string::npos && !line.starts_with('#'))
            pairs.emplace_back(line.substr(0, at), line.substr(at + Separator.size()));
    }
    return pairs;
}

std::map<std::u16string, std::set<std::u16string>> AllHeadwords(const LevelMaker::SpellingDictionary& spelling)
{
    std::map<std::u16string, std::set<std::u16string>> headwords;
    for (const auto& entry : spelling.Entries())
    {
        headwords[WheelSpelling(entry.word)].insert(entry.word);
        for (const std::u16string& form : spelling.Forms(entry))
            headwords[WheelSpelling(form)].insert(entry.word);
    }
    return headwords;
}

OwnDictionary::OwnDictionary(const std::filesystem::path& folder, const LevelMaker::SpellingDictionary& spelling,
                             std::string formOf, const Inflections& inflections,
                             const std::vector<std::u16string>& caseEndings)
    : _formOf(std::move(formOf))
{
    for (const auto& [word, meaning] : ReadPairs(folder / "descriptions.txt"))
    {
        if (!_meanings.emplace(ToUtf16(word), meaning).second)
            _faults.push_back(word + ": described twice");
    }
    for (const auto& [headword, meaning] : _meanings)
        _spelledAs.emplace(WheelSpelling(headword), headword);

    std::map<std::u16string, std::set<std::u16string>> forms;
    for (const auto& entry : spelling.Entries())
    {
        // Names are no headwords that a player would take a word for (Abre, Monte).
        if (entry.word == ToLower(entry.word))
            _entries.insert(WheelSpelling(entry.word));
        const bool isDescribed = _meanings.contains(entry.word);
        for (const auto& form : spelling.TracedForms(entry))
        {
            if (isDescribed)
            {
                forms[entry.word].insert(form.text);
                _writtenForms[{WheelSpelling(form.text), entry.word}].insert(form.text);
            }
            if (form.isPrefixed)
                continue;
            if (inflections.nominal.find(form.flag) != std::u16string::npos)
                _nominal[WheelSpelling(form.text)].insert(entry.word);
            else if (inflections.verbal.find(form.flag) != std::u16string::npos)
                _verbal[WheelSpelling(form.text)].insert(entry.word);
        }
    }
    // The dictionary lists the irregular forms of many words as words of their own (ёж, ежа), so a headword that it
    // gives no forms is taken to decline regularly, on its stem less a last vowel or soft sign.
    for (const auto& [headword, meaning] : _meanings)
    {
        if (forms.contains(headword))
            continue;
        std::vector<std::u16string> stems{headword};
        if (headword.size() > 1 && std::u16string_view(u"аяоеёиыйь").find(headword.back()) != std::u16string_view::npos)
            stems.push_back(headword.substr(0, headword.size() - 1));
        for (const std::u16string& stem : stems)
        {
            for (const std::u16string& ending : caseEndings)
                forms[headword].insert(stem + ending);
        }
    }
    if (std::filesystem::exists(folder / "forms.txt"))
    {
        for (const auto& [form, headword] : ReadPairs(folder / "forms.txt"))
        {
            if (!_meanings.contains(ToUtf16(headword)))
                _faults.push_back(form + ": a form of '" + headword + "', which has no meaning");
            const std::u16string written = ToUtf16(form);
            const std::u16string base = ToUtf16(headword);
            forms[base].insert(written);
            // The headword printed with е for its ё (елка) is that word itself, under its own meaning and spelling.
            if (written != base && WithoutYo(base) == written)
            {
                _spelledAs.emplace(WheelSpelling(written), base);
                continue;
            }
            _listed[WheelSpelling(written)].insert(base);
            _listedAs[WheelSpelling(written)].insert(written);
            _writtenForms[{WheelSpelling(written), base}].insert(written);
        }
    }

    for (const auto& [headword, meaning] : _meanings)
    {
        std::set<std::u16string> own{WithoutYo(headword)};
        for (const std::u16string& form : forms[headword])
            own.insert(WithoutYo(form));
        for (const std::u16string& word : OwnWords(meaning))
        {
            if (own.contains(WithoutYo(word)))
                _faults.push_back(ToUtf8(headword) + ": its meaning says '" + ToUtf8(word) + "'");
        }
    }
}

const std::u16string* OwnDictionary::HeadwordOfForm(const std::u16string& word) const
{
    const std::set<std::u16string>* headwords = nullptr;
    if (const auto listed = _listed.find(word); listed != _listed.end())
        headwords = &listed->second;
    else if (_entries.contains(word))
        return nullptr;
    else if (const auto nominal = _nominal.find(word); nominal != _nominal.end())
        headwords = &nominal->second;
    else if (const auto verbal = _verbal.find(word); verbal != _verbal.end())
        headwords = &verbal->second;
    if (!headwords)
        return nullptr;
    // Of a rare headword and one that we describe, the form is taken for the one that a player knows.
    const std::u16string* described = nullptr;
    for (const std::u16string& headword : *headwords)
    {
        if (!_meanings.contains(headword))
            continue;
        // Of twins that the wheel spells alike (rape, rapé), the one that it spells on its own.
        if (described && WheelSpelling(*described) == WheelSpelling(headword))
            continue;
        if (described)
            return nullptr;
        described = &headword;
    }
    return described;
}

const std::u16string* OwnDictionary::DescribedAs(const std::u16string& word) const
{
    const auto headword = _spelledAs.find(word);
    if (headword == _spelledAs.end())
        return nullptr;
    // The wheel spells twins alike: where forms.txt names the other one (anda, not andá), the twin is not meant.
    if (const auto listed = _listedAs.find(word);
        listed != _listedAs.end() && !listed->second.contains(headword->second))
        return nullptr;
    return &headword->second;
}

std::optional<std::string> OwnDictionary::Describe(const std::u16string& word) const
{
    // A headword's own meaning wins over that of a headword it is also a form of.
    if (const std::u16string* headword = DescribedAs(word))
        return _meanings.at(*headword);
    const std::u16string* headword = HeadwordOfForm(word);
    if (!headword)
        return std::nullopt;
    return fmt::format(fmt::runtime(_formOf), ToUtf8(*headword), AfterColon(_meanings.at(*headword)));
}

std::optional<std::u16string> OwnDictionary::WrittenForm(const std::u16string& word) const
{
    if (const std::u16string* headword = DescribedAs(word))
        return ToUpper(*headword);
    const std::u16string* headword = HeadwordOfForm(word);
    const auto written = headword ? _writtenForms.find({word, *headword}) : _writtenForms.end();
    if (written == _writtenForms.end())
        return std::nullopt;
    // forms.txt says which of a headword's forms the wheel spells (fía, not the voseo fiá).
    if (const auto listed = _listedAs.find(word); listed != _listedAs.end())
    {
        const auto named = std::ranges::find_if(listed->second, [&](const std::u16string& form)
                                                { return written->second.contains(form); });
        if (named != listed->second.end())
            return ToUpper(*named);
    }
    // A form written both with and without an accent (tomo, tomó) is shown as the wheel spells it.
    const std::u16string plain = ToLower(word);
    return ToUpper(written->second.contains(plain) ? plain : *written->second.begin());
}
} // namespace VELKO::LevelBaker
