#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"

namespace VELKO::Story
{
class CardTable;
class UIClothesSelectorItem;

/// The opened clothes present: the player picks one variant of the next kind. Only a pick ends it.
class UIClothesSelectorScreen : public Screens::IResourcesScreen<UIClothesSelectorScreen>
{
public:
    /// Does nothing when every kind is collected.
    void Show(bool animated = true, bool force = false) override;
    /// Picks the selected card.
    void OnCloseClick();

    void Start() override;

private:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterHide() override;

    UIClothesSelectorItem* Card(int index) const;
    UIClothesSelectorItem* SelectedCard() const;
    void InitializeClothesSelector();
    void OnThrow(int index);
    void OnClothesSelect(UIClothesSelectorItem* card);
    void OnPlayAdsClick();
    void OnPickClick();
    void ChooseCard();
    void ShowCompleteAfterFlying();
    void CheckFirstItemTutor();
    void HideScreen();

    Ref<CardTable> _table;
    int _dealtCards = 0;
    DateTime _showTime;
};
} // namespace VELKO::Story
