#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"
#include "story/diary/DiaryCardsPageUI.h"
#include "story/diary/DiaryLocationLevelUI.h"
#include "story/diary/DiaryLocationPanels.h"

namespace VELKO::Story
{
/// One location: its level cards, or a preview while it is locked. A record <Card state path/> names each card.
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
    void SetLocationInfoActive(bool active);
    void SetLocationComplete(bool on);

    static inline std::map<Levels::ELevelState, IdleQueue<DiaryLocationLevelUI>> _createdLevelCards;

    Ref<DiaryLocationProgressPanelUI> _progressPanel;
    Ref<CanvasGroup> _levelsPanelCanvasGroup;
    std::map<Levels::ELevelState, Prefab<DiaryLocationLevelUI>> _baseItems;
    Ref<DiaryLocationPreviewPanelUI> _previewPanel;
    Ref<GameObject> _completePanel;
    Ref<Text> _completeToTenText;
    Ref<Button> _completeToNextButton;

    OrderedMap<const Levels::LevelItem*, Ref<DiaryLocationLevelUI>> _levelDictionary;
    Levels::LocationItem* _locationItem = nullptr;
    bool _showLocationComplete = false;
};
} // namespace VELKO::Story
