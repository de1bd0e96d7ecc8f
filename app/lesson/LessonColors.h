#pragma once

#include "platform/ControlColor.h"

// The background of a cell whose value the lesson program reads.
inline constexpr TColor clLightOrange = 0x0080C2FF;
