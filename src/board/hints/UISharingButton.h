/*
 * Plugs a button into the shared help-button base by overriding its setup, level reset,
 * visibility, click and move hooks, and holds references to a coins panel and its text.
 */
#pragma once

#include "board/hints/UIBaseGameHelpButton.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
/// Shares a picture of the level.
class UISharingButton : public UIBaseGameHelpButton
{
public:
    void ResetStatus(const Levels::LevelItem* level) override;
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Start() override;

private:
    void OnButtonClick() override;
    void CheckVisibility(const Levels::LevelItem* level) override;
    void PlayMove(bool forward, Action callback) override;

    Ref<GameObject> _coinsPanel;
    Ref<Text> _coinsText;
};
} // namespace VELKO::Board
