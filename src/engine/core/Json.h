#pragma once

#include <nlohmann/json_fwd.hpp>

namespace VELKO
{
/// Only a source file that looks inside a value includes <nlohmann/json.hpp>, which is slow to compile.
/// Records convert without it through foundation/json/JsonExtensions.h.
using Json = nlohmann::ordered_json;
} // namespace VELKO
