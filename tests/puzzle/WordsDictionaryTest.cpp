#include "puzzle/dictionary/WordsDictionaryConfigs.h"

namespace VELKO::Words
{
namespace
{
using testing::HasSubstr;
using testing::Optional;

TEST(WordsDictionary, DescribesEnglishWordsAndTheirForms)
{
    const auto dictionary = WordsDictionaryConfigs::Instance();

    EXPECT_THAT(dictionary->GetDescription(ELanguage::English, u"CAT"), Optional(HasSubstr("Feline")));
    EXPECT_THAT(dictionary->GetDescription(ELanguage::English, u"CATS"), Optional(HasSubstr("“cat”: feline")));
    EXPECT_THAT(dictionary->GetDescription(ELanguage::English, u"ATE"), Optional(HasSubstr("“eat”")));
    for (const char16_t* unknown : {u"", u"cat", u"CZZ", u"КОТ"})
        EXPECT_FALSE(dictionary->GetDescription(ELanguage::English, unknown));

    EXPECT_TRUE(dictionary->HasDescriptions(ELanguage::English));
    EXPECT_FALSE(dictionary->HasDescriptions(ELanguage::Russian));
    EXPECT_FALSE(dictionary->GetDescription(ELanguage::Spanish, u"CAT"));
}
} // namespace
} // namespace VELKO::Words
