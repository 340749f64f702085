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
        // Keep the path from the checkout's root, which this file's own path shows.
        constexpr std::string_view self = "src/engine/core/Ref.cpp";
        const std::string_view here = SourceLocation::current().file_name();
        const std::string_view root = here.ends_with(self) ? here.substr(0, here.size() - self.size()) : "";
        std::string_view file = set.file_name();
        if (file.starts_with(root))
            file.remove_prefix(root.size());
        message += "; it was last set at " + std::string(file) + ":" + std::to_string(set.line());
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
