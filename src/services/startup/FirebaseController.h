#pragma once

#include "engine/Engine.h"

namespace VELKO::Services
{
VELKO_ENUM(EFirebaseUserProperty, std::uint8_t, first_language, last_language, dev_user);

/// Runs the dependency check that analytics, remote configuration, links and push messages wait for.
class FirebaseController
{
public:
    static void Initialize();
    static bool Initialized() { return _initialized; }

    /// These do nothing until the check has succeeded.
    static void SetUserProperty(EFirebaseUserProperty userProperty, const std::string& value);
    static void SetUserProperty(const std::string& key, const std::string& value);

    /// Carries the outcome of the check.
    static inline Event<bool> onInitialized;

private:
    static inline bool _initialized = false;
};
} // namespace VELKO::Services
