#pragma once

#include "devtools/panel/LogConsole.h"

namespace VELKO::DevTools
{
VELKO_ENUM(EDevGroup, std::uint8_t, APP, GAME, LOCATION, FEATURES, SDKs, UI, DEV);

/// What developer mode shows: a small button, or the panel that it opens. It draws into the GuiView on its object.
class DevPanel : public Component
{
public:
    static constexpr std::string_view GUI_SKIN_PATH = "GUI/DebugSkin";

    void OnCreate() override;

private:
    void OnGUI();
    static void DrawClosed();
    static void DrawControlBlock();
    void DrawGroup();
    void DrawAppGroup();
    void DrawGameGroup();
    void DrawLocationGroup();
    void DrawFeaturesGroup();
    void DrawSdksGroup();
    void DrawUIGroup();
    void DrawDevGroup();
    void DrawLogControls();
    static void DrawLanguage();

    /// The toggle that opens a section; tells whether it is open.
    bool Foldout(const std::string& label);
    /// A box with a foldout, under a title of the same text when `withLabel`. The section draws neither its own box
    /// nor its own title.
    void Section(const std::string& label, const Action& draw, bool withLabel = false);

    LogConsole _console;
    EDevGroup _currentGroup = EDevGroup::APP;
    float _scrollPos = 0;
    /// By label; what is not listed starts closed.
    std::map<std::string, bool> _isOpen = {{"Debug Log:", true},   {"Write Log:", true},
                                           {"App Control:", true}, {"App language:", true},
                                           {"Game Helper:", true}, {"Location Upgrades:", true}};
};
} // namespace VELKO::DevTools
