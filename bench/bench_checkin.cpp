// One key of the check-in on a member register of 10,000 members: the search
// over the register and the proposals' texts, as the key handler makes them.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "checkin/entry_rules.h"
#include "data/Data.h"
#include "platform/text.h"

namespace {

constexpr int kMedlemmar = 10000;

// A view that keeps the texts, as the window's labels would.
class Vy : public incheckning::Vy {
public:
    std::array<incheckning::Förslag, 10> ramar;
    std::string rad, hjälp, val;
    void text_rad(const std::string& t) override { rad = t; }
    void Text_hjälp(const std::string& t) override { hjälp = t; }
    void text_val(const std::string& t) override { val = t; }
    void text_val_synlig(bool) override {}
    void dölj_förslag() override {}
    void visa_förslag(int n, const incheckning::Förslag& f) override { ramar[static_cast<std::size_t>(n)] = f; }
    bool förslag_visas(int) const override { return true; }
    void Frame_namn_flytta(int16) override {}
    void Ljud() override {}
    void fokus_till_paus() override {}
    std::string fråga(incheckning::Fråga, const std::string&) override { return "A"; }
};

struct Klubb {
    Data data;
    std::string Inmatat;
    int16 Member = 0, Member1 = 0, SHOW_Funktion = 4, Partnerfil_finns = 1, Tid_Välkommen = 5;
    std::array<std::string, 31> Taltext;
    std::array<std::string, 13> Månadsnamn;
    incheckning::Inmatningsläge läge;
    Vy vy;
    incheckning::Omgivning o{data,    Inmatat,    Member,       Member1, SHOW_Funktion, Partnerfil_finns,
                             Taltext, Månadsnamn, Tid_Välkommen};

    Klubb() {
        // UTF-8: the names are converted with w() below.
        static const char* förled[] = {"And", "Berg", "Dahl", "Ek", "Fors", "Holm", "Lind", "Nord", "Sjö", "Ström",
                                       "Ås", "Öst", "Lund", "Karl", "Nils", "Pers"};
        // UTF-8, as above.
        static const char* efterled[] = {"ersson", "lund", "gren", "berg", "ström", "qvist", "man", "ling"};
        // UTF-8, as above.
        static const char* förnamn[] = {"Anna", "Bo", "Cecilia", "David", "Eva", "Folke", "Greta", "Hans",
                                        "Ingrid", "Jöns", "Karin", "Lars", "Märta", "Nils", "Örjan", "Åsa"};
        for (auto& t : Taltext) t = "tal";
        data.Medlemsregister.skapa(kMedlemmar + 10);
        for (int k = 1; k <= kMedlemmar; ++k) {
            Medlemspost& m = data.Medlemsregister[k];
            m.sätt_Mid(std::to_string(100000 + k * 7));
            m.sätt_Efternamn(platform::w(std::string(förled[k % 16]) + efterled[(k / 16) % 8]));
            m.sätt_Förnamn(platform::w(förnamn[(k / 128) % 16]));
            m.sätt_Adress("Storgatan " + std::to_string(k % 90));
            m.sätt_Postnummer("123 45");
            m.sätt_Ort("Staden");
            m.sätt_Spärrad(k % 50 ? "Nej" : "Ja");
        }
        // One member found only at the end of the register.
        data.Medlemsregister[kMedlemmar - 3].sätt_Efternamn("Zetterqvist");
        data.Partabell.skapa(100);
        for (int p = 1; p <= 100; ++p) {
            data.Partabell[p].Medlem1 = 2 * p;
            data.Partabell[p].Medlem2 = 2 * p + 1;
        }
    }

    // The buffer as typed so far, then one more key.
    void tangent(const std::string& före, int16 KeyCode) {
        Inmatat = före;
        läge.antal_förslag = 0;
        incheckning::Form_KeyDown(läge, o, vy, KeyCode, 0);
    }
};

// Every member is walked: the one match is at the end.
void BM_Namn_en_träff_sist(benchmark::State& state) {
    Klubb k;
    for (auto _ : state) {
        k.tangent("ZETTERQVIS", 'T');
        benchmark::DoNotOptimize(k.vy.val);
    }
    state.counters["förslag"] = k.läge.antal_förslag;  // UTF-8: a counter name on the terminal
}
BENCHMARK(BM_Namn_en_träff_sist)->Unit(benchmark::kMicrosecond);

// Every member is walked and none matches.
void BM_Namn_ingen_träff(benchmark::State& state) {
    Klubb k;
    for (auto _ : state) {
        k.tangent("QX", 'Y');
        benchmark::DoNotOptimize(k.vy.val);
    }
}
BENCHMARK(BM_Namn_ingen_träff)->Unit(benchmark::kMicrosecond);

// Surname and first name with a comma: both parts compared for every member.
void BM_Namn_två_delar(benchmark::State& state) {
    Klubb k;
    for (auto _ : state) {
        k.tangent("ZETTERQVIST,", 'H');
        benchmark::DoNotOptimize(k.vy.val);
    }
}
BENCHMARK(BM_Namn_två_delar)->Unit(benchmark::kMicrosecond);

// One letter: nine proposals and the tenth ends the walk early.
void BM_Namn_många_träffar(benchmark::State& state) {
    Klubb k;
    for (auto _ : state) {
        k.tangent("", 'A');
        benchmark::DoNotOptimize(k.vy.val);
    }
    state.counters["förslag"] = k.läge.antal_förslag;  // UTF-8: a counter name on the terminal
}
BENCHMARK(BM_Namn_många_träffar)->Unit(benchmark::kMicrosecond);

// Number mode: club and member numbers of every member compared.
void BM_Nummer_hela_registret(benchmark::State& state) {
    Klubb k;
    for (auto _ : state) {
        k.tangent("999", '7');
        benchmark::DoNotOptimize(k.vy.val);
    }
    state.counters["förslag"] = k.läge.antal_förslag;  // UTF-8: a counter name on the terminal
}
BENCHMARK(BM_Nummer_hela_registret)->Unit(benchmark::kMicrosecond);

}  // namespace
