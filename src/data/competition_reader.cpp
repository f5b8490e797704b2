// The competition-file reader: the scoring program's competition file into the
// competition record, then the café file and, when the file held no deals, the
// deal file.
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/Data.h"
#include "data/file_bounds.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

using platform::Körfel;

namespace {

const std::string kProc = platform::w("Data-Hämta_tävling");

// The keys of the competition file, in the order the scoring program documents them.
enum class Nyckel {
    VERSION, CREATED, MODIFIED, COUNTER, TL, TLNUMBER, TL_ORGIN, TLNUMBER_ORGIN,
    TLMID, TLMID1, TLMID2, TLMID3, TLMID4, TLMID5, TLMID6, TLMID7, TLMID8,
    BRIDGEMATE, OMBRASKOINPUT, OMBRASKOSHOW, BRIORG, HEADER, COMMENT, FOOTER,
    FEE, COFFEE, SANDWICH, BUN, TOURNAMENTFORM, EXTREME, BOARDSPERROUND, HALFPERROUND,
    PROTOCOLL, DATUMSCORE, HANDICAP, MISSINGPAIR, BLINDROUND, RESULTSPERBOARD,
    SPECIALPOINTS, MAXPOINTS, AVERAGE, CALCULATE, REGISTERPATH, REGISTERFILE,
    ROUNDDATAPATH, ROUNDDATAFILE, GREEN, SPECIALFUNC, DECIMALSTOTAL, DECIMALSPROCENT,
    NEXTROUND, GREENLIFT, BAROMETER, NEUBERGS, EQUALIZING, COUNTING, ADJUST, TOPSCORE,
    TOURNAMENTNUMBER, CLUBH, CLUBG,
    NAMELIST, PLAYER, MEMBER1, MEMBER2, LASTNAME1, LASTNAME2, FORNAME1, FORNAME2,
    HANDICAP1, HCPFSB1, HANDICAP2, HCPFSB2, CLUB1, CLUB2, TOTALHCP, ALTERNATE,
    TOURNAMENT, TEAM, NAME, MEMBER, LEADER, POINTS, IMP,
    MATCH, TEAM1, TEAM2, MATCHRESULT, HALFRESULT, IMPRESULT,
    RESULTLIST, BOARD, FUNCTION, REMARKS, SPECIAL, MAXSCORE, ROW, PAIRNS, PAIREW, INDNS,
    INDEW, SCORENS, SCOREEW, POINTSNS, POINTSEW, CONTRACT, DECLARER, PLAYED, RESULT,
    LEADCARD, BRIFILE, BRICONTENT, FILENAME, END,
};
constexpr std::size_t kAntal_nycklar = static_cast<std::size_t>(Nyckel::END) + 1;
constexpr std::size_t kIngen = kAntal_nycklar;  // no key: an index past the keys
static_assert(kAntal_nycklar < 255);

// The keys by name: an open-addressing table over the upper-case key, built
// once. A reload looks up one key per line, so this is on the hot path.
class Nyckeltabell {
public:
    Nyckeltabell() {
        using enum Nyckel;
        const std::pair<std::string_view, Nyckel> nycklar[] = {
        {"VERSION", VERSION}, {"CREATED", CREATED}, {"MODIFIED", MODIFIED},
        {"COUNTER", COUNTER}, {"TL", TL}, {"TLNUMBER", TLNUMBER}, {"TL_ORGIN", TL_ORGIN},
        {"TLNUMBER_ORGIN", TLNUMBER_ORGIN}, {"TLMID", TLMID}, {"TLMID1", TLMID1},
        {"TLMID2", TLMID2}, {"TLMID3", TLMID3}, {"TLMID4", TLMID4}, {"TLMID5", TLMID5},
        {"TLMID6", TLMID6}, {"TLMID7", TLMID7}, {"TLMID8", TLMID8},
        {"BRIDGEMATE", BRIDGEMATE}, {"OMBRASKOINPUT", OMBRASKOINPUT},
        {"OMBRASKOSHOW", OMBRASKOSHOW}, {"BRIORG", BRIORG}, {"HEADER", HEADER},
        {"COMMENT", COMMENT}, {"FOOTER", FOOTER}, {"FEE", FEE}, {"COFFEE", COFFEE},
        {"SANDWICH", SANDWICH}, {"BUN", BUN}, {"TOURNAMENTFORM", TOURNAMENTFORM},
        {"EXTREME", EXTREME}, {"BOARDSPERROUND", BOARDSPERROUND},
        {"HALFPERROUND", HALFPERROUND}, {"PROTOCOLL", PROTOCOLL},
        {"DATUMSCORE", DATUMSCORE}, {"HANDICAP", HANDICAP}, {"MISSINGPAIR", MISSINGPAIR},
        {"BLINDROUND", BLINDROUND}, {"RESULTSPERBOARD", RESULTSPERBOARD},
        {"SPECIALPOINTS", SPECIALPOINTS}, {"MAXPOINTS", MAXPOINTS}, {"AVERAGE", AVERAGE},
        {"CALCULATE", CALCULATE}, {"REGISTERPATH", REGISTERPATH},
        {"REGISTERFILE", REGISTERFILE}, {"ROUNDDATAPATH", ROUNDDATAPATH},
        {"ROUNDDATAFILE", ROUNDDATAFILE}, {"GREEN", GREEN}, {"SPECIALFUNC", SPECIALFUNC},
        {"DECIMALSTOTAL", DECIMALSTOTAL}, {"DECIMALSPROCENT", DECIMALSPROCENT},
        {"NEXTROUND", NEXTROUND}, {"GREENLIFT", GREENLIFT}, {"BAROMETER", BAROMETER},
        {"NEUBERGS", NEUBERGS}, {"EQUALIZING", EQUALIZING}, {"COUNTING", COUNTING},
        {"ADJUST", ADJUST}, {"TOPSCORE", TOPSCORE}, {"TOURNAMENTNUMBER", TOURNAMENTNUMBER},
        {"CLUBH", CLUBH}, {"CLUBG", CLUBG}, {"NAMELIST", NAMELIST}, {"PLAYER", PLAYER},
        {"MEMBER1", MEMBER1}, {"MEMBER2", MEMBER2}, {"LASTNAME1", LASTNAME1},
        {"LASTNAME2", LASTNAME2}, {"FORNAME1", FORNAME1}, {"FORNAME2", FORNAME2},
        {"HANDICAP1", HANDICAP1}, {"HCPFSB1", HCPFSB1}, {"HANDICAP2", HANDICAP2},
        {"HCPFSB2", HCPFSB2}, {"CLUB1", CLUB1}, {"CLUB2", CLUB2}, {"TOTALHCP", TOTALHCP},
        {"ALTERNATE", ALTERNATE}, {"TOURNAMENT", TOURNAMENT}, {"TEAM", TEAM},
        {"NAME", NAME}, {"MEMBER", MEMBER}, {"LEADER", LEADER}, {"POINTS", POINTS},
        {"IMP", IMP}, {"MATCH", MATCH}, {"TEAM1", TEAM1}, {"TEAM2", TEAM2},
        {"MATCHRESULT", MATCHRESULT}, {"HALFRESULT", HALFRESULT}, {"IMPRESULT", IMPRESULT},
        {"RESULTLIST", RESULTLIST}, {"BOARD", BOARD}, {"FUNCTION", FUNCTION},
        {"REMARKS", REMARKS}, {"SPECIAL", SPECIAL}, {"MAXSCORE", MAXSCORE}, {"ROW", ROW},
        {"PAIRNS", PAIRNS}, {"PAIREW", PAIREW}, {"INDNS", INDNS}, {"INDEW", INDEW},
        {"SCORENS", SCORENS}, {"SCOREEW", SCOREEW}, {"POINTSNS", POINTSNS},
        {"POINTSEW", POINTSEW}, {"CONTRACT", CONTRACT}, {"DECLARER", DECLARER},
        {"PLAYED", PLAYED}, {"RESULT", RESULT}, {"LEADCARD", LEADCARD},
        {"BRIFILE", BRIFILE}, {"BRICONTENT", BRICONTENT}, {"FILENAME", FILENAME},
        {"END", END},
    };
        // A multiplier under which every key has a place of its own, so that a
        // lookup is one multiplication and one comparison. Found once, in a few
        // tries: the places are some 36 times as many as the keys.
        static_assert(std::size(nycklar) <= 128);
        for (std::uint64_t m = 0x9E3779B97F4A7C15ull;; m += 0x2545F4914F6CDD1Dull) {
            multiplikator_ = m | 1;
            platser_.fill(kTom);
            bool krock = false;
            for (std::size_t i = 0; i < std::size(nycklar) && !krock; ++i) {
                std::uint8_t& p = platser_[plats(ord(nycklar[i].first))];
                krock = p != kTom;
                p = static_cast<std::uint8_t>(i);
            }
            if (!krock) break;
        }
        for (std::size_t i = 0; i < std::size(nycklar); ++i) nycklar_[i] = {ord(nycklar[i].first), nycklar[i].second};
        for (const auto& [namn, nyckel] : nycklar) {
            // "[KEY]" as it opens a line, for the keys short enough for 16 bytes.
            if (namn.size() + 2 > 16) continue;
            Radbörjan& r = början_[static_cast<std::size_t>(nyckel)];
            unsigned char b[16] = {}, m[16] = {};
            b[0] = '[';
            std::memcpy(b + 1, namn.data(), namn.size());
            b[namn.size() + 1] = ']';
            std::memset(m, 0xFF, namn.size() + 2);
            std::memcpy(r.w, b, sizeof r.w);
            std::memcpy(r.m, m, sizeof r.m);
            r.längd = static_cast<std::uint8_t>(namn.size());
        }
    }
    // Whether the line at `p` (16 readable bytes) opens with "[KEY]" for the
    // key `k` (or kIngen), exactly as the scoring program writes it; the key's length when
    // it does, 0 when not. A key is never empty and holds no "]" and no line
    // end, so this is the key the line's own "]" would give.
    std::size_t börjar_med(const char* p, std::size_t k) const {
        const Radbörjan& r = början_[k];
        std::uint64_t a, b;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + 8, 8);
        return ((a ^ r.w[0]) & r.m[0]) == 0 && ((b ^ r.w[1]) & r.m[1]) == 0 ? r.längd : 0;
    }
    // The key of a key text of at most 16 characters given as two words: its
    // bytes in memory order, zero past its length. Tries the text as it stands;
    // none when that is no key as the scoring program writes it.
    const Nyckel* hitta_exakt(std::uint64_t w0, std::uint64_t w1, std::size_t längd) const {
        Ord o;
        o.w[0] = w0;
        o.w[1] = w1;
        o.längd = längd;
        return sök(o);
    }
    // The key of a file's key text (any case); none when the key is unknown.
    const Nyckel* hitta(std::string_view nyckel) const {
        if (nyckel.size() > kLängst) return nullptr;
        // The scoring program writes its keys in upper case: try them as they
        // stand before converting.
        if (const Nyckel* k = sök(ord(nyckel))) return k;
        char stor[kLängst];
        for (std::size_t i = 0; i < nyckel.size(); ++i) stor[i] = platform::to_upper(nyckel[i]);
        return sök(ord(std::string_view(stor, nyckel.size())));
    }

private:
    static constexpr std::size_t kPlatser = 4096;
    static constexpr std::size_t kLängst = 16;  // no known key is longer
    static constexpr std::uint8_t kTom = 255;
    // A key of at most 16 characters as two words, padded with zero bytes (a
    // zero byte inside a key from a file is told apart by the length).
    struct Ord {
        std::uint64_t w[2] = {0, 0};
        std::size_t längd = 0;
        bool operator==(const Ord&) const = default;
    };
    const Nyckel* sök(const Ord& o) const {
        const std::uint8_t i = platser_[plats(o)];
        return i != kTom && nycklar_[i].ord == o ? &nycklar_[i].nyckel : nullptr;
    }
    static Ord ord(std::string_view s) {
        Ord o;
        char b[kLängst] = {};
        std::memcpy(b, s.data(), s.size());
        std::memcpy(o.w, b, sizeof o.w);
        o.längd = s.size();
        return o;
    }
    std::size_t plats(const Ord& o) const {
        const std::uint64_t x = o.w[0] ^ std::rotl(o.w[1], 29) ^ o.längd;
        return static_cast<std::size_t>((x * multiplikator_) >> 52);  // 12 bits
    }
    struct Post {
        Ord ord;
        Nyckel nyckel{};
    };
    std::uint64_t multiplikator_ = 0;
    std::array<std::uint8_t, kPlatser> platser_{};  // index into nycklar_, or kTom
    std::array<Post, 128> nycklar_{};
    // By key: the bytes "[KEY]" of a line that opens with it, and the mask of
    // those bytes in 16. A key too long for that keeps the length 0: no line
    // is taken for it this way.
    struct Radbörjan {
        std::uint64_t w[2] = {0, 0};
        std::uint64_t m[2] = {0, 0};
        std::uint8_t längd = 0;
    };
    std::array<Radbörjan, kAntal_nycklar + 1> början_{};  // and kIngen, never matched
};

