/*
 * Keeps a checked list of triangles and passes it to the painter with its texture.
 */
#include "engine/render/MeshGraphic.h"

namespace VELKO
{
REGISTER_COMPONENT(MeshGraphic);

void MeshGraphic::SetMesh(std::vector<MeshVertex> vertices, std::vector<int> indices)
{
    const auto isStray = [&](int index) { return index < 0 || index >= std::ssize(vertices); };
    // Checked before either member is touched, so a throw leaves the old mesh in place. Draw
    // relies on this, as the painter looks vertices up by these indices unchecked.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isStray))
        throw std::invalid_argument("The indices of a mesh must name its vertices, three to a triangle");
    _vertices = std::move(vertices);
    _indices = std::move(indices);
}

void MeshGraphic::Draw(Painter& painter)
{
    painter.DrawMesh(_texture.get(), _vertices, _indices);
}
} // namespace VELKO
