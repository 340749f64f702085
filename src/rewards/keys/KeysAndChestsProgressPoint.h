#pragma once

#include "engine/Engine.h"

namespace VELKO::Rewards
{
/// A label and a filled image that show the keys of one chest; a record for components to bind.
class KeysAndChestsProgressPoint
{
public:
    void SetProgress(int value, int maxValue, bool animated, Action callback = {});
    void Bind(Fields& fields);

private:
    Ref<Text> _text;
    Ref<Image> _image;
};
} // namespace VELKO::Rewards
