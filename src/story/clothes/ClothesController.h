#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Story
{
class ClothesController : public AutoSingleton<ClothesController>
{
public:
    void Initialize() {}
    bool IsEnable() const { return false; }
    bool HasClothesForSelector() const;
    bool IsComplete() const;
    DateTime CurrentDateTime() const;
};
} // namespace VELKO::Story
