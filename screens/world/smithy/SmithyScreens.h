#pragma once
#include "engine/Component.h"

// Registers the smithy and recipe screens under their class names for the layouts, and installs
// the chooser rows of the smithy's modes.
void RegisterSmithyScreens(engine::ComponentRegistry& registry);
