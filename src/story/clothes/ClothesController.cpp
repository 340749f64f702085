/*
 * Runs the clothes collection from its activation through the wait between presents to the stored
 * picks. Global game actions drive it: a level start checks the activation, a rewarded level can
 * raise the win count, and a session start sets that count to zero. _params holds the flags, dates
 * and count, while _clothes caches the picked items. ClothesSelect completes a pick and reports it
 * to ClothesGameBoxController.
 */
#include "story/clothes/ClothesController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/AppDataManager.h"
#include "app/root/ApplicationController.h"
#include "board/grid/UILetterCell.h"
#include "foundation/timers/StoredTime.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LevelItemExtensions.h"
#include "rewards/balance/BalanceConfigs.h"
#include "story/clothes/ClothesGameBoxController.h"
#include "story/clothes/UIClothesSelectorScreen.h"

namespace VELKO::Story
{
using namespace App;

namespace
{
constexpr double HoursBetweenPresents = 3;
}

DateTime ClothesController::CurrentDateTime() const
{
    // The limit is three hours from now: a stored 20:00 with the clock at 12:00 comes back as
    // 15:00, so a clock that was set back cannot stretch the wait.
    return StoredTime::End(_params.CurrentDateTime(), Clock::Now().AddHours(HoursBetweenPresents),
                           "current_clothes_date", [](DateTime latest) { ClothesParams().SetCurrentDateTime(latest); });
}

void ClothesController::OnCreate()
{
    AutoSingleton::OnCreate();
    if (!IsInstance())
        return;
    SetDontDestroy();
    GameEventsManager::onHappenedGlobalAction.Add(this, &ClothesController::OnHappenedActionHandler);
    CheckCurrentLevel();
}

void ClothesController::Initialize()
{
    if (!AppDataManager::IsWeakDevice())
        GameEventsManager::onHappenedGlobalAction.Add(this, &ClothesController::OnHappenedActionHandler);
}

void ClothesController::OnHappenedActionHandler(EGameAction action, const ActionData&)
{
    // Wins during the wait do not count: with a present due at 15:00, a level rewarded at 14:50
    // changes nothing and one at 15:10 adds 1. ClearData destroys the owner and with it the cached
    // _clothes.
    if (action == EGameAction::ClearData)
        Destroy(Owner());
    else if (action == EGameAction::LevelStart)
        CheckCurrentLevel();
    else if (action == EGameAction::SessionStart)
        _params.SetCurrentGameForTake(0);
    else if (action == EGameAction::LevelRewarded && IsEnable() && CurrentDateTime() <= Clock::Now())
        _params.SetCurrentGameForTake(_params.CurrentGameForTake() + 1);
}

void ClothesController::CheckCurrentLevel()
{
    if (const auto* manager = ApplicationController::GetLevelManager(Levels::ELocationType::Simple))
        CheckFirstActivate(manager->CurrentLevel());
}

void ClothesController::CheckFirstActivate(const Levels::LevelItem* level)
{
    // ClothesJoin stays set after Deactivate, so a collection that was ended does not start again
    // by itself.
    if (level && !IsEnable() && !_params.ClothesJoin() &&
        Levels::LevelItemExtensions::CompareTo(level, ClothesParams::MinLevel()) >= 0)
        Activate();
}

void ClothesController::Activate()
{
    if (AppDataManager::IsWeakDevice())
        return;
    _params.SetClothesJoin(true);
    _params.SetFirstDateTime(Clock::Now());
    _params.SetCurrentDateTime(Clock::Now());
    // One flag per item of the count, all false; ClothesSelect turns one of them true with each
    // new pick.
    _params.SetClothesDates(std::vector(Rewards::BalanceConfigs::Instance()->GetClothesCount(), false));
    _params.SetCurrentGameForTake(0);
    _params.SetEnable(true);
    StoreClothes({});
    Log::Info("ClothesController -> Activate -> FirstDateTime = {0}", _params.FirstDateTime());
    // Raised last, so listeners find the collection enabled and its state stored.
    onActivate();
}

void ClothesController::Deactivate()
{
    _params.SetEnable(false);
    StoreClothes({});
}

const ClothesSaveModel& ClothesController::Clothes() const
{
    // Loaded on first use; StoreClothes later replaces cache and save together, so the two stay in
    // step.
    if (!_clothes)
        _clothes = ClothesSaveModel::Load();
    return *_clothes;
}

void ClothesController::StoreClothes(ClothesSaveModel clothes)
{
    _clothes = std::move(clothes);
    _clothes->Save();
}

bool ClothesController::CanTakeNow() const
{
    return IsEnable() && HasClothesForSelector() && CurrentDateTime() <= Clock::Now();
}

bool ClothesController::CanTakeMainPresent() const
{
    // A negative number switches the main present off. With 2 needed, counts of 0 and 1 fail and 2
    // passes.
    const int needed = ClothesParams::NeedGameForTake();
    return needed >= 0 && _params.CurrentGameForTake() >= needed && CanTakeNow();
}

std::vector<ClothesModel> ClothesController::GetClothesForSelector() const
{
    for (const EClothesType type : EnumValues<EClothesType>())
    {
        if (Clothes().items.contains(type))
            continue;
        // A missing kind without variants is passed over, so it cannot hold up the kinds after it.
        if (auto variants = Rewards::BalanceConfigs::Instance()->GetClothes(type); !variants.empty())
            return variants;
    }
    return {};
}

void ClothesController::OnPresentBox(Board::UILetterCell* cell, Action callback)
{
    cell->DisableSpecialItem();
    if (HasClothesForSelector())
        UIClothesSelectorScreen::Instance()->Show();
    // The new wait starts when the box opens, not when the player picks, and the callback does not
    // wait for the pick either.
    SenNextDateForPresent();
    Invoke(std::move(callback));
}

void ClothesController::SenNextDateForPresent()
{
    _params.SetCurrentGameForTake(0);
    _params.SetCurrentDateTime(Clock::Now().AddHours(HoursBetweenPresents));
}

void ClothesController::ClothesSelect(const ClothesModel& model, bool resetTime)
{
    if (Clothes().items.contains(model.ClothesType()))
        return;
    if (resetTime)
        SenNextDateForPresent();
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::clothes_new, true, EPrefsScope::Global);

    ClothesSaveModel clothes = Clothes();
    clothes.items[model.ClothesType()] = model.id;
    StoreClothes(std::move(clothes));
    ClothesGameBoxController::Instance()->OnPick();

    // Marks the first free entry: {true, false, false} becomes {true, true, false}. A full list is
    // stored unchanged.
    std::vector<bool> days = _params.ClothesDates();
    if (const auto next = std::find(days.begin(), days.end(), false); next != days.end())
        *next = true;
    _params.SetClothesDates(days);
}
} // namespace VELKO::Story
