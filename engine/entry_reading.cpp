#include "entry_reading.h"
