#include "RecipeReader.h"

#include "Chance.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

namespace VELKO::SoundBaker
{
namespace
{

using Words = std::span<const std::string>;

constexpr std::string_view Scale = "CDEFGAB";
constexpr int StepsPerOctave = 7;
constexpr int LowestRoot = -3; // the G below the octave's C, which keeps a bass line close together
constexpr double BeatTolerance = 0.001;
constexpr float MusicLoudness = -24;
constexpr float MusicRoom = 0.3f;
constexpr float TimingLooseness = 0.012f; // seconds
constexpr float SoftestTouch = 0.82f;
constexpr float OffbeatTouch = 0.86f;

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        if (!piece.empty())
            pieces.push_back(piece);
    return pieces;
}

float Number(std::string_view text)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("'" + std::string(text) + "' is not a number");
    return value;
}

float PositiveNumber(std::string_view text)
{
    const float value = Number(text);
    if (value <= 0)
        throw std::runtime_error("'" + std::string(text) + "' must be above 0");
    return value;
}

int ScaleStep(char letter)
{
    const size_t step = Scale.find(letter);
    if (step == std::string_view::npos)
        throw std::runtime_error(std::string("'") + letter + "' is not a note of C major");
    return static_cast<int>(step);
}

/// Pitches count the steps of C major from C0, so nothing can be written outside the key.
float Frequency(int pitch)
{
    constexpr std::array Semitones = {0, 2, 4, 5, 7, 9, 11};
    constexpr float C0 = 16.3516f;
    if (pitch < 0 || pitch >= 9 * StepsPerOctave)
        throw std::runtime_error("a note lies outside C0 to B8");
    const int semitone = pitch / StepsPerOctave * 12 + Semitones[pitch % StepsPerOctave];
    return C0 * std::exp2(static_cast<float>(semitone) / 12);
}

/// How a line of notes is played.
struct Voice
{
    const Instrument* instrument = nullptr;
    float at = 0;
    float gain = 1;
    float pan = 0;
    float octave = 0;
    float count = 1;
    float over = 0;
};

/// Turns the statements of one sound into its score.
class Composer
{
public:
    Composer(const std::string& name, bool isMusic) : _chance(name)
    {
        _score.name = name;
        _score.isMusic = isMusic;
        if (isMusic)
        {
            _score.loudness = MusicLoudness;
            _score.room = MusicRoom;
        }
    }

    const Score& Result() const { return _score; }

    void Read(Words written)
    {
        const std::vector<std::string> words = Expand(written);
        for (const std::string& word : written)
            _score.source += word + ' ';
        if (words.size() < 2)
            throw std::runtime_error("'" + written.front() + "' needs a value");

        const std::string& verb = words.front();
        const Words rest = Words(words).subspan(1);
        if (verb == "tempo")
            _secondsPerBeat = 60 / PositiveNumber(rest[0]);
        else if (verb == "meter")
            _beatsPerBar = PositiveNumber(rest[0]);
        else if (verb == "loudness")
            _score.loudness = Number(rest[0]);
        else if (verb == "room")
            _score.room = Number(rest[0]);
        else if (verb == "phrase")
            _phrases[rest[0]].insert(_phrases[rest[0]].end(), rest.begin() + 1, rest.end());
        else if (verb == "section")
            BeginSection(rest);
        else
            Perform(verb, rest);
    }

private:
    std::vector<std::string> Expand(Words words) const
    {
        std::vector<std::string> expanded;
        for (const std::string& word : words)
        {
            if (!word.starts_with('$'))
                expanded.push_back(word);
            else if (const auto phrase = _phrases.find(word.substr(1)); phrase != _phrases.end())
                expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
            else
                throw std::runtime_error("unknown phrase '" + word + "'");
        }
        return expanded;
    }

    double SectionBeats() const { return static_cast<double>(_chords.size()) * _beatsPerBar; }

    void BeginSection(Words chords)
    {
        _sectionStart = _sectionEnd;
        _chords.assign(chords.begin(), chords.end());
        _sectionEnd += SectionBeats() * _secondsPerBeat;
    }

    void Perform(const std::string& verb, Words words)
    {
        const auto equals = std::ranges::find(words, "=");
        if (equals == words.begin() || equals == words.end() || equals + 1 == words.end())
            throw std::runtime_error("expected '" + verb + " INSTRUMENT [OPTIONS] = NOTES'");
        const Voice voice = ReadVoice({words.begin(), equals});
        const Words notes(equals + 1, words.end());

        if (verb == "play")
            Play(voice, notes, voice.at);
        else if (verb == "repeat")
            Repeat(voice, notes);
        else if (verb == "scatter")
            Scatter(voice, notes);
        else
            throw std::runtime_error("unknown statement '" + verb + "'");
    }

    static Voice ReadVoice(Words words)
    {
        static const std::map<std::string, float Voice::*> options = {
            {"at", &Voice::at},         {"gain", &Voice::gain},   {"pan", &Voice::pan},
            {"octave", &Voice::octave}, {"count", &Voice::count}, {"over", &Voice::over}};

        Voice voice{.instrument = FindInstrument(words.front())};
        if (!voice.instrument)
            throw std::runtime_error("unknown instrument '" + words.front() + "'");
        for (const std::string& word : words.subspan(1))
        {
            const std::vector<std::string> pair = Split(word, '=');
            if (pair.size() != 2 || !options.contains(pair[0]))
                throw std::runtime_error("unknown option '" + word + "'");
            voice.*options.at(pair[0]) = Number(pair[1]);
        }
        if (voice.at < 0 || voice.over < 0 || std::abs(voice.pan) > 1)
            throw std::runtime_error("'at' and 'over' start from 0, and 'pan' lies between -1 and 1");
        return voice;
    }

