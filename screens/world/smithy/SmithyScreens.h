#pragma once
#include "engine/Component.h"

// Registers the smithy and recipe screens under their class names for the layouts.
void RegisterSmithyScreens(engine::ComponentRegistry& registry);
