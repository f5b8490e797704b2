#include "live/forwarding.h"

#include <charconv>
#include <vector>

#include "data/file_bounds.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"

namespace live {
namespace {

// The start of the open lines of the log.
inline std::string öppna() { return platform::w("Läs filer:Open file "); }

// The claimed lines as they go to the target: each line unchanged, ended by CR LF.
std::string som_rader(const std::string& innehåll) {
    std::string ut;
    ut.reserve(innehåll.size() + 16);
    std::size_t start = 0;
    while (start < innehåll.size()) {
        std::size_t slut = innehåll.find('\n', start);
        const bool sista = slut == std::string::npos;
        if (sista) slut = innehåll.size();
        std::size_t n = slut - start;
        if (n > 0 && innehåll[start + n - 1] == '\r') --n;
        ut.append(innehåll, start, n);
        ut += "\r\n";
        start = slut + 1;
    }
    return ut;
}

// Room for lines that another writer may have appended to the target after
// the claimed lines, before they are looked for there.
constexpr std::uint64_t Rader_efteråt = 64 * 1024;

// True when the target holds exactly these lines from byte `från` on. Only the
// target's end is read: the lines and the room after them; a target that grew
// by more since is taken as not holding them.
bool har_rader_vid(const std::string& mål, std::uintmax_t från, const std::string& rader) {
    if (rader.empty()) return false;
    std::string slutet;
    std::uint64_t storlek = 0;
    if (platform::läs_slutet(mål, rader.size() + Rader_efteråt, slutet, storlek) != 0) return false;
    if (från > storlek || storlek - från > slutet.size() || storlek - från < rader.size()) return false;
    const std::size_t vid = slutet.size() - static_cast<std::size_t>(storlek - från);
    return slutet.compare(vid, rader.size(), rader) == 0;
}

// What stands at a name the forwarding reads: 0 a file, Fel_fil_saknas nothing,
// or the error of a name that holds no file to read (refused, a folder, a pipe).
int vid(const std::string& sökväg) { return filgränser::fel_vid_namnet(sökväg); }

}  // namespace

std::string anspråksnamn(const std::string& källa) { return källa + ".vidare"; }
std::string märkesnamn(const std::string& källa) { return anspråksnamn(källa) + ".skickas"; }

Vidarebefordringsutfall vidarebefordra(const std::string& källa, const std::string& mål,
                                       const Vidarebefordringskrokar& krokar) {
    Vidarebefordringsutfall u;
    auto fel = [&](int e, const char* steg, const std::string& väg) {
        u.fel = e;
        u.felsteg = steg;
        u.felväg = väg;
        return u;
    };
    const std::string anspråk = anspråksnamn(källa);
    const std::string märke = märkesnamn(källa);
    // Only nothing at a name is no file there: a refused name, a folder or a
    // pipe at the claim or the file is a file that cannot be read, left where it
    // is and said. So is a file larger than a Slave's lines are: nothing a
    // player typed is lost, and its bounded read answers at once at each pass.
    const int vid_anspråket = vid(anspråk);
    const bool gammalt = vid_anspråket != platform::Fel_fil_saknas;
    if (gammalt && vid_anspråket != 0) {
        u.hittad = true;
        return fel(vid_anspråket, "read", anspråk);
    }
    if (!gammalt) {
        const int vid_källan = vid(källa);
        if (vid_källan == platform::Fel_fil_saknas) return u;
        u.hittad = true;
        if (vid_källan != 0) return fel(vid_källan, "read", källa);
        if (platform::filstorlek(källa).value_or(0) > filgränser::Största_vidarebefordran)
            return fel(platform::Fel_åtkomst, "read", källa);
        // A mark without its claim belongs to a forwarding that had finished.
        if (platform::finns_fil(märke))
            if (int e = platform::ta_bort_fil(märke)) return fel(e, "delete", märke);
    }
    u.hittad = true;
    if (krokar.spåra) krokar.spåra();

    if (!gammalt) {
        if (krokar.logga) krokar.logga(öppna() + källa + " for Input");
        if (int e = platform::byt_namn(källa, anspråk)) return fel(e, "claim", källa);
    } else if (krokar.logga) {
        krokar.logga(öppna() + anspråk + " for Input");
    }

    std::string innehåll;
    if (int e = platform::läs_allt(anspråk, innehåll, filgränser::Största_vidarebefordran))
        return fel(e, "read", anspråk);
    const std::string rader = som_rader(innehåll);

    // A mark says where the lines went when an earlier pass or run appended them.
    bool skickat = false;
    const int vid_märket = gammalt ? vid(märke) : platform::Fel_fil_saknas;
    if (vid_märket != platform::Fel_fil_saknas) {
        std::string längd;
        if (int e = vid_märket ? vid_märket : platform::läs_allt(märke, längd, filgränser::Största_märke))
            return fel(e, "read", märke);
        std::uintmax_t från = 0;
        const auto [slut, ec] = std::from_chars(längd.data(), längd.data() + längd.size(), från);
        skickat = ec == std::errc() && slut == längd.data() + längd.size() && har_rader_vid(mål, från, rader);
    }
    if (!skickat) {
        // An empty file has no line to double: its append only creates the target.
        const bool märkt = !rader.empty();
        if (märkt) {
            const auto före = platform::filstorlek(mål);
            if (int e = platform::ersätt_fil(märke, std::to_string(före.value_or(0)))) return fel(e, "mark", märke);
        }
        if (krokar.logga) krokar.logga(öppna() + mål + " for Append");
        // The append leaves the target as it was when it fails.
        if (int e = platform::lägg_till(mål, rader)) {
            if (märkt) platform::ta_bort_fil(märke);  // left, it only makes the next pass look at the target
            return fel(e, "append", mål);
        }
    }
    if (int e = platform::ta_bort_fil(anspråk)) return fel(e, "delete", anspråk);
    // Left behind, the mark is removed before the next claim.
    if (platform::finns_fil(märke)) platform::ta_bort_fil(märke);
    u.klar = true;
    return u;
}

}  // namespace live
