/*
 * Creates tweens for common properties and drives them all once per frame. The factories wrap a
 * getter and a setter into a ValueTweenNode, mostly through Animate, which carries every type as
 * four channels. StartTween puts nodes into one list, the owner of all that are not inside a
 * sequence. Step advances the nodes of that list and alone sweeps out finished, dead and nested
 * ones; Kill only marks them, so indexes stay valid while callbacks run.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/tween/TweenNode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace VELKO
{
namespace
{
using Channels = glm::vec4;

std::vector<std::shared_ptr<TweenNode>>& Running()
{
    static std::vector<std::shared_ptr<TweenNode>> nodes;
    return nodes;
}

// A nested node is moved by its sequence. Leaving it in the list's care as well would advance it
// twice.
bool IsOutermostAndActive(const std::shared_ptr<TweenNode>& node)
{
    return !node->nested && node->IsActive();
}

// Unused channels stay 0 at both ends and so play no part. Unpack must read the channels in the
// order in which the Pack overloads fill them.
Channels Pack(float value)
{
    return {value, 0, 0, 0};
}

Channels Pack(Vec2 value)
{
    return {value.x, value.y, 0, 0};
}

Channels Pack(Color value)
{
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(Channels channels)
{
    if constexpr (std::same_as<T, float>)
        return channels.x;
    else if constexpr (std::same_as<T, Vec2>)
        return {channels.x, channels.y};
    else
        return {channels.x, channels.y, channels.z, channels.w};
}

/// The accessors may hold the target by a plain pointer: a tween calls them only while its target lives.
template <class Target, class T, class Get, class Set>
Tween Animate(Target* target, Get get, Set set, T to, float seconds, ValueTweenNode::Detour detour = {})
{
    // The empty handle ignores every chained setter. A node made with a null target would count as
    // needing none and would call the accessors with null.
    if (!target)
        return {};
    return StartTween(std::make_shared<ValueTweenNode>(
        target, [=] { return Pack(std::invoke(get, target)); },
        [=](Channels value) { std::invoke(set, target, Unpack<T>(value)); }, Pack(to), seconds, std::move(detour)));
}

Tween AnchorPosAlong(int axis, GameObject* object, float to, float seconds)
{
    const auto set = [axis](GameObject* target, float value)
    {
        // Reads the position anew each time and changes one axis, so that an X and a Y tween can
        // run on the same object together.
        Vec2 position = target->AnchoredPosition();
        position[axis] = value;
        target->SetAnchoredPosition(position);
    };
    return Animate(
        object, [axis](GameObject* target) { return target->AnchoredPosition()[axis]; }, set, to, seconds);
}

void SetScale(GameObject* object, Vec2 scale)
{
    object->SetLocalScale(scale);
}

ValueTweenNode::Detour Swing(Vec2 reach, float seconds, int vibrato, float elasticity)
{
    // A swing is one half wave, out or back. Vibrato 10 over 0.35 seconds gives 3.5, rounded down
    // to 3, and there is at least one.
    const float swings = std::max(std::floor(static_cast<float>(vibrato) * seconds), 1.0f);
    return [=](float progress)
    {
        // Ends on exactly no offset, so the target is left at the tween's end value.
        if (progress >= 1)
            return Channels(0);
        const float wave = std::sin(progress * swings * Pi);
        // Strength falls in steps, one per swing: 1, 2/3 and 1/3 for three swings. Elasticity
        // weakens only the swings back, so at progress 0.5 the offset is -2/3 of the reach times
        // the elasticity.
        const float strength = 1 - std::floor(progress * swings) / swings;
        return Pack(reach * (wave < 0 ? wave * Clamp01(elasticity) : wave) * strength);
    };
}
} // namespace

Tween StartTween(std::shared_ptr<TweenNode> node)
{
    // The list takes the node and the caller gets a weak handle, so dropping the handle changes
    // nothing.
    return Tween(Running().emplace_back(std::move(node)));
}

Tween Tweens::Move(GameObject* object, Vec2 to, float seconds)
{
    return Animate(object, &GameObject::Position, &GameObject::SetPosition, to, seconds);
}

Tween Tweens::LocalMove(GameObject* object, Vec2 to, float seconds)
{
    return Animate(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to, seconds);
}

Tween Tweens::AnchorPos(GameObject* object, Vec2 to, float seconds)
{
    return Animate(object, &GameObject::AnchoredPosition, &GameObject::SetAnchoredPosition, to, seconds);
}

Tween Tweens::AnchorPosX(GameObject* object, float to, float seconds)
{
    return AnchorPosAlong(0, object, to, seconds);
}

Tween Tweens::AnchorPosY(GameObject* object, float to, float seconds)
{
    return AnchorPosAlong(1, object, to, seconds);
}

Tween Tweens::AnchorMin(GameObject* object, Vec2 to, float seconds)
{
    // The other anchor is read at every call, so tweens of both anchors can overlap without
    // undoing each other.
    const auto set = [](GameObject* target, Vec2 min) { target->SetAnchors(min, target->AnchorMax()); };
    return Animate(object, &GameObject::AnchorMin, set, to, seconds);
}

Tween Tweens::AnchorMax(GameObject* object, Vec2 to, float seconds)
{
    const auto set = [](GameObject* target, Vec2 max) { target->SetAnchors(target->AnchorMin(), max); };
    return Animate(object, &GameObject::AnchorMax, set, to, seconds);
}

Tween Tweens::SizeDelta(GameObject* object, Vec2 to, float seconds)
{
    return Animate(object, &GameObject::SizeDelta, &GameObject::SetSizeDelta, to, seconds);
}

Tween Tweens::Scale(GameObject* object, Vec2 to, float seconds)
{
    return Animate(object, &GameObject::LocalScale, SetScale, to, seconds);
}

Tween Tweens::Rotate(GameObject* object, float degrees, float seconds)
{
    return Animate(object, &GameObject::Rotation, &GameObject::SetRotation, degrees, seconds);
}

Tween Tweens::Tilt(GameObject* object, Vec2 degrees, float seconds)
{
    return Animate(object, &GameObject::Tilt, &GameObject::SetTilt, degrees, seconds);
}

Tween Tweens::Jump(GameObject* object, Vec2 to, float height, int jumps, float seconds)
{
    const auto arcs = [=](float progress)
    {
        // The phase runs from 0 to 1 in each jump, and the parabola peaks at `height` in the
        // middle. With two jumps, progress 0.25 is phase 0.5, the first peak. Both ends of a phase
        // give 0, so the object lands on the straight way.
        const float phase = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
        return Pack(Vec2(0, 4 * height * phase * (1 - phase)));
    };
    // Linear progress makes all jumps equally long.
    return Animate(object, &GameObject::Position, &GameObject::SetPosition, to, seconds, arcs).SetEase(Ease::Linear);
}

Tween Tweens::PunchScale(GameObject* object, Vec2 punch, float seconds, int vibrato, float elasticity)
{
    // A relative end of 0 makes start and end the same, so the swing alone moves the scale and it
    // returns to where it began.
    return Animate(object, &GameObject::LocalScale, SetScale, Vec2(0), seconds,
                   Swing(punch, seconds, vibrato, elasticity))
        .SetRelative()
        .SetEase(Ease::Linear);
}

Tween Tweens::Fade(Graphic* graphic, float alpha, float seconds)
{
    return Animate(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tweens::Fade(CanvasGroup* group, float alpha, float seconds)
{
    return Animate(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tweens::Tint(Graphic* graphic, Color to, float seconds)
{
    return Animate(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tweens::Fill(Image* image, float amount, float seconds)
{
    return Animate(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Tweens::Value(Slider* slider, float to, float seconds)
{
    return Animate(
        slider, &Slider::Value, [](Slider* target, float value) { target->SetValue(value); }, to, seconds);
}

Tween Tweens::Type(Text* label, std::string text, float seconds)
{
    const auto show = [text = std::move(text)](Text* target, float share)
    {
        // A text is typed in its final layout, so that no word jumps to the next line halfway through.
        if (target->GetText() != text)
            target->SetText(text);
        // Counts after the text is in place, since the number must belong to the new text. A share
        // of 0.5 of 40 characters shows 20; fractions are rounded down.
        target->SetMaxVisibleCharacters(
            share >= 1 ? -1 : static_cast<int>(share * static_cast<float>(target->CharacterCount())));
    };
    // Going from 0 to 1 makes the value itself the share, and the linear ease types at an even
    // pace.
    return Animate(
               label, [](Text*) { return 0.0f; }, show, 1.0f, seconds)
        .SetEase(Ease::Linear);
}

Tween Tweens::To(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                 float seconds)
{
    // With a null owner nothing ends the tween early but a kill, so whatever the two functions
    // capture must last as long as it does.
    return StartTween(std::make_shared<ValueTweenNode>(
        owner, [get = std::move(get)] { return Pack(get()); }, [set = std::move(set)](Channels value) { set(value.x); },
        Pack(to), seconds));
}

Tween Tweens::Number(const Object* owner, float from, float to, float seconds, std::function<void(float)> set)
{
    // The constant getter makes the tween begin at `from`, with no need for a variable to read.
    return To(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tweens::Delay(const Object* owner, float seconds, Action callback)
{
    // The callback is a step of its own, so an OnComplete set on the returned handle does not
    // replace it. If the owner dies first, it never runs.
    return Sequence(owner).AppendInterval(seconds).AppendCallback(std::move(callback));
}

void Tweens::Kill(const Object* target, bool complete)
{
    // By index up to the present end: completion callbacks may start tweens, which are to live on.
    for (std::size_t i = 0, count = target ? Running().size() : 0; i < count; ++i)
        if (IsOutermostAndActive(Running()[i]) && Running()[i]->BelongsTo(target))
            Tween(Running()[i]).Kill(complete);
}

int Tweens::LiveCount()
{
    // Includes paused tweens and completed ones that are kept for a restart.
    return static_cast<int>(std::ranges::count_if(Running(), IsOutermostAndActive));
}

void Tweens::Step()
{
    // Tweens that a callback starts begin in the next frame.
    for (std::size_t i = 0, count = Running().size(); i < count; ++i)
    {
        // Refers to the node and not to its place in the list, which may move in memory when a
        // callback starts a tween.
        TweenNode& node = *Running()[i];
        if (!IsOutermostAndActive(Running()[i]) || node.IsPaused())
            continue;
        try
        {
            // Each outermost tween chooses its own clock; the children of a sequence follow the
            // sequence's.
            node.Step(node.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        }
        catch (const std::exception& exception)
        {
            Log::Exception(exception);
            // Killed without completing, as that would call the accessor or ease that has just
            // thrown once more. The other tweens still get their step.
            node.Kill(false);
        }
    }
    // Runs after the loop, so that a tween restarted by its own completion callback is active
    // again and stays.
    std::erase_if(Running(), std::not_fn(IsOutermostAndActive));
}

void Tweens::Shutdown()
{
    // Drops the nodes without completing them, so no callback is called, and handles left behind
    // act as empty ones.
    Running().clear();
}
} // namespace VELKO
