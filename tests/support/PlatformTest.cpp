/*
 * Sets up time zone, clock, random seed, content and log listener before it starts the
 * application, so that startup already runs under fixed conditions and its errors are collected.
 */
#include "support/PlatformTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/resources/Content.h"

#include <cstdlib>
#include <ctime>

namespace VELKO
{

PlatformTest::PlatformTest()
{
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::Set(DateTime(2027, 1, 4, 12));
    Random::InitState(1);
    Content::AddRoot("test-content");
    Log::OnMessage().Add(this, &PlatformTest::OnLogged);
    Restart();
}

void PlatformTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        application->Step(FrameSeconds);
}

void PlatformTest::Wait(float seconds)
{
    // Rounds to whole frames: half a second is 30 steps of 1/60.
    Step(RoundToInt(seconds / FrameSeconds));
}

void PlatformTest::Restart(const std::string& language)
{
    // emplace destroys the running application before it constructs the next, so two never share
    // the home.
    application.emplace(PlatformOptions{.home = home.Folder(), .language = language, .deviceId = "test-device"});
}

bool PlatformTest::Logged(std::string_view text) const
{
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void PlatformTest::OnLogged(ELogType type, const std::string& line)
{
    _lines.push_back(line);
    if (type != ELogType::Log && type != ELogType::Warning)
        errors.push_back(line);
}

} // namespace VELKO
