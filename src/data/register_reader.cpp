#include "data/register_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/file_bounds.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

using platform::Körfel;

namespace {

bool är_mode(const Data& d, std::string_view m) { return d.Mode == m; }

// The whole file, or none with the failure reported once. A file larger than
// `gräns` is not read; nor is a refused name, a folder or a pipe.
bool läs_fil(Data& d, std::string_view procedur, const std::string& sökväg, std::string& innehåll,
             std::uint64_t gräns) {
    if (int e = platform::läs_allt(sökväg, innehåll, gräns)) {
        d.rapportera(procedur, e, platform::filfel(e, sökväg));
        return false;
    }
    return true;
}

std::size_t hitta(const char* p, std::size_t från, std::size_t n, char c) {
    const void* träff = std::memchr(p + från, c, n - från);
    return träff ? static_cast<std::size_t>(static_cast<const char*>(träff) - p) : n;
}

// Bit k set where byte k of the 64 at `q` is `a` or `b`.
std::uint64_t märken64(const char* q, char a, char b) {
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b);
    std::uint64_t m = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16 * k));
        const __m128i träff = _mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb));
        m |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(träff))) << (16 * k);
    }
    return m;
#else
    std::uint64_t m = 0;
    for (int k = 0; k < 64; ++k) m |= static_cast<std::uint64_t>(q[k] == a || q[k] == b) << k;
    return m;
#endif
}

// The line ends (CR and LF) of the bytes in order, found 64 bytes at a time:
// a file of short lines costs a few steps a line, not a search each.
class Radslut {
public:
    Radslut(const char* p, std::size_t n) : p_(p), n_(n) { ladda(0); }
    // The first CR or LF at or after `från`, or the length when there is none.
    std::size_t nästa(std::size_t från) {
        if (från >= n_) return n_;
        if (från >= bas_ + 64) ladda(från - från % 64);
        std::uint64_t m = mask_ & (~std::uint64_t{0} << (från - bas_));
        while (m == 0) {
            if (bas_ + 64 >= n_) return n_;
            ladda(bas_ + 64);
            m = mask_;
        }
        return bas_ + static_cast<std::size_t>(std::countr_zero(m));
    }

private:
    void ladda(std::size_t bas) {
        bas_ = bas;
        if (bas + 64 <= n_) {
            mask_ = märken64(p_ + bas, '\r', '\n');
            return;
        }
        mask_ = 0;
        for (std::size_t k = 0; bas + k < n_; ++k)
            mask_ |= static_cast<std::uint64_t>(p_[bas + k] == '\r' || p_[bas + k] == '\n') << k;
    }
    const char* p_;
    std::size_t n_;
    std::size_t bas_ = 0;
    std::uint64_t mask_ = 0;
};

// Calls `rad` with each line of the bytes, as dela_rader splits them, until it
// returns false.
template <class Rad>
void för_varje_rad(std::string_view innehåll, Rad&& rad) {
    const char* const p = innehåll.data();
    const std::size_t n = innehåll.size();
    Radslut radslut(p, n);
    std::size_t start = 0;
    while (start < n) {
        const std::size_t slut = radslut.nästa(start);
        if (!rad(innehåll.substr(start, slut - start))) return;
        if (slut == n) break;
        start = slut + 1;
        if (p[slut] == '\r' && start < n && p[start] == '\n') ++start;
    }
}

// Whether every line of the bytes ends in CR LF, the last one too: then the
// bytes are the copy a Master leaves for the Slave shows as they stand.
bool bara_crlf_rader(std::string_view innehåll) {
    const char* const p = innehåll.data();
    const std::size_t n = innehåll.size();
    if (n == 0) return true;
    if (n < 2 || p[n - 2] != '\r' || p[n - 1] != '\n') return false;
    std::size_t start = 0;
    while (start < n) {
        const std::size_t cr = hitta(p, start, n, '\r');
        if (cr + 1 >= n || p[cr + 1] != '\n') return false;
        if (hitta(p, start, cr, '\n') != cr) return false;  // an LF alone before the CR
        start = cr + 2;
    }
    return true;
}

