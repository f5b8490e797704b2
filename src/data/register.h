#pragma once
// The member register and the partner history (filled at start-up).
#include <array>
#include <string>

#include "data/records.h"
#include "data/table.h"

// One member: the text slots 0..37 of a register line (slots 0 and 32 are never
// filled). The named slots are the ones the program reads.
struct Medlemspost {
    static constexpr int Antal_fält = 38;
    std::array<std::string, Antal_fält> Fält;

    std::string& Mid() { return Fält[2]; }  // member number
    std::string& Efternamn() { return Fält[4]; }
    std::string& Förnamn() { return Fält[5]; }
    std::string& Hcp() { return Fält[11]; }  // handicap as text, "52" when the file had none
    std::string& Adress() { return Fält[13]; }
    std::string& Postnummer() { return Fält[14]; }
    std::string& Ort() { return Fält[15]; }
    std::string& Spärrad() { return Fält[27]; }  // offered at check-in only when exactly "Nej"
    const std::string& Mid() const { return Fält[2]; }
    const std::string& Efternamn() const { return Fält[4]; }
    const std::string& Förnamn() const { return Fält[5]; }
    const std::string& Hcp() const { return Fält[11]; }
    const std::string& Adress() const { return Fält[13]; }
    const std::string& Postnummer() const { return Fält[14]; }
    const std::string& Ort() const { return Fält[15]; }
    const std::string& Spärrad() const { return Fält[27]; }
};

// One partner of a member.
struct Partnerpost {
    std::string Senast_datum;  // yyyymmdd: the last time the two played together
    int16 Antal_gånger = 0;    // how many times they played together
    int16 Partner_kid = 0;     // the partner's Kid, an index into Medlemsregister
};

// A member's partners, entries 1.. in the file's order (entry 0 is never shown).
// A member the partner file never named has no list (upper bound -1).
using Partnerlistpost = Tabell<Partnerpost>;
