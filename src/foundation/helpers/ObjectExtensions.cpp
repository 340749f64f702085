/*
 * Applies a static mark to a whole object tree, or destroys an object's children.
 */
#include "foundation/helpers/ObjectExtensions.h"

namespace VELKO
{
void SceneObjectExtensions::SetStaticRecursively(GameObject* object, bool isStatic)
{
    if (!object)
        return;
    // An existing mark is reused, so repeated calls add no second one; clearing leaves a disabled
    // mark behind.
    auto* mark = object->GetComponent<StaticMark>();
    (mark ? mark : object->AddComponent<StaticMark>())->SetEnabled(isStatic);
    for (GameObject* child : object->Children())
        SetStaticRecursively(child, isStatic);
}

GameObject* TransformExtension::DestroyChildren(GameObject* object)
{
    for (GameObject* child : object->Children())
        Destroy(child);
    return object;
}
} // namespace VELKO
