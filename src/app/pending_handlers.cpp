// Handlers that the other subsystems own, empty until their folder defines them:
// the main loop, sounds, round clock, operator buttons and
// remote contact (live/), the main page (screens/). The window's timers and buttons
// are connected to them already; each subsystem moves its handler into its own
// folder and removes it from here.
#include "app/Ombrasko_visa.h"

