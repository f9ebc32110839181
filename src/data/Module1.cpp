#include "RuntimeError.h"