const Nyckeltabell& nyckeltabell() {
    static const Nyckeltabell t;
    return t;
}

// The conversions of the file's values.
// The lenient number, with a short way for the plain integers that most of a
// result list is made of.
double tal(std::string_view v) {
    std::size_t i = !v.empty() && v[0] == '-' ? 1 : 0;
    if (v.size() > i && v.size() - i <= 9) {
        long n = 0;
        std::size_t j = i;
        for (; j < v.size() && v[j] >= '0' && v[j] <= '9'; ++j) n = n * 10 + (v[j] - '0');
        if (j == v.size()) return static_cast<double>(i ? -n : n);
    }
    return platform::tal(v);
}

// A value text into a text of the record. Within the text's memory this is a
// plain copy, which is most of a result list.
inline void tilldela(std::string& s, std::string_view v) {
    if (v.size() > s.capacity()) {
        s.assign(v);
        return;
    }
    s.clear();
    s.append(v.data(), v.size());
}

// The conversions below give the error of a value that does not convert (0:
// the value is in `x`), so that a file of bad values costs about what a file
// of good ones does.
//
// A whole number with a short way for the plain integers of a result list
// (pair numbers, row types): the same value the general way gives.
[[gnu::noinline]] int avrundat_allmänt(std::string_view v, int16& x) {
    if (v.size() == 3) {  // the pair numbers of a large competition
        const unsigned a = static_cast<unsigned char>(v[0]) - unsigned{'0'};
        const unsigned b = static_cast<unsigned char>(v[1]) - unsigned{'0'};
        const unsigned c = static_cast<unsigned char>(v[2]) - unsigned{'0'};
        if (a <= 9 && b <= 9 && c <= 9) {
            x = static_cast<int16>(100 * a + 10 * b + c);
            return 0;
        }
    }
    const std::size_t i = !v.empty() && v[0] == '-' ? 1 : 0;
    if (v.size() > i && v.size() - i <= 5) {
        int n = 0;
        std::size_t j = i;
        for (; j < v.size() && v[j] >= '0' && v[j] <= '9'; ++j) n = n * 10 + (v[j] - '0');
        if (j == v.size()) {
            if (i) n = -n;
            if (n >= -32768 && n <= 32767) {
                x = static_cast<int16>(n);
                return 0;
            }
        }
    }
    return platform::prova_int16(tal(v), x);
}
// The same, with one or two digits (most pair numbers and every row type)
// taken where it is called.
inline int avrundat(std::string_view v, int16& x) {
    if (v.size() == 1) {
        const unsigned a = static_cast<unsigned char>(v[0]) - unsigned{'0'};
        if (a <= 9) {
            x = static_cast<int16>(a);
            return 0;
        }
    } else if (v.size() == 2) {
        const unsigned a = static_cast<unsigned char>(v[0]) - unsigned{'0'};
        const unsigned b = static_cast<unsigned char>(v[1]) - unsigned{'0'};
        if (a <= 9 && b <= 9) {
            x = static_cast<int16>(10 * a + b);
            return 0;
        }
    }
    return avrundat_allmänt(v, x);
}
int avrundat32(std::string_view v, int32& x) { return platform::prova_int32(tal(v), x); }
// The value of a text of one to nine plain digits (a member number, a
// handicap, a setting); -1 for any other text, which the strict conversions
// take. A plain number is the same value either way.
long siffror(std::string_view v) {
    if (v.empty() || v.size() > 9) return -1;
    long n = 0;
    for (const char c : v) {
        const unsigned d = static_cast<unsigned char>(c) - unsigned{'0'};
        if (d > 9) return -1;
        n = n * 10 + static_cast<long>(d);
    }
    return n;
}
int heltal16(std::string_view v, int16& x) {
    const long n = siffror(v);
    if (n >= 0 && n <= 32767) {
        x = static_cast<int16>(n);
        return 0;
    }
    return platform::prova_strikt_int16(v, x);
}
int heltal32(std::string_view v, int32& x) {
    const long n = siffror(v);
    if (n >= 0) {
        x = static_cast<int32>(n);
        return 0;
    }
    return platform::prova_strikt_int32(v, x);
}
int decimaltal(std::string_view v, double& x) {
    const long n = siffror(v);
    if (n >= 0) {
        x = static_cast<double>(n);
        return 0;
    }
    return platform::prova_strikt_double(v, x);
}

