#pragma once
// The movement of a pairs or individual event: for every table and round who
// sits there and which set of boards they play, and the sit-out list.
#include <string>

#include "data/records.h"

constexpr int Max_rond = 100;  // rounds 1..100

struct Rondplatspost {
    int16 Nord_syd = 0;
    int16 Öst_väst = 0;
    int16 Nord_syd2 = 0;
    int16 Öst_väst2 = 0;
    int16 Första_bricka = 0;  // 0 = no entry
};

struct Förflyttningspost {
    std::string Kod_NS, Kod_ÖV, Kod_NS2, Kod_ÖV2;
    FastTabell<Rondplatspost, Max_rond> Rondplats;
};
