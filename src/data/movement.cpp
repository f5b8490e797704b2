// The movement records and the seeding of the boards. (Not built yet.)
#include "data/Data.h"

void Data::Nolla_GuideKort() {}
void Data::Seeda_brickor(int, int, bool) {}
