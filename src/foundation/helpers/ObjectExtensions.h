#pragma once

#include "engine/Engine.h"

namespace VELKO
{
struct DelegateExtensions
{
    /// An absent callable gives the result's default value.
    template <class Result, class... Params, class... Args>
    static Result SafeInvoke(const std::function<Result(Params...)>& callable, Args&&... args)
    {
        return callable ? callable(std::forward<Args>(args)...) : Result();
    }
};

struct ComponentExtensions
{
    static void StopCoroutineSafely(TaskHandle& slot) { slot.Stop(); }
};

/// While enabled, it marks its object as one that never moves.
class StaticMark : public Component
{
};

struct SceneObjectExtensions
{
    static void SetStaticRecursively(GameObject* object, bool isStatic);
    static GameObject* AddChild(GameObject* parent) { return GameObject::Create("GameObject", parent); }
};

struct TransformExtension
{
    static GameObject* DestroyChildren(GameObject* object);
};
} // namespace VELKO
