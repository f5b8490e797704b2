#pragma once
// The member register and the partner history (filled at start-up).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "data/records.h"
#include "data/table.h"

// One member: the text slots 0..37 of a register line (slots 0 and 32 are never
// filled). The named slots are the ones the program reads.
//
// A register of ten thousand members is read at start-up and kept all evening,
// so a member keeps its texts back to back in one block of memory, in the order
// of the register line's columns (see Ordning), with the end of each: a header
// byte telling how wide the ends are (2 bytes while the texts fit in 64 KiB, else
// 4), the 38 ends, then the texts. An empty member holds no block at all.
class Medlemspost {
public:
    static constexpr int Antal_fält = 38;

    // The slot of each place in the block: places 0..33 are the register line's
    // columns 1..34, then slot 36 (column 35), slot 37 (the rest of the line) and
    // the two slots no column fills.
    static constexpr std::array<std::uint8_t, Antal_fält> Ordning = {
        1,  2,  3,  4,  5,  23, 24, 6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
        18, 19, 20, 21, 22, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 0,  32};

    Medlemspost() noexcept = default;
    Medlemspost(const Medlemspost& o);
    Medlemspost& operator=(const Medlemspost& o);
    Medlemspost(Medlemspost&&) noexcept = default;
    Medlemspost& operator=(Medlemspost&&) noexcept = default;
    ~Medlemspost() = default;

    // The text of slot `fält`; a slot outside 0..37 throws Körfel(9).
    std::string_view Fält(int fält) const;
    // Replaces the text of one slot; a slot outside 0..37 throws Körfel(9).
    void sätt_fält(int fält, std::string_view text);

    // Replaces every slot: `texter` holds the texts in the order of Ordning, back
    // to back, and ändar[p] is the end of place p's text within it. Ends that
    // go back, or a last end other than the length of `texter`, throw Körfel(5).
    void bygg(const std::array<std::uint32_t, Antal_fält>& ändar, std::string_view texter);

    // The bytes this member keeps outside the record itself.
    std::size_t minne() const;

    std::string_view Mid() const { return text(kPlats[2]); }  // member number
    std::string_view Efternamn() const { return text(kPlats[4]); }
    std::string_view Förnamn() const { return text(kPlats[5]); }
    std::string_view Hcp() const { return text(kPlats[11]); }  // handicap as text, "52" when the file had none
    std::string_view Adress() const { return text(kPlats[13]); }
    std::string_view Postnummer() const { return text(kPlats[14]); }
    std::string_view Ort() const { return text(kPlats[15]); }
    std::string_view Spärrad() const { return text(kPlats[27]); }  // offered at check-in only when exactly "Nej"

    void sätt_Mid(std::string_view t) { sätt_fält(2, t); }
    void sätt_Efternamn(std::string_view t) { sätt_fält(4, t); }
    void sätt_Förnamn(std::string_view t) { sätt_fält(5, t); }
    void sätt_Hcp(std::string_view t) { sätt_fält(11, t); }
    void sätt_Adress(std::string_view t) { sätt_fält(13, t); }
    void sätt_Postnummer(std::string_view t) { sätt_fält(14, t); }
    void sätt_Ort(std::string_view t) { sätt_fält(15, t); }
    void sätt_Spärrad(std::string_view t) { sätt_fält(27, t); }

private:
    static constexpr std::size_t kHuvud = 4;  // the width byte, padded so the ends stay aligned

    // The place of each slot in the block (the inverse of Ordning).
    static constexpr std::array<std::uint8_t, Antal_fält> kPlats = [] {
        std::array<std::uint8_t, Antal_fält> p{};
        for (std::size_t i = 0; i < Ordning.size(); ++i) p[Ordning[i]] = static_cast<std::uint8_t>(i);
        return p;
    }();

    std::uint32_t slut(int plats) const {
        const char* e = block_.get() + kHuvud;
        if (block_[0] == 2) {
            std::uint16_t v;
            std::memcpy(&v, e + 2 * plats, sizeof v);
            return v;
        }
        std::uint32_t v;
        std::memcpy(&v, e + 4 * plats, sizeof v);
        return v;
    }
    std::string_view text(int plats) const {
        if (!block_) return {};
        const std::uint32_t början = plats == 0 ? 0 : slut(plats - 1);
        return {block_.get() + kHuvud + Antal_fält * static_cast<std::size_t>(block_[0]) + början,
                slut(plats) - början};
    }
    std::size_t blockstorlek() const;

    std::unique_ptr<char[]> block_;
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
