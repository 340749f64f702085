#pragma once

#include "engine/Engine.h"

namespace VELKO::DevTools
{
/// One developer switch. It reads as its value.
template <class T>
class IDebugField
{
public:
    explicit IDebugField(const char* key, T defaultValue = T())
        : _key(key), _defaultValue(defaultValue), _value(defaultValue)
    {
    }
    virtual ~IDebugField() = default;

    T Value() const { return _value; }
    operator T() const { return _value; }
    void SetValue(T value)
    {
        _value = value;
        Save(value);
    }

    virtual void Save(T value) = 0;
    virtual void Load() = 0;

protected:
    const char* _key;
    T _defaultValue;
    T _value;
};

/// Stored on every change, but read back only by Load: each run starts from the default.
class DebugBooleanField : public IDebugField<bool>
{
public:
    using IDebugField::IDebugField;

    void Save(bool value) override;
    void Load() override;
};

/// Never stored.
template <class T>
class DebugEnumField : public IDebugField<T>
{
public:
    using IDebugField<T>::IDebugField;

    int CompareTo(T other) const { return (this->_value > other) - (this->_value < other); }
    void Save(T) override {}
    void Load() override {}
};
} // namespace VELKO::DevTools
