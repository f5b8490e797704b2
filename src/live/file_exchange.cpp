// The file exchange with the scoring program.
#include "app/Ombrasko_visa.h"

void Ombrasko_visa::Läs_Filer() {}
