// The deal-file reader. (Not built yet.)
#include "data/Data.h"

void Data::Brifil_läs(int16&) {}
