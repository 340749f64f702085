/*
 * Hands query strings to the link receiver and checks how they are split, that malformed ones
 * leave no trace, and that valid developer links switch tracing on.
 */
#include "devtools/logger/DebugLogger.h"
#include "devtools/mode/DevUI.h"
#include "platform/Platform.h"
#include "services/links/DynamicLinksController.h"
#include "services/links/FirebaseDynamicLinksController.h"
#include "support/PlatformTest.h"

namespace VELKO::Services
{
using DevTools::DevUI;
using Links = PlatformTest;
using Receiver = FirebaseDynamicLinksController;

TEST_F(Links, AQueryIsSplitWithoutDecoding)
{
    const NameValueCollection pairs =
        Receiver::ParseQueryString("https://t.example/?Type=X&value=%41&VALUE=b&a=b=c&bare");
    // Keys match in any case and a repeated key joins its values with a comma, as in %41,b. A pair
    // with two equals signs reads as empty, like one with none; a missing key gives no value at
    // all.
    EXPECT_EQ(pairs.Get("type"), "X");
    EXPECT_EQ(pairs.Get("value"), "%41,b");
    EXPECT_EQ(pairs.Get("a"), "");
    EXPECT_EQ(pairs.Get("bare"), "");
    EXPECT_EQ(pairs.Get("missing"), std::nullopt);
}

TEST_F(Links, MalformedQueriesChangeNothing)
{
    DynamicLinksController::Instance()->Initialize();
    const auto keys = Platform::Preferences().Keys();
    // 263 is 7 + 256, and 7 is the number of DEV, so a type squeezed into one byte would pass.
    // Type names, unlike values, must match in case.
    for (const char* query :
         {"", "?", "&&==", "value=qa_pnl", "type=dev&value=qa_pnl", "type=263&value=qa_pnl", "type=DEV",
          "type=DEV&value=", "type=DEV&value=qa%5Fpnl", "type=DEV&type=DEV&value=qa_pnl", "type=DEV&value=qa_pnl=1",
          "type=MAIL_SUPPORT&value=TRUE", "type=SET_CAMPAIGN", "type=CLEAR_DATA&value=../",
          "type=OPEN_LOCATION&value=two", "type=\xff\xfe&value=\xc3"})
    {
        Receiver::OnReceiveQueryString(query);
        EXPECT_FALSE(DevUI::IsDeveloperMode()) << query;
    }
    EXPECT_EQ(Platform::Preferences().Keys(), keys);
    EXPECT_EQ(home.CallCount("links") + home.CallCount("sharing"), 0);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Links, DeveloperLinksTakeTheirTypeAsANumberAndTheirValueInAnyCase)
{
    DynamicLinksController::Instance()->Initialize();
    // Starts at Error, so that the level Log read below must come from the links.
    Log::SetFilter(ELogType::Error);
    Receiver::OnReceiveQueryString("type=7&value=QA_PNL");
    Receiver::OnReceiveQueryString("type=DEV&value=trace_allow");
    Receiver::OnReceiveQueryString("type=DEV&value=trace_file");
    EXPECT_TRUE(DevUI::IsDeveloperMode());
    EXPECT_EQ(DevTools::DebugLogger::LogLevel(), ELogType::Log);
    EXPECT_TRUE(DevTools::DebugLogger::WriteLogFile);
}
} // namespace VELKO::Services
