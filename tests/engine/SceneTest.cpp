/*
 * Runs the engine through small XML templates and compares the order of component hooks, task
 * steps and log lines with exact expected lists. Probe and the coroutines append to one global
 * journal, which the tests read and empty between steps. Time moves only when a test calls Step,
 * so waits are counted in frames. The fixture's constructor empties the journal and starts
 * capturing log lines, and its destructor shuts the runtime down.
 */
#include "engine/Engine.h"

#include <gmock/gmock.h>

namespace VELKO
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> journal;

// Hands over the entries and leaves the journal empty, so a later check sees only what happened
// since this call.
std::vector<std::string> TakeJournal()
{
    return std::exchange(journal, {});
}

/// Writes its hooks into the journal.
struct Probe : Component
{
    void Bind(Fields& fields) override
    {
        fields.Optional("friend", other);
        fields.Optional("hide", hide);
        fields.Optional("value", value);
    }
    void Note(std::string_view hook) { journal.push_back(fmt::format("{}.{}", Owner()->Name(), hook)); }
    void OnCreate() override
    {
        // The friend's value goes into the entry to show how far binding has come: "A.create(7)"
        // can appear only if both the reference and B's own value were set before A's hook ran.
        Note(other ? fmt::format("create({})", other->value) : "create");
        // Switches the object off from inside its own creation hook, while its children may still
        // be waiting for theirs.
        if (hide)
            Owner()->SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    Ref<Probe> other;
    bool hide = false;
    int value = 0;
};
REGISTER_COMPONENT(Probe);

struct SceneTest : testing::Test, Object
{
    SceneTest()
    {
        Content::AddRoot("test-content");
        // The journal outlives each fixture, and the shutdown of the previous test can still write
        // disable and destroy entries into it.
        journal.clear();
        Log::OnMessage().Add(this, [this](ELogType, const std::string& line) { logged.push_back(line); });
    }
    // Shutdown runs in the destructor body, while logged still exists, so lines logged during
    // shutdown have somewhere to go.
    ~SceneTest() override { Runtime::Shutdown(); }

    static GameObject* Make(std::string_view xml) { return Instantiate(Templates::Parse(xml)); }
    // Runs the given number of frames of 1/60 second each; zero or a negative count runs none.
    static void Step(int frames = 1)
    {
        while (frames-- > 0)
            Runtime::Step(1.0f / 60);
    }

