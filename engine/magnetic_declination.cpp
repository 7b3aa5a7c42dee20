#include "magnetic_declination.h"
