/*
 * Decides whether a scaling group applies to a screen and by what factor it scales the design. One
 * matching rule is enough; a rule compares the screen's size, ratio or density with limits that
 * are kept as texts and parsed at each test. The scale mode then reduces the target and design
 * sizes to one factor. GetAutoScaleFactor does not look at the rules, so IsActive has to be asked
 * separately.
 */
#include "foundation/scaling/AutoScalingGroupData.h"

namespace VELKO::MultiResolution2D
{
namespace
{
float Number(std::string_view text)
{
    // A text that is not a number counts as 0.
    return ParseFloat(text).value_or(0);
}

bool Compare(float value, ComparisonOperator comparison, float limit)
{
    // Values this close count as equal, and the strict comparisons leave them out: 1920 / 1080 =
    // 1.778 equals a limit of 1.78 and is not less than it.
    constexpr float Tolerance = 0.01f;
    const bool equal = std::abs(value - limit) < Tolerance;
    switch (comparison)
    {
    case ComparisonOperator::Equal: return equal;
    case ComparisonOperator::LessThan: return !equal && value < limit;
    case ComparisonOperator::LessThanOrEqualTo: return equal || value < limit;
    case ComparisonOperator::GreaterThan: return !equal && value > limit;
    case ComparisonOperator::GreaterThanOrEqualTo: return equal || value > limit;
    }
    return false;
}
} // namespace

bool ScreenMatchingRule::IsValidExpression(float value, ComparisonOperator comparison, std::string_view text)
{
    return text == Wildcard || Compare(value, comparison, Number(text));
}

bool ScreenMatchingRule::IsValidWithScreenSize(Vec2 screenSize) const
{
    switch (matchBy)
    {
    case MatchByType::Resolution:
        // Both sides must pass the same comparison, so LessThan with 1920 and 1080 refuses a
        // screen of 1280 x 1200.
        return IsValidExpression(screenSize.x, comparison, leftValue) &&
               IsValidExpression(screenSize.y, comparison, rightValue);
    case MatchByType::Aspect:
        // One wildcard is enough to match any aspect, since a ratio needs both numbers.
        return leftValue == Wildcard || rightValue == Wildcard ||
               Compare(screenSize.x / screenSize.y, comparison, Number(leftValue) / Number(rightValue));
    case MatchByType::Density: return IsValidExpression(Screen::Dpi(), comparison, leftValue);
    }
    return false;
}

void ScreenMatchingRule::Bind(Fields& fields)
{
    fields.Optional("matchBy", matchBy);
    fields.Optional("comparison", comparison);
    fields.Optional("left", leftValue);
    fields.Optional("right", rightValue);
}

void AutoScalingGroup::Bind(Fields& fields)
{
    fields.Optional("scaleMode", scaleMode);
    fields.Optional("groupName", autoScalingGroupName);
    fields.Optional("manualScale", manualScale);
    fields.Records("Rule", matchingRules);
}

AutoScalingGroupData AutoScalingGroupData::DefaultAutoScalingGroup()
{
    return {{ScaleMode::ClosestWholeNumber, "Default", 1, {ScreenMatchingRule::DefaultScreenMatchingRule()}}};
}

bool AutoScalingGroupData::IsActive(Vec2 screenSize) const
{
    // A group without rules is never active.
    return std::ranges::any_of(matchingRules,
                               [screenSize](const auto& rule) { return rule.IsValidWithScreenSize(screenSize); });
}

float AutoScalingGroupData::GetAutoScaleFactor(Vec2 design, Vec2 target) const
{
    const Vec2 ratio = target / design;
    const float fit = std::min(ratio.x, ratio.y);
    switch (scaleMode)
    {
    case ScaleMode::Manual: return manualScale;
    case ScaleMode::AspectFitWidth: return ratio.x;
    case ScaleMode::AspectFitHeight: return ratio.y;
    case ScaleMode::AspectFit: return fit;
    case ScaleMode::AspectFill: return std::max(ratio.x, ratio.y);
    // Keeps a whole ratio in either direction: a fit of 2.4 gives 2, and a fit of 0.3 gives 1 / 3,
    // as 1 / 0.3 = 3.33 rounds to 3.
    case ScaleMode::ClosestWholeNumber: return fit >= 1 ? std::nearbyint(fit) : 1 / std::nearbyint(1 / fit);
    case ScaleMode::PixelPerfect: return fit >= 1 ? std::nearbyint(fit) : 1;
    }
    return 1;
}
} // namespace VELKO::MultiResolution2D
