#pragma once
#include <string>

// " Max" when the next value is the top, else the next value.
std::string NextText(int current, int max);

// The stone line: the stone's name, then one needed against the held count.
std::string StoneLine(int stone);
