/*
 * Turns a tap on the location into either a remark or a plain click. The tapped point is tested
 * against the colliders on the chosen layers; the first one with a remark opens the bubble, and a
 * miss closes it. The listener is told last, after the bubble has been handled.
 */
#include "levels/objects/LocationClickButton.h"

#include "foundation/scaling/CamerasController.h"
#include "levels/objects/LocationUpgradeObjectNarrative.h"

namespace VELKO::Levels
{
REGISTER_COMPONENT(LocationClickButton);

void LocationClickButton::OnClick()
{
    const bool hit = CheckUpgradeCellClick();
    if (!hit)
        LocationUpgradeObjectNarrative::Instance()->Hide(false);
    Invoke(_onLocationClickAction, !hit);
}

bool LocationClickButton::CheckUpgradeCellClick() const
{
    const Ref<Camera> camera = CamerasController::GetCamera(ECameraType::LOCATION);
    for (const Collider* collider : Collider::At(camera->ScreenToWorld(Input::PointerPosition()), _layers, _maxCasts))
    {
        auto* raycaster = collider->GetComponent<UpgradeCellRaycaster>();
        // A collider without a raycaster, or whose raycaster has no remark, is passed over and the
        // next one is tried.
        if (const auto remark = raycaster ? raycaster->CheckUpgradeNarrative() : std::nullopt)
        {
            LocationUpgradeObjectNarrative::Instance()->Show(remark->cell, remark->state,
                                                             camera->WorldToScreen(remark->pivot), remark->position);
            return true;
        }
    }
    return false;
}

void LocationClickButton::Bind(Fields& fields)
{
    std::vector<int> layers;
    fields.Required("layers", layers);
    // Layer numbers become bits of one mask: layers 0 and 3 give 1 | 8 = 9.
    for (const int layer : layers)
        _layers |= 1u << layer;
    fields.Required("button", _button);
    fields.Optional("maxCasts", _maxCasts);
}

void LocationClickButton::OnCreate()
{
    _instance = this;
    _button->onClick.Add(this, &LocationClickButton::OnClick);
}
} // namespace VELKO::Levels