// Writes the copy of a file for the Slave shows: its lines, each ending in CR LF;
// `crlf` tells that the bytes are so already.
void skriv_radkopia(Data& d, std::string_view procedur, const std::string& kopia, std::string_view innehåll,
                    bool crlf) {
    int e = 0;
    if (crlf) {
        e = platform::skriv_över(kopia, innehåll);
    } else {
        std::string text;
        text.reserve(innehåll.size() + 2);
        för_varje_rad(innehåll, [&](std::string_view rad) {
            text.append(rad).append("\r\n");
            return true;
        });
        e = platform::skriv_över(kopia, text);
    }
    if (e) d.rapportera(procedur, e, platform::filfel(e, kopia));
}

// Room for the texts of one line (the line without its TABs, with at most "52"
// and "Nej" added), kept from line to line.
class Arbetsyta {
public:
    char* minst(std::size_t n) {
        if (n > storlek_) {
            storlek_ = std::max(n, 2 * storlek_);
            p_ = std::make_unique_for_overwrite<char[]>(storlek_);
        }
        return p_.get();
    }

private:
    std::unique_ptr<char[]> p_;
    std::size_t storlek_ = 0;
};

constexpr std::size_t kKolumner = 34;   // the columns before column 35, each ending in a TAB
constexpr std::size_t kHcpPlats = 12;   // column 13
constexpr std::size_t kSlot36 = 34, kSlot37 = 35;  // their places

// The TABs of a line, in order, found 64 bytes at a time. `läsbart` bytes from
// the line's start may be read (the line and what follows it in the file).
class Tabbar {
public:
    Tabbar(const char* p, std::size_t n, std::size_t läsbart) : p_(p), n_(n), läsbart_(läsbart) { ladda(0); }
    // The position of the next TAB, or the line's length when there is none.
    std::size_t nästa() {
        while (mask_ == 0) {
            if (bas_ + 64 >= n_) return n_;
            ladda(bas_ + 64);
        }
        const std::size_t t = bas_ + static_cast<std::size_t>(std::countr_zero(mask_));
        mask_ &= mask_ - 1;
        return t;
    }

private:
    // Bit k set where byte bas + k of the line is a TAB.
    void ladda(std::size_t bas) {
        bas_ = bas;
        const std::size_t kvar = n_ - bas;
        if (bas + 64 <= läsbart_) {
            mask_ = mask64(p_ + bas);
            if (kvar < 64) mask_ &= (std::uint64_t{1} << kvar) - 1;
        } else {
            mask_ = 0;
            for (std::size_t k = 0; k < kvar && k < 64; ++k)
                mask_ |= static_cast<std::uint64_t>(p_[bas + k] == '\t') << k;
        }
    }

    static std::uint64_t mask64(const char* q) { return märken64(q, '\t', '\t'); }

    const char* p_;
    std::size_t n_, läsbart_;
    std::size_t bas_ = 0;
    std::uint64_t mask_ = 0;
};

// Tolka_medlemsrad with its working room; `läsbart` as for Tabbar. The texts go
// in the order of the line's columns (Medlemspost::Ordning). A column is copied
// 16 bytes at once where they may be read, writing up to 16 bytes beyond its
// end: `ut` has that room.
bool tolka_medlemsrad(std::string_view rad, std::size_t läsbart, Medlemspost& post, Arbetsyta& yta) {
    if (rad.size() > 0xFFFF0000u) throw Körfel(platform::Fel_spill);
    const char* const p = rad.data();
    const std::size_t n = rad.size();
    char* const ut = yta.minst(n + 5 + 16);
    std::array<std::uint32_t, Medlemspost::Antal_fält> ändar{};
    auto kopiera = [&](std::size_t från, std::size_t till, std::uint32_t& o) {
        const std::size_t längd = till - från;
        if (från + 16 <= läsbart) {
            std::memcpy(ut + o, p + från, 16);
            if (längd > 16) std::memcpy(ut + o + 16, p + från + 16, längd - 16);
        } else {
            std::memcpy(ut + o, p + från, längd);
        }
        o += static_cast<std::uint32_t>(längd);
    };

    // Columns 1..35 without their TABs.
    Tabbar tabbar(p, n, läsbart);
    std::uint32_t o = 0;
    std::size_t i = 0, kolumn = 0;  // kolumn counts the TABs passed
    for (; kolumn <= kKolumner; ++kolumn) {
        const std::size_t t = tabbar.nästa();
        if (t == n) break;
        kopiera(i, t, o);
        ändar[kolumn] = o;
        i = t + 1;
    }
    const bool hel = kolumn >= kKolumner;
    if (kolumn > kKolumner) {
        // The rest of the line after column 35's TAB, TABs kept.
        kopiera(i, n, o);
    } else {
        // The text after the last TAB goes to slot 36, the missing columns stay
        // empty, and slot 37 is "Nej".
        const std::uint32_t början = o;
        kopiera(i, n, o);
        for (std::size_t k = kolumn; k < kSlot36; ++k) ändar[k] = början;
        ändar[kSlot36] = o;
        std::memcpy(ut + o, "Nej", 3);
        o += 3;
    }
    for (std::size_t k = kSlot37; k < ändar.size(); ++k) ändar[k] = o;
    if (ändar[kHcpPlats] == ändar[kHcpPlats - 1]) {
        // No handicap: "52".
        const std::uint32_t e = ändar[kHcpPlats];
        std::memmove(ut + e + 2, ut + e, o - e);
        ut[e] = '5';
        ut[e + 1] = '2';
        o += 2;
        for (std::size_t k = kHcpPlats; k < ändar.size(); ++k) ändar[k] += 2;
    }
    post.bygg(ändar, std::string_view(ut, o));
    return hel;
}

}  // namespace

