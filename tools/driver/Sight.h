#pragma once

#include "engine/scene/GameObject.h"

/// What a player would see on the screen. Points are pixels from the top left, and so is a rectangle's position.
namespace VELKO::Sight
{

/// How much of something lies under what is put above it and takes taps there.
struct Cover
{
    /// Of points spread over the rectangle; 1 is behind it whole, as behind a popup.
    float share = 0;
    const GameObject* by = nullptr;
};

struct ShownText
{
    const GameObject* object;
    std::string text;
    /// Around the part of its lines that its masks leave, which may be smaller than its object.
    Rect rect;
    /// Even its smallest size does not fit its object.
    bool cut = false;
    Cover cover;
    /// Under something opaque drawn above it, or masked away whole: a player cannot see it.
    bool hidden = false;
};

Rect RectOf(const GameObject* object);
/// The part of it that its masks leave, as far as what it draws tells.
Rect ShownRectOf(const GameObject* object);

/// The active objects that a target names; those whose path ends in exactly the target come first.
std::vector<GameObject*> Matches(std::string_view target);
/// Whether the object or anything below it shows on the screen or takes taps.
bool IsVisible(const GameObject* object);
std::vector<ShownText> TextsBelow(const GameObject* object);
std::vector<ShownText> Texts();

/// Of an object that takes taps.
Cover CoverOf(const GameObject* object);

/// A point at which a tap reaches the object.
std::optional<Vec2> TapPoint(const GameObject* object);
/// Why a tap does not reach it.
std::string DescribeObstacle(const GameObject* object);

} // namespace VELKO::Sight
