/*
 * Gathers frame times, errors and missed look-ups between two calls of Take, and reads the
 * engine's counters at the moment of the call. The recorder subscribes to the log in its
 * constructor and so hears only what comes after it. Both handlers drop routine lines before they
 * store anything. Take empties the three lists, so no entry appears in two results.
 */
#include "driver/Statistics.h"

#include "driver/RoutineLines.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace VELKO
{

namespace
{
constexpr float Megabyte = 1 << 20;

bool IsRoutine(std::string_view line)
{
    return std::ranges::any_of(RoutineLines, [line](std::string_view start) { return line.starts_with(start); });
}

float Percentile(const std::vector<float>& sorted, std::size_t percent)
{
    // Picks an existing value without interpolation, rounding the index down: of 10 times, 99
    // percent gives 9 * 99 / 100 = 8, the second largest, and 100 gives 9, the largest. Needs
    // ascending order.
    return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * percent / 100];
}

int CountObjects(const std::vector<GameObject*>& objects)
{
    int count = 0;
    for (const GameObject* object : objects)
        count += 1 + CountObjects(object->Children());
    return count;
}

float ResidentBytes()
{
    long totalPages = 0;
    long residentPages = 0;
    // The first two fields are the total and the resident size in pages. The total is read only to
    // get past it, and without the file the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<float>(residentPages * sysconf(_SC_PAGESIZE));
}
} // namespace

StatisticsRecorder::StatisticsRecorder()
{
    Log::OnMessage().Add(this, &StatisticsRecorder::OnLogged);
    Log::OnMissing().Add(this, &StatisticsRecorder::OnMissing);
}

Statistics StatisticsRecorder::Take()
{
    std::vector<float> times = std::exchange(_frameTimes, {});
    std::ranges::sort(times);

    int objects = CountObjects(SceneManager::PersistentScene()->Roots());
    for (const Scene* scene : SceneManager::Scenes())
        objects += CountObjects(scene->Roots());

    return {.frames = static_cast<int>(times.size()),
            .medianUpdateMs = Percentile(times, 50),
            .p99UpdateMs = Percentile(times, 99),
            .maxUpdateMs = Percentile(times, 100),
            .errors = std::exchange(_errors, {}),
            .missing = std::exchange(_missing, {}),
            .objects = objects,
            .tasks = Tasks::LiveCount(),
            .tweens = Tweens::LiveCount(),
            .listeners = EventBase::LiveListenerCount(),
            .textureMb = static_cast<float>(Renderer::TextureMegabytes()),
            .residentMb = ResidentBytes() / Megabyte,
            .drawCalls = Renderer::DrawCalls()};
}

void StatisticsRecorder::OnLogged(ELogType type, const std::string& line)
{
    if (type != ELogType::Log && type != ELogType::Warning && !IsRoutine(line))
        _errors.push_back(line);
}

void StatisticsRecorder::OnMissing(std::string_view kind, std::string_view name)
{
    // Joined in the form that RoutineLines uses for look-ups. A miss repeated in each frame is
    // listed once until the next Take, whereas errors keep their repeats.
    std::string entry = fmt::format("{} {}", kind, name);
    if (!IsRoutine(entry) && std::ranges::find(_missing, entry) == _missing.end())
        _missing.push_back(std::move(entry));
}

} // namespace VELKO
