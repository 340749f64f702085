/*
 * Checks how marked-up text is laid out, how localized terms and plural forms are filled in, and
 * how often glyphs are rasterised. Label builds an overlay from markup and hands back its Text;
 * the tests then change size, text, parameter or language and read back line counts, fitted sizes
 * and plain text. The plural tests need no overlay and call Plurals directly. Language and glyph
 * cache are reached through static calls, so the tests that switch to Russian go back to English,
 * and glyph counts are compared as differences.
 */
#include "engine/text/GlyphCache.h"
#include "support/StageTest.h"

namespace VELKO
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public StageTest
{
protected:
    // The text goes in through SetText and not through the markup, so tags and quotes in it don't
    // meet the overlay's own parser. A leading @ is then plain text, while in the text attribute
    // it names a term.
    Text& Label(const std::string& attributes, const std::string& text = "")
    {
        MakeOverlay("<Text name='Label' " + attributes + "/>");
        // An empty text is not set, so that a text attribute such as '@Test/Stars' keeps its
        // effect.
        if (!text.empty())
            Get<Text>("Label").SetText(text);
        return Get<Text>("Label");
    }
};

TEST_F(TextTest, TagsAreHiddenAndAnythingElseShows)
{
    // A tag whose value can't be used, like a colour of "nonsense" or a size of -1, stays visible,
    // and so does a < that opens no tag. Closing tags without an opener are hidden.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<b>Ё</b><color=#FF0000>ñ</color><size=20>c</size>", "Ёñc"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=nonsense>a<size=-1><", "<color=nonsense>a<size=-1><"},
        {"</color></size>a", "a"}};
    for (const auto& [source, plain] : cases)
        EXPECT_EQ(Label("", source).PlainText(), plain);
    EXPECT_EQ(Label("richText='false'", "<b>a").PlainText(), "<b>a");
}

TEST_F(TextTest, WidthFollowsKerningAndTags)
{
    // At size 100 kerning is large enough to measure: the pairs below must be more than one unit
    // narrower than their letters apart. It also makes <size=50> half the label's size, hence half
    // the width.
    const auto width = [this](const std::string& text)
    { return Label("font='Regular' fontSize='100'", text).PreferredWidth(); };
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);
    EXPECT_LT(width("ГА"), width("Г") + width("А") - 1);
    EXPECT_GT(width("<b>fern</b>"), width("fern"));
    EXPECT_NEAR(width("<size=50>fern</size>"), width("fern") / 2, 0.01f);
}

TEST_F(TextTest, WrapsThenShrinksAndBreaksAWordOnlyAsALastResort)
{
    struct Case
    {
        std::string attributes;
        std::string text;
        int lines;
        bool shrinks;
        bool overflows;
    };
    // The order of remedies is wrap, shrink, break. At 180 by 200 the three words wrap into two
    // lines; at a height of 44 two lines no longer fit, so the font shrinks until one line holds
    // them. A single word too wide for 240 shrinks as well and is split only when shrinking is
    // off. In the 1 by 1 box the minimum of 40 stops the shrinking, which leaves one letter on
    // each line. Both cases that split a word count as overflowing. An empty line counts as a
    // line.
    for (const Case& each : std::vector<Case>{{"", "one two three", 1, false, false},
                                              {"size='900 200'", "one\n\ntwo", 3, false, false},
                                              {"size='180 200'", "one two three", 2, false, false},
                                              {"size='180 44'", "one two three", 1, true, false},
                                              {"size='180 200' wrap='false'", "one two three", 1, true, false},
                                              {"size='240 400'", "Поздравляем", 1, true, false},
                                              {"size='240 400' shrink='false'", "Поздравляем", 2, false, true},
                                              {"size='1 1' minFontSize='40'", "abc", 3, true, true}})
    {
        SCOPED_TRACE(each.attributes);
        const Text& label = Label(each.attributes, each.text);
        EXPECT_EQ(label.LineCount(), each.lines);
        EXPECT_EQ(label.FittedFontSize() < label.FontSize(), each.shrinks);
        EXPECT_EQ(label.Overflows(), each.overflows);
    }
}

TEST_F(TextTest, BreaksAfterAHyphenOnlyBetweenLongParts)
{
    const auto width = [this](const std::string& text) { return Label("", text).PreferredWidth(); };
    struct Case
    {
        std::string text;
        /// The box is as wide as this, and a little more.
        std::string room;
        std::vector<std::string> lines;
    };
    // A hyphen is a place to break only if both parts are long enough. Three letters before it
    // (что-) or two after it (-то) are too few, so the whole word moves down although its first
    // part had room. With six and eight letters, северо- stays on the first line.
    for (const Case& each :
         std::vector<Case>{{"Пойдём что-нибудь починим", "Пойдём что-", {"Пойдём", "что-нибудь", "починим"}},
                           {"Ну наконец-то дома", "Ну наконец-", {"Ну", "наконец-то", "дома"}},
                           {"Тёплый северо-западный", "Тёплый северо-", {"Тёплый северо-", "западный"}}})
    {
        SCOPED_TRACE(each.text);
        float widest = 0;
        // The line count alone would not show where the breaks fall, so the widest expected line
        // is compared with the laid out text too. It is measured first, because width() builds an
        // overlay of its own.
        for (const std::string& line : each.lines)
            widest = std::max(widest, width(line));
        // The two spare units make sure that the room's text fits, so a break before it comes from
        // the hyphen rule and not from rounding.
        const Text& label = Label(fmt::format("size='{} 400'", width(each.room) + 2), each.text);
        EXPECT_EQ(label.LineCount(), std::ssize(each.lines));
        EXPECT_NEAR(label.TextRect().size.x, widest, 1);
        EXPECT_EQ(label.FittedFontSize(), label.FontSize());
    }
}