// A current position held as a number within the 32-bit range, rounded to a
// whole number, halves to even.
inline long long index_inom(double v) {
    // Adding and taking away 1.5 x 2^52 rounds to a whole number in the default
    // rounding mode, halves to even, as nearbyint does, without a library call.
    constexpr double k = 6755399441055744.0;
    return static_cast<long long>((v + k) - k);
}
inline bool inom_32(double v) { return std::fabs(v) < 2147483647.5; }

// The card of a deal's two characters: the lenient number of them, rounded
// (-1 for a number beyond a card's range, which is refused). Every text of
// at most two characters is looked up in a table made once.
class Korttabell {
public:
    Korttabell() {
        auto kort = [](std::string_view t) -> std::int8_t {
            const double v = platform::tal(t);
            if (!inom_32(v)) return -1;
            const long long k = index_inom(v);
            return k >= 0 && k <= 52 ? static_cast<std::int8_t>(k) : -1;
        };
        tom_ = kort({});
        for (int a = 0; a < 256; ++a) {
            const char ca = static_cast<char>(a);
            ett_[static_cast<std::size_t>(a)] = kort(std::string_view(&ca, 1));
            for (int b = 0; b < 256; ++b) {
                const char t[2] = {ca, static_cast<char>(b)};
                två_[static_cast<std::size_t>(a * 256 + b)] = kort(std::string_view(t, 2));
            }
        }
    }
    std::int8_t operator()(std::string_view t) const {
        if (t.size() == 2)
            return två_[static_cast<unsigned char>(t[0]) * 256u + static_cast<unsigned char>(t[1])];
        return t.empty() ? tom_ : ett_[static_cast<unsigned char>(t[0])];
    }

private:
    std::array<std::int8_t, 65536> två_{};
    std::array<std::int8_t, 256> ett_{};
    std::int8_t tom_ = 0;
};

const Korttabell& korttabell() {
    static const Korttabell t;
    return t;
}

// The first "]" among 16 bytes and the bytes before it as two words (memory
// order, zero past the key); längd 16 when none of them is a "]" or a line end
// comes first (the line has no key that fits).
struct Kort_nyckel {
    std::uint64_t w0 = 0, w1 = 0;
    std::size_t längd = 16;
};

#if !defined(__SSE2__)
// Without 16-byte compares: the same searches a word of 8 bytes at a time.
constexpr std::uint64_t kEttor = 0x0101010101010101ull;

// The high bit of each byte of `w` that is `c` (and maybe of bytes above the
// lowest such byte: a borrow only marks bytes above the first zero byte, so the
// lowest mark is exact).
inline std::uint64_t märk_byte(std::uint64_t w, unsigned char c) {
    const std::uint64_t x = w ^ (kEttor * c);
    return (x - kEttor) & ~x & (kEttor << 7);
}

// The index (memory order) of the lowest marked byte of a mark word, or 8.
inline std::size_t lägsta_märkta(std::uint64_t m) {
    if (m == 0) return 8;
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(m)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(m)) / 8;
}

// The lowest byte of `w` (in memory order) that is `c`, or 8.
inline std::size_t första_byte(std::uint64_t w, unsigned char c) { return lägsta_märkta(märk_byte(w, c)); }
#endif

// Keeps the first `n` bytes (memory order) of a word, 0 <= n < 8.
inline std::uint64_t första_bytes(std::uint64_t w, std::size_t n) {
    if (n == 0) return 0;
    if constexpr (std::endian::native == std::endian::little)
        return w & ((std::uint64_t{1} << (8 * n)) - 1);
    else
        return w & ~((~std::uint64_t{0}) >> (8 * n));
}

#if defined(__SSE2__)
// The bytes of 16 at `p` that are `c`, as the low 16 bits of a mask.
inline unsigned märk16(const char* p, char c) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(c))));
}
#endif

// `p` has at least 16 readable bytes.
inline Kort_nyckel kort_nyckel(const char* p) {
    Kort_nyckel k;
    std::uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + 8, 8);
#if defined(__SSE2__)
    const unsigned hak = märk16(p, ']');
    if (hak == 0) return k;
    const unsigned i = static_cast<unsigned>(std::countr_zero(hak));
    if (märk16(p, '\n') & ((1u << i) - 1)) return k;  // the line ends before it
    if (i < 8) {
        k.w0 = första_bytes(a, i);
    } else {
        k.w0 = a;
        k.w1 = första_bytes(b, i - 8);
    }
    k.längd = i;
    return k;
#else
    const std::size_t i = första_byte(a, ']');
    if (i < 8) {
        if (första_byte(a, '\n') < i) return k;
        k.w0 = första_bytes(a, i);
        k.längd = i;
        return k;
    }
    if (första_byte(a, '\n') < 8) return k;
    const std::size_t j = första_byte(b, ']');
    if (j < 8) {
        if (första_byte(b, '\n') < j) return k;
        k.w0 = a;
        k.w1 = första_bytes(b, j);
        k.längd = 8 + j;
    }
    return k;
