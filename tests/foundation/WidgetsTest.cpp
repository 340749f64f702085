/*
 * Drives scroll pages, countdown texts, a popup loader and a full-screen fade with simulated
 * frames and mouse input. The fixture fixes the window size, so that drag distances in the tests
 * mean the same on each run. Make builds a widget from markup, MakePaginator adds pages to it, and
 * DragSlowly supplies a swipe in which distance matters and speed does not. Many checks concern
 * interruption: a second call arrives while an animation or callback is still under way, and the
 * tests pin down which callbacks may still run.
 */
#include "foundation/screens/FadeScreenController.h"
#include "foundation/screens/IResourcesScreen.h"
#include "foundation/scroll/ScrollPaginator.h"
#include "foundation/timers/UITimerText.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

namespace VELKO
{
namespace
{
using Screens::EScreenState;
using testing::ElementsAre;
using testing::Pair;

struct TestPopup : Screens::IResourcesPopupScreen<TestPopup>
{
    // Shared by all instances and not reset here, so the test that reads it expects the total of
    // its own closes.
    static inline int hideEvents = 0;

    void OnAfterHide() override
    {
        // Adds 1 when the flag is set and 0 when it is not. The flag is read before the base
        // handler runs, so nothing done there can alter the count.
        hideEvents += _showEvent;
        IResourcesPopupScreen::OnAfterHide();
    }
};
REGISTER_COMPONENT(TestPopup);

struct WidgetsTest : PlatformTest
{
    WidgetsTest() { Screen::SetWindowSize(1080, 1920); }

    // Returns the first T found in the built tree, so T may sit below the root. To remove such a
    // widget, destroy the root and not just the widget's owner.
    template <class T>
    static T* Make(std::string_view xml)
    {
        return Instantiate(Templates::Parse(xml))->GetComponentInChildren<T>(true);
    }

    // Each page holds an inner list that refers to the outer paginator as its parent, so a drag
    // starts on the list and may have to be handed on. Zero pages give an empty paginator. Page 0
    // is opened before returning, so handlers added by a test do not see that first change.
    ScrollPaginator* MakePaginator(int pages)
    {
        std::string children;
        for (int i = 0; i < pages; ++i)
            children += R"(<Canvas name="Page"><ScrollPaginatorPage/>
                             <ScrollRect name="List" style="scroll" stretch="0">)"
                        R"(<ScrollConflictManager parentScrollRect="#Pages"/></ScrollRect>
                           </Canvas>)";
        auto* paginator = Make<ScrollPaginator>(fmt::format(R"(<Canvas name="Root">
            <ScrollPaginator name="Pages" style="paginator" size="1000" togglers="#Dots">{}</ScrollPaginator>
            <Object name="Dots" style="paginator.dots" at="0 -700"/></Canvas>)",
                                                            children));
        Step();
        paginator->OpenPage(0, false);
        return paginator;
    }

    /// From the middle of the screen, coming to rest before the release.
    void DragSlowly(Vec2 distance)
    {
        constexpr int Frames = 60;
        // Starting half the distance before the centre keeps the path on the screen: for (-800,
        // 900) it runs from (940, 510) to (140, 1410) in a window of 1080 by 1920.
        const Vec2 from = Screen::Size() / 2.0f - distance / 2.0f;
        Input::QueueDown(Input::Mouse, from);
        for (int frame = 1; frame <= Frames; ++frame)
        {
            Step();
            Input::QueueMove(Input::Mouse, from + distance * (static_cast<float>(frame) / Frames));
        }
        // The pointer rests for a second before the release, so no speed is left and the paginator
        // has to decide by distance.
        Wait(1);
        Input::QueueUp(Input::Mouse, from + distance);
        Wait(1);
    }
};

TEST_F(WidgetsTest, ASwipeOverAnInnerListTurnsThePageOnlyWhenItIsLongAndSideways)
{
    auto* paginator = MakePaginator(3);
    // The drags share one paginator, so each starts on the page where the last one ended. On page
    // 0 a pull of 600 is too short and a steep one of 800 does not count, while 450 is enough on
    // page 1. The last pull finds no page after 2.
    const std::pair<Vec2, int> drags[] = {
        {{-600, 0}, 0}, {{-800, 900}, 0}, {{-800, 100}, 1}, {{-450, 0}, 2}, {{-900, 0}, 2}};
    for (const auto& [distance, page] : drags)
    {
        DragSlowly(distance);
        EXPECT_EQ(paginator->CurrentPageId(), page) << distance.x << " " << distance.y;
    }
}

TEST_F(WidgetsTest, AJumpInTheMiddleOfAnAnimationLeavesThePaginatorActive)
{
    auto* paginator = MakePaginator(3);
    std::vector<std::pair<int, int>> changes;
    paginator->onPageChanged.Add(this, [&](int page, int previous) { changes.emplace_back(page, previous); });
    paginator->OpenPage(2, true);
    Step(3);
    paginator->OpenPage(1, false);
    Wait(1);
    // The jump comes three frames into the animation towards page 2. That page is never reached
    // and must not be reported, so the single change is from 0 to 1.
    EXPECT_THAT(changes, ElementsAre(Pair(1, 0)));
    EXPECT_TRUE(paginator->IsActive() && !paginator->IsDragging());
}