TEST_F(TextTest, FitsItsPreferredSizeWithoutShrinking)
{
    Text& label = Label("", "¿Dónde está el helecho candela?");
    // The preferred width gives one line, and 300 forces a wrap. Both must fit at full size in the
    // height that PreferredHeight gives for that width.
    for (const float width : {label.PreferredWidth(), 300.0f})
    {
        label.Owner()->SetSize({width, label.PreferredHeight(width)});
        EXPECT_EQ(label.FittedFontSize(), label.FontSize());
        EXPECT_EQ(label.LineCount() == 1, width != 300);
    }
}

TEST_F(TextTest, TypingKeepsTheLayoutOfTheWholeText)
{
    Text& label = Label("size='300 200' align='TopRight'", "<b>При</b>вет, Анна и Том");
    const Rect whole = label.TextRect();
    // The limit counts letters, not tags: four letters reach one past the bold part. PlainText
    // follows the limit, while CharacterCount and TextRect still describe all 18 characters, so
    // right-aligned text does not slide while it is typed.
    label.SetMaxVisibleCharacters(4);
    EXPECT_EQ(label.PlainText(), "Прив");
    EXPECT_EQ(label.CharacterCount(), 18);
    EXPECT_EQ(label.TextRect(), whole);
    // The box of 300 by 200 is centred on the origin, which puts its top right corner at (150,
    // 100).
    EXPECT_LT(Distance(whole.Max(), {150, 100}), 0.01f);
}