#endif
}

// The first line end ("\n") at or after `p`, or `slut`.
inline const char* radslut(const char* p, const char* slut) {
    // Most values are a few bytes: a block at a time before the library's search.
#if defined(__SSE2__)
    while (slut - p >= 16) {
        if (const unsigned m = märk16(p, '\n')) return p + std::countr_zero(m);
        p += 16;
    }
#else
    while (slut - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if (const std::uint64_t m = märk_byte(w, '\n')) return p + lägsta_märkta(m);
        p += 8;
    }
#endif
    const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(slut - p));
    return nl ? static_cast<const char*>(nl) : slut;
}

// The reader's state for one file.
struct Läsläge {
    int16 Listläge = 0;
    double Aktuell_post = 0;
    int16 Aktuellt_lag = 0;
    int16 Lagmedlem_nr = 0;
    double Aktuell_bricka = 0;
    double Aktuell_rad = 0;
    // The number of the next deal of a BRICONTENT line. Kept apart from the
    // list mode, so that deal lines never move what FUNCTION, REMARKS and
    // SPECIAL address.
    int Nästa_giv = 1;
};

}  // namespace

struct Data::Tävlingsläsare {
    Data& d;
    Tävlingsfil& t;
    Läsläge l;
    // The faults of the file's lines: a fault reported or counted skips its
    // step, and reading goes on with the next.
    Felräkning& fel;

    Tävlingsläsare(Data& data, Felräkning& f) : d(data), t(data.tävlingsfil), fel(f) {}

    // The end of the bytes read: a short value with 16 bytes before it is
    // copied as one block.
    const char* filslut = nullptr;
    [[gnu::always_inline]] void korttext(Korttext& s, std::string_view v) const {
        if (v.size() <= Korttext::kPlats && filslut - v.data() >= static_cast<std::ptrdiff_t>(Korttext::kPlats))
            s.tilldela_ur_block(v.data(), v.size());
        else
            s.tilldela(v);
    }

    // The conversions of a line's value: false when the value does not
    // convert, which is a fault of the line.
    bool ok(int e) {
        if (e == 0) return true;
        fel(e);
        return false;
    }
    bool avr(std::string_view v, int16& x) { return ok(avrundat(v, x)); }
    bool avr32(std::string_view v, int32& x) { return ok(avrundat32(v, x)); }
    bool h16(std::string_view v, int16& x) { return ok(heltal16(v, x)); }
    bool h32(std::string_view v, int32& x) { return ok(heltal32(v, x)); }
    bool dec(std::string_view v, double& x) { return ok(decimaltal(v, x)); }
    // A current position as a table index: a value beyond a 32-bit index
    // overflows.
    bool index(double v, long long& i) {
        if (!inom_32(v)) return ok(platform::Fel_spill);
        i = index_inom(v);
        return true;
    }
    // Element i of a table; none (a fault) when the table has no such place.
    template <class Tab>
    auto plats(Tab& tab, long long i) -> decltype(&tab[0]) {
        if (!tab.inom(i)) {
            fel(platform::Fel_index);
            return nullptr;
        }
        return &tab[i];
    }
    template <class Tab>
    auto plats_vid(Tab& tab, double v) -> decltype(&tab[0]) {
        long long i = 0;
        return index(v, i) ? plats(tab, i) : nullptr;
    }

    // The pair and the result row that the current position addresses, looked
    // up once per position: a result row has some ten keys. A position without
    // a place is never kept, so every key of it is refused as before. Whatever
    // moves the position or may re-create the tables forgets them (glöm()).
    Parpost* aktuellt_par = nullptr;
    Resultatrad* aktuell_rad = nullptr;
    void glöm() {
        aktuellt_par = nullptr;
        aktuell_rad = nullptr;
    }

    // The records the current positions address; none (a fault) without a place.
    Parpost* par() {
        if (!aktuellt_par) aktuellt_par = plats_vid(d.Partabell, l.Aktuell_post);
        return aktuellt_par;
    }
    Lagpost* lag() { return plats(d.Lagtabell, l.Aktuellt_lag); }
    Matchpost* match() { return plats_vid(d.Matchtabell, l.Aktuell_post); }
    Tävlingsbricka* bricka() { return plats_vid(d.Bricktabell, l.Aktuell_bricka); }
    Resultatrad* rad() {
        if (!aktuell_rad)
            if (Tävlingsbricka* b = bricka()) aktuell_rad = plats_vid(b->Rader, l.Aktuell_rad);
        return aktuell_rad;
    }
    // A new row position: the row is looked up at once when the board and the
    // row have their places (what rad() would find at the row's first key);
    // otherwise it is left to rad(), which refuses each key of it.
    void ny_rad(std::string_view v) {
        glöm();
        l.Aktuell_rad = tal(v);
        const double b = l.Aktuell_bricka, r = l.Aktuell_rad;
        if (!(inom_32(b) && inom_32(r))) return;
        const long long bi = index_inom(b), ri = index_inom(r);
        if (!d.Bricktabell.inom(bi)) return;
        Tävlingsbricka& br = d.Bricktabell[bi];
        if (br.Rader.inom(ri)) aktuell_rad = &br.Rader[ri];
    }

    // Sets a field of a record that may be missing.
    template <class Post, class Fält, class V>
    static void sätt(Post* p, Fält Post::*f, const V& x) {
        if (p) p->*f = x;
    }
    template <class Post>
    static void text(Post* p, std::string Post::*f, std::string_view v) {
        if (p) tilldela(p->*f, v);
    }
    template <class Post>
    void kort(Post* p, Korttext Post::*f, std::string_view v) {
        if (p) korttext(p->*f, v);
    }

    // A text key that addresses the record of the list mode (REMARKS, SPECIAL).
    void listtext(std::string Parpost::*p, std::string Lagpost::*lg, std::string Tävlingsbricka::*b,
                  std::string Resultatrad::*r, std::string Matchpost::*m, std::string_view v) {
        switch (l.Listläge) {
            case 1: text(par(), p, v); break;
            case 2: text(lag(), lg, v); break;
            case 3:
                if (l.Aktuell_rad == 0) text(bricka(), b, v);
                else text(rad(), r, v);
                break;
            case 4: text(match(), m, v); break;
            default: break;
        }
    }

    void rad_in(Nyckel k, std::string_view v);

    // The keys of the result row already looked up (aktuell_rad), written as
    // rad_in writes them; false for any other key.
    bool rad_direkt(Nyckel k, std::string_view v) {
        using enum Nyckel;
        Resultatrad& r = *aktuell_rad;
        int16 x = 0;
        switch (k) {
            case ROW: ny_rad(v); return true;
            case PAIRNS: if (avr(v, x)) r.Par_NS = x; return true;
            case PAIREW: if (avr(v, x)) r.Par_ÖV = x; return true;
            case INDNS: if (avr(v, x)) r.Ind_NS = x; return true;
            case INDEW: if (avr(v, x)) r.Ind_ÖV = x; return true;
            case FUNCTION:
                if (l.Listläge != 3 || l.Aktuell_rad == 0) return false;
                if (avr(v, x)) r.Resultattyp = x;
                return true;
            case SCORENS: korttext(r.Score_NS, v); return true;
            case SCOREEW: korttext(r.Score_ÖV, v); return true;
            case CONTRACT: korttext(r.Kontrakt, v); return true;
            case DECLARER: korttext(r.Spelförare, v); return true;
            case PLAYED: korttext(r.Spelat, v); return true;
            case RESULT: korttext(r.Resultat, v); return true;
            case LEADCARD: korttext(r.Utspel, v); return true;
            default: return false;
        }
    }
    void läs(std::string_view innehåll);
    void okänd(std::string_view nyckel, std::string_view v);
    void giv(std::string_view v);
    void handikapp();
    void slut();

