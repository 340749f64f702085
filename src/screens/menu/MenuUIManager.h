#pragma once

#include "engine/Engine.h"
#include "foundation/events/ActionData.h"
#include "foundation/screens/IScreen.h"
#include "foundation/vocabulary/EGameAction.h"
#include "levels/model/LevelEnums.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Screens
{

/// The main menu with its start-up checks. Its static operations open a level from anywhere.
class MenuUIManager : public IScreen
{
public:
    static void LoadLevel(Levels::LevelItem* level, bool forceShowLocation);
    /// Goes to free play when the story is done.
    static void PlaySimpleLevel(bool forceShowLocation = false);
    static void PlayFreeGameLevel();
    static void PlaySpecialParisLevel();
    static void PlaySpecialZooLevel();
    static void PlaySpecialClinicLevel();

    void OnCreate() override;
    void Start() override { StartTask(Enter()); }

protected:
    void BindScreen(Fields& fields) override;
    void OnAfterShow() override;
    void OnAfterHide() override;

private:
    Task Enter();
    void CheckModes();
    void CheckScreens();
    /// These return whether they showed a popup.
    bool CheckGdprScreen();
    /// A calendar that was offered in this round of checks is not offered again.
    bool CheckRewardsScreens(bool calendarOffered = false);
    void ShowRewardScreen(Ref<IScreen> screen, bool calendarOffered);
    void OnGameEventHandler(EGameAction action, const ActionData& data);

    void OnPlayClick();
    void OnPlayFreeGameClick();
    void OnPlaySpecialParisClick();
    void OnSettingsClick();
    void OnDiaryClick();
    void OnLeaderboardScreenClick();

    std::vector<Ref<CanvasGroup>> _canvasGroups;
    std::vector<Ref<GameObject>> _startPanels;
    std::vector<Ref<GameObject>> _startObjects;
    Ref<Button> _playButton;
    Ref<Button> _playFreeGameButton;
    Ref<Button> _playSpecialParisButton;
    Ref<Button> _settingsButton;
    Ref<Button> _diaryButton;
    Ref<Button> _leaderboardScreenButton;
};

} // namespace VELKO::Screens
