#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EGameAction.h"

namespace VELKO
{
/// A flag that one game action switches on and another off.
class IStateParam
{
public:
    IStateParam(std::string id, EGameAction activeAction, EGameAction inactiveAction, Action changeCallback = nullptr);
    virtual ~IStateParam() = default;

    virtual bool IsActive() const = 0;
    operator bool() const { return IsActive(); }
    virtual void ResetValue(bool silent) = 0;
    void EventHandler(EGameAction action);

protected:
    virtual void OnActiveAction() = 0;
    virtual void OnInactiveAction() = 0;
    void RunChangeCallback() const { Invoke(_changeCallback); }
    void LogChange() const;

private:
    std::string _id;
    EGameAction _activeAction;
    EGameAction _inactiveAction;
    Action _changeCallback;
};

template <class T>
class BaseStateParam : public IStateParam
{
public:
    using IStateParam::IStateParam;

    T Value() const { return _value; }
    bool IsActive() const override { return _value != T(); }
    void ResetValue(bool silent) override { SetValue(T(), silent); }

    /// Notifies even when the value stays the same.
    void SetValue(T value, bool silent = false)
    {
        _value = value;
        if (!silent)
        {
            RunChangeCallback();
            onChangeValue(value);
        }
        LogChange();
    }

    Event<T> onChangeValue;

protected:
    T _value{};
};

class BoolParam : public BaseStateParam<bool>
{
public:
    using BaseStateParam::BaseStateParam;

protected:
    void OnActiveAction() override { SetValue(true); }
    void OnInactiveAction() override { SetValue(false); }
};

/// Counts nested openings, and notifies only of the first opening and the last closing.
class IntParam : public BaseStateParam<int>
{
public:
    using BaseStateParam::BaseStateParam;

protected:
    void OnActiveAction() override;
    void OnInactiveAction() override;
};
} // namespace VELKO
