/*
 * Spins the reward wheel on its real screen and compares the slot it reports with the angle where
 * the rotor stops. Each test lays out a small prize table, then spins with a callback that decides
 * which slots may win. The outcome is a slot, or null when the wheel refuses to start.
 */
#include "foundation/json/JsonExtensions.h"
#include "rewards/lucky_wheel/DailyRewardWheelUI.h"
#include "support/PlatformTest.h"

namespace VELKO::Rewards
{
namespace
{
using Prize = EDailyRewardItemType;

class LuckyWheel : public PlatformTest
{
protected:
    LuckyWheel()
    {
        GameObject* screen = Instantiate("LuckyWheel/Screen");
        wheel = screen->GetComponentInChildren<DailyRewardWheelUI>(true);
        rotor = screen->Find("Rotor");
    }

    void LayOut(std::string_view items)
    {
        // The doubled braces are fmt escapes for the single braces of the JSON object.
        table = JsonExtensions::SafeDeserializeObject<LuckyWheelItemsModel>(fmt::format(R"({{"items": [{}]}})", items));
        wheel->Initialize(table, {});
    }

    /// Spins once and gives the slot reported when the wheel stopped, or null.
    DailyRewardItemUI* Spin(const DailyRewardWheelUI::Veto& veto)
    {
        DailyRewardItemUI* won = nullptr;
        // Despite its type name, the veto returns true for a slot that may win.
        if (!wheel->DoWheel(AnimationCurve::Linear(0, 0, 1, 1), true, 2, veto,
                            [&won](DailyRewardItemUI& slot, const LuckyWheelItemPtr&) { won = &slot; }))
            return nullptr;
        // The slot is reported only on stopping, and the callback writes to a local variable, so
        // this wait must outlast the spin.
        Wait(3);
        return won;
    }

    // A tenth of a full turn.
    static constexpr float SlotDegrees = 36;

    LuckyWheelItemsModel table;
    DailyRewardWheelUI* wheel = nullptr;
    GameObject* rotor = nullptr;
};

TEST_F(LuckyWheel, ItStopsWithTheWonSlotUnderThePointer)
{
    // The callback lets only Word win, which is also by far the likelier prize.
    LayOut(R"({"type": "Gold", "probability": 1, "rewards": ["5"]}, {"type": "Word", "probability": 50,)"
           R"( "rewards": ["1"]})");
    for (int spin = 0; spin < 5; ++spin)
    {
        DailyRewardItemUI* won =
            Spin([](DailyRewardItemUI& slot, LuckyWheelItemModel&) { return slot.Type() == Prize::Word; });
        ASSERT_TRUE(won);
        EXPECT_EQ(won->Type(), Prize::Word);
        // Slot k sits k steps round; the rotor turns it back to the top, give or take a third of a step.
        const float offset = std::remainder(rotor->Rotation() - won->Id() * SlotDegrees, 360.0f);
        EXPECT_LE(std::abs(offset), SlotDegrees / 3 + 0.01f) << "spin " << spin;
    }
}

TEST_F(LuckyWheel, ARefusedDrawPassesToTheNextSlotThatMayWin)
{
    // Both prizes have the same probability, so over five spins the draw is likely to meet Gold,
    // which the callback refuses, and must move on to Energy.
    LayOut(R"({"type": "Gold", "probability": 10, "rewards": ["5"]}, {"type": "Energy", "probability": 10,)"
           R"( "rewards": ["1"]})");
    for (int spin = 0; spin < 5; ++spin)
    {
        DailyRewardItemUI* won =
            Spin([](DailyRewardItemUI& slot, LuckyWheelItemModel&) { return slot.Type() == Prize::Energy; });
        ASSERT_TRUE(won);
        EXPECT_EQ(won->Type(), Prize::Energy);
    }
}

TEST_F(LuckyWheel, WhenNoSlotMayWinItSaysSoAndStaysStill)
{
    // The callback refuses everything, so the wheel must give up for a normal table, one with zero
    // probability and an empty one alike, instead of searching on.
    for (const char* items : {R"({"type": "Gold", "probability": 10, "rewards": ["5"]})",
                              R"({"type": "Gold", "probability": 0, "rewards": ["5"]})",
                              R"({"type": "Energy", "probability": 10, "rewards": ["1"]})", ""})
    {
        LayOut(items);
        const float before = rotor->Rotation();
        EXPECT_FALSE(Spin([](DailyRewardItemUI&, LuckyWheelItemModel&) { return false; })) << items;
        // Gives a wrongly started spin time to show in the rotor's angle.
        Wait(1);
        EXPECT_EQ(rotor->Rotation(), before);
    }
    EXPECT_TRUE(Logged("DailyRewardWheelUI -> DoWheel -> no slot can win"));
    errors.clear();
}
} // namespace
} // namespace VELKO::Rewards
