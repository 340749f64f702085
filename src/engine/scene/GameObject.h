#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VELKO
{
class Scene;
struct TemplateNode;

/// A node of a scene: a named rectangle that owns its children and components.
///
/// The rectangle hangs in its parent's between two anchors, given as fractions of the parent. Its size is the
/// distance between the anchors plus SizeDelta, and its pivot lies AnchoredPosition away from the same fraction of
/// the anchors' box. Local space has its origin at the pivot, with y up. Anchors and pivot start in the centre.
class GameObject final : public Object
{
public:
    /// Makes an active object under `parent`, or at the root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    Scene* GetScene() const;
    /// From 0 to 31; cameras and ray casts select by it. An object made from a template takes its parent's.
    int Layer() const { return _layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    /// Do not create, move or reorder children while walking this list.
    const std::vector<GameObject*>& Children() const { return _children; }
    /// Becomes the last child. Without `keepWorldPlacement` the anchored position, scale and rotation stay as they are.
    void SetParent(GameObject* parent, bool keepWorldPlacement = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True also for the object itself.
    bool IsChildOf(const GameObject* ancestor) const;
    /// The nearest descendant of that name; in "Panel/Close" each name is looked for below the one before.
    GameObject* Find(std::string_view path) const;

    template <class T>
    T* AddComponent()
    {
        return static_cast<T*>(AddComponent(ComponentType::Of<T>()));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// `T` may be a base class or an interface.
    template <class T>
    T* GetComponent() const;
    /// These include the object itself.
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);
    /// The lower left corner from the lower left anchor, and the upper right corner from the upper right anchor.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent exactly.
    void Stretch();
    Vec2 Size() const { return Placed()._size; }
    /// Sets the real size, whatever the anchors.
    void SetSize(Vec2 size);
    Rect LocalRect() const { return {-_pivot * Size(), Size()}; }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    /// The pivot in the parent's local space.
    Vec2 LocalPosition() const { return Placed()._localPosition; }
    void SetLocalPosition(Vec2 position);
    /// The pivot in world space.
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    /// The product of all scales up to the root.
    Vec2 LossyScale() const;
    /// Degrees, anticlockwise, relative to the parent.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    /// Degrees around the x and y axes, seen without perspective: at (0, 90) a card stands on its edge.
    Vec2 Tilt() const { return _tilt; }
    void SetTilt(Vec2 degrees);

    const Affine& LocalToWorld() const { return Placed()._localToWorld; }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    /// Changes whenever a child is added, removed, reordered, switched or given a new SizeDelta; layouts watch it.
    std::uint32_t ChildrenVersion() const { return _childrenVersion; }
    /// The template element that this object was made from, if any.
    const TemplateNode* Source() const { return _source; }
    /// True from Destroy until the end of that frame.
    bool IsBeingDestroyed() const { return _doomed; }

private:
    friend class Instantiator;
    friend class World;
    friend void Destroy(GameObject* object);
    friend void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string name);
    Component* AddComponent(ComponentType& type);
    /// Adds a component without running a hook.
    Component* Attach(ComponentType& type);
    void Link(GameObject* parent, Scene* scene);
    void Unlink();
    std::vector<GameObject*>& Siblings() const;
    void NotifyParent() const;

    /// Brings the active flags below this object up to date and then runs the hooks that are due.
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
    void VisitComponents(bool includeInactive, const std::function<void(Component*)>& visit) const;

    const GameObject& Placed() const
    {
        if (_placementIsStale)
            UpdatePlacement();
        return *this;
    }
    /// Where the pivot would lie in the parent's space at an anchored position of zero.
    Vec2 AnchorPoint() const;
    void UpdatePlacement() const;
    void InvalidatePlacement();

    std::string _name;
    GameObject* _parent = nullptr;
    /// Set on roots only.
    Scene* _scene = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    const TemplateNode* _source = nullptr;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
    Vec2 _scale{1};
    Vec2 _tilt{0};
    float _rotation = 0;
    mutable Vec2 _size{0};
    mutable Vec2 _localPosition{0};
    mutable Affine _localToWorld;
    mutable bool _placementIsStale = true;

    std::uint32_t _childrenVersion = 0;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _tornDown = false;
};

/// These take effect at the end of the frame; until then handles stay valid. Null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
/// Moves the object's root out of its scene, so that it lasts for the whole run.
void DontDestroyOnLoad(GameObject* object);

namespace Detail
{
std::vector<Component*> FindComponents(bool (*isWanted)(Component*), bool includeInactive);
}

/// The components of a class on active objects, enabled or not.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<T*> found;
    for (Component* component :
         Detail::FindComponents([](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, includeInactive))
        found.push_back(dynamic_cast<T*>(component));
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false)
{
    const auto found =
        Detail::FindComponents([](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, includeInactive);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
T* Component::GetComponent() const
{
    return _owner->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponent() const
{
    for (const auto& component : _components)
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const
{
    for (const GameObject* object = this; object; object = object->_parent)
        if (auto* match = object->GetComponent<T>())
            return match;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    const auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    VisitComponents(includeInactive,
                    [&found](Component* component)
                    {
                        if (auto* match = dynamic_cast<T*>(component))
                            found.push_back(match);
                    });
    return found;
}
} // namespace VELKO
