/*
 * Shows a remark on a tapped cell in a bubble that grows, types its text and later shrinks away.
 * The cell is held from Show until ReleaseItem, and its interactive play lasts as long. One
 * sequence serves both opening and closing, so each kills the running one before starting its own.
 * While the bubble is up, certain scene events close it.
 */
#include "levels/objects/LocationUpgradeObjectNarrative.h"

#include "app/localization/LocalizationManager.h"
#include "levels/screen/CurrentPlay.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Levels
{
using namespace App;

REGISTER_COMPONENT(LocationUpgradeObjectNarrative);

namespace
{
constexpr float ScaleTime = 0.25f;

std::string PickVariant(std::string_view text)
{
    // A text may hold several variants: "Nice | Lovely" gives two, and the spaces round the chosen
    // one are trimmed.
    const auto variants = Split(text, '|');
    return std::string(Trim(variants[Random::Range(0, static_cast<int>(variants.size()))]));
}
} // namespace

void LocationUpgradeObjectNarrative::Show(UpgradeItemCell* cell, EUpgradeState state, Vec2 pivot,
                                          ERemarkPosition position)
{
    // A repeated tap on the same cell leaves the bubble as it is, without typing the text anew.
    if (cell == _lastUpgradeItem)
        return;
    ReleaseItem();

    // Location 3, item 5 and state 2 give the key "UpgradeText_3_5_2".
    const std::string key = Format(LocalizationTextFormat, CurrentPlay::Location()->LocationIndex(),
                                   ToInt(cell->UpgradeId()), ToInt(state));
    const std::string text = LocalizationManager::GetLocalization(key, ELocalizationGroup::BackNarrative);
    // A text equal to its own key counts as no translation, and the remark is then neither shown
    // nor tracked.
    if (text.empty() || text == key)
        return;

    Services::AnalyticsController::TrackBackNarrativeUsed(cell->UpgradeId(), state);
    GameEventsManager::onHappenedSceneAction.Add(this, &LocationUpgradeObjectNarrative::OnGameEventHandler);
    _lastUpgradeItem = cell;
    cell->PlayInteractive(true);

    _text->SetText("");
    // A bubble may still be shrinking after Hide; if that sequence ran on, its OnComplete would
    // disable the canvas enabled below.
    _sequence.Kill();
    _panelTransform->SetLocalScale(0);
    _canvas->SetEnabled(true);
    SetPosition(pivot, position);
    _sequence = Sequence(this)
                    .Append(Tweens::Scale(_panelTransform, 1, ScaleTime))
                    .Append(Tweens::Type(_text, PickVariant(text), _speedText).SetEase(Ease::Linear));
}

void LocationUpgradeObjectNarrative::SetPosition(Vec2 pivot, ERemarkPosition position)
{
    using enum ERemarkPosition;
    const bool isLeft = position == TOP_LEFT || position == BOTTOM_LEFT;
    const bool isTop = position == TOP_LEFT || position == TOP_RIGHT;
    // The pivot and the image's mirroring change together: TOP_LEFT gives pivot (0, 0) and scale
    // (-1, 1), BOTTOM_RIGHT gives (1, 1) and (1, -1).
    _panelTransform->SetPivot({isLeft ? 0 : 1, isTop ? 0 : 1});
    _imageTransform->SetLocalScale({isLeft ? -1 : 1, isTop ? 1 : -1});

    const Vec2 point = Canvas::ScreenToLocal(_rectTransform, pivot);
    const Vec2 reach = _rectTransform->Size() / 2.f;
    // Keeps the point within half the rectangle's size on either side of zero: with a width of
    // 800, an x of 450 becomes 400.
    _panelTransform->SetAnchoredPosition(
        {std::clamp(point.x, -reach.x, reach.x), std::clamp(point.y, -reach.y, reach.y)});
}

bool LocationUpgradeObjectNarrative::Hide(bool force)
{
    _sequence.Kill();
    if (!_canvas || !_canvas->IsEnabled())
        return false;

    GameEventsManager::onHappenedSceneAction.Remove(this, &LocationUpgradeObjectNarrative::OnGameEventHandler);
    // Without force the canvas stays enabled until the shrinking ends, so another Hide in that
    // time still returns true and starts the shrinking again.
    if (force)
        _canvas->SetEnabled(false);
    else
        _sequence = Sequence(this)
                        .Append(Tweens::Scale(_panelTransform, 0, ScaleTime))
                        .OnComplete([this] { _canvas->SetEnabled(false); });
    ReleaseItem();
    return true;
}

void LocationUpgradeObjectNarrative::ReleaseItem()
{
    // The field is cleared before the cell is told, so a second release finds nothing to do.
    if (const auto cell = std::exchange(_lastUpgradeItem, nullptr))
        cell->PlayInteractive(false);
}

void LocationUpgradeObjectNarrative::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::LevelEnd || action == EGameAction::Popup_Enable ||
        action == EGameAction::Narrative_Enable || action == EGameAction::LocationDisable)
        Hide(false);
}

void LocationUpgradeObjectNarrative::Bind(Fields& fields)
{
    fields.Required("canvas", _canvas);
    fields.Required("rectTransform", _rectTransform);
    fields.Required("panelTransform", _panelTransform);
    fields.Required("imageTransform", _imageTransform);
    fields.Required("text", _text);
    fields.Optional("speedText", _speedText);
}
} // namespace VELKO::Levels
