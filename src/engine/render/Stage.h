#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace VELKO
{
class Camera;
class DrawList;
class Graphic;

/// Walks cameras, canvases and graphics in the order in which they are drawn.
class Stage
{
public:
    struct Shown
    {
        Graphic* graphic;
        Rect screenRect; ///< less what masks and the screen's edges cut off
    };

    /// Every graphic that a player can see now, from back to front.
    static std::vector<Shown> VisibleGraphics();
    /// The graphics that take pointer input at a screen point, from front to back. Masks, groups that do not block
    /// raycasts and Graphic::Contains are respected; alpha is not, so a clear image takes input.
    static std::vector<Graphic*> GraphicsAt(Vec2 screenPoint);

    /// The active and enabled cameras by depth.
    static std::vector<Camera*> EnabledCameras();
    /// Adds what a camera sees; for null, the overlay canvases.
    static void Paint(const Camera* camera, DrawList& list);
};
} // namespace VELKO
