/*
 * Turns the pixel size of the camera into an orthographic size, using the scale of the first group
 * that accepts that size. This runs on enabling and again on each resize event, and it leaves the
 * scale and the coverage behind for others to read. Groups stored in the old form are converted in
 * OnCreate and then take part like the rest.
 */
#include "foundation/scaling/CameraScaler.h"

#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO::MultiResolution2D
{
REGISTER_COMPONENT(CameraScaler);

void CameraScaler::UpdateCamera()
{
    // Without a camera nothing is computed, so the scale and coverage keep their last values.
    if (auto* camera = GetComponent<Camera>())
        camera->SetOrthographicSize(GetCameraOrthographicSizeForAutoScalingGroup(
            GetActiveAutoScalingGroup(), designScreenSize, TargetScreenSize(), spritePixelsPerUnit));
}

Vec2 CameraScaler::TargetScreenSize() const
{
    const auto* camera = GetComponent<Camera>();
    return camera ? camera->PixelSize() : Screen::Size();
}

const AutoScalingGroupData* CameraScaler::GetActiveAutoScalingGroup() const
{
    const int index = GetActiveAutoScalingGroupIndex();
    // Points into the vector, so the result must not be kept while groups are added or removed.
    return index >= 0 ? &_autoScalingGroupDatas[index] : nullptr;
}

int CameraScaler::GetActiveAutoScalingGroupIndex() const
{
    for (int i = 0; i < Count(_autoScalingGroupDatas); ++i)
        if (_autoScalingGroupDatas[i].IsActive(TargetScreenSize()))
            return i;
    return -1;
}

float CameraScaler::GetScaleForAutoScalingGroup(const AutoScalingGroupData* group, Vec2 design, Vec2 target)
{
    return group ? group->GetAutoScaleFactor(design, target) : 1;
}

float CameraScaler::GetCameraOrthographicSizeForAutoScalingGroup(const AutoScalingGroupData* group, Vec2 design,
                                                                 Vec2 target, float pixelsPerUnit)
{
    // Writes the members that ActiveScale() and Coverage() return, so a call made only for the
    // result changes them too. With a design of 1136x640, a target of 2272x1280, a scale of 2 and
    // 1 pixel per unit, the coverage is 1 on both axes and the size is 1280 / 2 / 2 = 320, half
    // the visible height.
    _activeScale = GetScaleForAutoScalingGroup(group, design, target);
    _coverage = target / (design * _activeScale);
    return target.y / (_activeScale * pixelsPerUnit) / 2;
}

void CameraScaler::Bind(Fields& fields)
{
    fields.Optional("version", _version);
    fields.Optional("designScreenSize", designScreenSize);
    fields.Optional("spritePixelsPerUnit", spritePixelsPerUnit);
    fields.Records("Group", _autoScalingGroupDatas);
    fields.Records("OldGroup", _autoScalingGroups);
}

void CameraScaler::OnCreate()
{
    if (_version == CURRENT_VERSION)
        return;
    // Version 0 is also what a component without the field has. Converted groups go behind those
    // already bound, so they are matched after them, and the exchange leaves the old list empty.
    if (_version == 0)
        for (const auto& group : std::exchange(_autoScalingGroups, {}))
            _autoScalingGroupDatas.push_back(AutoScalingGroupData::CreateInstanceFromOldAutoScalingGroup(group));
    Log::Info("MultiResolution2D: Data migrated from version: {}", _version);
    _version = CURRENT_VERSION;
}

void CameraScaler::OnEnable()
{
    UpdateCamera();
    Screen::resized.Add(this, &CameraScaler::UpdateCamera);
}

void CameraScaler::OnDisable()
{
    Screen::resized.Remove(this, &CameraScaler::UpdateCamera);
}
} // namespace VELKO::MultiResolution2D
