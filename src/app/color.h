// The colour scale of field strength: magenta (0) through blue (4), cyan (8), green (12) and
// yellow (16) to red (20 and above); the foreground colour when Use Colors is off.
#pragma once

#include "platform/cpcolor.h"

CPColor calcColor(double v);