TEST_F(WidgetsTest, OnePageOrNoneDividesByNothing)
{
    for (const int pages : {0, 1})
    {
        auto* paginator = MakePaginator(pages);
        DragSlowly({-700, 0});
        // No pages give -1 as the current page and one page gives 0. A division by the number of
        // pages, or by that number less one, would leave an infinite or undefined content
        // position, which isfinite catches.
        EXPECT_EQ(paginator->CurrentPageId(), pages - 1);
        EXPECT_TRUE(std::isfinite(paginator->Content()->AnchoredPosition().x));
        EXPECT_FALSE(paginator->ShowTogglers());
    }
}

TEST_F(WidgetsTest, AFlickComesToRestOnANeighbourWhateverTheDeceleration)
{
    // At a rate of 1 or more a flick never slows down, so its end must not be looked for by following it.
    for (const char* rate : {"0.135", "1", "1.5", "0"})
    {
        std::string pages;
        for (int i = 0; i < 3; ++i)
            pages += R"(<Canvas name="Page"><ScrollPaginatorPage/></Canvas>)";
        auto* paginator = Make<ScrollPaginator>(fmt::format(R"(<Canvas name="Root">
            <ScrollPaginator name="Pages" viewMask="#" animatedTime="0.35" size="1000">
              <ScrollRectWithEvents content="#PagesContent" decelerationRate="{}"/><HitArea/><RectMask/>
              <Object name="PagesContent" stretch="0">{}</Object>
            </ScrollPaginator></Canvas>)",
                                                            rate, pages));
        Step();
        paginator->OpenPage(0, false);
        const Vec2 from = Screen::Size() / 2.0f + Vec2(450, 0);
        Input::QueueDown(Input::Mouse, from);
        // Four quick moves of 225 cover 900 units, and the release follows a frame later, so the
        // pointer still has speed. Even so the page next to the first is expected, not the last
        // one.
        for (int frame = 1; frame <= 4; ++frame)
        {
            Step();
            Input::QueueMove(Input::Mouse, from - Vec2(225.0f * static_cast<float>(frame), 0));
        }
        Step();
        Input::QueueUp(Input::Mouse, from - Vec2(900, 0));
        Wait(1);
        EXPECT_EQ(paginator->CurrentPageId(), 1) << rate;
        // The owner's parent is the root canvas, so the whole tree goes before the next rate
        // builds its own.
        Destroy(paginator->Owner()->Parent());
        Step();
    }
}

TEST_F(WidgetsTest, TheFirstPageMayBeOpenedWithAnAnimation)
{
    auto* paginator =
        Make<ScrollPaginator>(R"(<Canvas name="Root"><ScrollPaginator name="Pages" style="paginator" size="1000">
        <Canvas name="Page"><ScrollPaginatorPage/></Canvas><Canvas name="Page"><ScrollPaginatorPage/></Canvas>
        </ScrollPaginator></Canvas>)");
    Step();
    std::vector<std::pair<int, int>> changes;
    paginator->onPageChanged.Add(this, [&](int page, int previous) { changes.emplace_back(page, previous); });
    paginator->OpenPage(1, true);
    Wait(1);
    // No page was opened before, so the previous page is reported as -1.
    EXPECT_THAT(changes, ElementsAre(Pair(1, -1)));
    EXPECT_TRUE(paginator->IsActive() && !paginator->IsDragging());
}

TEST_F(WidgetsTest, ATimerFormatsEachStyleAndRedrawsAfterAWholeSecondJump)
{
    // 93725 s are 26 h, 2 min and 5 s. A style without hours does not wrap its minutes at 60: 1562
    // * 60 + 5 = 93725.
    for (const auto& [style, text] :
         {std::pair{"HH_MM_SS", "26:02:05"}, {"MM_SS", "1562:05"}, {"SS", "93725"}, {"HH_MM", "26:02"}})
    {
        auto* timer =
            Make<UITimerText>(fmt::format(R"(<Text name="Timer"><UITimerText timerStyle="{}"/></Text>)", style));
        // The extra 0.6 s is cut off, not rounded up, so the text still ends in 05.
        timer->StartTimer(Clock::UtcNow().AddSeconds(93725.6), true);
        EXPECT_EQ(timer->GetComponent<Text>()->GetText(), text);
        Wait(0.1f);
        // Together with the waits about a minute passes, from 26:02:05 to 26:01:05. The seconds
        // digits are the same before and after, so a redraw triggered by those alone would miss
        // the change.
        Clock::Advance(60 - 0.25);
        Wait(0.2f);
        EXPECT_NE(timer->GetComponent<Text>()->GetText(), text);
    }
}

