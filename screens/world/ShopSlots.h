#pragma once
#include <array>
#include <string>

// How many offer slots the shop and the workshop list show a page.
inline constexpr int kShopSlotCount = 10;

// The slot paths of the shop and the workshop list, page positions 0 to 9.
const std::array<std::string, kShopSlotCount>& ShopSlotPaths();
