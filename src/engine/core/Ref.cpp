#include "engine/core/Ref.h"

namespace VELKO
{
void Detail::ThrowNullReference()
{
    throw NullReferenceError("An empty or destroyed reference was used");
}

Object::~Object()
{
    if (_life)
        _life->alive = false;
    Detail::Release(_life);
}

void Object::Expire()
{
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
