#pragma once

#include "engine/Engine.h"

namespace VELKO::DevTools
{
/// Keeps the newest lines of the log from its creation on, and shows them over the game.
class LogConsole : public Object
{
public:
    LogConsole();

    bool IsShown() const { return _isShown; }
    void Show() { _isShown = true; }
    /// Fills a view of this size.
    void Draw(Vec2 size);

private:
    struct Line
    {
        ELogType type;
        std::string text;
    };

    void OnMessage(ELogType type, const std::string& message);

    /// The newest first.
    std::deque<Line> _lines;
    bool _isShown = false;
    bool _showsOnlyProblems = false;
    float _scroll = 0;
};
} // namespace VELKO::DevTools
