#include "horizontal_position.h"
