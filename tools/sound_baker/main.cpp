// Bakes the recipes of a folder into sound files: effects as WAV, music as Ogg Vorbis.

#include "Chance.h"
#include "Mastering.h"
#include "RecipeReader.h"

#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;
using namespace VELKO::SoundBaker;

namespace
{

constexpr int Workers = 4;

void Write(const Track& track, bool compressed, const fs::path& path)
{
    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = 2;
    info.format = compressed ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file)
        throw std::runtime_error("cannot create " + path.string());

    // The Vorbis encoder keeps what it is handed on the stack.
    constexpr size_t BlockFrames = 4096;
    for (size_t start = 0; start < track.size(); start += BlockFrames)
    {
        const auto count = static_cast<sf_count_t>(std::min(BlockFrames, track.size() - start));
        if (sf_writef_float(file.get(), &track[start].left, count) != count)
            throw std::runtime_error("cannot write " + path.string());
    }
}

/// Baked sounds by the hash of their recipe and of this program, shared by all build folders of the user.
class Cache
{
public:
    explicit Cache(const fs::path& fallback)
    {
        std::ostringstream program;
        program << std::ifstream("/proc/self/exe", std::ios::binary).rdbuf();
        _programHash = std::to_string(Hash(program.str()));

        if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && *cacheHome)
            _folder = fs::path(cacheHome) / "tallowfern/sounds";
        else if (const char* home = std::getenv("HOME"))
            _folder = fs::path(home) / ".cache/tallowfern/sounds";
        std::error_code ignored;
        fs::create_directories(_folder, ignored);
        if (access(_folder.c_str(), W_OK) != 0)
        {
            _folder = fallback;
            fs::create_directories(_folder);
        }
    }

    /// Bakes the sound unless it is there already.
    fs::path Get(const std::string& fileName, const Score& score) const
    {
        fs::path path = _folder / (std::to_string(Hash(_programHash + score.source)) + "-" + fileName);
        if (fs::exists(path))
            return path;

        Track track = Synthesize(score);
        Master(track, score);
        // Another build may be baking the same sound, and must never see half a file.
        const fs::path unfinished = path.string() + "." + std::to_string(getpid());
        Write(track, score.isMusic, unfinished);
        fs::rename(unfinished, path);
        return path;
    }

private:
    fs::path _folder;
    std::string _programHash;
};

std::map<std::string, Score> ReadScoresByFileName(const fs::path& recipes)
{
    std::map<std::string, Score> scores;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(recipes))
    {
        if (entry.path().extension() != ".sound")
            continue;
        for (const Score& score : ReadRecipes(entry.path()))
            if (!scores.emplace(score.name + (score.isMusic ? ".ogg" : ".wav"), score).second)
                throw std::runtime_error(entry.path().string() + ": a second sound is named " + score.name);
    }
    return scores;
}

void Bake(const fs::path& recipes, const fs::path& output)
{
    const std::map<std::string, Score> scores = ReadScoresByFileName(recipes);
    const Cache cache(output.parent_path() / "sound-cache");

    fs::create_directories(output);
    for (const fs::path& path : fs::directory_iterator(output))
        if ((path.extension() == ".wav" || path.extension() == ".ogg") && !scores.contains(path.filename()))
            fs::remove(path);

    std::atomic<size_t> next = 0;
    const auto work = [&]
    {
        for (size_t index = next++; index < scores.size(); index = next++)
        {
            const auto& [fileName, score] = *std::next(scores.begin(), static_cast<std::ptrdiff_t>(index));
            try
            {
                fs::copy_file(cache.Get(fileName, score), output / fileName, fs::copy_options::overwrite_existing);
            }
            catch (const std::runtime_error& error)
            {
                throw std::runtime_error(score.name + ": " + error.what());
            }
        }
    };
    std::vector<std::future<void>> workers(Workers);
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, work);
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: sound_baker RECIPE_FOLDER OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    try
    {
        Bake(argv[1], argv[2]);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "sound_baker: error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
