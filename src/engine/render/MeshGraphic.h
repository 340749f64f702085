#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace VELKO
{
/// Triangles in the object's local space, drawn in the order given.
class MeshGraphic : public Graphic
{
public:
    MeshGraphic() { SetRaycastTarget(false); }

    /// Three indices per triangle; throws when one names no vertex.
    void SetMesh(std::vector<MeshVertex> vertices, std::vector<int> indices);
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }

    void Draw(Painter& painter) override;

private:
    std::vector<MeshVertex> _vertices;
    std::vector<int> _indices;
    TexturePtr _texture;
};
} // namespace VELKO
