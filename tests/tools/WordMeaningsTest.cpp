#include "level_maker/SpellingDictionary.h"
#include "level_maker/baker/OwnDictionary.h"
#include "support/TestHome.h"

#include <gmock/gmock.h>

namespace VELKO::LevelBaker
{
namespace
{
using testing::Optional;
using testing::UnorderedElementsAre;

class WordMeaningsTest : public testing::Test
{
protected:
    WordMeaningsTest()
    {
        _home.WriteFile("spelling.aff", "SET UTF-8\nSFX S Y 2\nSFX S 0 s [^n]\nSFX S ón ones ón\n");
        _home.WriteFile("spelling.dic", "4\ncat/S\nhat/S\ncanción/S\ngo\n");
    }

    OwnDictionary Load(const std::string& descriptions, const std::string& forms) const
    {
        _home.WriteFile("words/descriptions.txt", "# Our own.\n" + descriptions);
        _home.WriteFile("words/forms.txt", forms);
        _spelling.emplace((_home.Folder() / "spelling").string());
        return OwnDictionary(_home.Folder() / "words", *_spelling, "Form of «{}»: {}");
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

TEST_F(WordMeaningsTest, RefusesAMeaningThatUsesItsOwnWordOrAForm)
{
    const OwnDictionary own = Load("cat = A Cat-like pet.\nhat = Worn on the head, like other hats.\n"
                                   "canción = Canciones are sung.\ngo = To walk «go».\n",
                                   "went = come\n");
    EXPECT_THAT(own.Faults(),
                UnorderedElementsAre("cat: its meaning says 'cat'", "canción: its meaning says 'canciones'",
                                     "hat: its meaning says 'hats'", "went: a form of 'come', which has no meaning"));
}
} // namespace
} // namespace VELKO::LevelBaker
