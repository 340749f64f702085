#pragma once

#include "engine/Engine.h"

#include <gmock/gmock.h>

namespace VELKO
{
/// The bare engine on a screen of the design size. A test fails when an error is logged that it did not take.
class EngineTest : public testing::Test, public Object
{
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest()
    {
        Log::OnMessage().Add(this, [this](ELogType, const std::string& line) { errors.push_back(line); });
    }
    ~EngineTest() override
    {
        Runtime::Shutdown();
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    static GameObject* Make(std::string_view xml) { return Instantiate(Templates::Parse(xml)); }
    static void Step(int frames = 1)
    {
        while (frames-- > 0)
            Runtime::Step(FrameSeconds);
    }

    Action Note(std::string text)
    {
        return [this, text] { journal.push_back(text); };
    }
    /// What has been noted since the last call, separated by spaces.
    std::string TakeJournal() { return Join(std::exchange(journal, {}), " "); }

    std::vector<std::string> journal;
    std::vector<std::string> errors;
};
} // namespace VELKO
