#pragma once

namespace VELKO
{
/// Counts what the thread that made it allocates with `new` while it lives, for code that must not wait on the
/// allocator. The global `new` of the tests is replaced to count; under the sanitizers it is theirs, and counts
/// nothing.
class CountedAllocations
{
public:
    CountedAllocations();
    ~CountedAllocations();
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;

    int Count() const;
    static bool AreCounted();
};
} // namespace VELKO
