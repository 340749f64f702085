#pragma once

#include "engine/Engine.h"
#include "services/analytics/AnalyticsCore.h"

namespace VELKO::Services
{
class YandexAppMetricaAnalyticsManagerCore : public IAnalyticsManagerCoreBase,
                                             public IAnalyticsManagerEvent,
                                             public IAnalyticsManagerPurchase
{
public:
    /// The template's object starts the service; without it the core still hands on every event.
    explicit YandexAppMetricaAnalyticsManagerCore(const std::string& templateName);
    /// Empty until the cores are built.
    static Ref<YandexAppMetricaAnalyticsManagerCore> Instance() { return _instance; }

    void TrackEvent(const std::string& eventName, const AnalyticsParameters* parameters) override;
    void TrackPayment(const AnalyticsPayment& payment) override;
    void SendEventsBuffer();

private:
    static inline Ref<YandexAppMetricaAnalyticsManagerCore> _instance;
};

/// A core whose service may start later than it does: what it is handed until then waits in order.
class WaitingAnalyticsCore : public IAnalyticsManagerCoreBase
{
protected:
    using IAnalyticsManagerCoreBase::IAnalyticsManagerCoreBase;

    virtual bool IsServiceReady() const { return IsInitialized(); }
    void SendWhenReady(Action send);
    void SendWaitingEvents();

private:
    std::vector<Action> _events;
};

class FacebookAnalyticsManagerCore : public WaitingAnalyticsCore, public IAnalyticsManagerEvent
{
public:
    FacebookAnalyticsManagerCore();

    bool IsInitialized() const override;
    void TrackEvent(const std::string& eventName, const AnalyticsParameters* parameters) override;

private:
    void CheckCustomEvents(const std::string& eventName);
};

class FirebaseAnalyticsManagerCore : public WaitingAnalyticsCore,
                                     public IAnalyticsManagerEvent,
                                     public IAnalyticsManagerPurchase
{
public:
    FirebaseAnalyticsManagerCore();

    void TrackEvent(const std::string& eventName, const AnalyticsParameters* parameters) override;
    void TrackPayment(const AnalyticsPayment& payment) override;

private:
    bool IsServiceReady() const override;
    /// The service knows integers, floating-point numbers and texts only.
    static AnalyticsParameters DictionaryToParameters(AnalyticsParameters parameters);
};

/// Accepts everything and sends nothing.
class AppodealAnalyticsManagerCore : public IAnalyticsManagerCoreBase,
                                     public IAnalyticsManagerEvent,
                                     public IAnalyticsManagerPurchase
{
public:
    AppodealAnalyticsManagerCore() : IAnalyticsManagerCoreBase(EAnalyticsFlags::Appodeal) {}

    void TrackEvent(const std::string&, const AnalyticsParameters*) override {}
    void TrackPayment(const AnalyticsPayment&) override {}
};

/// For an engine's own analytics service; no configuration builds it.
class EngineAnalyticsManagerCore : public IAnalyticsManagerCoreBase,
                                   public IAnalyticsManagerEvent,
                                   public IAnalyticsManagerPurchase
{
public:
    EngineAnalyticsManagerCore() : IAnalyticsManagerCoreBase(EAnalyticsFlags::EngineAnalytics) {}

    void TrackEvent(const std::string& eventName, const AnalyticsParameters* parameters) override;
    void TrackPayment(const AnalyticsPayment& payment) override;

private:
    void CheckHandlers(const std::string& eventName, const AnalyticsParameters& parameters);
};
} // namespace VELKO::Services
