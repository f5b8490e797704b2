#pragma once
// The guide card's header (filled by the guide-card reader).
#include <string>

#include "data/records.h"

struct Guidehuvudpost {
};
