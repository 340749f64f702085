/*
 * Checks how SpreadScore fills a row: plus sign first, then a digit per box. Surplus digits join
 * the first digit box, as 12 in 125, and spare boxes stay empty.
 */
#include "modes/score_table/WordsSpecialScoreDescriptionUI.h"

#include <gmock/gmock.h>

namespace VELKO::Modes
{
TEST(ScoreTableTest, ThePointsAreSpreadOverTheBoxesOfARow)
{
    using testing::ElementsAre;
    EXPECT_THAT(WordsSpecialScoreRowUI::SpreadScore(15, 2), ElementsAre("+", "15"));
    EXPECT_THAT(WordsSpecialScoreRowUI::SpreadScore(15, 4), ElementsAre("+", "1", "5", ""));
    EXPECT_THAT(WordsSpecialScoreRowUI::SpreadScore(125, 3), ElementsAre("+", "12", "5"));
}
} // namespace VELKO::Modes