std::vector<std::string> dela_rader(std::string_view innehåll) {
    std::vector<std::string> rader;
    för_varje_rad(innehåll, [&](std::string_view rad) {
        rader.emplace_back(rad);
        return true;
    });
    return rader;
}

std::size_t antal_rader(std::string_view innehåll) {
    return antal_rader(innehåll, std::numeric_limits<std::size_t>::max());
}

std::size_t antal_rader(std::string_view innehåll, std::size_t högst) {
    std::size_t n = 0;
    för_varje_rad(innehåll, [&](std::string_view) { return ++n < högst; });
    return n;
}

bool Tolka_medlemsrad(std::string_view rad, Medlemspost& post) {
    Arbetsyta yta;
    return tolka_medlemsrad(rad, rad.size(), post, yta);
}

namespace {

// Re-creates the table at its exact size, then fills it line by line: `rader`
// calls its argument with each line and the bytes readable from its start.
// `antal` is the number of lines, or any number above the lines a register
// reads.
template <class Rader>
int tolka_register(const Rader& rader, std::size_t antal, Tabell<Medlemspost>& tabell, int& korta_rader) {
    korta_rader = 0;
    // The old members go first, so that the old and the new register are never
    // held at once.
    tabell = Tabell<Medlemspost>();
    constexpr std::size_t högst = filgränser::Största_antal_medlemsrader;
    tabell.skapa(static_cast<int>(std::min(antal, högst)) + 10);
    Arbetsyta yta;
    int n = 0;
    rader([&](std::string_view rad, std::size_t läsbart) {
        if (är_registerslut(rad) || static_cast<std::size_t>(n) >= högst) return false;
        if (!tolka_medlemsrad(rad, läsbart, tabell.utan_kontroll(static_cast<std::size_t>(n)), yta))
            ++korta_rader;
        ++n;
        return true;
    });
    return n;
}

}  // namespace

namespace {

// Tolka_medlemsregister from the file's bytes, `crlf` telling whether every line
// ends in CR LF: then the lines are found by their LFs alone.
int tolka_bytes(std::string_view innehåll, bool crlf, Tabell<Medlemspost>& tabell, int& korta_rader) {
    const char* const p = innehåll.data();
    const std::size_t n = innehåll.size();
    if (crlf) {
        return tolka_register(
            [&](auto&& tolka) {
                for (std::size_t start = 0; start < n;) {
                    const std::size_t lf = hitta(p, start, n, '\n');
                    if (!tolka(innehåll.substr(start, lf - 1 - start), n - start)) return;
                    start = lf + 1;
                }
            },
            static_cast<std::size_t>(std::count(p, p + n, '\n')), tabell, korta_rader);
    }
    return tolka_register(
        [&](auto&& tolka) {
            för_varje_rad(innehåll, [&](std::string_view rad) {
                return tolka(rad, static_cast<std::size_t>(p + n - rad.data()));
            });
        },
        antal_rader(innehåll, filgränser::Största_antal_medlemsrader + 1), tabell, korta_rader);
}

}  // namespace

int Tolka_medlemsregister(std::string_view innehåll, Tabell<Medlemspost>& tabell, int& korta_rader) {
    return tolka_bytes(innehåll, bara_crlf_rader(innehåll), tabell, korta_rader);
}

