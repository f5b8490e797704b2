// Handlers that the other subsystems own: the main loop and the operator buttons
// (live/), the digit blink (checkin/), the remote contact (live/), the picture
// scheduler and the ticker (screens/). The window's timers and buttons are
// connected to them already; each subsystem moves its handler into its own
// folder and removes it from here.
#include "app/Ombrasko_visa.h"

void Ombrasko_visa::Timer1_Timer() {}
void Ombrasko_visa::Timer2_Timer() {}
void Ombrasko_visa::Timer5_Timer() {}
void Ombrasko_visa::Timer6_Timer() {}
void Ombrasko_visa::Timer8_Timer() {}
void Ombrasko_visa::Knapp_Click(int16) {}
