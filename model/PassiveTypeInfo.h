#pragma once
#include "model/PassiveType.h"

// How a passive kind's text is built from its phrase and value v.
enum class PassiveTextForm : int {
    Flat = 0,     // phrase + v
    Percent = 1,  // phrase + v + "%"
    Name = 2,     // member name + " + " + v + "%"
    Chance = 3,   // v + "%的概率" + member name
    Share = 4,    // "增加" + v + phrase
};

// One passive kind: its value, member name, text phrase and text form.
struct PassiveTypeInfo {
    int value;
    const char* name;
    const char* phrase;
    PassiveTextForm form;
};

// The row of a kind; null for a value that names no member.
const PassiveTypeInfo* FindPassiveTypeInfo(int value);
