#pragma once

#include "engine/Engine.h"

namespace VELKO
{

/// Makes an animator switch itself off at its event "finish", so that it costs nothing between plays.
inline void DisableOnFinish(Animator* animator)
{
    animator->onEvent.Add(animator,
                          [animator](const std::string& text)
                          {
                              if (text == "finish")
                                  animator->SetEnabled(false);
                          });
}

} // namespace VELKO
