/*
 * Keeps the tree of scene objects, their active state and their placement. Link and Unlink
 * maintain the lists of children and roots, and changes of structure or activity end in
 * RefreshActive, which hands over to World. Placement is lazy: setters store their input and mark
 * the object and its descendants stale, and the next getter recomputes through UpdatePlacement,
 * pulling fresh values from the parent first. Changes that concern a layout also raise the
 * parent's version counter.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

#include <deque>

namespace VELKO
{
namespace
{
// Null counts as 0, which ends the recursion at the root and lets SetParent pass a missing parent.
float WorldRotation(const GameObject* object)
{
    return object ? object->Rotation() + WorldRotation(object->Parent()) : 0;
}

GameObject* FindNearest(const GameObject& root, std::string_view name, std::string_view rest)
{
    // Breadth first, so a shallower match wins. A child with the right name but without the rest
    // of the path below it does not end the search; its own children are queued like any others.
    for (std::deque<const GameObject*> queue = {&root}; !queue.empty(); queue.pop_front())
        for (GameObject* child : queue.front()->Children())
        {
            if (child->Name() == name)
                if (GameObject* found = rest.empty() ? child : child->Find(rest))
                    return found;
            queue.push_back(child);
        }
    return nullptr;
}
} // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    auto* object = new GameObject(std::move(name));
    // The scene counts only without a parent. Linking comes before RefreshActive because the
    // active flag depends on the parent's. The layer is copied just once; SetParent leaves it
    // alone.
    object->Link(parent, SceneManager::ActiveScene());
    object->_layer = parent ? parent->_layer : 0;
    object->RefreshActive();
    return object;
}

GameObject::~GameObject()
{
    Expire();
    // Each child's destructor unlinks it from this list, which is what makes the loop end.
    while (!_children.empty())
        delete _children.back();
    for (; !_components.empty(); _components.pop_back())
    {
        Component& component = *_components.back();
        component.Expire();
        // The type's list holds plain pointers, so the entry must go before the component is
        // freed.
        std::erase(component._type->instances, &component);
    }
    Unlink();
}

std::string GameObject::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

Scene* GameObject::GetScene() const
{
    // Only a root stores its scene, so moving a root takes its whole tree along.
    return _parent ? _parent->GetScene() : _scene;
}

void GameObject::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) == active)
        return;
    NotifyParent();
    RefreshActive();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement)
{
    // IsChildOf is true for the object itself, so this also refuses to make it its own parent.
    if (parent && parent->IsChildOf(this))
    {
        Log::Error("'{}' cannot become a child of '{}'", Path(), parent->Path());
        return;
    }

    // Read before relinking, because afterwards these getters would answer for the new parent.
    const Vec2 position = Position();
    const Vec2 scale = LossyScale();
    const Vec2 size = Size();
    const float rotation = WorldRotation(this);
    Scene* scene = GetScene();
    Unlink();
    Link(parent, scene);

    if (keepWorldPlacement)
    {
        const Vec2 parentScale = parent ? parent->LossyScale() : Vec2(1);
        // A world scale of 2 below a parent scale of 4 becomes a local scale of 0.5. Where the
        // parent's scale is zero on either axis no quotient exists, and the local scale stays.
        if (parentScale.x != 0 && parentScale.y != 0)
            SetLocalScale(scale / parentScale);
        SetRotation(rotation - WorldRotation(parent));
        // Anchors that are apart would otherwise derive a different size from the new parent.
        SetSize(size);
        SetPosition(position);
    }
    // Comes last, so that hooks run by the change find the object in its final place.
    RefreshActive();
}

int GameObject::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places among the other siblings, as the object is already out of the list.
    // Moving A to 1 in A, B, C gives B, A, C; a larger index is clamped to the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    NotifyParent();
}

void GameObject::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool GameObject::IsChildOf(const GameObject* ancestor) const
{
    return this == ancestor || (_parent && _parent->IsChildOf(ancestor));
}

GameObject* GameObject::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    // Splits at the first slash only: "A/B/C" looks for A and leaves "B/C" to the search below it.
    return FindNearest(*this, path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1));
}

void GameObject::SetAnchors(Vec2 min, Vec2 max)
{
    if (min == _anchorMin && max == _anchorMax)
        return;
    _anchorMin = min;
    _anchorMax = max;
    InvalidatePlacement();
}

void GameObject::SetPivot(Vec2 pivot)
{
    if (std::exchange(_pivot, pivot) != pivot)
        InvalidatePlacement();
}

void GameObject::SetAnchoredPosition(Vec2 position)
{
    if (std::exchange(_anchoredPosition, position) != position)
        InvalidatePlacement();
}

void GameObject::SetSizeDelta(Vec2 size)
{
    if (std::exchange(_sizeDelta, size) == size)
        return;
    InvalidatePlacement();
    NotifyParent();
}

void GameObject::SetOffsets(Vec2 min, Vec2 max)
{
    // The size must be set first, since the next line reads it. Offsets of 10 and -10 with a
    // centred pivot give a SizeDelta of -20 and a position of 10 - 10 = 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void GameObject::Stretch()
{
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

void GameObject::SetSize(Vec2 size)
{
    // Reverses the formula in UpdatePlacement: a width of 150 in a parent of 200 with anchors 0
    // and 1 needs a SizeDelta of -50.
    SetSizeDelta(_parent ? size - _parent->Size() * (_anchorMax - _anchorMin) : size);
}

void GameObject::SetLocalPosition(Vec2 position)
{
    SetAnchoredPosition(position - AnchorPoint());
}

void GameObject::SetPosition(Vec2 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void GameObject::SetLocalScale(Vec2 scale)
{
    if (std::exchange(_scale, scale) != scale)
        InvalidatePlacement();
}

Vec2 GameObject::LossyScale() const
{
    return _parent ? _scale * _parent->LossyScale() : _scale;
}

void GameObject::SetRotation(float degrees)
{
    if (std::exchange(_rotation, degrees) != degrees)
        InvalidatePlacement();
}

void GameObject::SetTilt(Vec2 degrees)
{
    if (std::exchange(_tilt, degrees) != degrees)
        InvalidatePlacement();
}

Component* GameObject::AddComponent(ComponentType& type)
{
    Component* component = Attach(type);
    // Hooks that are due run here, so OnCreate may have finished before the caller gets the
    // pointer.
    component->SyncState();
    return component;
}

Component* GameObject::Attach(ComponentType& type)
{
    Component* component = _components.emplace_back(type.create()).get();
    component->_owner = this;
    component->_type = &type;
    type.instances.push_back(component);
    return component;
}

void GameObject::Link(GameObject* parent, Scene* scene)
{
    // Both fields must be set before Siblings is called, which picks the list by them. The object
    // must not be in another list at this point.
    _parent = parent;
    _scene = parent ? nullptr : scene;
    Siblings().push_back(this);
    NotifyParent();
    InvalidatePlacement();
}

void GameObject::Unlink()
{
    // Parent and scene stay set, so either Link or the end of the object has to follow.
    std::erase(Siblings(), this);
    NotifyParent();
}

std::vector<GameObject*>& GameObject::Siblings() const
{
    return _parent ? _parent->_children : _scene->_roots;
}

void GameObject::NotifyParent() const
{
    if (_parent)
        ++_parent->_childrenVersion;
}

void GameObject::RefreshActive()
{
    World::RefreshActive({this});
}

void GameObject::UpdateActiveFlags(std::vector<Ref<Component>>& affected)
{
    const bool active = _activeSelf && !_tornDown && (!_parent || _parent->_activeInHierarchy);
    // Descendants depend on this object only through this flag, so when it stays the same the walk
    // can stop. It is written before the children are visited because they read it.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    // Components are only collected here; no hook runs while the tree is being walked.
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (GameObject* child : _children)
        child->UpdateActiveFlags(affected);
}

void GameObject::VisitComponents(bool includeInactive, const std::function<void(Component*)>& visit) const
{
    // The starting object is visited even when it is inactive; only the flags of those below it
    // are tested.
    for (const auto& component : _components)
        visit(component.get());
    for (const GameObject* child : _children)
        if (includeInactive || child->_activeSelf)
            child->VisitComponents(includeInactive, visit);
}

Vec2 GameObject::AnchorPoint() const
{
    // In a parent 200 wide with a centred pivot, anchors 0 and 1 and an own pivot of 0 give 200 *
    // (0 - 0.5) = -100, the left edge.
    return _parent ? _parent->Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot) : Vec2(0);
}

void GameObject::UpdatePlacement() const
{
    _size = _parent ? _parent->Size() * (_anchorMax - _anchorMin) + _sizeDelta : _sizeDelta;
    _localPosition = AnchorPoint() + _anchoredPosition;

    // Turning around y narrows the width and turning around x the height: 60 degrees leave half.
    // LossyScale does not include this.
    const Vec2 foreshortening =
        _tilt == Vec2(0) ? Vec2(1) : Vec2(std::cos(_tilt.y * DegToRad), std::cos(_tilt.x * DegToRad));
    const Affine local = Affine::From(_localPosition, _rotation, _scale * foreshortening);
    // Asking the parent refreshes it first if needed, so a fresh object never has a stale parent.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _placementIsStale = false;
}

void GameObject::InvalidatePlacement()
{
    // An object is placed only after its parent, so below a stale object everything is stale already.
    if (!std::exchange(_placementIsStale, true))
        for (GameObject* child : _children)
            child->InvalidatePlacement();
}

void DontDestroyOnLoad(GameObject* object)
{
    while (object->Parent())
        object = object->Parent();
    // The active flags need no refresh: a root stays a root, and its state does not depend on the
    // scene.
    object->Unlink();
    object->Link(nullptr, SceneManager::PersistentScene());
}
} // namespace VELKO
