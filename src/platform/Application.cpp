#include "platform/Application.h"

#include "engine/Runtime.h"
#include "engine/core/Clock.h"
#include "platform/LocalPlatform.h"

namespace VELKO
{

Application::Application(const PlatformOptions& options) : _platform(std::make_unique<LocalPlatform>(options))
{
    Runtime::frameStarted.Add(this, &Application::OnFrameStarted);
    Runtime::frameEnded.Add(this, &Application::OnFrameEnded);
    _platform->ads.onCoverChanged.Add(this, &Application::UpdatePause);
}

Application::~Application()
{
    Runtime::Shutdown();
}

void Application::Step(float seconds)
{
    if (_isInBackground)
        Clock::Advance(seconds);
    else
        Runtime::Step(seconds);
}

void Application::SetInBackground(bool inBackground)
{
    if (std::exchange(_isInBackground, inBackground) == inBackground)
        return;
    UpdatePause();
    if (inBackground)
        _platform->Persist();
}

void Application::ReceiveLink(std::string link)
{
    _platform->deepLinks.Receive(std::move(link));
}

void Application::OnFrameStarted(float seconds)
{
    _platform->Update(seconds);
}

void Application::OnFrameEnded()
{
    _platform->preferences.CommitSaved();
}

void Application::UpdatePause()
{
    const bool isCovered = _platform->ads.CurrentShowing().has_value();
    Runtime::SetFrozen(isCovered);
    Runtime::SetPaused(isCovered || _isInBackground);
}

} // namespace VELKO
