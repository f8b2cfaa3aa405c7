#pragma once
#include "engine/Component.h"

// Registers the role, lineup and new-character screens under their class names so layouts can name them,
// and installs the chooser rows of the role modes.
void RegisterRoleScreens(engine::ComponentRegistry& registry);
