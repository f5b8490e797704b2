#pragma once
// The member register and the partner history (filled at start-up).
#include <string>

#include "data/records.h"

struct Medlemspost {
};

struct Partnerpost {
};