    // The guide card is read at the first result list of a file: a file has
    // one, and each read of a card reads a file and seeds every board.
    bool guide_läst = false;
    // The handicap completion: a file has one END, at its end. The completion
    // walks every pair; past a few hundred in one file, the END lines that
    // follow are done as one, at the end of the file.
    static constexpr int Största_antal_kompletteringar = 256;
    int kompletteringar = 0;
    bool komplettering_väntar = false;

    // The keys the reader does not know, for unknown_function.txt: the first
    // Största_antal_okända of the file (their fields cut to Längsta_fält
    // bytes) and the count of the others.
    static constexpr std::size_t Största_antal_okända = 100;
    static constexpr std::size_t Längsta_fält = 256;
    std::vector<std::pair<std::string, std::string>> okända;
    long long fler_okända = 0;
};

void Data::Tävlingsläsare::rad_in(Nyckel k, std::string_view v) {
    using enum Nyckel;
    int16 x16 = 0;
    int32 x32 = 0;
    double xd = 0;
    // The keys that move the position or re-create the tables (NAMELIST, PLAYER,
    // MATCH, IMPRESULT, RESULTLIST, BOARD, ROW, BRIFILE, END) forget the pair and
    // the row looked up, first of all.
    switch (k) {
        case VERSION: tilldela(t.Filversion, v); break;
        case CREATED: tilldela(t.Skapad, v); break;
        case MODIFIED: tilldela(t.Ändrad, v); break;
        case COUNTER: tilldela(t.Tvl_räknare, v); break;
        case TL: tilldela(t.TL_namn, v); break;
        case TLNUMBER: if (h16(v, x16)) t.TL_nummer = x16; break;
        case TL_ORGIN: tilldela(t.TL_namn, v); break;
        case TLNUMBER_ORGIN: if (h16(v, x16)) t.TL_nummer = x16; break;
        case TLMID: tilldela(t.TL_mid[0], v); break;
        case TLMID1: case TLMID2: case TLMID3: case TLMID4:
        case TLMID5: case TLMID6: case TLMID7: case TLMID8:
            tilldela(t.TL_mid[static_cast<std::size_t>(k) - static_cast<std::size_t>(TLMID)], v);
            break;
        case BRIDGEMATE: t.Bridgemate_val = "0"; break;
        case OMBRASKOINPUT: tilldela(t.Inmatningsprogram, v); break;
        case OMBRASKOSHOW: tilldela(t.Visningsprogram, v); break;
        case BRIORG: tilldela(d.Briorg, v); break;
        case HEADER: tilldela(t.Rubrik, v); break;
        case COMMENT: tilldela(t.Kommentar, v); break;
        case FOOTER: tilldela(t.Sidfot, v); break;
        case FEE: tilldela(t.Pris_avgift, v); break;
        case COFFEE: tilldela(t.Pris_kaffe, v); break;
        case SANDWICH: tilldela(t.Pris_smorgas, v); break;
        case BUN: tilldela(t.Pris_bulle, v); break;
        case TOURNAMENTFORM: if (h16(v, x16)) t.Tävlingstyp = x16; break;
        case EXTREME: if (h16(v, x16)) t.Extrem = x16; break;
        case BOARDSPERROUND: if (h16(v, x16)) t.Brickor_per_rond = x16; break;
        case HALFPERROUND: if (h16(v, x16)) t.Halvlek_per_rond = x16; break;
        case PROTOCOLL: if (h16(v, x16)) t.Protokoll = x16; break;
        case DATUMSCORE: tilldela(t.Datumscore, v); break;
        case HANDICAP: if (h16(v, x16)) t.Hcp_läge = x16; break;
        case MISSINGPAIR: if (h16(v, x16)) t.Blindpar_nr = x16; break;
        case BLINDROUND: if (h16(v, x16)) t.Blindrond_regel = x16; break;
        case RESULTSPERBOARD: if (h16(v, x16)) t.Resultat_per_bricka = x16; break;
        case SPECIALPOINTS: tilldela(t.Specialpoäng, v); break;
        case MAXPOINTS: tilldela(t.Maxpoäng, v); break;
        case AVERAGE: tilldela(t.Medelvärde, v); break;
        case CALCULATE: tilldela(t.Beräkna, v); break;
        case REGISTERPATH: t.Register_Sökväg = platform::windows_sökväg(v); break;
        case REGISTERFILE: tilldela(t.Registernamn, v); break;
        case ROUNDDATAPATH: tilldela(t.Guidekort, v); break;
        case ROUNDDATAFILE: tilldela(t.Guidenamn, v); break;
        case GREEN: tilldela(d.Green, v); break;
        case SPECIALFUNC: if (h16(v, x16)) t.Specialfunktion = x16; break;
        case DECIMALSTOTAL: tilldela(t.Decimaler_total, v); break;
        case DECIMALSPROCENT: tilldela(t.Decimaler_procent, v); break;
        case NEXTROUND: if (h16(v, x16)) t.Nästa_rond = x16; break;
        case GREENLIFT: tilldela(t.Greenlift, v); break;
        case BAROMETER: if (h16(v, x16)) t.Barometer = x16; break;
        case NEUBERGS: if (h16(v, x16)) t.Neuberg = x16; break;
        case EQUALIZING: if (h16(v, x16)) t.Nivellering = x16; break;
        case COUNTING: if (h16(v, x16)) t.Räkna_under_tvl = x16; break;
        case ADJUST: if (h16(v, x16)) t.Medel_justeras = x16; break;
        case TOPSCORE: tilldela(t.Toppoäng, v); break;
        case TOURNAMENTNUMBER: tilldela(t.Tävlingsnummer, v); break;
        case CLUBH: tilldela(t.Klubb_hemma, v); break;
        case CLUBG: tilldela(t.Klubb_borta, v); break;

        // The name list.
        case NAMELIST:
            glöm();
            l.Listläge = 1;
            t.Antal_par = 0;
            break;
        case PLAYER: {
            glöm();
            l.Aktuell_post = tal(v);
            // A number without a place in the pair table is not counted: the
            // lines that follow it are refused, and the count never points past
            // the table.
            long long i = 0;
            if (!index(l.Aktuell_post, i)) break;
            if (!d.Partabell.inom(i) || t.Antal_par >= d.Partabell.övre()) {
                fel(platform::Fel_index);
                break;
            }
            t.Antal_par += 1;
            break;
        }
        case MEMBER1: if (h32(v, x32)) sätt(par(), &Parpost::Medlem1, x32); break;
        case MEMBER2: if (h32(v, x32)) sätt(par(), &Parpost::Medlem2, x32); break;
        case LASTNAME1: text(par(), &Parpost::Efternamn1, v); break;
        case LASTNAME2: text(par(), &Parpost::Efternamn2, v); break;
        case FORNAME1: text(par(), &Parpost::Förnamn1, v); break;
        case FORNAME2: text(par(), &Parpost::Förnamn2, v); break;
        case HANDICAP1: if (dec(v, xd)) sätt(par(), &Parpost::Hcp1, xd); break;
        case HCPFSB1: if (dec(v, xd)) sätt(par(), &Parpost::Hcpfsb1, xd); break;
        case HANDICAP2: if (dec(v, xd)) sätt(par(), &Parpost::Hcp2, xd); break;
        case HCPFSB2: {
            if (dec(v, xd)) sätt(par(), &Parpost::Hcpfsb2, xd);
            // The pair handicap from the two federation handicaps.
            int32 decimaler = 0;
            if (!h32(t.Decimaler_total, decimaler)) break;
            Parpost* p = par();
            if (!p) break;
            const double summa = p->Hcpfsb1 + p->Hcpfsb2;
            const bool individuell = t.Tävlingstyp == 4 || t.Tävlingstyp == 6;
            p->Parhcp = platform::avrunda(individuell ? summa : summa / 2, decimaler);
            break;
        }
        case CLUB1: text(par(), &Parpost::Klubb1, v); break;
        case CLUB2: text(par(), &Parpost::Klubb2, v); break;
        case TOTALHCP: if (dec(v, xd)) sätt(par(), &Parpost::Totalhcp, xd); break;
        case ALTERNATE: if (h32(v, x32)) sätt(par(), &Parpost::Alternativ, x32); break;

        // The teams.
        case TOURNAMENT: l.Listläge = 2; break;
        case TEAM: {
            if (!avr(v, x16)) break;
            l.Aktuellt_lag = x16;
            t.Antal_lag = x16;
            l.Lagmedlem_nr = 0;
            if (Lagpost* lg = lag()) {
                lg->Poäng = 0;
                lg->IMP = 0;
            }
            break;
        }
        case NAME: text(lag(), &Lagpost::Lagnamn, v); break;
        case MEMBER: {
            if (h16(v, x16))
                if (Lagpost* lg = lag()) {
                    if (l.Lagmedlem_nr >= 0 && static_cast<std::size_t>(l.Lagmedlem_nr) < lg->Medlem.size())
                        lg->Medlem[static_cast<std::size_t>(l.Lagmedlem_nr)] = x16;
                    else
                        fel(platform::Fel_index);
                }
            l.Lagmedlem_nr = static_cast<int16>(l.Lagmedlem_nr + 1);
            break;
        }
        case LEADER: break;
        case POINTS:
            if (l.Listläge == 1) {
                if (dec(v, xd)) sätt(par(), &Parpost::Poäng_in, xd);
            } else if (l.Listläge == 2) {
                if (avr(v, x16)) sätt(lag(), &Lagpost::Poäng, x16);
            }
            break;
        case IMP: if (avr(v, x16)) sätt(lag(), &Lagpost::IMP, x16); break;

        // The matches.
        case MATCH: {
            glöm();
            l.Listläge = 4;
            l.Aktuell_post = tal(v);
            // A match number without a place in the match table does not
            // become the match count; its lines are refused.
            long long m = 0;
            if (!index(l.Aktuell_post, m)) break;
            if (!d.Matchtabell.inom(m)) {
                fel(platform::Fel_index);
                break;
            }
            t.Antal_matcher = static_cast<int16>(m);
            break;
        }
        case TEAM1: if (avr(v, x16)) sätt(match(), &Matchpost::Lag1, x16); break;
        case TEAM2: if (avr(v, x16)) sätt(match(), &Matchpost::Lag2, x16); break;
        case MATCHRESULT: text(match(), &Matchpost::Matchresultat, v); break;
        case HALFRESULT: text(match(), &Matchpost::Halvtid, v); break;
        case IMPRESULT: {
            glöm();
            Matchpost* m = match();
            if (!m) break;
            tilldela(m->IMP_resultat, v);
            // A bye (no second team) is dropped.
            if (m->Lag2 == 0) {
                m->Lag1 = 0;
                m->Lag2 = 0;
                m->Matchresultat.clear();
                m->Halvtid.clear();
                m->IMP_resultat.clear();
                l.Aktuell_post -= 1;
                long long i = 0;
                if (index(l.Aktuell_post, i)) t.Antal_matcher = static_cast<int16>(i);
            }
            break;
        }

        // The result list.
        case RESULTLIST: {
            glöm();
            if (!guide_läst) {
                guide_läst = true;
                d.steg(kProc, [&] {
                    d.Guidehuvud.Guidefil = t.Guidenamn;
                    int16 val = 2;
                    d.Hämta_Guide(val);
                });
            }
            l.Listläge = 3;
            t.Antal_brickor = 0;
            break;
        }
        case BOARD: {
            glöm();
            l.Aktuell_bricka = tal(v);
            l.Aktuell_rad = 0;
            // As with PLAYER: a board without a place is not counted.
            long long i = 0;
            if (!index(l.Aktuell_bricka, i)) break;
            if (!d.Bricktabell.inom(i) || t.Antal_brickor >= d.Bricktabell.övre()) {
                fel(platform::Fel_index);
                break;
            }
            t.Antal_brickor += 1;
            break;
        }
        case FUNCTION:
            switch (l.Listläge) {
                case 1: if (avr32(v, x32)) sätt(par(), &Parpost::Funktion, x32); break;
                case 2: if (avr(v, x16)) sätt(lag(), &Lagpost::Funktion, x16); break;
                case 3:
                    if (!avr(v, x16)) break;
                    if (l.Aktuell_rad == 0) sätt(bricka(), &Tävlingsbricka::Brickstatus, x16);
                    else sätt(rad(), &Resultatrad::Resultattyp, x16);
                    break;
                case 4: if (avr(v, x16)) sätt(match(), &Matchpost::Funktion, x16); break;
                default: break;
            }
            break;
        case REMARKS:
            listtext(&Parpost::Anmärkning, &Lagpost::Anmärkning, &Tävlingsbricka::Anmärkning,
                     &Resultatrad::Anmärkning, &Matchpost::Anmärkning, v);
            break;
        case SPECIAL:
            listtext(&Parpost::Special, &Lagpost::Special, &Tävlingsbricka::Special,
                     &Resultatrad::Special, &Matchpost::Special, v);
            break;
        case MAXSCORE: (void)dec(v, xd); break;
        case ROW: ny_rad(v); break;
        case PAIRNS: if (avr(v, x16)) sätt(rad(), &Resultatrad::Par_NS, x16); break;
        case PAIREW: if (avr(v, x16)) sätt(rad(), &Resultatrad::Par_ÖV, x16); break;
        case INDNS: if (avr(v, x16)) sätt(rad(), &Resultatrad::Ind_NS, x16); break;
        case INDEW: if (avr(v, x16)) sätt(rad(), &Resultatrad::Ind_ÖV, x16); break;
        case SCORENS: kort(rad(), &Resultatrad::Score_NS, v); break;
        case SCOREEW: kort(rad(), &Resultatrad::Score_ÖV, v); break;
        case POINTSNS: case POINTSEW: break;
        case CONTRACT: kort(rad(), &Resultatrad::Kontrakt, v); break;
        case DECLARER: kort(rad(), &Resultatrad::Spelförare, v); break;
        case PLAYED: kort(rad(), &Resultatrad::Spelat, v); break;
        case RESULT: kort(rad(), &Resultatrad::Resultat, v); break;
        case LEADCARD: kort(rad(), &Resultatrad::Utspel, v); break;

        // The deals.
        case BRIFILE: {
            glöm();
            if (!h16(v, x16)) break;
            if (x16 < 0) {
                fel(platform::Fel_index);
                break;
            }
            d.Givtabell.skapa(x16);
            d.Antal_giv = x16;
            l.Nästa_giv = 1;
            break;
        }
        case BRICONTENT: giv(v); break;
        case FILENAME: break;
        case END:
            glöm();
            if (kompletteringar < Största_antal_kompletteringar) {
                ++kompletteringar;
                handikapp();
            } else {
                komplettering_väntar = true;
            }
            break;
    }
}

