#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// Shows the mesh on its object as a paper scroll: flat within `gap` of `pos`, and rolled up beyond on both sides.
class Scroll : public Component
{
public:
    float pos = 0;
    float gap = 0.5f;
    Vec2 wpos{0};

    void Bind(Fields& fields) override;
    void Update() override;

private:
    /// Rolls what lies past `gizmoX` in `direction` around a cylinder, seen from the front.
    float Bend(float x, float gizmoX, float direction) const;

    float _radius = 0.1f;
    std::vector<MeshVertex> _flatVertices;
};

/// Marks a mesh as soft. Nothing acts on the mark.
class SoftBody : public Component
{
};

class ExportRuntimeMesh : public Component
{
public:
    std::vector<MeshVertex> Export() const;
};
} // namespace VELKO
