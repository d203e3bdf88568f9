#pragma once

// The three parts of a floor mode, with their values.
#include "mapeditor/ui/use_map_floor_mode.h"
