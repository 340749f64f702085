#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <string>

namespace VELKO
{
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Slider;
class Text;

/// Makes tweens. The first argument is the target: the tween dies with it, and a null one gives an empty handle.
class Tweens
{
public:
    /// In world space.
    static Tween Move(GameObject* object, Vec2 to, float seconds);
    static Tween LocalMove(GameObject* object, Vec2 to, float seconds);
    static Tween AnchorPos(GameObject* object, Vec2 to, float seconds);
    static Tween AnchorPosX(GameObject* object, float to, float seconds);
    static Tween AnchorPosY(GameObject* object, float to, float seconds);
    static Tween AnchorMin(GameObject* object, Vec2 to, float seconds);
    static Tween AnchorMax(GameObject* object, Vec2 to, float seconds);
    static Tween SizeDelta(GameObject* object, Vec2 to, float seconds);
    static Tween Scale(GameObject* object, Vec2 to, float seconds);
    static Tween Scale(GameObject* object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }
    /// To exactly this angle, by however many turns that takes.
    static Tween Rotate(GameObject* object, float degrees, float seconds);
    static Tween Tilt(GameObject* object, Vec2 degrees, float seconds);
    /// To a world point in arcs of `height` world units; linear unless given an ease.
    static Tween Jump(GameObject* object, Vec2 to, float height, int jumps, float seconds);
    /// Swings out by `punch` and dies down, `vibrato` swings a second; `elasticity` (0 to 1) scales the swings back.
    static Tween PunchScale(GameObject* object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

    static Tween Fade(Graphic* graphic, float alpha, float seconds);
    static Tween Fade(CanvasGroup* group, float alpha, float seconds);
    static Tween Tint(Graphic* graphic, Color to, float seconds);
    static Tween Fill(Image* image, float amount, float seconds);
    static Tween Value(Slider* slider, float to, float seconds);
    /// Types the text out from nothing, keeping its tags whole; linear unless given an ease.
    static Tween Type(Text* label, std::string text, float seconds);

    /// Any number, starting from what `get` gives at the first update. These three take a null owner for "none".
    static Tween To(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float seconds);
    static Tween Number(const Object* owner, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Delay(const Object* owner, float seconds, Action callback);

    /// Kills the tweens and sequences that have this target or owner, but no step inside another sequence.
    static void Kill(const Object* target, bool complete = false);
    /// Without the steps inside sequences.
    static int LiveCount();

    /// For the frame loop.
    static void Step();
    static void Shutdown();
};
} // namespace VELKO
