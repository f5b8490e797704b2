// Guide cards: the reader and the automatic card. (Not built yet: reads nothing.)
#include "data/Data.h"

void Data::Hämta_Guide(int16&) {}
void Data::WG_Skapa_Guidekort_Autogen() {}
