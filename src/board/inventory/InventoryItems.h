/*
 * Gives the hint actions one Execute interface, so a caller can run any of them without knowing
 * which letters or words it opens. The implementations have no fields and Execute is const, so one
 * object can be used again and again. The kind is passed to each call because the object does not
 * store it.
 */
#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EInventoryItem.h"

namespace VELKO::Board
{
/// What one kind of hint does to the level.
class IInventoryItem
{
public:
    // Virtual, so that an implementation can be deleted through a pointer to this interface.
    virtual ~IInventoryItem() = default;
    /// True when something was opened.
    virtual bool Execute(EInventoryItem hintInventoryItem, bool checkCompleted, Action callback) const = 0;
};

class OpenNextLetterInventoryItem : public IInventoryItem
{
public:
    bool Execute(EInventoryItem hintInventoryItem, bool checkCompleted, Action callback) const override;
};

// Works by letter rather than by cell: it takes the first letter not yet completed and returns
// false when none is left.
class OpenNextLetterAllCellsInventoryItem : public IInventoryItem
{
public:
    bool Execute(EInventoryItem hintInventoryItem, bool checkCompleted, Action callback) const override;
};

class OpenRandomLetterInventoryItem : public IInventoryItem
{
public:
    bool Execute(EInventoryItem hintInventoryItem, bool checkCompleted, Action callback) const override;
};

/// Never calls back.
class OpenRandomLetterAllCellsInventoryItem : public IInventoryItem
{
public:
    bool Execute(EInventoryItem hintInventoryItem, bool checkCompleted, Action callback) const override;
};

/// Never calls back.
class OpenRandomLettersAllWordsInventoryItem : public IInventoryItem
{
public:
    bool Execute(EInventoryItem hintInventoryItem, bool checkCompleted, Action callback) const override;
};

class CompleteNextWordInventoryItem : public IInventoryItem
{
public:
    bool Execute(EInventoryItem hintInventoryItem, bool checkCompleted, Action callback) const override;
};

class CompleteRandomWordInventoryItem : public IInventoryItem
{
public:
    bool Execute(EInventoryItem hintInventoryItem, bool checkCompleted, Action callback) const override;
};
} // namespace VELKO::Board
