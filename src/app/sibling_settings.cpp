// Steps 3 to 5 of the start-up: the scoring program's settings and the mode
// folders, its weekly schedule, the club picture and the welcome texts.
#include "app/Ombrasko_visa.h"
#include "app/sibling_files.h"

void Ombrasko_visa::Läs_Ombraskoinställningar() { ::Läs_ombraskoinställningar(data, Uppstart_procedur, Klubb); }

void Ombrasko_visa::Läs_Tävlingsschema() { ::Läs_tävlingsschema(data, Uppstart_procedur, Tävlingsschema); }

// Not built yet: the start-up calls this in its place; it does nothing so far.
void Ombrasko_visa::Läs_Startuppbild() {}
