#pragma once
#include <memory>

class Role;

// The openers of the shared role windows, each forwarding to the bound window of that name
// (nothing happens while the layout has none).

// AddPointWindow.Show.
void AddPointWindowShow(std::shared_ptr<Role> role);
