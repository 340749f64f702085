#pragma once

#include "engine/core/Log.h"
#include "platform/Application.h"
#include "platform/Platform.h"
#include "support/TestHome.h"

#include <gmock/gmock.h>
#include <optional>

namespace VELKO
{

/// For unit tests of game code: the engine and the platform on a fresh home, with no scene loaded, the clock at
/// 2027-01-04 12:00 (UTC, which is also the local zone) and the shared generator seeded.
class PlatformTest : public testing::Test, public Object
{
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    PlatformTest();

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Quits and starts the platform again on the same home. The game's own statics stay as they are; only a
    /// `Journey` renews those.
    void Restart(const std::string& language = "en");
    /// Whether a line containing the text was logged.
    bool Logged(std::string_view text) const;

    TestHome home;
    /// The errors and exceptions that were logged.
    std::vector<std::string> errors;

private:
    void OnLogged(ELogType type, const std::string& line);

    std::vector<std::string> _lines;

protected:
    std::optional<Application> application;
};

} // namespace VELKO
