#pragma once
#include "engine/Component.h"

// Registers the core's components under their class names so layouts can name them.
void RegisterCoreComponents(engine::ComponentRegistry& registry);