    void Repeat(const Voice& voice, Words notes)
    {
        for (double beat = voice.at; beat < SectionBeats() - BeatTolerance;)
        {
            const double end = Play(voice, notes, beat);
            if (end <= beat)
                throw std::runtime_error("nothing to repeat");
            beat = end;
        }
    }

    /// One figure somewhere in each equal share of the span, so that they neither clump nor tick like a clock.
    void Scatter(const Voice& voice, Words notes)
    {
        constexpr float Farthest = 0.4f;
        constexpr float Widest = 0.7f;
        for (int index = 0; index < static_cast<int>(voice.count); ++index)
        {
            Voice placed = voice;
            placed.gain *= _chance.Between(Farthest, 1);
            placed.pan = _chance.Between(-Widest, Widest);
            const float share = static_cast<float>(index) + _chance.Between(0, 1);
            Play(placed, notes, voice.at + voice.over * share / voice.count);
        }
    }

    /// Returns the beat on which the notes end.
    double Play(const Voice& voice, Words notes, double beat)
    {
        double beats = 1;
        for (const std::string& word : notes)
        {
            if (word == "|")
            {
                if (!IsOnBarLine(beat))
                    throw std::runtime_error("bar " + std::to_string(BarAt(beat) + 1) + " does not add up");
                continue;
            }
            const size_t colon = word.find(':');
            if (colon != std::string::npos)
                beats = PositiveNumber(word.substr(colon + 1));
            if (const std::string pitches = word.substr(0, colon); pitches != "-")
                for (const std::string& pitch : Split(pitches, '+'))
                    AddNote(voice, pitch, beat, beats);
            beat += beats;
        }
        if (!_chords.empty() && beat > SectionBeats() + BeatTolerance)
            throw std::runtime_error("the notes outlast their section");
        return beat;
    }

    size_t BarAt(double beat) const { return static_cast<size_t>((beat + BeatTolerance) / _beatsPerBar); }
    bool IsOnBarLine(double beat) const { return std::abs(std::remainder(beat, _beatsPerBar)) < BeatTolerance; }

    void AddNote(const Voice& voice, const std::string& pitch, double beat, double beats)
    {
        const size_t glide = pitch.find('>');
        const int shift = static_cast<int>(voice.octave) * StepsPerOctave;
        const int from = Pitch(pitch.substr(0, glide), beat) + shift;
        const int to = glide == std::string::npos ? from : Pitch(pitch.substr(glide + 1), beat) + shift;
        Note note{.instrument = voice.instrument,
                  .start = _sectionStart + beat * _secondsPerBeat,
                  .length = beats * _secondsPerBeat,
                  .frequency = Frequency(from),
                  .endFrequency = Frequency(to),
                  .gain = voice.gain,
                  .pan = voice.pan};
        if (_score.isMusic)
        {
            // A player's uneven hand.
            note.start += _chance.Between(0, TimingLooseness);
            note.gain *= _chance.Between(SoftestTouch, 1) * (IsOnBarLine(beat) ? 1 : OffbeatTouch);
        }
        _score.notes.push_back(note);
    }

    /// A note such as "E5", or a degree such as "3" above the root of the chord that sounds on this beat.
    int Pitch(const std::string& text, double beat) const
    {
        constexpr int ChordOctave = 3;
        if (!text.empty() && text[0] > '9')
            return ScaleStep(text[0]) + static_cast<int>(Number(text.substr(1))) * StepsPerOctave;
        if (BarAt(beat) >= _chords.size())
            throw std::runtime_error("no chord sounds under the degree '" + text + "'");
        const int root = (ScaleStep(_chords[BarAt(beat)][0]) - LowestRoot) % StepsPerOctave + LowestRoot;
        return ChordOctave * StepsPerOctave + root + static_cast<int>(Number(text)) - 1;
    }

    Score _score;
    Chance _chance;
    std::map<std::string, std::vector<std::string>> _phrases;
    std::vector<std::string> _chords;
    double _secondsPerBeat = 1;
    double _beatsPerBar = 4;
    double _sectionStart = 0;
    double _sectionEnd = 0;
};

} // namespace

std::vector<Score> ReadRecipes(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());

    std::vector<Composer> composers;
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);)
    {
        ++lineNumber;
        const std::vector<std::string> words = Split(line.substr(0, line.find('#')), ' ');
        if (words.empty())
            continue;
        try
        {
            if (words.size() == 2 && (words[0] == "effect" || words[0] == "music"))
                composers.emplace_back(words[1], words[0] == "music");
            else if (composers.empty())
                throw std::runtime_error("expected 'effect NAME' or 'music NAME'");
            else
                composers.back().Read(words);
        }
        catch (const std::runtime_error& error)
        {
            throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": " + error.what());
        }
    }

    std::vector<Score> scores;
    for (const Composer& composer : composers)
        scores.push_back(composer.Result());
    return scores;
}

} // namespace VELKO::SoundBaker
