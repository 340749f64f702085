#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <string>

namespace VELKO
{
/// A volume that all sources routed to it share. It starts at 1.
class AudioMixerGroup : public Object
{
public:
    float Volume() const;
    /// Moves from the present volume, in real time. A fade to the same volume that is under way goes on undisturbed.
    void FadeTo(float volume, float seconds);

private:
    float _from = 1;
    float _to = 1;
    double _fadeStart = 0;
    float _fadeSeconds = 0;
};

/// Volumes for some of a mixer's groups, by the groups' names. The other groups are left as they are.
struct AudioMixerSnapshot
{
    std::string name;
    std::map<std::string, float> volumes;
};

class AudioMixer
{
public:
    /// A group is made when it is first named.
    AudioMixerGroup* Group(const std::string& name) { return &_groups[name]; }
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);

private:
    std::map<std::string, AudioMixerGroup> _groups;
};
} // namespace VELKO
