/*
 * Replaces the global new and delete with versions over malloc and free, where new also bumps a
 * counter of the calling thread while a CountedAllocations lives there.
 */
#include "support/CountedAllocations.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local int* counter = nullptr;
thread_local int counted = 0;
} // namespace

#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size)
{
    if (counter)
        ++*counter;
    // malloc may answer null for zero bytes, which would look like a failure here.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
#endif

namespace VELKO
{
CountedAllocations::CountedAllocations()
{
    counted = 0;
    counter = &counted;
}

CountedAllocations::~CountedAllocations()
{
    counter = nullptr;
}

int CountedAllocations::Count() const
{
    return counted;
}

bool CountedAllocations::AreCounted()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}
} // namespace VELKO
