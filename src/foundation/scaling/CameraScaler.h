#pragma once

#include "foundation/scaling/AutoScalingGroupData.h"

namespace VELKO::MultiResolution2D
{
/// Sizes the camera on its object by the first <Group> that matches the screen, again whenever the window changes.
/// The style "camera" holds one that always shows the whole design screen.
class CameraScaler : public Component
{
public:
    static constexpr int CURRENT_VERSION = 1;

    void UpdateCamera();
    /// Screen pixels per design pixel.
    float ActiveScale() const { return _activeScale; }
    /// How many design screens the view holds along each axis.
    Vec2 Coverage() const { return _coverage; }
    Vec2 TargetScreenSize() const;
    std::vector<AutoScalingGroupData>& AutoScalingGroups() { return _autoScalingGroupDatas; }
    const AutoScalingGroupData* GetActiveAutoScalingGroup() const;
    /// -1 when no group matches.
    int GetActiveAutoScalingGroupIndex() const;

    static float GetScaleForAutoScalingGroup(const AutoScalingGroupData* group, Vec2 design, Vec2 target);
    float GetCameraOrthographicSizeForAutoScalingGroup(const AutoScalingGroupData* group, Vec2 design, Vec2 target,
                                                       float pixelsPerUnit);

    Vec2 designScreenSize{1136, 640};
    float spritePixelsPerUnit = 1;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _version = 0;
    std::vector<AutoScalingGroup> _autoScalingGroups;
    std::vector<AutoScalingGroupData> _autoScalingGroupDatas;
    Vec2 _coverage{1};
    float _activeScale = 1;
};
} // namespace VELKO::MultiResolution2D