int Tolka_medlemsregister(const std::vector<std::string>& rader, Tabell<Medlemspost>& tabell,
                          int& korta_rader) {
    return tolka_register(
        [&](auto&& tolka) {
            for (const std::string& r : rader)
                if (!tolka(r, r.size())) return;
        },
        rader.size(), tabell, korta_rader);
}

bool är_programmets_fil(std::string_view namn) {
    while (!namn.empty() && (namn.back() == '.' || namn.back() == ' ')) namn.remove_suffix(1);
    static constexpr std::string_view egna[] = {
        "Ombrasko_Show_inst.txt", "Ombrasko_Show_Counter.txt", "Ombrasko_Show.txt", "Tvl_Show.obt",
        "guidefil.txt",           "bridgeenter.txt",           "ombrasko_inst.txt", "ombrasko_tvl.txt",
        "obpartner.txt",          "klubb_bild.jpg",            "logg"};
    for (std::string_view e : egna)
        if (platform::iequals(namn, e)) return true;
    return false;
}

std::string Registerfil(const Data& d) {
    const auto& t = d.tävlingsfil;
    if (är_mode(d, "0")) return t.Tvl_Mapp + "\\" + t.Registernamn;
    if (är_mode(d, "1")) return t.Register_Sökväg + "\\" + t.Registernamn;
    return "\\\\" + d.Mapp_Dator + "\\ombrasko\\show\\" + t.Registernamn;
}

std::string Registerkopia(const Data& d) { return d.Show_Mapp + "\\" + d.tävlingsfil.Registernamn; }

std::string Partnerfil(const Data& d) {
    if (är_mode(d, "0")) return d.tävlingsfil.Tvl_Mapp + "\\obpartner.txt";
    if (är_mode(d, "1")) return "\\\\" + d.Mapp_Dator + "\\ombrasko_tvl\\obpartner.txt";
    return "\\\\" + d.Mapp_Dator + "\\ombrasko\\show\\obpartner.txt";
}

std::string Partnerkopia(const Data& d) { return d.Show_Mapp + "\\obpartner.txt"; }

void Läs_medlemsregister(Data& d, std::string_view procedur) {
    const bool master = !är_mode(d, "2");
    // The name comes from the scoring program's settings and is joined into the
    // show folder too: only a bare file name that is none of the program's own.
    if (!platform::är_rent_filnamn(d.tävlingsfil.Registernamn) ||
        är_programmets_fil(d.tävlingsfil.Registernamn)) {
        // A refused name is said once for each name, within the bounds of the
        // register's names.
        if (d.innehåll_ska_sägas(d.tävlingsfil.Registernamn, "name", "the member register's name"))
            d.rapportera(procedur, platform::Fel_filnummer, platform::felbeskrivning(platform::Fel_filnummer));
    } else {
        const std::string sökväg = Registerfil(d);
        std::string innehåll;
        // Only nothing at the name is a missing register: anything else there
        // is read, and reported when it cannot be.
        if (platform::vid_namnet(sökväg) == platform::Vid_namnet::Inget) {
            d.Logga("Start-up:*** No Open file " + sökväg + " for Input found *** (Reading members database)");
        } else {
            d.Logga("Start-up:Open file " + sökväg + " for Input (Reading members database)");
            Data::Läsning läsning(d, sökväg);
            if (läs_fil(d, procedur, sökväg, innehåll, filgränser::Största_medlemsregister)) {
                const bool crlf = bara_crlf_rader(innehåll);
                if (master) {
                    const std::string kopia = Registerkopia(d);
                    d.Logga("Start-up:Open file " + kopia + " for Output (Saving members database)");
                    skriv_radkopia(d, procedur, kopia, innehåll, crlf);
                }
                int korta = 0, n = 0;
                if (d.steg(procedur, [&] { n = tolka_bytes(innehåll, crlf, d.Medlemsregister, korta); })) {
                    // A line with missing columns still takes its Kid; it is reported once per read.
                    if (korta > 0)
                        d.rapportera(procedur, platform::Fel_ogiltigt_anrop,
                                     platform::felbeskrivning(platform::Fel_ogiltigt_anrop));
                    d.steg(procedur, [&] { d.Antal_medlemmar = platform::till_int16(n); });
                }
            }
        }
    }
    d.steg(procedur, [&] { d.Bricktabell.skapa(0); });
}

namespace {

// The partner file's lines, one at a time, into Partnerlista. A value that
// does not convert, or a member or partner without a place, is a fault of its
// line: counted (the first few reported) and its step skipped, as the whole
// line is when it has no key.
class Partnerläsare {
public:
    Partnerläsare(Data& d, std::string_view procedur, int16& Member) : d_(d), fel_(d, procedur), Member_(Member) {}

