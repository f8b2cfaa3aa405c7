#pragma once
#include "engine/Types.h"

// A colour value: red, green, blue and alpha from 0 to 1 (the engine's colour).
using RgbaColor = engine::Color;
