#pragma once

#include "foundation/json/JsonMembers.h"

namespace VELKO
{
/// Keeps letters as one JSON text. Anything but a text reads as no letters.
class ArrayChar
{
public:
    explicit ArrayChar(bool toUpper = false) : _toUpper(toUpper) {}
    void Describe(JsonMembers& json, std::string_view name, std::u16string& letters) const;

private:
    bool _toUpper;
};

/// Keeps words as one JSON text with delimiters. They are read trimmed and in upper case, without the blank ones.
class ArrayString
{
public:
    explicit ArrayString(char delimiter = ',') : _delimiter(delimiter) {}
    void Describe(JsonMembers& json, std::string_view name, std::vector<std::u16string>& words) const;

private:
    char _delimiter;
};
} // namespace VELKO