    void rad(std::string_view rad) {
        // The key is the text after the first character up to the first "]"; a
        // line without one has no key and changes nothing.
        const std::size_t p = rad.find(']');
        if (p == std::string_view::npos || p < 1) return;
        const std::string_view nyckel = rad.substr(1, p - 1);
        const std::string_view värde = rad.substr(p + 1);
        int16 x = 0;
        if (platform::iequals(nyckel, "member")) {
            if (tal(värde, x)) Member_ = x;
            if (Member_ < -1) fel_(platform::Fel_index);
            else d_.Partnerlista.ändra_övre(Member_);
            if (Partnerlistpost* l = lista()) l->ändra_övre(1);
            k_ = 0;
        } else if (platform::iequals(nyckel, "partner")) {
            ++k_;
            // A partner past the most a member has is none: its lines fail
            // as lines past the list do.
            if (Partnerlistpost* l = lista())
                if (l->övre() < k_ && static_cast<std::size_t>(k_) <= filgränser::Största_antal_partner)
                    l->ändra_övre(k_);
            if (tal(värde, x))
                if (Partnerpost* q = post()) q->Partner_kid = x;
        } else if (platform::iequals(nyckel, "count")) {
            if (tal(värde, x))
                if (Partnerpost* q = post()) q->Antal_gånger = x;
        } else if (platform::iequals(nyckel, "date")) {
            if (Partnerpost* q = post()) q->Senast_datum.assign(värde);
        }
    }

private:
    bool tal(std::string_view v, int16& x) {
        if (const int e = platform::prova_strikt_int16(v, x)) {
            fel_(e);
            return false;
        }
        return true;
    }
    // The current member's list and its current partner; none (a fault)
    // without a place.
    Partnerlistpost* lista() {
        if (!d_.Partnerlista.inom(Member_)) {
            fel_(platform::Fel_index);
            return nullptr;
        }
        return &d_.Partnerlista[Member_];
    }
    Partnerpost* post() {
        Partnerlistpost* l = lista();
        if (!l) return nullptr;
        if (!l->inom(k_)) {
            fel_(platform::Fel_index);
            return nullptr;
        }
        return &(*l)[k_];
    }
    Data& d_;
    Data::Felräkning fel_;
    int16& Member_;
    int k_ = 0;
};

}  // namespace

void Tolka_partnerrader(Data& d, std::string_view procedur, const std::vector<std::string>& rader,
                        int16& Member) {
    Partnerläsare läsare(d, procedur, Member);
    for (const std::string& rad : rader) läsare.rad(rad);
}

void Läs_partnerfil(Data& d, std::string_view procedur, int16& Member, int16& Partnerfil_finns) {
    const std::string sökväg = Partnerfil(d);
    if (platform::vid_namnet(sökväg) == platform::Vid_namnet::Inget) {
        d.Logga("Start-up:*** No Open file " + sökväg + " for Input found *** (Reading obpartner database)");
        return;
    }
    Partnerfil_finns = 1;
    d.Logga("Start-up:Open file " + sökväg + " for Input (Reading obpartner database)");
    Data::Läsning läsning(d, sökväg);
    std::string innehåll;
    if (!läs_fil(d, procedur, sökväg, innehåll, filgränser::Största_partnerfil)) return;
    // The lines are taken from the bytes as they stand, never held one by one;
    // the copy is its lines each ended by CR LF, which are the bytes
    // themselves when every line ends so already.
    if (!är_mode(d, "2")) {
        const std::string kopia = Partnerkopia(d);
        d.Logga("Start-up:Open file " + kopia + " for Output (Saving obpartner database)");
        if (bara_crlf_rader(innehåll)) {
            d.skriv_kopiebytes(procedur, kopia, innehåll);
        } else {
            // Room for the most the line ends can add (memory never used is
            // never handed out).
            std::string text;
            text.reserve(2 * innehåll.size() + 2);
            för_varje_rad(innehåll, [&](std::string_view rad) {
                text.append(rad).append("\r\n");
                return true;
            });
            d.skriv_kopiebytes(procedur, kopia, text);
        }
    }
    Partnerläsare läsare(d, procedur, Member);
    för_varje_rad(innehåll, [&](std::string_view rad) {
        läsare.rad(rad);
        return true;
    });
}
