/*
 * Writes the count of one reward, fades from one count to another and flies the row to its place.
 * The fade runs on the row's own sequence, while the flight is added to a sequence that the caller
 * owns.
 */
#include "rewards/chests/UIBaseRewardItem.h"

#include "foundation/effects/FinishingAnimator.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(UIBaseRewardItem);

namespace
{
constexpr float FadeTime = 0.5f;

// Leading parts that are zero are left out: 3725 seconds give 01:02:05, 125 give 02:05 and 45 give
// 45. Hours are not wrapped into days, so 90000 seconds give 25:00:00.
std::string FormatDuration(TimeSpan time)
{
    if (const int hours = static_cast<int>(time.TotalHours()); hours > 0)
        return fmt::format("{:02}:{:02}:{:02}", hours, time.Minutes(), time.Seconds());
    if (time.Minutes() > 0)
        return fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
    return fmt::format("{:02}", time.Seconds());
}
} // namespace

std::string UIBaseRewardItem::FormatValue(ERewardType type, int value)
{
    switch (type)
    {
    case ERewardType::X: return fmt::format("x{}", value);
    case ERewardType::PLUS: return fmt::format("+{}", value);
    case ERewardType::TIME: return FormatDuration(TimeSpan::FromSeconds(value));
    default: return std::to_string(value);
    }
}

void UIBaseRewardItem::SetReward(int value, bool animated)
{
    // A fade still running could write its older count later or leave the row half transparent, so
    // it is killed and the alpha restored before the new count.
    _sequence.Kill();
    _canvasGroup->SetAlpha(1);
    ChangeReward(value, animated);
}

void UIBaseRewardItem::ChangeReward(int value, bool animated)
{
    const auto write = [this, value] { _valueText->SetText(FormatValue(_rewardType, value)); };
    if (!animated)
        return write();
    // The text is swapped while the row is invisible, half a second in, and the whole change takes
    // one second.
    _sequence = Sequence(this)
                    .Append(Tweens::Fade(_canvasGroup, 0, FadeTime))
                    .AppendCallback(write)
                    .Append(Tweens::Fade(_canvasGroup, 1, FadeTime));
}

void UIBaseRewardItem::Show(Sequence& sequence, Vec2 from, Vec2 to, float delay, float duration)
{
    SetPosition(from);
    // In the parent's space, so that resizing the window in mid-flight does no harm.
    const Vec2 destination = Owner()->Parent()->InverseTransformPoint(to);
    sequence.Insert(delay, Tweens::LocalMove(Owner(), destination, duration));
    // OnCreate arranges for the animator to be disabled when it finishes, so each flight has to
    // enable it again before it plays.
    sequence.InsertCallback(delay,
                            [this]
                            {
                                _animator->SetEnabled(true);
                                _animator->Play("Appear", 0);
                            });
}

void UIBaseRewardItem::Bind(Fields& fields)
{
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("valueText", _valueText);
    fields.Required("animator", _animator);
    fields.Optional("rewardType", _rewardType);
}

void UIBaseRewardItem::OnCreate()
{
    DisableOnFinish(_animator);
}
} // namespace VELKO::Rewards
