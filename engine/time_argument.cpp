#include "time_argument.h"
