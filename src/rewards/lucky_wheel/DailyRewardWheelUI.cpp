/*
 * Deals prizes to the slots, draws a winner by weight and turns the rotor to it. Bind collects the
 * slots, and Initialize then gives each a type and an item, without which it can't be drawn.
 * DoWheel settles the winner before anything moves; Rotate only plays the turn out and then
 * reports the slot and item through the finish callback.
 */
#include "rewards/lucky_wheel/DailyRewardWheelUI.h"

#include "app/vibration/VibrationManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "puzzle/controller/SelectorLettersController.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(DailyRewardWheelUI);

namespace
{
using Prize = EDailyRewardItemType;

constexpr float FullTurn = 360;
constexpr float DegreesPerTick = 30;

char16_t NextLetterToOpen()
{
    const auto level = Words::SelectorLettersController::Instance();
    const std::u16string letters = level ? level->GetNonCompletedLetters() : u"";
    // Falls back to A when there is no level or no letter is left to open.
    return letters.empty() ? u'A' : letters.front();
}
} // namespace

void DailyRewardWheelUI::Initialize(const LuckyWheelItemsModel& table, const PrizeTypes& disabled)
{
    // Has to come before the loop below, which looks up each item by the type dealt here.
    DealPrizeTypes(table, disabled);
    std::vector<LuckyWheelItemPtr> coinItems = table.Items;
    std::erase_if(coinItems, [&disabled](const auto& item)
                  { return item->Type != Prize::Gold || Contains(disabled, Prize::Gold); });

    std::size_t coinSlots = 0;
    for (auto& [view, item] : _slots)
    {
        if (auto* coins = dynamic_cast<DailyRewardGoldItemUI*>(view.Get()))
        {
            // Coin slots take the coin items in turn: with two items and three slots, the first
            // and third share one item, and ShowUpgrade later updates both.
            item = coinItems.empty() ? nullptr : coinItems[coinSlots++ % coinItems.size()];
            coins->SetCoinsValue(item ? item->Count() : 0);
            continue;
        }
        // Null when the table lacks the type, as may happen with a filler Respin; Draw then passes
        // over the slot.
        item = table.Find(view->Type());
        SetTemplate(*view);
    }
}

bool DailyRewardWheelUI::DoWheel(const AnimationCurve& curve, bool forward, int turns, const Veto& veto, Finish finish)
{
    // An earlier turn must end first, or two coroutines would set the same rotor's angle.
    _rotation.Stop();
    const Slot* drawn = Draw(veto);
    if (!drawn)
    {
        Log::Error("DailyRewardWheelUI -> DoWheel -> no slot can win");
        return false;
    }

    const float step = FullTurn / static_cast<float>(_slots.size());
    // With 8 slots a step is 45 degrees, so place 3 aims at 135, give or take 15. Staying within a
    // third of a step keeps the stop clear of the slot's edge, half a step away.
    const float target = static_cast<float>(PlaceOf(*drawn)) * step + Random::Range(-step / 3, step / 3);
    const float finishAngle = target + static_cast<float>(forward ? turns : -turns) * FullTurn;
    // Copies the slot, so the report keeps its item alive until the turn ends.
    const Action report = [slot = *drawn, finish = std::move(finish)] { finish(*slot.view, slot.item); };
    _rotation =
        CoroutineExecutor::LocalExecute(Rotate(curve, finishAngle, _time * static_cast<float>(turns), report), this);
    return true;
}

void DailyRewardWheelUI::ShowUpgrade(const LuckyWheelItemPtr& item)
{
    for (const Slot& slot : _slots)
        if (auto* coins = dynamic_cast<DailyRewardGoldItemUI*>(slot.view.Get()); coins && slot.item == item)
            coins->PlayChangeValue(item->Count());
}

void DailyRewardWheelUI::SetTemplate(DailyRewardItemUI& slot)
{
    auto* dynamic = dynamic_cast<DailyRewardDynamicItemUI*>(&slot);
    if (!dynamic)
        return;
    // A type with no bound template yields an empty prefab here, which clears the old picture.
    dynamic->SetTemplate(_templates[slot.Type()]);
    if (auto* letter = dynamic->GetTemplateItem<DailyRewardLetterItemUI>())
        letter->SetLetter(NextLetterToOpen());
}

