/*
 * Gathers log messages into a bounded queue, newest at the front, and draws it as a scrolling list
 * below a header of fixed height. The header's controls are read after the list has been drawn, so
 * pressing "Clear" or switching the filter shows its effect in the next Draw.
 */
#include "devtools/panel/LogConsole.h"

#include "engine/gui/Gui.h"

namespace VELKO::DevTools
{
namespace
{
constexpr std::size_t MaxLines = 300;
constexpr std::size_t MaxLineLength = 600;
constexpr float HeaderHeight = 38;

std::optional<Color> ColorOf(ELogType type)
{
    constexpr Color Yellow{1, 0.83f, 0.42f};
    constexpr Color Red{1, 0.55f, 0.48f};
    if (type == ELogType::Log)
        return std::nullopt;
    return type == ELogType::Warning ? Yellow : Red;
}
} // namespace

LogConsole::LogConsole()
{
    Log::OnMessage().Add(this, &LogConsole::OnMessage);
}

void LogConsole::OnMessage(ELogType type, const std::string& message)
{
    _lines.push_front({type, message.substr(0, MaxLineLength)});
    // Each call adds one line, so dropping one from the back is enough to hold the limit: the
    // 301st message pushes out the first.
    if (_lines.size() > MaxLines)
        _lines.pop_back();
}

void LogConsole::Draw(Vec2 size)
{
    {
        const Gui::Area list("LogLines", {{0, HeaderHeight}, {size.x, size.y - HeaderHeight}}, &_scroll);
        for (const Line& line : _lines)
            if (!_showsOnlyProblems || line.type != ELogType::Log)
                Gui::Label(line.text, ColorOf(line.type));
    }
    const Gui::Area header("LogHeader", {{0, 0}, {size.x, HeaderHeight}});
    const Gui::Row row(3);
    _isShown = !Gui::Button("Back");
    if (Gui::Button("Clear"))
        _lines.clear();
    _showsOnlyProblems = Gui::Toggle(_showsOnlyProblems, "Only problems");
}
} // namespace VELKO::DevTools
