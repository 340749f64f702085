#include "app/root/KeyboardShortcuts.h"

#include "engine/Engine.h"
#include "engine/input/HitTest.h"
#include "engine/input/Keyboard.h"
#include "story/narrative/NarrativeUI.h"

namespace VELKO::App
{
namespace
{
/// The ways back, first choice first: whatever closes a popup or a screen, the cancel of picking a cell, else the
/// room's way back to its level.
constexpr std::string_view BackButtonNames[] = {"Close", "CancelPick", "ToLevel"};

bool IsDialogueUp()
{
    return Story::NarrativeUI::HasInstance() && Story::NarrativeUI::Instance()->IsUp();
}

/// The button of that name on the topmost canvas among those that a tap reaches now.
Button* TopmostReachable(std::string_view name)
{
    Button* topmost = nullptr;
    int topmostOrder = 0;
    for (GameObject* object : HitTest::Tappable())
    {
        Button* button = object->Name() == name ? object->GetComponent<Button>() : nullptr;
        const Canvas* canvas = button ? Canvas::RootOf(object) : nullptr;
        if (canvas && (!topmost || canvas->SortingOrder() > topmostOrder))
        {
            topmost = button;
            topmostOrder = canvas->SortingOrder();
        }
    }
    return topmost;
}

/// Presses it as a tap would, where a tap reaches it.
void Press(Button* button)
{
    if (button && button->IsInteractable() && HitTest::FindTapPoint(button->Owner()))
        button->onClick();
}
} // namespace

void KeyboardShortcuts::Initialize()
{
    static bool isListening = false;
    if (!std::exchange(isListening, true))
        Keyboard::keyDown.Add(&KeyboardShortcuts::OnKeyDown);
}

void KeyboardShortcuts::OnKeyDown(char32_t key)
{
    if (key == Keyboard::Escape)
    {
        // A dialogue takes every tap while it shows, so nothing under it closes.
        if (IsDialogueUp())
            return;
        for (const std::string_view name : BackButtonNames)
            if (Button* button = TopmostReachable(name))
                return Press(button);
    }
    else if (key == Keyboard::Space || key == Keyboard::Enter || key == Keyboard::KeypadEnter)
    {
        if (IsDialogueUp())
            Press(Story::NarrativeUI::Instance()->Backdrop());
    }
}
} // namespace VELKO::App
