#pragma once

// All of the engine that game code uses; precompiled.

#include "engine/core/Standard.h"

#include "engine/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/resources/Content.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Task.h"
#include "engine/scene/Template.h"
