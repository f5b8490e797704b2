// The screen layout pass and the remote-port search.
#include "app/Ombrasko_visa.h"

// Not built yet: the start-up and "Grundinst" call it; it does nothing so far.
void Ombrasko_visa::Layoutpass() {}
