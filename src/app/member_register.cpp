// Steps 6 and 7 of the start-up: the member register and the partner history.
#include "app/Ombrasko_visa.h"
#include "data/register_reader.h"

void Ombrasko_visa::Läs_Medlemsregister() { ::Läs_medlemsregister(data, Uppstart_procedur); }

void Ombrasko_visa::Läs_Partnerfil() { ::Läs_partnerfil(data, Uppstart_procedur, Member, Partnerfil_finns); }
