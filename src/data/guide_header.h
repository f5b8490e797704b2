#pragma once
// The guide card's header (filled by the guide-card reader).
#include <string>

#include "data/records.h"

struct Guidehuvudpost {
    std::string Guidefil;  // the card name as the competition gives it
};
