#include "level_maker/SpellingDictionary.h"
#include "level_maker/baker/OwnDictionary.h"
#include "support/TestHome.h"

#include <gmock/gmock.h>

namespace VELKO::LevelBaker
{
namespace
{
using testing::ElementsAreArray;
using testing::Optional;
using testing::UnorderedElementsAre;

class WordMeaningsTest : public testing::Test
{
protected:
    WordMeaningsTest()
    {
        _home.WriteFile("spelling.aff", "SET UTF-8\nSFX S Y 2\nSFX S 0 s [^n]\nSFX S ón ones ón\n"
                                        "SFX I Y 1\nSFX I а и а\nSFX G Y 1\nSFX G o a o\n"
                                        "SFX R Y 8\nSFX R ar o ar\nSFX R ar a ar\nSFX R ir o ir\nSFX R ar e ar\n"
                                        "SFX R ar é ar\nSFX R ar ás ar\nSFX R iar ía iar\nSFX R iar iá iar\n"
                                        "SFX U Y 1\nSFX U o ito o\nPFX p Y 1\nPFX p 0 im .\n");
        _home.WriteFile("spelling.dic", "23\ncat/S\nhat/S\ncanción/S\ngo\nёлка/I\nёж\nежа\ncorto/GU\ncortar/R\n"
                                        "pago/pS\ntomar/R\ntomo/S\nToma\nasar/R\nasir/R\nsalir/R\nandar/R\nfiar/R\n"
                                        "елка/I\npapa/S\npapá/S\nque\nqué/S\n");
    }