// The lines of the file's bytes into the record.
void Data::Tävlingsläsare::läs(std::string_view innehåll) {
    const Nyckeltabell& tabell = nyckeltabell();
    const char* p = innehåll.data();
    const char* const filslut = p + innehåll.size();  // kept here: the writes through the rows leave it be
    this->filslut = filslut;
    // Lines end in CR LF or LF; a line is "[key]value", the key up to the
    // first "]", the value all after it up to the line end (without its CR).
    // Any other line is passed over.
    // The key that last followed each key in this file (kIngen: none yet). A
    // result list repeats its keys in one order, so a line is first compared
    // with "[KEY]" of the key expected after the one before it, which spares
    // the search for its "]" and the lookup of its key.
    std::array<std::uint8_t, kAntal_nycklar + 1> följer;
    följer.fill(kIngen);
    std::size_t förra = kIngen;
    while (p < filslut) {
        if (*p != '[') {
            p = radslut(p, filslut) + 1;
            continue;
        }
        std::size_t k = kIngen;  // the line's key
        std::string_view nyckel, värde;
        const char* nästa;
        if (filslut - (p + 1) >= 16) {
            const char* v = nullptr;
            if (const std::size_t n = tabell.börjar_med(p, följer[förra])) {
                k = följer[förra];  // a known key: its text is not needed
                v = p + 2 + n;
            } else {
                // The 16 bytes after the "[" as two words: the "]" is found
                // among them and the key looked up as it stands, without a
                // byte loop.
                const Kort_nyckel kn = kort_nyckel(p + 1);
                if (kn.längd < 16) {
                    nyckel = std::string_view(p + 1, kn.längd);
                    v = p + 2 + kn.längd;
                    const Nyckel* funnen = tabell.hitta_exakt(kn.w0, kn.w1, kn.längd);
                    if (!funnen) funnen = tabell.hitta(nyckel);
                    if (funnen) k = static_cast<std::size_t>(*funnen);
                    följer[förra] = static_cast<std::uint8_t>(k);
                }
            }
            if (v) {
                const char* const nl = radslut(v, filslut);
                nästa = nl + 1;
                // The byte before the value is its "]", never a CR.
                const char* const ve = nl - (nl[-1] == '\r');
                värde = std::string_view(v, static_cast<std::size_t>(ve - v));
                goto läst;
            }
        }
        {
            const char* const nl = radslut(p, filslut);
            nästa = nl + 1;
            std::string_view rad(p, static_cast<std::size_t>(nl - p));
            if (!rad.empty() && rad.back() == '\r') rad.remove_suffix(1);
            const std::size_t slutparentes = rad.find(']');
            if (slutparentes == std::string_view::npos) {
                p = nästa;
                continue;
            }
            nyckel = rad.substr(1, slutparentes - 1);
            värde = rad.substr(slutparentes + 1);
            if (const Nyckel* funnen = tabell.hitta(nyckel)) k = static_cast<std::size_t>(*funnen);
            följer[förra] = static_cast<std::uint8_t>(k);
        }
    läst:
        p = nästa;
        förra = k;
        if (k == kIngen) {
            okänd(nyckel, värde);
            continue;
        }
        d.steg(kProc, [&] {
            // Most lines are the keys of a result row whose row is already
            // looked up: those are written here, the rest through rad_in.
            const Nyckel nk = static_cast<Nyckel>(k);
            if (aktuell_rad && rad_direkt(nk, värde)) return;
            rad_in(nk, värde);
        });
    }
    slut();
}

