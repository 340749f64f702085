/*
 * Simulates and draws a cloud of short-lived sprites. Play only arms a pass; Update then moves the
 * living particles each frame, lets StepEmission add new ones through Emit, and ends the run once
 * nothing is left, while Draw merely reads the result. Two flags divide the run: _emitting says
 * that particles are still being born, _playing that onStopped is still to come. Positions are
 * local to the owner, so a world-space system first shifts them against the owner's motion.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(ParticleSystem);

namespace
{
/// Without a curve of its own a particle fades over this last share of its life.
constexpr float FadeShare = 0.3f;
constexpr float FullTurn = 360;
} // namespace

ParticleSystem::ParticleSystem()
{
    // Each system takes the next number, so two copies of one effect don't throw identical
    // particles.
    static std::int64_t nextSeed = 0;
    _random = RandomGenerator(++nextSeed);
    SetRaycastTarget(false);
}

void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* system : Family(withChildren))
    {
        // A system that is still emitting keeps its pass. One that was stopped starts anew, and
        // its old particles live on beside the new.
        if (system->_emitting)
            continue;
        system->_playing = system->_emitting = system->_burstDue = true;
        system->_time = -system->_delay;
        system->_owedParticles = 0;
    }
}

void ParticleSystem::Stop(bool withChildren)
{
    for (ParticleSystem* system : Family(withChildren))
        system->_emitting = false;
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* system : Family(withChildren))
        system->_particles.clear();
}

void ParticleSystem::Emit(int count)
{
    const auto anyIndex = [this](const auto& list)
    { return static_cast<std::size_t>(_random.Range(0, static_cast<int>(list.size()))); };
    // Births beyond the limit are dropped, not put off.
    for (; count > 0 && std::ssize(_particles) < _maxParticles; --count)
    {
        Particle& particle = _particles.emplace_back();
        particle.position = BirthPlace();
        // At the Point shape the position is zero and gives no heading, so the drawn angle
        // decides, where 0 points right.
        const Vec2 heading = _radial && _shape != EEmitterShape::Point ? Normalized(particle.position)
                                                                       : Rotated({1, 0}, Pick(_direction));
        particle.velocity = heading * Pick(_speed);
        particle.lifetime = Pick(_lifetime);
        particle.size = Pick(_size);
        particle.rotation = Pick(_angle);
        particle.spin = Pick(_spin);
        particle.flipPhase = _random.Value();
        particle.color = _colors.empty() ? Color::White() : _colors[anyIndex(_colors)];
        particle.sprite = anyIndex(_sprites);
    }
}

void ParticleSystem::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields.Optional("sprites", _sprites);
    fields.Optional("colors", _colors);
    fields.Optional("duration", _duration);
    fields.Optional("delay", _delay);
    fields.Optional("rate", _rate);
    fields.Optional("burst", _burst);
    fields.Optional("maxParticles", _maxParticles);
    fields.Optional("loop", _loop);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("worldSpace", _worldSpace);
    fields.Optional("shape", _shape);
    fields.Optional("radial", _radial);
    fields.Optional("lifetime", _lifetime);
    fields.Optional("speed", _speed);
    fields.Optional("direction", _direction);
    fields.Optional("startSize", _size);
    fields.Optional("angle", _angle);
    fields.Optional("spin", _spin);
    fields.Optional("flip", _flip);
    fields.Optional("gravity", _gravity);
    fields.Optional("drag", _drag);
    fields.Optional("simulationSpeed", _simulationSpeed);
    fields.Optional("sizeOverLife", _sizeOverLife);
    fields.Optional("alphaOverLife", _alphaOverLife);
}

void ParticleSystem::OnEnable()
{
    // Systems below have this setting too and start themselves.
    if (_playOnEnable)
        Play(false);
}

void ParticleSystem::Update()
{
    // Particles from a bare Emit still move and age, but without Play no onStopped follows.
    if (!_playing && _particles.empty())
        return;
    if (_worldSpace)
        LeaveParticlesBehind();
    const float seconds = Time::DeltaTime() * _simulationSpeed;
    // Moving comes before emission, so that a newborn is first drawn at its birthplace with age 0.
    MoveParticles(seconds);
    if (_emitting)
        StepEmission(seconds);

    const auto isBusy = [](const ParticleSystem* system)
    { return system->IsActiveAndEnabled() && (system->_emitting || !system->_particles.empty()); };
    if (_playing && !isBusy(this) && std::ranges::none_of(Family(true), isBusy))
    {
        // Cleared before the event, so that a listener can call Play again without having it
        // undone.
        _playing = false;
        onStopped();
    }
}

void ParticleSystem::OnDisable()
{
    // The run that is cut short here raises no onStopped.
    _playing = _emitting = false;
    _particles.clear();
}

void ParticleSystem::Draw(Painter& painter)
{
    static const Sprite Square;
    for (const Particle& particle : _particles)
    {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        // Without a curve the quotient is at least 1 until 70% of the life is over, and Clamp01
        // below caps it; at 85% it is 0.5.
        const float alpha = _alphaOverLife.IsEmpty() ? (1 - life) / FadeShare : _alphaOverLife.Evaluate(life);
        const float growth = _sizeOverLife.IsEmpty() ? 1 : std::max(_sizeOverLife.Evaluate(life), 0.0f);

        const Sprite& sprite = particle.sprite < _sprites.size() ? _sprites[particle.sprite] : Square;
        // The longer side becomes 1, so a 200 by 100 sprite at size 40 covers 40 by 20.
        Vec2 size = sprite ? sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) : Vec2(1);
        // Here _flip counts turns a second; the width shrinks to nothing twice a turn.
        if (_flip != 0)
            size.x *= std::abs(std::cos((particle.flipPhase + particle.age * _flip) * 2 * Pi));
        painter.DrawSprite(sprite, particle.position, size * particle.size * growth, particle.rotation,
                           particle.color.WithAlpha(particle.color.a * Clamp01(alpha)));
    }
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren)
{
    return withChildren ? Owner()->GetComponentsInChildren<ParticleSystem>(true) : std::vector{this};
}

void ParticleSystem::MoveParticles(float seconds)
{
    // Exponential decay slows the particles equally however the time is cut into frames.
    const float slowing = std::exp(-_drag * seconds);
    for (Particle& particle : _particles)
    {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2(0, _gravity * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::LeaveParticlesBehind()
{
    const Affine& toWorld = Owner()->LocalToWorld();
    // Takes a point out to the world as the owner stood last time and back in as it stands now: if
    // the owner moved 10 to the right, a particle at x 3 goes to -7.
    const Affine fromLastFrame = toWorld.Inverse() * _lastToWorld.value_or(toWorld);
    for (Particle& particle : _particles)
        particle.position = fromLastFrame.Point(particle.position);
    _lastToWorld = toWorld;
}

void ParticleSystem::StepEmission(float seconds)
{
    const float from = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0)
        return;
    if (std::exchange(_burstDue, false))
        Emit(_burst);

    // In a loop, time past the end already belongs to the next pass. Stepping from 0.99 to 1.01
    // with a duration of 1 counts 0.02 s in a loop, but 0.01 s in a single pass.
    _owedParticles += _rate * ((_loop ? _time : std::min(_time, _duration)) - from);
    // The remainder carries over and may be negative: 20 a second at 60 frames a second adds a
    // third each frame, so one particle comes every third frame.
    const int count = RoundToInt(_owedParticles);
    _owedParticles -= static_cast<float>(count);
    Emit(count);

    if (_time >= _duration)
    {
        _emitting = _burstDue = _loop;
        _time = _duration > 0 ? Repeat(_time, _duration) : 0;
    }
}

Vec2 ParticleSystem::BirthPlace()
{
    const Rect area = Owner()->LocalRect();
    if (_shape == EEmitterShape::Point)
        return Vec2(0);
    if (_shape == EEmitterShape::Box)
        return area.position + area.size * Vec2{_random.Value(), _random.Value()};
    // The root spreads births evenly over the area: a quarter of them fall within half the radius,
    // which is a quarter of the disc.
    const float radius = _shape == EEmitterShape::Ring ? 1 : std::sqrt(_random.Value());
    return area.Center() + Rotated({radius, 0}, _random.Range(0.0f, FullTurn)) * area.size / 2.0f;
}
} // namespace VELKO
