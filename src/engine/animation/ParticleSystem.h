#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <span>

namespace VELKO
{
/// Where particles are born: at the pivot, inside the object's rectangle, or inside or on the ellipse within it.
VELKO_ENUM(EEmitterShape, int, Point, Box, Circle, Ring);

/// Emits and draws short-lived sprites, in the units of its object. Settings that are a Vec2 are ranges to draw from.
class ParticleSystem : public Graphic
{
public:
    struct Particle
    {
        /// In local space.
        Vec2 position{0};
        Vec2 velocity{0};
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float flipPhase = 0;
        Color color;
        std::size_t sprite = 0;
    };

    /// Raised once after playing, when emission has ended and the last particle here and in the systems below is gone.
    Event<> onStopped;

    ParticleSystem();

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    /// From Play until onStopped.
    bool IsPlaying() const { return _playing; }
    /// How many times faster than the game's clock this system, and nothing below it, runs.
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }

    float Duration() const { return _duration; }
    float StartDelay() const { return _delay; }
    /// Particles a second.
    void SetRate(float rate) { _rate = rate; }
    /// Particles at the start of each pass.
    void SetBurstCount(int count) { _burst = count; }
    /// The living ones, which may be steered.
    std::span<Particle> Particles() { return _particles; }

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void MoveParticles(float seconds);
    void LeaveParticlesBehind();
    void StepEmission(float seconds);
    Vec2 BirthPlace();
    float Pick(Vec2 range) { return _random.Range(range.x, range.y); }

    std::vector<Sprite> _sprites;
    std::vector<Color> _colors;
    float _duration = 1;
    float _delay = 0;
    float _rate = 0;
    int _burst = 0;
    int _maxParticles = 300;
    bool _loop = false;
    bool _playOnEnable = true;
    bool _worldSpace = false;
    bool _radial = false;
    EEmitterShape _shape = EEmitterShape::Point;
    Vec2 _lifetime{1};
    Vec2 _speed{200};
    Vec2 _direction{0, 360};
    Vec2 _size{40};
    Vec2 _angle{0};
    Vec2 _spin{0};
    float _flip = 0;
    float _gravity = 0;
    float _drag = 0;
    float _simulationSpeed = 1;
    AnimationCurve _sizeOverLife;
    AnimationCurve _alphaOverLife;

    /// Its own, so that effects never change what the game's generator gives next.
    RandomGenerator _random;
    std::vector<Particle> _particles;
    std::optional<Affine> _lastToWorld;
    /// Into the present pass; negative during the delay.
    float _time = 0;
    float _owedParticles = 0;
    bool _burstDue = false;
    bool _emitting = false;
    bool _playing = false;
};
} // namespace VELKO
