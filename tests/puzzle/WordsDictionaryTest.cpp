/*
 * Looks words up in the shared dictionary of each language and checks both what is found and what
 * must not be. Inflected forms lead to the description of their base word.
 */
#include "puzzle/dictionary/WordsDictionaryConfigs.h"

namespace VELKO::Words
{
namespace
{
using testing::HasSubstr;
using testing::Optional;

TEST(WordsDictionary, DescribesWordsAndTheirFormsInEveryLanguage)
{
    const auto dictionary = WordsDictionaryConfigs::Instance();

    // Keys are upper case. Spanish ones drop accents, as in CANCION and ANGEL, but keep Ñ, and
    // Russian ones keep Ё.
    const std::tuple<ELanguage, std::u16string, std::string> cases[] = {
        {ELanguage::English, u"HAT", "A covering for the head"},
        {ELanguage::English, u"HATS", "A form of “hat”: a covering for the head"},
        {ELanguage::English, u"CAT", "A small furry pet"},
        {ELanguage::English, u"ATE", "“eat”"},
        {ELanguage::Russian, u"КОТ", "Домашний пушистый зверь"},
        {ELanguage::Russian, u"КОТА", "Форма слова «кот»: домашний пушистый зверь"},
        {ELanguage::Russian, u"ЁЛКА", "Хвойное дерево"},
        {ELanguage::Spanish, u"CANCION", "Composición para cantar"},
        {ELanguage::Spanish, u"GATOS", "Forma de «gato»: animal doméstico"},
        {ELanguage::Spanish, u"ANGEL", "Ser espiritual con alas"},
        {ELanguage::Spanish, u"NIÑO", "Persona de pocos años"},
    };
    // Only a part of each text is compared, so a description may say more than the expected words.
    for (const auto& [language, word, meaning] : cases)
        EXPECT_THAT(dictionary->GetDescription(language, word), Optional(HasSubstr(meaning))) << ToUtf8(word);

    for (const char16_t* unknown : {u"", u"cat", u"CZZ", u"КОТ"})
        EXPECT_FALSE(dictionary->GetDescription(ELanguage::English, unknown));
    // A word known in one language must not be found through another.
    EXPECT_FALSE(dictionary->GetDescription(ELanguage::Spanish, u"CAT"));
    EXPECT_FALSE(dictionary->GetDescription(ELanguage::Russian, u"кот"));
}
} // namespace
} // namespace VELKO::Words