// At the end of the file: the END lines held back, as one.
void Data::Tävlingsläsare::slut() {
    if (!komplettering_väntar) return;
    komplettering_väntar = false;
    d.steg(kProc, [&] { handikapp(); });
}

// One deal: every card to West, then the cards that North, East and South hold.
void Data::Tävlingsläsare::giv(std::string_view v) {
    const int nr = l.Nästa_giv;
    if (nr > d.Antal_giv) {
        fel(platform::Fel_index);
        return;
    }
    Giv& g = d.Givtabell[nr];
    for (int kort = 1; kort <= 52; ++kort) g[static_cast<std::size_t>(kort)] = 3;
    const Korttabell& kort = korttabell();
    for (int hand = 0; hand <= 2; ++hand) {
        for (int j = 1; j <= 13; ++j) {
            const std::size_t pos = static_cast<std::size_t>(26 * hand + 2 * (j - 1));
            const std::int8_t k = kort(pos < v.size() ? v.substr(pos, 2) : std::string_view());
            if (k < 0) fel(platform::Fel_index);
            else if (k > 0) g[static_cast<std::size_t>(k)] = static_cast<int16>(hand);
        }
    }
    l.Nästa_giv += 1;
    d.Giv_inlästa = true;
}

// A key the reader does not know: kept for unknown_function.txt, which the end
// of the read writes.
void Data::Tävlingsläsare::okänd(std::string_view nyckel, std::string_view v) {
    if (okända.size() >= Största_antal_okända) {
        ++fler_okända;
        return;
    }
    auto fält = [](std::string_view f) { return platform::trim(std::string(f.substr(0, Längsta_fält))); };
    okända.emplace_back(fält(nyckel), fält(v));
}

// The unknown keys of a read: one beep, and their lines in unknown_function.txt
// in the working folder, once for a version of the file (within the bounds of
// the competition's unknown keys): at most Största_antal_okända lines, and one
// line that says how many more there were.
void Data::skriv_okända(const std::string& sökväg, const std::string& version,
                        const std::vector<std::pair<std::string, std::string>>& okända, long long fler) {
    if (okända.empty()) return;
    platform::host().pip();
    if (!innehåll_ska_sägas(sökväg, version, Nyckel_okända_nycklar)) return;
    const platform::Tidpunkt nu = platform::host().nu();
    const std::string början = platform::trim(nu.kort_datum() + " " + nu.lång_tid()) + "\t" +
                               platform::trim(Tävlingsnamn) + "\t";
    std::string text;
    for (const auto& [nyckel, värde] : okända) {
        if (!text.empty()) text += "\r\n";
        text += början + nyckel + "\t" + värde;
    }
    if (fler > 0) text += "\r\n" + början + "\t" + std::to_string(fler) + " more unknown keys in this version of the file";
    // The program's own file: a failure of it is said by its own bounds, not
    // as a fault of the competition.
    const std::string fil = "unknown_function.txt";
    if (int e = platform::lägg_till_rad(fil, text)) {
        rapportera_fil(kProc, e, fil);
        // Not written: the next read of the version tries again.
        innehåll_gick_bra(sökväg, Nyckel_okända_nycklar);
    } else {
        fil_gick_bra(fil);
    }
}