TEST_F(WidgetsTest, ATimerThatEndsAtOnceKeepsTheOneThatItsCallbackStarts)
{
    auto* timer = Make<UITimerText>(R"(<Text name="Timer"><UITimerText/></Text>)");
    int alarms = 0;
    // The end time is already reached, so the callback runs inside StartTimer and starts a second
    // timer there. When the outer call goes on, it must not clear that new timer.
    timer->StartTimer(Clock::UtcNow(), true,
                      [&] { timer->StartTimer(Clock::UtcNow().AddSeconds(1), true, [&] { ++alarms; }); });
    EXPECT_TRUE(timer->IsActive());
    timer->StopTimer();
    // Twice as long as the second timer had left, so an alarm that StopTimer failed to cancel
    // would show.
    Wait(2);
    EXPECT_EQ(alarms, 0);

    timer->StartTimer(Clock::UtcNow(), true, [&] { ++alarms; });
    EXPECT_EQ(alarms, 1);
    EXPECT_FALSE(timer->IsActive());
}

TEST_F(WidgetsTest, AWrapperLoadsOnePopupWhoseContinuationAndHideEventsRunOncePerClose)
{
    auto* wrapper = Make<TestPopup>(R"(<TestPopup name="Loader" resourcesPath="Test/Popup"/>)");
    // Hiding before the first Show must not load the popup just to close it.
    wrapper->Hide();
    EXPECT_TRUE(wrapper->Owner()->Children().empty());

    int continued = 0;
    wrapper->Show();
    wrapper->OnHide([&] { ++continued; });
    // This Hide comes while the popup is still opening and is ignored; the one a second later
    // closes it.
    wrapper->Hide();
    EXPECT_EQ(TestPopup::Instance()->ScreenState(), EScreenState::OPENING);
    Wait(1);
    wrapper->Hide();
    Wait(1);
    EXPECT_EQ(TestPopup::Instance()->ScreenState(), EScreenState::CLOSE);

    wrapper->Show(false);
    // The popup loaded by the first Show is used again, so there is still one child.
    EXPECT_EQ(wrapper->Owner()->Children().size(), 1u);
    SceneManager::LoadScene("L5_Empty");
    // Leaving the scene closes the popup for the second time. The continuation was used up by the
    // first close, while the hide event counts both.
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(TestPopup::hideEvents, 2);
}

TEST_F(WidgetsTest, TheCoverHoldsTheTapsUntilItHasClearedAndAnInterruptedFadeCallsBackAsItSays)
{
    auto* button =
        Make<Button>(R"(<Canvas name="Screen"><Button name="Below" stretch="0"><HitArea/></Button></Canvas>)");
    int taps = 0;
    button->onClick.Add(this, [&] { ++taps; });
    auto* fade = Instantiate("App/Fade")->GetComponent<Screens::FadeScreenController>();
    const auto tap = [this]
    {
        Input::QueueDown(Input::Mouse, Screen::Size() / 2.0f);
        Step();
        Input::QueueUp(Input::Mouse, Screen::Size() / 2.0f);
        Step();
    };
    // The cover takes taps for as long as its canvas is enabled.
    const auto covered = [fade] { return fade->GetComponent<Canvas>()->IsEnabled(); };

    std::string calls;
    // With true the cover stays once it has faded in: three seconds later it still holds the tap.
    // With false, further down, it clears again by itself.
    fade->FadeIn(0.5f, true);
    Wait(3);
    tap();
    EXPECT_EQ(taps, 0);

    // A fade-out first ends the fade-in that is under way, whose callback then runs.
    fade->FadeIn(0.5f, true, [&] { calls += "in "; });
    Wait(0.2f);
    fade->FadeOut(0.5f, 0, [&] { calls += "out "; });
    // No frame has run since FadeOut was called, so the fade-in's callback must have run within
    // that call.
    EXPECT_EQ(calls, "in ");
    tap();
    EXPECT_EQ(taps, 0);
    Wait(0.6f);
    EXPECT_EQ(calls, "in out ");
    EXPECT_FALSE(covered());
    tap();
    EXPECT_EQ(taps, 1);

    // A fade-in replaces a fade-out that is under way, which then never calls back.
    fade->FadeOut(0.5f, 0, [&] { calls += "lost "; });
    Wait(0.2f);
    fade->FadeIn(0.5f, false, [&] { calls += "round "; });
    Wait(2);
    EXPECT_EQ(calls, "in out round ");
    EXPECT_FALSE(covered());

    fade->FadeIn(0.5f, true);
    fade->StopFade();
    // StopFade takes effect at once: the canvas is off and the image clear without another frame.
    EXPECT_FALSE(covered());
    EXPECT_EQ(fade->Owner()->GetComponentInChildren<Image>()->Alpha(), 0);
}
} // namespace
} // namespace VELKO
