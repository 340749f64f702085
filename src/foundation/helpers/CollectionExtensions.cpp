#include "foundation/helpers/CollectionExtensions.h"

namespace VELKO
{
RandomGenerator CollectionExtensions::NewGenerator()
{
    // The count keeps two shuffles within one millisecond apart.
    static RandomGenerator sequence;
    return RandomGenerator((Clock::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds() + sequence.Next());
}
} // namespace VELKO
