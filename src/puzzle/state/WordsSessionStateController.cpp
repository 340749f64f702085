/*
 * Tracks the player's finds in one level: main words as WordState objects with single letters open
 * or closed, other words as two lists of what was found. Changes to a main word go through its
 * WordState, whose completion event the constructor forwards to this object's onWordComplete.
 * Hints pick a closed letter and then open it, SyncWithWordsGridStated merges the grid's progress,
 * and the whole is saved and restored as a JSON list.
 */
#include "puzzle/state/WordsSessionStateController.h"

#include "board/grid/UIBaseWordsGrid.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/json/JsonExtensions.h"

namespace VELKO::Words
{
namespace
{
/// One entry of the saved level state. A found word that is not on the grid is stored fully open.
struct SavedWord
{
    std::u16string Word;
    std::u16string CurrentState;

    void Describe(JsonMembers& json)
    {
        json("Word", Word);
        json("CurrentState", CurrentState);
    }
};

void AddOnce(WordList& words, const std::u16string& word)
{
    if (!Contains(words, word))
        words.push_back(word);
}
} // namespace

WordsSessionStateController::WordsSessionStateController(const Levels::LevelItem* levelItem) : _levelItem(levelItem)
{
    // Without a level there are no states, and AllWordsCompleted is then true, as for any empty
    // list.
    if (!levelItem)
        return;
    for (const std::u16string& word : levelItem->GameWords())
    {
        _wordStates.push_back(std::make_unique<WordState>(word));
        _wordStates.back()->onWordComplete.Add(this, [this](const std::u16string& solved) { onWordComplete(solved); });
    }
}

// The pointers are borrowed and last only as long as this controller.
std::vector<WordState*> WordsSessionStateController::GetWordStates() const
{
    std::vector<WordState*> states;
    for (const auto& state : _wordStates)
        states.push_back(state.get());
    return states;
}

WordState* WordsSessionStateController::GetWordState(const std::u16string& word) const
{
    for (const auto& state : _wordStates)
        if (state->IsSameWord(word))
            return state.get();
    return nullptr;
}

WordsStatus WordsSessionStateController::CurrentWordsStates() const
{
    WordsStatus status;
    for (const auto& state : _wordStates)
        status[state->Word()] = state->CurrentState();
    return status;
}

std::u16string WordsSessionStateController::GetRandomWord() const
{
    return _wordStates.empty() ? u"" : _wordStates[Random::Range(0, Count(_wordStates))]->Word();
}

bool WordsSessionStateController::IsWordExistsAndNotCompleted(const std::u16string& word) const
{
    const WordState* state = GetWordState(word);
    return state && !state->IsCompleted();
}

bool WordsSessionStateController::IsWordCompleted(const std::u16string& word) const
{
    const WordState* state = GetWordState(word);
    return state && state->IsCompleted();
}

bool WordsSessionStateController::AllWordsCompleted() const
{
    return std::ranges::all_of(_wordStates, &WordState::IsCompleted);
}

bool WordsSessionStateController::IsExtraWord(const std::u16string& word) const
{
    return _levelItem && Contains(_levelItem->ExtraWords, word);
}

bool WordsSessionStateController::IsExtraWordCompleted(const std::u16string& word) const
{
    return Contains(_extraWordsCompleted, word);
}

bool WordsSessionStateController::IsSplashWord(const std::u16string& word) const
{
    if (!_levelItem)
        return false;
    // The level keeps the word list that it was first asked for, so hard mode's switch may disagree with the grid.
    return Contains(_levelItem->SplashWords, word) ||
           (Contains(_levelItem->HardWords, word) && !Contains(_levelItem->GameWords(), word));
}

bool WordsSessionStateController::IsTrashWord(const std::u16string& word) const
{
    return _levelItem && Contains(_levelItem->TrashWords, word);
}

bool WordsSessionStateController::IsSplashWordCompleted(const std::u16string& word) const
{
    return Contains(_splashWordsCompleted, word);
}

// AddOnce also compares with what the caller passed in, so a word found in two kinds appears once.
// Trash words restored from a saved state come with `splash`, because they share that list.
void WordsSessionStateController::GetCompletedWords(WordList& words, bool simple, bool extra, bool splash) const
{
    if (simple)
        for (const auto& state : _wordStates)
            if (state->IsCompleted())
                AddOnce(words, state->Word());
    if (extra)
        for (const std::u16string& word : _extraWordsCompleted)
            AddOnce(words, word);
    if (splash)
        for (const std::u16string& word : _splashWordsCompleted)
            AddOnce(words, word);
}

void WordsSessionStateController::CompleteWord(const std::u16string& word)
{
    if (WordState* state = GetWordState(word))
        state->SetState(word, false);
}

void WordsSessionStateController::CompleteExtraWord(const std::u16string& word)
{
    AddOnce(_extraWordsCompleted, word);
}

void WordsSessionStateController::CompleteSplashWord(const std::u16string& word)
{
    AddOnce(_splashWordsCompleted, word);
}

// The result tells whether the position exists, not whether it changed, so the answer of
// OpenClosedLetters is dropped.
bool WordsSessionStateController::OpenClosedLetter(const std::u16string& word, int index)
{
    if (!GetWordState(word) || !HasIndex(word, index))
        return false;
    OpenClosedLetters(word, {index});
    return true;
}

bool WordsSessionStateController::OpenClosedLetters(const std::u16string& word, const std::vector<int>& indexes)
{
    WordState* state = GetWordState(word);
    if (!state)
        return false;
    // All positions go into a copy first and reach the state in one SetState, so handlers do not
    // see the word half updated. For CAT in the state C**, the positions 1, 2 and 7 give CAT; 7
    // lies outside and is skipped.
    std::u16string opened = state->CurrentState();
    for (const int index : indexes)
        if (HasIndex(word, index))
            opened[index] = word[index];
    if (opened == state->CurrentState())
        return false;
    state->SetState(std::move(opened), false);
    return true;
}

WordsIndexes WordsSessionStateController::GetClosedLetterByLetter(char16_t letter) const
{
    WordsIndexes words;
    for (const auto& state : _wordStates)
    {
        if (state->IsCompleted() || !Contains(state->Word(), letter))
            continue;
        // The entry is made before the search, so an unsolved word whose copies of the letter are
        // all open stays in the result with an empty list. For A in BANANA with the state *A****,
        // the list is 3 and 5.
        std::vector<int>& indexes = words[state->Word()];
        for (int index = 0; index < state->Length(); ++index)
            if (state->Word()[index] == letter && state->IsClosedAt(index))
                indexes.push_back(index);
    }
    return words;
}

bool WordsSessionStateController::OpenClosedLetterByLetter(char16_t letter, WordsIndexes& words)
{
    // Collected before anything is opened, so `words` tells the caller which positions were
    // closed. True means that some unsolved word contains the letter.
    words = GetClosedLetterByLetter(letter);
    for (const auto& [word, indexes] : words)
        OpenClosedLetters(word, indexes);
    return !words.empty();
}

std::optional<WordLetter> WordsSessionStateController::GetNextClosedLetter(std::optional<char16_t> letter,
                                                                           bool random) const
{
    // The shuffle works on a copy of the pointers, so _wordStates keeps the level's order.
    std::vector<WordState*> states = GetWordStates();
    if (random)
        CollectionExtensions::Shuffle(states);
    int longest = 0;
    for (const WordState* state : states)
        longest = std::max(longest, state->Length());

    // Positions form the outer loop, so words open evenly from their beginnings. With CAT as C**
    // and then HOUSE as H****, position 0 is open in both, and the result without shuffling is the
    // A of CAT at 1. IsClosedAt is false past a shorter word's end, which keeps Word()[index] from
    // being read there.
    for (int index = 0; index < longest; ++index)
        for (const WordState* state : states)
            if (state->IsClosedAt(index) && (!letter || state->Word()[index] == *letter))
                return WordLetter{state->Word(), index};
    return std::nullopt;
}

std::optional<WordLetter> WordsSessionStateController::OpenFirstClosedLetter(std::optional<char16_t> letter,
                                                                             bool random)
{
    const auto found = GetNextClosedLetter(letter, random);
    if (found)
        OpenClosedLetter(found->word, found->index);
    return found;
}

void WordsSessionStateController::SyncWithWordsGridStated(
    const Board::UIBaseWordsGrid& wordsGrid, const std::function<void(const std::u16string&)>& newWordCallback)
{
    for (const auto& state : _wordStates)
    {
        if (state->IsCompleted() || !wordsGrid.IsCompletedWord(state->Word()))
            continue;
        // onWordComplete goes out before the callback, and both find the word already solved.
        state->SetState(state->Word(), false);
        Invoke(newWordCallback, state->Word());
    }
}

// Main words come first with their masks, then the other found words. The kind of a word is not
// stored, so DeserializeState works it out from the level's lists.
std::string WordsSessionStateController::SerializeState() const
{
    std::vector<SavedWord> entries;
    for (const auto& state : _wordStates)
        entries.push_back({state->Word(), state->CurrentState()});
    for (const WordList* found : {&_extraWordsCompleted, &_splashWordsCompleted})
        for (const std::u16string& word : *found)
            entries.push_back({word, word});
    return JsonExtensions::SafeSerializeObject(entries);
}

void WordsSessionStateController::DeserializeState(std::string_view text)
{
    // Everything is reset first, because the text may name only some of the words, and earlier
    // finds must not survive.
    for (const auto& state : _wordStates)
        state->Close();
    _extraWordsCompleted.clear();
    _splashWordsCompleted.clear();

    for (const SavedWord& entry : JsonExtensions::SafeDeserializeObject<std::vector<SavedWord>>(text))
    {
        // `init` keeps a restored word from being announced as newly solved.
        if (WordState* state = GetWordState(entry.Word))
            state->SetState(entry.CurrentState, true);
        // The kind is decided by CurrentState, not Word, so only a fully open word can match a
        // list. A hard word saved as S*** and no longer on the grid is dropped, while a fully open
        // one returns as a splash word.
        if (IsExtraWord(entry.CurrentState))
            CompleteExtraWord(entry.CurrentState);
        if (IsSplashWord(entry.CurrentState) || IsTrashWord(entry.CurrentState))
            CompleteSplashWord(entry.CurrentState);
    }
}
} // namespace VELKO::Words
