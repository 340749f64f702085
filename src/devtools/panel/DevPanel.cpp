/*
 * Draws the developer panel as a callback of the GuiView on the same object. Each pass picks one
 * view: nothing outside developer mode, a small button while closed, the log console when it is
 * shown, or else the scrollable panel. The panel has a control block, a grid of groups and the
 * sections of the chosen group, whose contents come mostly from DebugMethodsGuiDrawer. Between
 * passes the component keeps the chosen group, the scroll position, the open sections and the
 * console.
 */
#include "devtools/panel/DevPanel.h"

#include "app/build_settings/CustomBuildPipelineSettings.h"
#include "app/localization/LocalizationManager.h"
#include "app/root/AppDataManager.h"
#include "app/vibration/VibrationManager.h"
#include "devtools/actions/DebugMethods.h"
#include "devtools/logger/DebugLogger.h"
#include "devtools/mode/DebugProperties.h"
#include "devtools/mode/DevUI.h"
#include "devtools/panel/DebugMethodsGuiDrawer.h"
#include "engine/gui/GuiView.h"
#include "levels/screen/CurrentPlay.h"
#include "platform/Platform.h"

namespace VELKO::DevTools
{
using namespace App;
using namespace GUILayoutTools;
using Drawer = DebugMethodsGuiDrawer;

REGISTER_COMPONENT(DevPanel);

namespace
{
// Joins version and code with a dash, so 1.4 and 27 give 1.4-27. Without build settings it falls
// back to the version the platform reports.
std::string BuildText()
{
    const auto build = CustomBuildPipelineSettings::Instance();
    return build ? fmt::format("{}-{}", build->BuildVersion(), build->VersionCode())
                 : Platform::Device().applicationVersion;
}
} // namespace

void DevPanel::OnCreate()
{
    // The view is used without a null check, so a GuiView must be on the object before this
    // component is created.
    GetComponent<GuiView>()->onGui.Add(this, &DevPanel::OnGUI);
}

void DevPanel::OnGUI()
{
    if (!DevUI::IsDeveloperMode())
        return;
    if (!DevUI::IsPanelOpen())
        return DrawClosed();
    // The console replaces the whole panel and is given the native size instead of the panel's.
    if (_console.IsShown())
        return _console.Draw({DevUI::NativeWidth, DevUI::NativeHeight});

    // The area scrolls through the pointer to the member, which keeps the position from one draw
    // to the next.
    const Gui::Area area("Sections", {{0, 0}, {DevUI::PanelWidth, DevUI::PanelHeight}}, &_scrollPos);
    DrawControlBlock();
    {
        const Gui::Box box;
        // An empty result means no change and keeps the group. The assignment comes before
        // DrawGroup, so a tapped group appears in the same draw.
        _currentGroup = ChooseEnum<EDevGroup>(_currentGroup).value_or(_currentGroup);
    }
    DrawGroup();
}

void DevPanel::DrawClosed()
{
    constexpr Rect OpenButton{{0, 250}, {80, 30}};
    // An eighth of the button's height moves the text down: 30 * 0.125 is 3.75, so it starts at
    // 253.75. The build label below is 30 / 2.7, about 11.1, high.
    constexpr Rect LevelLabel{{0, 250 + 30 * 0.125f}, OpenButton.size};
    constexpr Rect BuildLabel{{0, 252}, {80, 30 / 2.7f}};
    constexpr float LevelFontSize = 12;
    constexpr float BuildFontSize = 11;
    constexpr Color BuildColor{1, 0.19f, 0.18f};

    const Gui::Area area("Closed", OpenButton, nullptr, false);
    // The button's result goes straight in: true on a tap, false in other draws, which fits
    // because OnGUI comes here only while the panel is closed. The texts are drawn after the
    // button so that they lie on top of it.
    DevUI::Instance()->SetIsVisible(Gui::BlankButton("Open"));
    if (const Levels::LevelItem* level = Levels::CurrentPlay::Level())
        Gui::DrawText(LevelLabel, level->LevelIndexString(), LevelFontSize, Color::White());
    Gui::DrawText(BuildLabel, BuildText(), BuildFontSize, BuildColor);
}

void DevPanel::DrawControlBlock()
{
    const Gui::Box box;
    Buttons({{"Close", [] { DevUI::Instance()->SetIsVisible(false); }},
             {"Disable", [] { DevUI::Instance()->SetIsActive(false); }}});
    // The setter runs on every draw, with the value just read unless the toggle was tapped.
    DebugProperties::SetIsEnableByDefault(Gui::Toggle(DebugProperties::IsEnableByDefault(), "Enable by default"));
}

bool DevPanel::Foldout(const std::string& label)
{
    // The lookup adds a missing label as false, so a new section starts closed. The label is the
    // key: two sections with the same text would open together, and a renamed one loses its
    // starting state in the header.
    return Drawer::PrintBoolToggle(_isOpen[label], label);
}

void DevPanel::Section(const std::string& label, const Action& draw, bool withLabel)
{
    const Gui::Box box;
    if (withLabel)
        Gui::Label(label);
    // The foldout is drawn first and gives its new state, so a tap shows or hides the contents in
    // the same draw. The contents are not run at all while closed.
    if (Foldout(label))
        draw();
}

void DevPanel::DrawGroup()
{
    // There is no default case. The grid in OnGUI lists every EDevGroup value by itself, so a new
    // one gets a button at once but shows nothing until it has a case here.
    switch (_currentGroup)
    {
    case EDevGroup::APP: return DrawAppGroup();
    case EDevGroup::GAME: return DrawGameGroup();
    case EDevGroup::LOCATION: return DrawLocationGroup();
    case EDevGroup::FEATURES: return DrawFeaturesGroup();
    case EDevGroup::SDKs: return DrawSdksGroup();
    case EDevGroup::UI: return DrawUIGroup();
    case EDevGroup::DEV: return DrawDevGroup();
    }
}

void DevPanel::DrawAppGroup()
{
    DrawLogControls();
    // The box lives as long as the if statement, so it frames just this button. The console
    // appears in the next draw, since OnGUI has already passed its check.
    if (const Gui::Box box; Gui::Button("Show Log Console"))
        _console.Show();
    Section("App Control:", Drawer::DrawAppControl, true);
    Section("App language:", DrawLanguage, true);
}

void DevPanel::DrawGameGroup()
{
    Section("Game Helper:",
            []
            {
                constexpr float Gap = 10;
                Drawer::DrawCurrentLevelInfo();
                Gui::Space(Gap);
                Drawer::DrawLevelHelper();
                Drawer::DrawGameHelper();
                Drawer::DrawLevelsControl();
            });
    {
        // Has no foldout, so these controls are visible whenever the group is; the braces close
        // the box before the next section opens its own.
        const Gui::Box box;
        Gui::Label("Coins and Score:");
        Drawer::DrawCoinsAndScore();
    }
    Section("Game Boosters:", Drawer::DrawGameBoosters);
    Section("Balance:", Drawer::DrawBalancesSettings);
    Section("Hard Mode:", Drawer::DrawHardModeSettings);
}

void DevPanel::DrawLocationGroup()
{
    {
        const Gui::Box box;
        Gui::Label("Location control:");
        Drawer::DrawLocationHelper();
    }
    Section("Location choose:", Drawer::DrawChooseLocation);
    Section("Levels choose:", Drawer::DrawChooseLevelItem);
    Section("Location Upgrades:", Drawer::DrawLocationUpgradesHelper);
}

void DevPanel::DrawFeaturesGroup()
{
    Section("Achievements:", Drawer::DrawAchievementsBoosters);
    Section("Clothes settings:", Drawer::DrawClothesSettings);
    Section("Stickers settings:", Drawer::DrawStickersSettings);
    Section("Lucky Wheel settings:", Drawer::DrawLuckyWheel);
    Section("Daily 7 settings:", Drawer::DrawDaily7);
    Section("Weekly Phrases settings:", Drawer::DrawWeaklyPhrases);
    Section("Special mode settings:", Drawer::DrawSpecialLevels);
    Section("PlayFab Helper:", Drawer::DrawPlayFabHelper);
}

void DevPanel::DrawSdksGroup()
{
    Section("Ads settings:", Drawer::DrawAdsSettings);
    Section("Analytics settings:", Drawer::DrawAnalytics);
    Section("Cloud Storage settings:", Drawer::DrawCloudStorage);
    Section("Dynamic Links:", Drawer::DrawDynamicLinks);
}

void DevPanel::DrawUIGroup()
{
    Section("Anim Helper:", Drawer::DrawWordsAnimations);
    Section("Game messages:", Drawer::DrawGameMessage);
    // One box frames the offers and the bonuses together: it lasts to the end of the function, so
    // a section added below would be nested in it.
    const Gui::Box box;
    Drawer::DrawSpecialOffers();
    Drawer::DrawBonuses();
}

void DevPanel::DrawDevGroup()
{
    Section("Notifications settings:", Drawer::DrawNotifications);
    // Without vibration support the section is left out, not greyed.
    if (VibrationManager::IsAvailable())
        Section("Vibration settings:", Drawer::DrawVibroSettings);
    Section("Debug properties:", Drawer::DrawDebugProperties);
    Section("Debug logs:", Drawer::DrawDebugLogsSettings);
}

void DevPanel::DrawLogControls()
{
    const Gui::Box box;
    Gui::Label("Logs:");
    // Two foldouts share one box here, so Foldout is used directly; Section would give each a box
    // of its own.
    if (Foldout("Debug Log:"))
    {
        Gui::Label("LogLevel: ");
        // ChooseEnum gives a value only when another one is tapped, so the logger's setters are
        // not called on every draw.
        if (const auto level = ChooseEnum<ELogType>(DebugLogger::LogLevel()))
            DebugLogger::SetLogLevel(*level);
        Gui::Label("StackTraceLogType: ");
        if (const auto kind = ChooseEnum<EStackTraceLogType>(DebugLogger::StackTraceLogType()))
            DebugLogger::SetStackTraceLogType(*kind);
    }
    if (Foldout("Write Log:"))
    {
        Drawer::PrintBoolToggle(DebugLogger::WriteLogFile, "Write File");
        Buttons({{"Share Current", AppDataManager::ShareLogsCurrent}, {"Share All", AppDataManager::ShareLogsAll}});
    }
}

void DevPanel::DrawLanguage()
{
    const auto language = ChooseEnum<ELanguage>(LocalizationManager::CurrentLanguage());
    // The grid also offers None, which is ignored. A tap on the current language gives no value,
    // so it is not set again.
    if (language && *language != ELanguage::None)
        DebugMethods::SetLanguage(*language);
}
} // namespace VELKO::DevTools
