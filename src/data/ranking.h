#pragma once
// The rank tables that the result calculation fills and the screens read.
#include "data/records.h"