TEST_F(TextTest, TermFollowsTheLanguageAndKeepsItsParameters)
{
    // The key ends at the first =, so the value may hold another one. Spaces around the key and
    // value, the comment line and the trailing \r are dropped, and the two characters \n become a
    // line break.
    Localization::AddTexts("English", "# A comment\nTest/Stars = Stars = {[count]}\\nleft\r\n");
    Localization::AddTexts("Russian", "Test/Stars=Звёзд: {[count]}");
    Text& label = Label("text='@Test/Stars'");
    label.SetParameter("count", 7);
    EXPECT_EQ(label.PlainText(), "Stars = 7\nleft");

    Localization::SetLanguage("Russian");
    // An unknown language leaves the current one in place and, as the last check shows, reports no
    // error.
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(Localization::LanguageCode(), "ru");
    EXPECT_EQ(label.PlainText(), "Звёзд: 7");

    // Setting a text lets go of the term, so the next change of language must leave the label
    // alone.
    label.SetText("@plain");
    Localization::SetLanguage("English");
    EXPECT_EQ(label.PlainText(), "@plain");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST(PluralsTest, EachLanguagePicksTheFormOfItsRule)
{
    struct Case
    {
        std::int64_t number;
        std::string_view en;
        std::string_view ru;
        std::string_view es;
    };
    // Russian goes by the last digits: 1 takes the first form, 2 to 4 the second, the rest the
    // third, and 11 to 14 also the third. So 1001 is like 1, but 112 is like 12. The sign is
    // ignored: -3 is like 3. In English and Spanish 1 and -1 are singular, and 0 is plural.
    const std::vector<Case> cases{{0, "levels", "уровней", "niveles"},    {1, "level", "уровень", "nivel"},
                                  {2, "levels", "уровня", "niveles"},     {4, "levels", "уровня", "niveles"},
                                  {5, "levels", "уровней", "niveles"},    {11, "levels", "уровней", "niveles"},
                                  {12, "levels", "уровней", "niveles"},   {14, "levels", "уровней", "niveles"},
                                  {21, "levels", "уровень", "niveles"},   {22, "levels", "уровня", "niveles"},
                                  {25, "levels", "уровней", "niveles"},   {101, "levels", "уровень", "niveles"},
                                  {111, "levels", "уровней", "niveles"},  {112, "levels", "уровней", "niveles"},
                                  {1001, "levels", "уровень", "niveles"}, {-1, "level", "уровень", "nivel"},
                                  {-3, "levels", "уровня", "niveles"}};
    for (const Case& test : cases)
    {
        const auto form = [&](std::string_view forms, std::string_view code)
        { return Plurals::Choose("{[COUNT]|" + std::string(forms) + "}", "[COUNT]", test.number, code); };
        EXPECT_EQ(form("level|levels", "en"), test.en) << test.number;
        EXPECT_EQ(form("уровень|уровня|уровней", "ru"), test.ru) << test.number;
        EXPECT_EQ(form("nivel|niveles", "es"), test.es) << test.number;
    }
}

TEST(PluralsTest, ChoosesEveryChoiceOfItsPlaceholderAndNoOther)
{
    // A bare {0} is left for the number to be filled in later. If there are fewer forms than the
    // rule asks for, the last one is used, so 7 gives "one"; an empty form is valid and gives
    // nothing. A longer name such as [COUNTS] is no match, and an unclosed choice stays as it is.
    const std::vector<std::tuple<std::string, std::string_view, std::int64_t, std::string>> cases{
        {"{0} {0|day|days}, {1} {1|hour|hours}", "0", 1, "{0} day, {1} {1|hour|hours}"},
        {"{[COUNT]|Sólo queda|Quedan} {[COUNT]} {[COUNT]|día|días}", "[COUNT]", 3, "Quedan {[COUNT]} días"},
        {"{[COUNT]|one}", "[COUNT]", 7, "one"},
        {"{[COUNT]|a|}", "[COUNT]", 2, ""},
        {"{[COUNTS]|a|b} {[COUNT]}", "[COUNT]", 2, "{[COUNTS]|a|b} {[COUNT]}"},
        {"{[COUNT]|never closed", "[COUNT]", 2, "{[COUNT]|never closed"}};
    for (const auto& [text, placeholder, number, chosen] : cases)
        EXPECT_EQ(Plurals::Choose(text, placeholder, number, "en"), chosen) << text;
}

TEST_F(TextTest, ParameterPicksTheFormsOfTheCurrentLanguage)
{
    Localization::AddTexts("English", "Test/Levels = Win {[COUNT]} more {[COUNT]|level|levels}");
    Localization::AddTexts("Russian", "Test/Levels = Пройдите ещё {[COUNT]} {[COUNT]|уровень|уровня|уровней}");
    Text& label = Label("text='@Test/Levels'");
    label.SetParameter("COUNT", 1);
    EXPECT_EQ(label.PlainText(), "Win 1 more level");
    label.SetParameter("COUNT", 3);
    EXPECT_EQ(label.PlainText(), "Win 3 more levels");

    Localization::SetLanguage("Russian");
    EXPECT_EQ(label.PlainText(), "Пройдите ещё 3 уровня");
    // Fill works on the raw term and does both steps at once, choosing the form and putting in the
    // number.
    EXPECT_EQ(Plurals::Fill(Localization::Get("Test/Levels"), "[COUNT]", 5), "Пройдите ещё 5 уровней");
    Localization::SetLanguage("English");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(TextTest, UnknownTermIsReported)
{
    Label("text='@NoSuchTerm'");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("NoSuchTerm")));

    std::vector<std::string> missing;
    // This listener receives the bare name as its second argument. SetTerm likewise takes the name
    // without the @ of the attribute.
    Log::OnMissing().Add(this, [&](std::string_view, std::string_view name) { missing.emplace_back(name); });
    Get<Text>("Label").SetTerm("NorThis");
    EXPECT_THAT(missing, ElementsAre("NorThis"));
}

TEST_F(TextTest, ScaleTweenRasterisesAGlyphOnlyAFewTimes)
{
    Text& label = Label("fontSize='900'", "W");
    const int before = GlyphCache::RasterisedCount();
    for (int frame = 1; frame <= 100; ++frame)
    {
        label.Owner()->SetLocalScale(frame / 100.0f);
        Renderer::BuildFrame();
    }
    // A hundred scales may cost two to seven rasterisations: neighbouring scales have to share a
    // glyph, yet one made for a tiny scale must not serve the full size.
    EXPECT_THAT(GlyphCache::RasterisedCount() - before, testing::AllOf(testing::Gt(1), testing::Lt(8)));
}

TEST_F(TextTest, DrawsTheSameAfterTheGlyphPagesHaveFilledUp)
{
    Text& label = Label("fontSize='2400' color='#FF0000' outline='100' outlineColor='#0000FF'", "I");
    const auto expectLetter = []
    {
        const Bitmap picture = Renderer::Capture();
        std::vector<Pixel> colors;
        for (int x = picture.Width() / 2; x < picture.Width(); ++x)
            colors.push_back(picture.At(x, picture.Height() / 2));
        EXPECT_EQ(colors.front(), (Pixel{255, 0, 0, 255}));
        EXPECT_THAT(colors, testing::Contains(Pixel{0, 0, 255, 255}));
    };
    expectLetter();
    for (char32_t letter = U'А'; letter <= U'я'; ++letter)
    {
        label.SetText(ToUtf8(letter) + "<b>" + ToUtf8(letter));
        Renderer::BuildFrame();
    }
    label.SetText("I");
    const int before = GlyphCache::RasterisedCount();
    expectLetter();
    EXPECT_GT(GlyphCache::RasterisedCount(), before);
}
} // namespace
} // namespace VELKO
