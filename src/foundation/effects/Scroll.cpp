/*
 * Slides an object sideways and rolls its mesh up at both ends of a flat stretch, `gap` to either
 * side of `pos`. Update bends a fresh copy of the flat vertices each time.
 */
#include "foundation/effects/Scroll.h"

namespace VELKO
{
REGISTER_COMPONENT(Scroll);
REGISTER_COMPONENT(SoftBody);
REGISTER_COMPONENT(ExportRuntimeMesh);

void Scroll::Bind(Fields& fields)
{
    fields.Optional("pos", pos);
    fields.Optional("gap", gap);
    fields.Optional("wpos", wpos);
    fields.Optional("radius", _radius);
}

void Scroll::Update()
{
    Owner()->SetPosition({wpos.x + pos, Owner()->Position().y});
    auto* mesh = GetComponent<MeshGraphic>();
    if (!mesh)
        return;
    // The flat shape is kept because bending the mesh's current vertices again would add up from
    // frame to frame.
    if (_flatVertices.size() != mesh->Vertices().size())
        _flatVertices = mesh->Vertices();

    std::vector<MeshVertex> vertices = _flatVertices;
    for (MeshVertex& vertex : vertices)
        vertex.position.x = Bend(Bend(vertex.position.x, pos + gap, 1), pos - gap, -1);
    mesh->SetMesh(std::move(vertices), mesh->Indices());
}

float Scroll::Bend(float x, float gizmoX, float direction) const
{
    const float past = (x - gizmoX) * direction;
    // Treats the distance past the edge as arc length on a roll: with radius 10, 15.7 past lands
    // 10 out and 31.4 is back at the edge.
    return past > 0 && _radius > 0 ? gizmoX + direction * _radius * std::sin(past / _radius) : x;
}

std::vector<MeshVertex> ExportRuntimeMesh::Export() const
{
    const auto* mesh = GetComponent<MeshGraphic>();
    return mesh ? mesh->Vertices() : std::vector<MeshVertex>();
}
} // namespace VELKO
