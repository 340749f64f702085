#pragma once

#include "engine/core/Ref.h"

#include <fmt/format.h>
#include <stdexcept>
#include <string_view>

namespace VELKO
{
/// Thrown by RepeatWhile at its bound, so that a loop that would spin on fails at once and says where.
struct EndlessLoopError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Calls `step` for as long as `more()` holds, at most `limit` times; one more round throws an EndlessLoopError that
/// names the line of the call and `what` it was doing. Gives the rounds taken.
template <class More, class Step>
int RepeatWhile(std::string_view what, int limit, More&& more, Step&& step,
                SourceLocation where = SourceLocation::current())
{
    int rounds = 0;
    for (; more(); ++rounds)
    {
        if (rounds == limit)
            throw EndlessLoopError(
                fmt::format("{}:{}: {} did not end within {} rounds", where.file_name(), where.line(), what, limit));
        step();
    }
    return rounds;
}

/// RepeatWhile with nothing to do between two rounds but what `more()` itself does.
template <class More>
int RepeatWhile(std::string_view what, int limit, More&& more, SourceLocation where = SourceLocation::current())
{
    return RepeatWhile(
        what, limit, std::forward<More>(more), [] {}, where);
}
} // namespace VELKO
