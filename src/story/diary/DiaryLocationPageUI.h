#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"
#include "story/diary/DiaryCardsPageUI.h"
#include "story/diary/DiaryLocationLevelUI.h"
#include "story/diary/DiaryLocationPanels.h"

namespace VELKO::Story
{
/// One location: its level cards, or a preview while it is locked. A record <Card state path/> names each card of a
/// story location, and <EventCard state path/> each card of an event location.
class DiaryLocationPageUI : public DiaryCardsPageUI
{
public:
    void SetLocationItem(Levels::LocationItem* location) { _locationItem = location; }
    const Levels::LocationItem* Location() const { return _locationItem; }
    int LocationId() const;
    /// From now on congratulations stand in place of the cards.
    void ShowLocationComplete() { _showLocationComplete = true; }
    void SetActive(bool visible, bool enableCanvas, bool enableRaycaster) override;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void InitializeContent() override;
    GameObject* CurrentCard() const override;
    bool SetPreview();
    void SetCards();
    void SetLocation();
    Levels::ELevelState CardStateOf(const Levels::LevelItem* level) const;
    bool IsEventPage() const;
    void SetLocationInfoActive(bool active);
    void SetLocationComplete(bool on);

    /// Idle cards by whether they belong to an event location, and by state.
    static inline std::map<std::pair<bool, Levels::ELevelState>, IdleQueue<DiaryLocationLevelUI>> _createdLevelCards;

    Ref<DiaryLocationProgressPanelUI> _progressPanel;
    Ref<CanvasGroup> _levelsPanelCanvasGroup;
    std::map<Levels::ELevelState, Prefab<DiaryLocationLevelUI>> _baseItems;
    std::map<Levels::ELevelState, Prefab<DiaryLocationLevelUI>> _eventItems;
    Ref<DiaryLocationPreviewPanelUI> _previewPanel;
    Ref<GameObject> _completePanel;
    Ref<Text> _completeToTenText;
    Ref<Button> _completeToNextButton;

    OrderedMap<const Levels::LevelItem*, Ref<DiaryLocationLevelUI>> _levelDictionary;
    Levels::LocationItem* _locationItem = nullptr;
    bool _showLocationComplete = false;
};
} // namespace VELKO::Story
