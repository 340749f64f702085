/*
 * Keeps a word beside a mask of equal length and raises onWordComplete when a change makes the two
 * equal.
 */
#include "puzzle/state/WordState.h"

namespace VELKO::Words
{
WordState::WordState(std::u16string word) : _word(std::move(word)), _currentState(_word.size(), WordsStatesHider) {}

bool WordState::IsClosedAt(int index) const
{
    // Any character other than the word's own counts as closed, not just the star.
    return index >= 0 && index < Length() && _currentState[index] != _word[index];
}

void WordState::SetState(std::u16string state, bool init)
{
    // Read before the state is replaced: the event belongs to the change from unsolved to solved,
    // so setting a solved word again raises nothing.
    const bool wasCompleted = IsCompleted();
    if (state.size() != _word.size())
    {
        Log::Error("WordState: SetState: state not match to the word: {} {}", ToUtf8(_word), ToUtf8(state));
        state.assign(_word.size(), WordsStatesHider);
    }
    _currentState = std::move(state);
    if (!wasCompleted && !init && IsCompleted())
        onWordComplete(_word);
}
} // namespace VELKO::Words
