/*
 * Sets the contract between the analytics manager and the cores that speak to the services. A core
 * builds on IAnalyticsManagerCoreBase and adds the event interface, the purchase interface or
 * both. The manager owns the cores through that base and finds the other two interfaces by
 * dynamic_cast.
 */
#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EAnalyticsFlags.h"
#include "platform/services/AnalyticsService.h"

namespace VELKO::Services
{
/// Speaks to one analytics service.
class IAnalyticsManagerCore
{
public:
    virtual ~IAnalyticsManagerCore() = default;

    virtual EAnalyticsFlags Flag() const = 0;
    virtual std::string_view Name() const = 0;
    virtual bool IsInitialized() const = 0;
    // One shared bit is enough, so `flags` may name several services.
    bool ManagerInFlags(EAnalyticsFlags flags) const { return (flags & Flag()) != EAnalyticsFlags::NONE; }
};

// The virtual base gives a core that takes both events and purchases a single
// IAnalyticsManagerCore.
class IAnalyticsManagerEvent : public virtual IAnalyticsManagerCore
{
public:
    /// `parameters` is null for an event without any.
    virtual void TrackEvent(const std::string& eventName, const AnalyticsParameters* parameters) = 0;
};

struct AnalyticsPayment
{
    std::string transactionId;
    std::string productId;
    float amount = 0;
    /// An ISO code.
    std::string currency;
};

class IAnalyticsManagerPurchase : public virtual IAnalyticsManagerCore
{
public:
    virtual void TrackPayment(const AnalyticsPayment& payment) = 0;
};

class IAnalyticsManagerCoreBase : public Object, public virtual IAnalyticsManagerCore
{
public:
    EAnalyticsFlags Flag() const final { return _flag; }
    std::string_view Name() const final { return _name; }
    // A core whose service starts later can override this, as it is not final like the two above.
    bool IsInitialized() const override { return true; }

protected:
    explicit IAnalyticsManagerCoreBase(EAnalyticsFlags flag) : _flag(flag), _name(EnumName(flag)) {}

private:
    EAnalyticsFlags _flag;
    std::string _name;
};

using AnalyticsCores = std::vector<std::unique_ptr<IAnalyticsManagerCoreBase>>;

/// Null when the key is absent.
const AnalyticsValue* FindParameter(const AnalyticsParameters& parameters, std::string_view key);
/// A bool reads "True" or "False".
std::string ParameterText(const AnalyticsValue& value);
} // namespace VELKO::Services
