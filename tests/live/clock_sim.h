#pragma once
// The round clock run without a window: the step's requests are applied to a
// small model of the labels and frames, so a test can run an evening second by
// second and look at what the screen would show.
#include <map>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "live/clock_rules.h"
#include "support/test_host.h"

struct Klocksim {
    using Etikett = klocka::Etikett;
    using Typ = klocka::Åtgärd::Typ;

    TestHost host;
    Data data;
    Visningsinställningar s;
    klocka::Klockvärden v;
    klocka::Klockminne m;
    klocka::Klockindata in;
    Tabell<Tabell<int16>> kvar;  // Resultat_kvar
    Tabell<int16> bord;          // Bord_kvar
    Schematabell schema;

    // What the labels show.
    std::map<Etikett, std::string> text, förgrund, bakgrund;
    std::map<Etikett, bool> synlig;
    int ram = 1;                 // the frame that Frame_Show last showed
    int16 Prisutdelning_ram = 0;
    int prisutdelningar = 0;
    int reklam_av = 0;
    bool key_preview = false;
    int SHOW_Funktion = -1;
    std::vector<int> frame_show;  // Frame_Show requests of the last step

    // The evening's settings: the defaults, a guide card of `ronder` rounds
    // (none when 0) and `brickor` boards per round.
    explicit Klocksim(int ronder = 7, int brickor = 3) {
        sätt_grundvärden(s, data);
        data.Loggflagga = "0";  // no show folder: the log is not what the clock's tests look at
        kvar.skapa(100);
        for (auto& r : kvar) r.skapa(100);
        bord.skapa(45);
        in.inst = &s;
        in.Guide_Ronder = ronder > 0 ? std::to_string(ronder) : std::string();
        in.Brickor_per_rond = static_cast<int16>(brickor);
        in.Resultat_kvar = &kvar;
        in.Bord_kvar = &bord;
        in.schema = &schema;
        in.Klubb = "Bridgeklubben";
    }

    // The start list's start: Tid_Starttid and "to the tables".
    void till_bords() {
        v.Tid = std::to_string(s.Tid_Starttid);
        v.Klockläge = klocka::Till_bords;
    }

    long tid() const { return std::stol(v.Tid); }

    std::vector<klocka::Åtgärd> steg() {
        in.Rondtext = text[Etikett::Rondtext];
        in.text_rad = text[Etikett::text_rad];
        in.Prisutdelning_ram = Prisutdelning_ram;
        frame_show.clear();
        std::vector<klocka::Åtgärd> a = klocka::klocksteg(data, v, m, in);
        for (const klocka::Åtgärd& x : a) {
            switch (x.typ) {
                case Typ::Text: text[x.etikett] = x.text; break;
                case Typ::Förgrund: förgrund[x.etikett] = x.text; break;
                case Typ::Bakgrund: bakgrund[x.etikett] = x.text; break;
                case Typ::Synlig: synlig[x.etikett] = x.på; break;
                case Typ::Frame_Show:
                    frame_show.push_back(x.tal);
                    if (Prisutdelning_ram == 0) ram = x.tal;
                    break;
                case Typ::Ram: break;
                case Typ::Prisutdelning:
                    ++prisutdelningar;
                    Prisutdelning_ram = static_cast<int16>(ram);
                    break;
                case Typ::Reklam_av: ++reklam_av; break;
                case Typ::KeyPreview: key_preview = x.på; break;
                case Typ::SHOW_Funktion: SHOW_Funktion = x.tal; break;
            }
        }
        return a;
    }
};
