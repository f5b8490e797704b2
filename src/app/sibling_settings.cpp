// Steps 3 to 5 of the start-up: the scoring program's settings and the mode
// folders, its weekly schedule, the club picture and the welcome texts.
#include "app/Ombrasko_visa.h"

// Not built yet: the start-up calls these in their place; they do nothing so far.
void Ombrasko_visa::Läs_Ombraskoinställningar() {}
void Ombrasko_visa::Läs_Tävlingsschema() {}
void Ombrasko_visa::Läs_Startuppbild() {}
