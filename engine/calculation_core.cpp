#include "calculation_core.h"
