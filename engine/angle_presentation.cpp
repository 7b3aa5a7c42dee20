#include "angle_presentation.h"
