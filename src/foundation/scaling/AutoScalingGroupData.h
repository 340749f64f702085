#pragma once

#include "engine/Engine.h"

namespace VELKO::MultiResolution2D
{
VELKO_ENUM(MatchByType, int, Resolution, Aspect, Density);
VELKO_ENUM(ComparisonOperator, int, Equal, LessThan, LessThanOrEqualTo, GreaterThan, GreaterThanOrEqualTo);
VELKO_ENUM(ScaleMode, int, Manual, AspectFitWidth, AspectFitHeight, AspectFit, AspectFill, ClosestWholeNumber,
           PixelPerfect);

/// A test of the screen's resolution, aspect or density. The default one matches every screen.
struct ScreenMatchingRule
{
    static constexpr const char* Wildcard = "*";

    static ScreenMatchingRule DefaultScreenMatchingRule() { return {}; }
    static bool IsValidExpression(float value, ComparisonOperator comparison, std::string_view text);
    bool IsValidWithScreenSize(Vec2 screenSize) const;
    void Bind(Fields& fields);

    MatchByType matchBy = MatchByType::Resolution;
    ComparisonOperator comparison = ComparisonOperator::Equal;
    std::string leftValue = Wildcard;
    std::string rightValue = Wildcard;
};

/// A scaling group in the form of data version 0.
struct AutoScalingGroup
{
    void Bind(Fields& fields);

    ScaleMode scaleMode = ScaleMode::ClosestWholeNumber;
    std::string autoScalingGroupName;
    float manualScale = 1;
    std::vector<ScreenMatchingRule> matchingRules;
};

/// How the design is scaled on the screens that any of the rules match.
struct AutoScalingGroupData : AutoScalingGroup
{
    static AutoScalingGroupData DefaultAutoScalingGroup();
    static AutoScalingGroupData CreateInstanceFromOldAutoScalingGroup(const AutoScalingGroup& group) { return {group}; }

    bool IsActive(Vec2 screenSize) const;
    float GetAutoScaleFactor(Vec2 design, Vec2 target) const;
};
} // namespace VELKO::MultiResolution2D
