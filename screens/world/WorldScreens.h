#pragma once
#include "engine/Component.h"

// Registers the world, shop, workshop and item screens under their class names for the layouts.
void RegisterWorldScreens(engine::ComponentRegistry& registry);