    OwnDictionary Load(const std::string& descriptions, const std::string& forms,
                       const std::vector<std::u16string>& caseEndings = {}) const
    {
        _home.WriteFile("words/descriptions.txt", "# Our own.\n" + descriptions);
        _home.WriteFile("words/forms.txt", forms);
        _spelling.emplace((_home.Folder() / "spelling").string());
        return OwnDictionary(_home.Folder() / "words", *_spelling, "Form of «{}»: {}", {u"SGI", u"R"}, caseEndings);
    }

private:
    TestHome _home;
    mutable std::optional<LevelMaker::SpellingDictionary> _spelling;
};

TEST_F(WordMeaningsTest, LendsAHeadwordsMeaningToItsForms)
{
    const OwnDictionary own = Load("cat = A small pet that purrs.\ncanción = Music to sing.\ngo = Move «go» along.\n"
                                   "hat = UN-approved headwear.\n",
                                   "went = go\n");
    EXPECT_TRUE(own.Faults().empty());

    const std::pair<std::u16string, std::string> cases[] = {
        {u"CAT", "A small pet that purrs."},
        {u"CATS", "Form of «cat»: a small pet that purrs."},
        {u"CANCION", "Music to sing."},
        {u"CANCIONES", "Form of «canción»: music to sing."},
        {u"WENT", "Form of «go»: move «go» along."},
        {u"HATS", "Form of «hat»: UN-approved headwear."},
    };
    for (const auto& [word, meaning] : cases)
        EXPECT_THAT(own.Describe(word), Optional(meaning)) << ToUtf8(word);
    for (const char16_t* unknown : {u"", u"cat", u"DOG", u"CANCIÓN"})
        EXPECT_FALSE(own.Describe(unknown)) << ToUtf8(unknown);
}

TEST_F(WordMeaningsTest, LendsAMeaningOnlyWhereTheFormIsPlainlyThatHeadwordsInflection)
{
    const OwnDictionary own =
        Load("corto = Of little length.\ncortar = To divide with a blade.\npago = Money handed over.\n"
             "tomar = To take.\nasar = To roast.\nasir = To grasp.\nsalir = To go out.\n",
             "salgo = salir\n");
    EXPECT_TRUE(own.Faults().empty());

    const std::pair<std::u16string, std::optional<std::string>> cases[] = {
        // A noun's or adjective's inflection wins over a verb's form.
        {u"CORTA", "Form of «corto»: of little length."},
        // A suffix or a prefix that makes another word lends nothing.
        {u"CORTITO", std::nullopt},
        {u"IMPAGO", std::nullopt},
        // The dictionary's own headword needs a meaning of its own; a name is no headword.
        {u"TOMO", std::nullopt},
        {u"TOMA", "Form of «tomar»: to take."},
        // A form of two described headwords is nobody's until forms.txt says whose.
        {u"ASO", std::nullopt},
        {u"SALGO", "Form of «salir»: to go out."},
    };
    for (const auto& [word, meaning] : cases)
        EXPECT_EQ(own.Describe(word), meaning) << ToUtf8(word);
}

TEST_F(WordMeaningsTest, WritesTheWordThatItExplainsAsItsLanguageDoes)
{
    const OwnDictionary own = Load("canción = Music to sing.\ntomar = To take.\nёлка = A fir.\n", "");
    // A form written both with and without an accent (tome, tomé) is shown as the wheel spells it.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"CANCION", u"CANCIÓN"}, {u"CANCIONES", u"CANCIONES"}, {u"TOMAR", u"TOMAR"},
        {u"TOMAS", u"TOMÁS"},     {u"TOME", u"TOME"},           {u"ЁЛКИ", u"ЁЛКИ"},
    };
    for (const auto& [word, written] : cases)
        EXPECT_THAT(own.WrittenForm(word), Optional(written)) << ToUtf8(word);
    EXPECT_FALSE(own.WrittenForm(u"CAT"));
}

TEST_F(WordMeaningsTest, TakesTheWordMeantWhereTheWheelSpellsTwoAlike)
{
    const OwnDictionary own = Load("andar = To walk.\nandá = A cry of the voseo.\npapa = The pope.\npapá = Dad.\n"
                                   "fiar = To trust.\nёлка = A fir.\nque = Joins clauses.\nqué = Asks.\n",
                                   "anda = andar\nfía = fiar\nелка = ёлка\n");
    EXPECT_TRUE(own.Faults().empty());

    const std::tuple<std::u16string, std::string, std::u16string> cases[] = {
        // A twin with an accent is not the word that forms.txt names.
        {u"ANDA", "Form of «andar»: to walk.", u"ANDA"},
        // Of two described twins, the one without accents, also for their forms.
        {u"PAPA", "The pope.", u"PAPA"},
        {u"PAPAS", "Form of «papa»: the pope.", u"PAPAS"},
        // A form that only the accented twin makes is that twin's (qués, of qué and not of que).
        {u"QUES", "Form of «qué»: asks.", u"QUÉS"},
        // Of a headword's forms that the wheel spells alike (fía, fiá), the one that forms.txt names.
        {u"FIA", "Form of «fiar»: to trust.", u"FÍA"},
        // Russian prints ё as е: the word is the headword itself.
        {u"ЕЛКА", "A fir.", u"ЁЛКА"},
    };
    for (const auto& [word, meaning, written] : cases)
    {
        EXPECT_THAT(own.Describe(word), Optional(meaning)) << ToUtf8(word);
        EXPECT_THAT(own.WrittenForm(word), Optional(written)) << ToUtf8(word);
    }
}

TEST_F(WordMeaningsTest, RefusesAMeaningThatUsesItsOwnWordOrAForm)
{
    const OwnDictionary own = Load("cat = A Cat-like pet.\nhat = Worn on the head, like other hats.\n"
                                   "canción = Canciones are sung.\ngo = To walk «go».\n",
                                   "went = come\n");
    EXPECT_THAT(own.Faults(),
                UnorderedElementsAre("cat: its meaning says 'cat'", "canción: its meaning says 'canciones'",
                                     "hat: its meaning says 'hats'", "went: a form of 'come', which has no meaning"));
}
TEST_F(WordMeaningsTest, TakesYoForYeWhenItLooksForTheOwnWord)
{
    // ёж has no forms in the dictionary, which lists ежа as a word of its own.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"ёж = Еж колючий.\n", {"ёж: its meaning says 'еж'"}},
        {"ёж = Зверёк: ежа узнают по иглам.\n", {"ёж: its meaning says 'ежа'"}},
        {"ёж = Ёжики и ежами зовут.\n", {"ёж: its meaning says 'ежами'"}},
        {"ёлка = Елки растут в лесу.\n", {"ёлка: its meaning says 'елки'"}},
        {"ёлка = Ель, что ставят на Новый год.\n", {}},
        {"ежа = Ёжа не бывает.\n", {"ежа: its meaning says 'ёжа'"}},
        {"ёж = Колючий зверёк, любит ежевику, «еж» по-старому.\n", {}},
    };
    for (const auto& [descriptions, faults] : cases)
        EXPECT_THAT(Load(descriptions, "", {u"а", u"и", u"ами"}).Faults(), ElementsAreArray(faults)) << descriptions;
}
} // namespace
} // namespace VELKO::LevelBaker
