#pragma once
// The IMP scale: a score difference in points to International Match Points.
#include <cstdint>

class Data;

// The IMPs of a score difference, with the difference's sign. Differences that
// fall between two steps of the scale (15, 45, 2995: only scores that are not
// multiples of 10 give them) count for the lower step.
std::int16_t IMP_för(int skillnad);

// The data module's form: replaces `d.IMP_värde` (a score difference, already
// rounded to a whole number) by its IMPs. Reports name it "Data-GetIMP".
void GetIMP(Data& d);