    std::vector<std::string> logged;
};

TEST_F(SceneTest, BindsEverythingBeforeAnyHookAndDestroysAtTheEndOfTheFrame)
{
    const Ref<GameObject> root = Make(R"(<Probe name="A" friend="#B"><Probe name="B" value="7"/></Probe>)");
    EXPECT_THAT(TakeJournal(), ElementsAre("A.create(7)", "B.create", "A.enable", "B.enable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A.start", "B.start", "A.update", "B.update", "A.late", "B.late"));
    root->SetActive(false);
    Destroy(root);
    // Destroy only marks the object: the reference stays valid until the frame ends and then tests
    // false.
    EXPECT_TRUE(root);
    Step();
    EXPECT_FALSE(root);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.disable", "B.disable", "A.destroy", "B.destroy"));
}

TEST_F(SceneTest, AnObjectMaySwitchItselfOffWhileItIsCreated)
{
    GameObject* root = Make(R"(<Probe name="A" hide="true"><Probe name="B"/><Probe name="C" active="false"/></Probe>)");
    Step();
    // B is created although A has just hidden itself, but C, inactive in the template, gets no
    // hook. Neither A nor B is enabled or started by the step.
    EXPECT_THAT(TakeJournal(), ElementsAre("A.create", "B.create"));
    root->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.enable", "B.enable"));
}

TEST_F(SceneTest, AHeldLoadWaitsAndTheOldSceneIsGoneBeforeTheNewOneWakes)
{
    SceneManager::LoadScene("HooksA");
    SceneManager::sceneUnloaded.Add(this, [](Scene* scene) { journal.push_back("unloaded " + scene->Name()); });
    const SceneOperation load = SceneManager::LoadSceneAsync("HooksB");
    load.SetAllowSceneActivation(false);
    Step(10);
    // A held load stops at 0.9 however many frames pass; the last part needs activation to be
    // allowed.
    EXPECT_EQ(load.Progress(), 0.9f);

    journal.clear();
    load.SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_THAT(journal, ElementsAre("A.disable", "A.destroy", "unloaded HooksA", "B.create", "B.enable", "B.start",
                                     "B.update", "B.late"));
}

TEST_F(SceneTest, PauseAndResumeAlternateAndShutdownReachesPersistentObjects)
{
    DontDestroyOnLoad(Make(R"(<Probe name="A"/>)"));
    journal.clear();
    // Repeated states are dropped: the first false and the second true leave no entry, so four
    // calls give one pause and one resume. Shutdown then adds a pause of its own before quit.
    for (const bool paused : {false, true, true, false})
        Runtime::SetPaused(paused);
    Runtime::Shutdown();
    EXPECT_THAT(journal, ElementsAre("A.pause", "A.resume", "A.pause", "A.quit", "A.disable", "A.destroy"));
}

TEST_F(SceneTest, AnchorsFollowTheParentAndReparentingCanKeepThePlace)
{
    GameObject* root = Make(R"(<Object name="Root" size="200 100" at="10 10" scale="2">
                                 <Object name="Fill" stretch="10 20 30 40"/>
                                 <Object name="Corner" anchor="top-right" pivot="top-right" at="-5 -5" size="20"/>
                               </Object>)");
    GameObject* corner = root->Find("Corner");
    // Stretch insets come off the parent's size: 200 - 10 - 30 = 160 wide and 100 - 20 - 40 = 40
    // high.
    EXPECT_EQ(root->Find("Fill")->Size(), Vec2(160, 40));
    root->SetSize({400, 100});
    const Rect before = corner->WorldRect();
    // The root's origin is its centre, so its right edge is 200 local units away after the resize.
    // The corner's right edge is (200 - 5) * 2 + 10 = 400 and its top (50 - 5) * 2 + 10 = 100; a
    // size of 20 doubles to 40, which puts the minimum at 360, 60.
    EXPECT_EQ(before, (Rect{{360, 60}, {40, 40}}));
    corner->SetParent(nullptr, true);
    EXPECT_EQ(corner->WorldRect(), before);
}

TEST_F(SceneTest, StylesTakeParametersOverridesAndChildren)
{
    GameObject* root = Make(R"(<Object name="Root">
        <Style name="box" inner="1" extra="">
          <Probe name="Box" value="1" size="10">
            <Probe name="Inner" value="${inner}0"><Slot/></Probe>
            <Object name="Extra" if="$extra"/>
          </Probe>
        </Style>
        <Style name="box.big"><Object name="Big" style="box" size="50" inner="4"/></Style>
        <Object name="Use" style="box.big" value="2"><Override target="Inner" at="3 0"/><Object name="Child"/></Object>
      </Object>)");
    GameObject* use = root->Find("Use");
    EXPECT_THAT(logged, IsEmpty());
    EXPECT_EQ(use->Size(), Vec2(50));
    EXPECT_EQ(use->GetComponent<Probe>()->value, 2);
    // The inner="4" given in box.big replaces the default 1, and "${inner}0" joins text rather
    // than multiplying: "4" and "0" make 40.
    EXPECT_EQ(use->Find("Inner")->GetComponent<Probe>()->value, 40);
    EXPECT_EQ(use->Find("Inner")->AnchoredPosition(), Vec2(3, 0));
    // Children of the user land where the style has its Slot, here under Inner and not directly
    // under Use.
    EXPECT_EQ(use->Find("Child")->Path(), "Root/Use/Inner/Child");
    EXPECT_FALSE(use->Find("Extra"));
}

TEST_F(SceneTest, TemplateErrorsNameTheFileAndTheLine)
{
    for (const char* fault :
         {R"(<Nonsense/>)", R"(<Probe colour="1"/>)", R"(<Probe value="x"/>)", R"(<Probe friend="#Nobody"/>)",
          R"(<Object name="B" style="none"/>)", R"(<Object name="B" include="None"/>)", R"(<Object/>)",
          R"(<Object name="B" anchor="up"/>)", R"(<Object name=>)"})
    {
        logged.clear();
        Make(fmt::format("<Object name=\"A\">\n{}\n</Object>", fault));
        EXPECT_THAT(logged, ElementsAre(HasSubstr("text:2: "))) << fault;
    }
}

Task Count(int* counter, double seconds)
{
    // The increment follows the wait, so the counter holds the number of completed waits.
    for (;; ++*counter)
        co_await WaitForSeconds(seconds);
}

Task Inner(TaskHandle* toStop)
{
    journal.push_back("inner");
    co_await NextFrame();
    // Stopping the task from within does not cut off the code that is running: "inner end" is
    // still written, but Outer is never resumed. The NextFrame wait above also gives the caller
    // time to store the handle that toStop points to.
    if (toStop)
        toStop->Stop();
    journal.push_back("inner end");
}

Task Outer(TaskHandle* toStop)
{
    co_await Inner(toStop);
    co_await EndOfFrame();
    journal.push_back("outer end");
}

TEST_F(SceneTest, ATaskRunsToItsFirstWaitAtOnceAndMayStopItself)
{
    TaskHandle handle = Tasks::Start(Outer(nullptr));
    EXPECT_THAT(TakeJournal(), ElementsAre("inner"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("inner end", "outer end"));
    handle.Stop();

    handle = Tasks::Start(Outer(&handle));
    Step(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("inner", "inner end"));
    EXPECT_EQ(Tasks::LiveCount(), 0);
}

Task WaitFor(double seconds, bool isRealtime)
{
    if (isRealtime)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    journal.push_back(isRealtime ? "real" : "scaled");
}

Task WaitUntilOpen(const bool* isOpen)
{
    co_await WaitUntil([isOpen] { return *isOpen; });
    journal.push_back("open");
}

// While an ad covers the game its time stands still, and only waits on the wall go on.
TEST_F(SceneTest, WaitsFollowTheTimeScaleOrTheWallAndAConditionIsTestedAtOnce)
{
    bool isOpen = true;
    Tasks::Start(WaitUntilOpen(&isOpen));
    EXPECT_THAT(TakeJournal(), ElementsAre("open"));

    isOpen = false;
    Tasks::Start(WaitUntilOpen(&isOpen));
    Tasks::Start(WaitFor(1, false));
    Tasks::Start(WaitFor(1, true));
    Time::SetTimeScale(0.5f);
    // At half scale 62 frames bring the real wait past its 60, but the scaled one only to 31.
    // After the standstill it needs 29 more, so 26 are too few and 30 enough.
    Step(58);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Step(4);
    EXPECT_THAT(TakeJournal(), ElementsAre("real"));

    Time::SetTimeScale(0);
    Step(600);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    isOpen = true;
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("open"));

    Time::SetTimeScale(1);
    Step(26);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Step(4);
    EXPECT_THAT(TakeJournal(), ElementsAre("scaled"));
    EXPECT_EQ(Tasks::LiveCount(), 0);
}

TEST_F(SceneTest, TasksStopWithTheirOwnerButNotWithADisabledComponent)
{
    auto* probe = Make(R"(<Probe name="A"/>)")->GetComponent<Probe>();
    int ofObject = 0, ofScene = 0, ofRun = 0;
    probe->StartTask(Count(&ofObject, 0.5));
    Tasks::Start(Count(&ofScene, 0.5), SceneManager::ActiveScene());
    Tasks::Start(Count(&ofRun, 0.5));

    probe->SetEnabled(false);
    Step(30);
    probe->Owner()->SetActive(false);
    Step(30);
    SceneManager::LoadScene("HooksA");
    Step(30);
    // Each counter gains one per 30 frames while its task lives. Disabling the component stops
    // nothing, deactivating the object ends the first task after 1, and loading a scene ends the
    // second after 2; the task without an owner reaches 3.
    EXPECT_THAT((std::array{ofObject, ofScene, ofRun}), ElementsAre(1, 2, 3));
}
} // namespace
} // namespace VELKO
