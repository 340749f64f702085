#pragma once

#include "engine/Engine.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/singletons/AutoSingleton.h"
#include "story/clothes/ClothesModels.h"
#include "story/clothes/ClothesParams.h"

namespace VELKO::Board
{
class UILetterCell;
}

namespace VELKO::Story
{
/// The clothes collection: every few hours a present holds the variants of the next kind, and the player keeps one.
class ClothesController : public AutoSingleton<ClothesController>
{
public:
    void Initialize();
    /// Activates the collection at the first level that is far enough, once.
    void CheckFirstActivate(const Levels::LevelItem* level);
    /// Starts the collection over, with the first present due at once.
    void Activate();
    void Deactivate();

    ClothesParams& Params() { return _params; }
    const ClothesSaveModel& Clothes() const;
    int CountCollectClothes() const { return static_cast<int>(Clothes().items.size()); }
    /// When the next present may be taken: never further off than the wait between two.
    DateTime CurrentDateTime() const;
    bool IsEnable() const { return _params.Enable(); }
    bool IsDisabled() const { return !IsEnable() && _params.ClothesJoin(); }
    bool IsComplete() const { return IsEnable() && !HasClothesForSelector(); }
    /// The waiting time is over.
    bool CanTakeNow() const;
    /// The waiting time is over, and enough levels have been won since.
    bool CanTakeMainPresent() const;

    bool HasClothesForSelector() const { return !GetClothesForSelector().empty(); }
    /// The variants of the first kind that is still missing; empty when there is none.
    std::vector<ClothesModel> GetClothesForSelector() const;
    void OnPresentBox(Board::UILetterCell* cell, Action callback);
    void SenNextDateForPresent();
    /// Does nothing for a kind that is collected already.
    void ClothesSelect(const ClothesModel& model, bool resetTime);

    Event<> onActivate;

    void OnCreate() override;

private:
    void OnHappenedActionHandler(EGameAction action, const ActionData& data);
    void CheckCurrentLevel();
    void StoreClothes(ClothesSaveModel clothes);

    ClothesParams _params;
    mutable std::optional<ClothesSaveModel> _clothes;
};
} // namespace VELKO::Story