void DailyRewardWheelUI::Bind(Fields& fields)
{
    fields.Required("rotor", _rectTransform);
    fields.Required("time", _time);
    fields.ForEach("Prize",
                   [this](Fields& prize)
                   {
                       Prize type{};
                       prize.Required("type", type);
                       prize.Required("template", _templates[type]);
                   });
    for (DailyRewardItemUI* view : Owner()->GetComponentsInChildren<DailyRewardItemUI>(true))
        _slots.push_back({view, nullptr});
}

void DailyRewardWheelUI::DealPrizeTypes(const LuckyWheelItemsModel& table, const PrizeTypes& disabled)
{
    // Gold is left out because coin slots keep their own type. A type listed twice in the table
    // can take two slots.
    PrizeTypes types;
    for (const auto& item : table.Items)
        if (item->Type != Prize::Gold && !Contains(disabled, item->Type))
            types.push_back(item->Type);
    std::vector<DailyRewardItemUI*> views;
    for (const Slot& slot : _slots)
        if (slot.view->Type() != Prize::Gold)
            views.push_back(slot.view);

    CollectionExtensions::Shuffle(types);
    CollectionExtensions::Shuffle(views);
    // Both lists are shuffled, so surplus types drop out at random and spare slots land anywhere:
    // three types on five slots leave two Respins.
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i]->SetType(i < types.size() ? types[i] : Prize::Respin);
}

const DailyRewardWheelUI::Slot* DailyRewardWheelUI::Draw(const Veto& veto) const
{
    constexpr int MostDraws = 100;
    std::int64_t total = 0;
    for (const Slot& slot : _slots)
        total += slot.item ? std::max(slot.item->Probability, 0) : 0;

    // Walk finds nothing when the rolled slot and those after it are refused, so a fresh roll
    // gives the earlier ones a chance.
    for (int draw = 0; draw < MostDraws; ++draw)
        if (const Slot* slot = Walk(Random::Range(0, RoundToInt(static_cast<double>(total))), veto))
            return slot;
    // A roll of 0 offers every slot in turn, which settles whether any can win.
    return Walk(0, veto);
}

const DailyRewardWheelUI::Slot* DailyRewardWheelUI::Walk(std::int64_t roll, const Veto& veto) const
{
    // With weights 10, 20 and 70, a roll of 25 falls to 15, then to -5, so the second slot is
    // offered. If it is refused, the roll stays below zero and the next slot is offered. The veto
    // comes last in the condition because accepting a slot has side effects.
    for (const Slot& slot : _slots)
        if (slot.item && (roll -= std::max(slot.item->Probability, 0)) <= 0 && veto(*slot.view, *slot.item))
            return &slot;
    return nullptr;
}

int DailyRewardWheelUI::PlaceOf(const Slot& slot) const
{
    // Place is the number of slots ordered before this one, so ids may have gaps: 10, 20 and 40
    // give 0, 1 and 2. Equal ids are ordered by address, hence the argument must be an element of
    // _slots, not a copy.
    const auto order = [](const Slot& own) { return std::pair(own.view->Id(), &own); };
    return static_cast<int>(
        std::ranges::count_if(_slots, [&](const Slot& other) { return order(other) < order(slot); }));
}

Task DailyRewardWheelUI::Rotate(AnimationCurve curve, float finishAngle, float duration, Action finish)
{
    float turned = 0;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime())
    {
        const float angle = finishAngle * curve.Evaluate(elapsed / duration);
        // Adds up the movement since the last tick; at most one tick plays per frame, and any
        // excess over 30 degrees is dropped.
        turned += std::abs(angle - _rectTransform->Rotation());
        if (turned >= DegreesPerTick)
        {
            turned = 0;
            App::VibrationManager::Play(App::EVibrationMode::Selection);
        }
        _rectTransform->SetRotation(angle);
        co_await NextFrame();
    }
    // Lands on the exact angle whatever the last frame showed: 1935 and -1665 both become 135.
    _rectTransform->SetRotation(Repeat(finishAngle, FullTurn));
    // Cleared before the report, because a Respin prize calls DoWheel from inside it, and that
    // stores a new handle.
    _rotation = {};
    finish();
}
} // namespace VELKO::Rewards
