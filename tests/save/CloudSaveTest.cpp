#include "tests/save/SaveFixture.h"
