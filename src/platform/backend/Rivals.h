#pragma once

#include <string>
#include <vector>

namespace VELKO
{

struct BackendProfile
{
    std::string id;
    std::string displayName;
    std::string avatarUrl;
};

/// A simulated player. Its points follow from the week and the time alone, so they need no storage and every run
/// agrees on them.
struct Rival
{
    static const std::vector<Rival>& All();

    /// The points when this share of the week, from 0 to 1, has passed. They never fall.
    int Score(int week, double elapsed) const;

    BackendProfile profile;
    bool isFriend = false;
    int number = 0;
    /// The points of an ordinary week.
    double appetite = 0;
};

} // namespace VELKO
