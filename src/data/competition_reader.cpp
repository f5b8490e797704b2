// The competition-file reader. (Not built yet: reads nothing.)
#include "data/Data.h"

void Data::Hämta_tävling() { Rensa_Allt(); }
