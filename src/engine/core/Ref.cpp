/*
 * Tracks whether an object still exists through a Life record, created on first need and counted
 * by the object and its handles; whichever releases it last deletes it.
 */
#include "engine/core/Ref.h"

#include <string>

namespace VELKO
{
void Detail::ThrowNullReference(std::string_view type, const SourceLocation& set)
{
    std::string message = "An empty or destroyed reference to '" + std::string(type) + "' was used";
    if (set.line() == 0)
    {
        message += "; it was never given a target";
    }
    else
    {
        message += "; it was last set at " + std::string(set.file_name()) + ":" + std::to_string(set.line());
    }
    throw NullReferenceError(message);
}

Object::~Object()
{
    if (_life)
        _life->alive = false;
    Detail::Release(_life);
}

void Object::Expire()
{
    // Created even without handles, so that one taken later also tests false.
    if (!_life)
        _life = new Detail::Life;
    _life->alive = false;
}

Detail::Life* Object::AcquireLife() const
{
    if (!_life)
        _life = new Detail::Life;
    ++_life->holders;
    return _life;
}
} // namespace VELKO
