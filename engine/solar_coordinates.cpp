#include "solar_coordinates.h"
