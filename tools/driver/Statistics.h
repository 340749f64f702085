#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace VELKO
{

struct Statistics
{
    // Since the last time they were taken.
    int frames = 0;
    float medianUpdateMs = 0;
    float p99UpdateMs = 0;
    float maxUpdateMs = 0;
    std::vector<std::string> errors;
    std::vector<std::string> missing;

    // At this moment.
    int objects = 0;
    int tasks = 0;
    int tweens = 0;
    int listeners = 0;
    float textureMb = 0;
    float residentMb = 0;
    int drawCalls = 0;
};

/// Collects frame times, errors and missing content, without the routine lines.
class StatisticsRecorder : public Object
{
public:
    StatisticsRecorder();

    void AddFrame(float milliseconds) { _frameTimes.push_back(milliseconds); }
    Statistics Take();

private:
    void OnLogged(ELogType type, const std::string& line);
    void OnMissing(std::string_view kind, std::string_view name);

    std::vector<float> _frameTimes;
    std::vector<std::string> _errors;
    std::vector<std::string> _missing;
};

} // namespace VELKO