void Data::Töm_före_läsning() {
    auto& t = tävlingsfil;
    Tävlingsnamn.clear();
    tävlingssökväg_.clear();
    tävlingsversion_.clear();
    t.Guidekort.clear();
    t.Bridgemate_val.clear();
    t.Rubrik.clear();
    t.Sidfot.clear();
    t.Datumscore.clear();
    t.Antal_par = 0;
    Partabell.skapa(0);
    Bricktabell.skapa(0);
    t.Standard_decimaler_total = "1";
    t.Standard_decimaler_extra1 = "1";
    t.Standard_decimaler_procent = "1";
    t.Standard_decimaler_extra2 = "1";
    t.Decimaler_total = "1";
    t.Decimaler_procent = "1";
    // The counts that point into the emptied tables go with them, so that a
    // competition file that is missing or cannot be read leaves nothing for the
    // calculation and the main page to walk past the tables' ends.
    t.Antal_brickor = 0;
    t.Resultat_per_bricka = 0;
    t.Brickor_klara = 0;
    t.Blindpar_nr = 0;
    Förflyttning.skapa(50);
}

void Data::Hämta_tävling() { Hämta_tävling({}, {}); }

void Data::Hämta_tävling(std::string_view läst_sökväg, std::string_view läst) {
    auto& t = tävlingsfil;
    // The competition name comes from the scoring program's alert file; it is
    // joined into paths, so it must be a bare file name.
    if (!platform::är_rent_filnamn(Tävlingsnamn)) {
        if (innehåll_ska_sägas(Tävlingsnamn, "name", Nyckel_tävlingen))
            rapportera(kProc, platform::Fel_filnummer, platform::felbeskrivning(platform::Fel_filnummer));
        return;
    }
    const std::string sökväg = t.Tvl_Mapp + "\\" + Tävlingsnamn + ".obt";
    const bool redan_läst = !läst_sökväg.empty() && läst_sökväg == sökväg;
    std::optional<platform::Läsfil> fil;
    if (!redan_läst) fil.emplace(sökväg);
    // Only nothing at the name is a missing file: a refused name, a folder or a
    // pipe there is read below as a file that cannot be read, and reported.
    if (fil && !fil->finns() && filgränser::fel_vid_namnet(sökväg) == platform::Fel_fil_saknas) {
        platform::host().meddelande(platform::w("VARNING! FILEN FINNS EJ! Filen var:") + sökväg,
                                    "Ombrasko - VARNING! FIL fattas!", platform::Ikon::Fel,
                                    platform::Knappar::Ok);
        return;
    }
    Logga("Open Input file " + sökväg);
    // What the file holds is said once a version, within the bounds of the
    // competition, whatever its name.
    Läsning läsning(*this, sökväg, std::string(Nyckel_tävlingen));
    Rensa_Allt();

    // A file that cannot be read is reported once; what was read stays. A file
    // larger than a competition (a Slave's: than the copy of one) is not read.
    std::string& eget = tävlingsbytes_;
    if (fil) {
        const std::uint64_t gräns =
            Mode == "0" || Mode == "1" ? filgränser::Största_tävlingsfil : filgränser::Största_tävlingskopia;
        if (int e = fil->läs_allt(eget, gräns)) rapportera_fil(kProc, e, sökväg, {}, Nyckel_tävlingen);
        else fil_gick_bra(sökväg);
    }
    const std::string_view innehåll = fil ? std::string_view(eget) : läst;
    tävlingssökväg_ = sökväg;
    tävlingsversion_ = version_av(innehåll);
    läsning.sätt_version(tävlingsversion_);
    {
        Felräkning fel(*this, kProc);
        Tävlingsläsare läsare(*this, fel);
        läsare.läs(innehåll);
        skriv_okända(sökväg, tävlingsversion_, läsare.okända, läsare.fler_okända);
    }

    // The café file: sandwiches TAB coffees [TAB buns]; the last line wins.
    const std::string café = Grund_Mapp + "\\cafe\\" + Tävlingsnamn + ".txt";
    // Only nothing at the name is no café file: a refused name, a folder or a
    // pipe there is a café file that cannot be read, as is one larger than a
    // café file is.
    platform::Läsfil caféfil(café);
    const int caféfel = caféfil.finns() ? 0 : filgränser::fel_vid_namnet(café);
    if (caféfil.finns() || (caféfel != 0 && caféfel != platform::Fel_fil_saknas)) {
        Logga("Open Input file " + café);
        Antal_kaffe = 0;
        Antal_smorgas = 0;
        Antal_bulle = 0;
        std::string cafébytes;
        std::vector<platform::Körfel> cafébrister;
        if (int e = caféfel ? caféfel : caféfil.läs_allt(cafébytes, filgränser::Största_caféfil))
            cafébrister.emplace_back(e, platform::filfel(e, café));
        // A count that cannot be taken leaves the count as it was.
        auto tal_ur = [&](int16& mål, std::string_view text) {
            int16 x = 0;
            if (const int e = avrundat(text, x)) cafébrister.emplace_back(e);
            else mål = x;
        };
        std::vector<std::string> caférader;
        for (std::size_t p = 0; p < cafébytes.size();) {
            std::size_t slut = cafébytes.find('\n', p);
            if (slut == std::string::npos) slut = cafébytes.size();
            std::size_t n = slut - p;
            if (n > 0 && cafébytes[p + n - 1] == '\r') --n;
            caférader.emplace_back(cafébytes, p, n);
            p = slut + 1;
        }
        for (const std::string& rad : caférader) {
            const std::size_t tab1 = rad.find('\t');
            if (tab1 == std::string::npos) continue;
            const std::size_t tab2 = rad.find('\t', tab1 + 1);
            tal_ur(Antal_smorgas, std::string_view(rad).substr(0, tab1));
            tal_ur(Antal_kaffe, std::string_view(rad).substr(
                                     tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1));
            if (tab2 != std::string::npos) tal_ur(Antal_bulle, std::string_view(rad).substr(tab2 + 1));
        }
        // The scoring program writes the café file once and it lasts the evening:
        // its faults are said once, not at every reload, until the file changes
        // (within the bounds of the café file, whatever its name).
        if (cafébrister.empty()) {
            innehåll_gick_bra(café, Nyckel_cafefilen);
        } else {
            std::string version = version_av(cafébytes);
            for (const platform::Körfel& e : cafébrister) version += " " + std::to_string(e.nummer());
            Läsning caféläsning(*this, café, std::string(Nyckel_cafefilen), version);
            for (const platform::Körfel& e : cafébrister) rapportera(kProc, e);
        }
    }

    if (!Giv_inlästa) {
        int16 val = 0;
        Brifil_läs(val);
    }
}

// At the end of the file: the federation handicaps that the file left at 0 are
// taken from the member register, and the pair handicap is completed.
void Data::Tävlingsläsare::handikapp() {
    // The handicap of a member of the register; none (a fault) for an index
    // outside it.
    auto hcp = [&](int32 kid, double& h) {
        const Medlemspost* m = plats(d.Medlemsregister, kid);
        if (m) h = platform::tal(m->Hcp());
        return m != nullptr;
    };
    const bool individuell = t.Tävlingstyp == 4 || t.Tävlingstyp == 6;
    for (int nr = 1; nr <= t.Antal_par; ++nr) {
        if (nr == t.Blindpar_nr) continue;
        Parpost* p = plats(d.Partabell, nr);
        if (!p) continue;
        if (p->Hcpfsb1 == 0) hcp(p->Medlem1, p->Hcpfsb1);
        if (individuell) {
            p->Hcpfsb2 = 0;
            p->Parhcp = p->Hcpfsb1;
            continue;
        }
        if (p->Hcpfsb2 == 0) hcp(p->Medlem2, p->Hcpfsb2);
        if (p->Parhcp == 0) p->Parhcp = platform::avrunda((p->Hcpfsb1 + p->Hcpfsb2) / 2, 1);
    }
}
