#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"
#include "story/diary/EDiaryPageType.h"

namespace VELKO::Levels
{
class LevelItem;
class LocationItem;
} // namespace VELKO::Levels

namespace VELKO::Story
{
class DiaryBookUI;
class FlipDiary;

/// The diary: a book that falls on a table and opens on the page that matters most just now.
/// Its animators take the triggers "Show", "Open" and "Close", and the first raises "shown" and "opened".
class DiaryUI : public Screens::IResourcesScreen<DiaryUI>
{
public:
    void Show(bool animated = true, bool force = false) override;
    /// Opens on this location's page; with `isComplete`, on its congratulations.
    void Show(const Levels::LocationItem* location, bool isComplete, bool animated, bool force = false);
    /// Shuts the book and hides the screen behind the fade, which a callback must lift itself.
    void Close(Action callback = {});
    void OnCloseClick();
    /// True while the book lies open.
    bool CanAction() const { return _canAction; }

    void OpenCurrentLocationPage(bool justSimple, bool focusCurrentLevel, bool animated, bool withFakePages);
    void OpenLocationPage(const Levels::LocationItem* location, bool focusCurrentLevel, bool complete, bool animated,
                          bool withFakePages);
    /// The comic's first page the first time, and its newest ever after.
    void OpenComicsPage(bool animated, bool withFakePages);
    void OpenFirstComicsPage(bool animated, bool withFakePages);
    void OpenLastComicsPage(bool animated, bool withFakePages);
    void OpenPageByType(EDiaryPageType type);

    void LoadLevel(Levels::LevelItem* level);
    void LoadLocation(const Levels::LocationItem* location);

    void Start() override;

private:
    struct PageRequest
    {
        const Levels::LocationItem* location;
        bool isComplete;
    };

    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override { SetStatusAnimators(false); }
    void OnAfterHide() override;

    void FitCamera();
    void SetStatusAnimators(bool on);
    void SetTriggerAnimators(std::string_view name);
    void OnBookAnimatorEventsHandler(const std::string& text);
    Action ChooseOpeningPage();
    /// Closes the diary for another scene, after asking where that would forfeit an event level.
    void Leave(bool isFree, Action openScene);

    Ref<DiaryBookUI> _diaryBookUi;
    Ref<FlipDiary> _book;
    std::vector<Ref<Animator>> _bookAnimators;
    Ref<Animator> _bookAnimatorReceiver;
    /// All that lies on the table.
    Ref<GameObject> _view;
    /// How far the eye stands back, over the screen's height to width.
    AnimationCurve _cameraSizeCurve;

    DateTime _showTime;
    std::optional<PageRequest> _locationItem;
    bool _canAction = false;
};
} // namespace VELKO::Story
