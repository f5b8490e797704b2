// Steps 6 and 7 of the start-up: the member register and the partner history.
#include "app/Ombrasko_visa.h"

// Not built yet: the start-up calls these in their place; they do nothing so far.
void Ombrasko_visa::Läs_Medlemsregister() {}
void Ombrasko_visa::Läs_Partnerfil() {}
