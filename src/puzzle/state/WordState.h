#pragma once

#include "engine/Engine.h"

namespace VELKO::Words
{
/// Which letters of one main word are open.
class WordState
{
public:
    static constexpr char16_t WordsStatesHider = u'*';

    /// Every letter starts closed.
    explicit WordState(std::u16string word);

    const std::u16string& Word() const { return _word; }
    /// As long as the word: its letter where that is open, the hider elsewhere.
    const std::u16string& CurrentState() const { return _currentState; }
    int Length() const { return static_cast<int>(_word.size()); }
    bool IsCompleted() const { return _currentState == _word; }
    bool IsSameWord(std::u16string_view word) const { return _word == word; }
    /// False outside the word.
    bool IsClosedAt(int index) const;

    /// A state of the wrong length closes the word. With `init` no event is raised.
    void SetState(std::u16string state, bool init);
    void Close() { SetState(std::u16string(_word.size(), WordsStatesHider), true); }

    Event<const std::u16string&> onWordComplete;

private:
    std::u16string _word;
    std::u16string _currentState;
};
} // namespace VELKO::Words
