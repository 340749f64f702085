#pragma once

#include "engine/Engine.h"
#include "foundation/events/ActionData.h"
#include "foundation/vocabulary/EGameAction.h"

namespace VELKO
{
/// Watches the bus for a pattern of actions. Firing makes it inactive until it is added to the bus again.
class IActionHandler : public Object
{
public:
    using Callback = std::function<void(IActionHandler&)>;

    /// One action or several.
    struct Actions : std::vector<EGameAction>
    {
        using vector::vector;
        Actions(EGameAction action) : vector{action} {}
    };

    IActionHandler(Actions actions, Actions breakActions, Callback callback);

    void CheckAction(EGameAction action, const ActionData& data);
    void Invoke();
    virtual void Reset();

    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }
    /// The payload of the last action offered, watched or not.
    const ActionData& Data() const { return _data; }
    void SetData(ActionData data) { _data = std::move(data); }
    std::vector<EGameAction> DetectActions() const { return _detectActions; }

protected:
    virtual void Action() = 0;
    virtual void Break() = 0;

private:
    Actions _actions;
    Actions _breakActions;
    Callback _callback;
    std::vector<EGameAction> _detectActions;
    ActionData _data;
    bool _active = true;
};

/// Fires at the first match.
class InvokeActionHandler : public IActionHandler
{
public:
    using IActionHandler::IActionHandler;

protected:
    void Action() override { Invoke(); }
    /// Fires once and has nothing to undo, so a break action leaves it as it is.
    void Break() override {}
};

/// Starts again when more than `maxDelay` seconds lie between two matches; zero or less sets no limit.
class DelayActionHandler : public IActionHandler
{
public:
    DelayActionHandler(Actions actions, Actions breakActions, float maxDelay, Callback callback);
    void Reset() override;

protected:
    void Action() override;
    void Break() override { Reset(); }

private:
    void CheckDelay();

    float _maxDelay;
    DateTime _lastAction;
};

/// Fires after a number of matches.
class CountActionHandler : public DelayActionHandler
{
public:
    CountActionHandler(Actions actions, Actions breakActions, int needCount, float maxDelay, Callback callback);
    void Reset() override;

protected:
    void Action() override;

private:
    int _needCount;
    int _count = 0;
};
} // namespace VELKO
