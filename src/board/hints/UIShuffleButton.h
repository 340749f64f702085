/*
 * Declares a button that leaves the shuffling itself to a callback set from outside, and offers
 * two stored flags through static methods, so they can be read and written without an instance.
 */
#pragma once

#include "board/hints/UIBaseGameHelpButton.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
class UITempBoosterItem;

class UIShuffleButton : public UIBaseGameHelpButton
{
public:
    static bool ClickedOnce();
    static void SetClickedOnce(bool clicked);
    /// The gameplay screen has explained the shuffle, so the level controller need not.
    static bool UsedForceTutorial();
    static void SetUsedForceTutorial(bool used);

    void SetClickAction(Action callback) { _clickCallback = std::move(callback); }

    void CheckInteractive() override;
    void ResetStatus(const Levels::LevelItem* level) override;
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnButtonClick() override { Invoke(_clickCallback); }
    // The level is ignored: each check turns the panel on, and availability is expressed through
    // the interactable state instead.
    void CheckVisibility(const Levels::LevelItem*) override { _mainPanel->SetActive(true); }
    void OnChangeBonusStatus(bool state);

    Ref<UITempBoosterItem> _tempBoosterItem;
    Action _clickCallback;
};
} // namespace VELKO::Board
