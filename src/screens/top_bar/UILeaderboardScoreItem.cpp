/*
 * Animates a label with a plus sign and a score along one of two paths. Both Fly overloads first
 * call Begin, which resets the label and makes the sequence that hides it and runs the callback at
 * the end; they then place the label and insert their tweens into that sequence.
 */
#include "screens/top_bar/UILeaderboardScoreItem.h"

namespace VELKO::Screens
{

REGISTER_COMPONENT(UILeaderboardScoreItem);

void UILeaderboardScoreItem::Bind(Fields& fields)
{
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("text", _text);
    fields.Optional("time", _time);
}

void UILeaderboardScoreItem::Fly(Vec2 start, Vec2 end, Vec2 startSize, ELayoutAlign startAnchor, int score,
                                 Action callback)
{
    Begin(score, std::move(callback));
    GameObject* label = Owner();
    label->SetPosition(start);
    label->SetLocalScale(startSize);
    // The offset uses the label's scale, so the scale has to be set before this line.
    label->SetAnchoredPosition(label->AnchoredPosition() + GetAnchoredByPositionType(startAnchor));

    // The label first moves vertically to the height of the target, then horizontally to it.
    const Vec2 corner{label->Position().x, end.y};
    // There are four legs, each a third of _time. At the default of 1 the label stands until 0.67
    // s, reaches the corner at 1 s and the target at 1.33 s.
    const float leg = _time / 3;
    _sequence.Insert(0, Tweens::Fade(_canvasGroup, 1, leg / 4))
        .Insert(2 * leg, Tweens::Move(label, corner, leg))
        .Insert(2 * leg, Tweens::Scale(label, 1, leg))
        .Insert(3 * leg, Tweens::Move(label, end, leg))
        .Insert(3 * leg, Tweens::Fade(_canvasGroup, 0, leg));
}

void UILeaderboardScoreItem::Fly(int score, Action callback)
{
    constexpr float Beat = 0.25f;
    constexpr float RiseHeight = 1000;

    Begin(score, std::move(callback));
    GameObject* label = Owner();
    label->SetAnchoredPosition(Vec2(0));
    label->SetLocalScale(0);
    // Grows until 0.25 s, rises from 0.5 to 1 s and fades from 0.75 s on.
    _sequence.Insert(0, Tweens::Fade(_canvasGroup, 1, Beat))
        .Insert(0, Tweens::Scale(label, 1, Beat))
        .Insert(2 * Beat, Tweens::AnchorPosY(label, RiseHeight, 2 * Beat))
        .Insert(3 * Beat, Tweens::Fade(_canvasGroup, 0, Beat));
}

Vec2 UILeaderboardScoreItem::GetAnchoredByPositionType(ELayoutAlign anchor) const
{
    constexpr int Columns = 3;
    // The anchors are numbered row by row, three to a row: 0 gives (-1, 1), 4 gives (0, 0) and 5
    // gives (1, 0).
    const Vec2 direction(ToInt(anchor) % Columns - 1, 1 - ToInt(anchor) / Columns);
    return direction * Owner()->Size() * Owner()->LocalScale();
}

void UILeaderboardScoreItem::Begin(int score, Action callback)
{
    _sequence.Kill();
    _canvasGroup->SetAlpha(0);
    _text->SetText(fmt::format("+{}", score));
    Owner()->SetActive(true);
    _sequence = Sequence(this).OnComplete(
        [this, callback]
        {
            Owner()->SetActive(false);
            Invoke(callback);
        });
}

} // namespace VELKO::Screens
