#pragma once
// A check-in without a window: the key handler's values, a member register made
// in the test, a view that records what the handler shows and answers its
// questions from a queue, and keys typed from a short text.
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checkin/entry_rules.h"
#include "data/Data.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace provning {

struct Ram {
    incheckning::Förslag förslag;
    bool synlig = false;
};

// What the window would show, and what the handler asked of it.
class Testvy : public incheckning::Vy {
public:
    std::string rad, hjälp, val;
    bool val_synlig = false;
    std::array<Ram, 10> ramar;
    std::vector<int> flyttningar;  // Frame_namn_flytta's arguments
    int pip = 0;
    int fokus = 0;
    struct Ställd_fråga {
        incheckning::Fråga fråga;
        std::string text;
        bool val_synlig;  // the status line while the question is open
    };
    std::vector<Ställd_fråga> frågor;
    std::deque<std::string> svar;  // answers; "A" when the queue is empty
    // Runs while a question is open (for example a key that arrives meanwhile).
    std::function<void()> under_fråga;

    void text_rad(const std::string& t) override { rad = t; }
    void Text_hjälp(const std::string& t) override { hjälp = t; }
    void text_val(const std::string& t) override { val = t; }
    void text_val_synlig(bool s) override { val_synlig = s; }
    void dölj_förslag() override {
        for (Ram& r : ramar) r.synlig = false;
    }
    void visa_förslag(int n, const incheckning::Förslag& f) override {
        Ram& r = ramar.at(static_cast<std::size_t>(n));
        const std::optional<std::string> ort = r.förslag.Text_ort;
        r = Ram{f, true};
        if (!f.Text_ort) r.förslag.Text_ort = ort;  // the label keeps its text
    }
    bool förslag_visas(int n) const override { return ramar.at(static_cast<std::size_t>(n)).synlig; }
    void Frame_namn_flytta(int16 n) override { flyttningar.push_back(n); }
    void Ljud() override { ++pip; }
    void fokus_till_paus() override { ++fokus; }
    std::string fråga(incheckning::Fråga f, const std::string& text) override {
        frågor.push_back({f, text, val_synlig});
        if (under_fråga) under_fråga();
        if (svar.empty()) return "A";
        std::string s = svar.front();
        svar.pop_front();
        return s;
    }

    // The Kids of the visible frames, in frame order; the selectors alongside.
    std::vector<int> synliga_kid() const;
    std::string väljare() const;
};

// One member of a register made in a test.
struct Medlem {
    int kid;
    std::string Mid, Efternamn, Förnamn;  // UTF-8
    std::string Spärrad = "Nej";
    std::string Adress = "", Postnummer = "", Ort = "";
};

// Keys from a text: letters, digits, " " "," "." "-" "+" and Å Ä Ö as typed on
// the main keyboard; in braces a named key ({Esc} {BS} {Enter} {Num3} {Mul})
// or a code with its mask ({1049} is Shift and the 1 key).
struct Tangent {
    int16 KeyCode, Shift;
};
std::vector<Tangent> tangenter(const std::string& utf8);

// The key handler with everything it reads and writes.
class Incheckning {
public:
    Incheckning();

    void lägg_till(const Medlem& m);
    // Makes the register 0..övre (record 0: the club's guest) plus spare records.
    void register_med(const std::vector<Medlem>& medlemmar, int spare = 10);
    // A registered pair of two Kids in the next entry of the pair table.
    void par(int kid1, int kid2);
    // A partner of `kid` in his partner history: times together and last date.
    void partner(int kid, int partner_kid, int gånger, const std::string& datum);

    void skriv(const std::string& utf8_tangenter);
    void tryck(int16 KeyCode, int16 Shift = 0);

    TestHost host;
    TempDir dir;
    Data data;
    std::string Inmatat;
    int16 Member = 0, Member1 = 0, SHOW_Funktion = 4, Partnerfil_finns = 1, Tid_Välkommen = 5;
    std::array<std::string, 31> Taltext;
    std::array<std::string, 13> Månadsnamn;
    incheckning::Inmatningsläge läge;
    Testvy vy;
    incheckning::Omgivning omgivning{data, Inmatat, Member, Member1, SHOW_Funktion, Partnerfil_finns,
                                     Taltext, Månadsnamn, Tid_Välkommen};

    // The registration file of Mode "0" and its content.
    std::string registreringar() const { return dir.read("ombrasko/txt/bridgeenter.txt"); }
    // The error report's lines (Windows-1252).
    std::string felrapport() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
};

// A UTF-8 text as the program's Windows-1252.
std::string cp(const std::string& utf8);

}  // namespace provning
