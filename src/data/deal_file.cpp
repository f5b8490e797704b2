// The deal-file reader: the competition's <name>.bri, one 128-byte record per
// deal holding the cards of North, East and South as two-digit card numbers;
// West holds the rest.
#include "data/Data.h"
#include "data/file_bounds.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

void Data::Brifil_läs(int16& val) {
    static const std::string proc = platform::w("Data-Brifil_läs");
    (void)val;  // 0, the deal file of the current competition, is the only kind read
    std::string sökväg;
    std::string innehåll;
    bool läst = false;
    steg(proc, [&] {
        // The competition name is joined into the path: a bare file name only.
        if (!platform::är_rent_filnamn(Tävlingsnamn)) throw platform::Körfel(platform::Fel_filnummer);
        sökväg = platform::to_lower(tävlingsfil.Tvl_Mapp + "\\" + Tävlingsnamn + ".bri");
        // Only nothing at the name is no deal file: a refused name, a folder or
        // a pipe there is a file that cannot be read, as is one larger than the
        // deals the reader takes.
        platform::Läsfil fil(sökväg);
        const int vid_namnet = fil.finns() ? 0 : filgränser::fel_vid_namnet(sökväg);
        if (!fil.finns() && (vid_namnet == 0 || vid_namnet == platform::Fel_fil_saknas)) return;
        Giv_inlästa = false;
        Logga("Open Binary Access Read file " + sökväg);
        // A file that cannot be read is said as the deal file, whatever its name.
        if (int e = vid_namnet ? vid_namnet : fil.läs_allt(innehåll, filgränser::Största_givfil)) {
            rapportera_fil(proc, e, sökväg, {}, Nyckel_givfilen);
            return;
        }
        fil_gick_bra(sökväg);
        läst = true;
    });
    if (!läst) return;
    // What it holds is said once a version.
    Läsning läsning(*this, sökväg, std::string(Nyckel_givfilen), version_av(innehåll));
    steg(proc, [&] {
        // The deal count is the length / 128, halves to even; the format's
        // table is indexed by 16-bit deal numbers.
        const double antal = platform::avrunda(static_cast<double>(innehåll.size()) / 128.0);
        if (antal > 32767) throw platform::Körfel(platform::Fel_spill);
        Antal_giv = static_cast<int16>(antal);
        // The byte image: bytes past the end of the file are 0.
        innehåll.resize(static_cast<std::size_t>(Antal_giv) * 128 + 1, '\0');
        Givtabell.skapa(Antal_giv);
        for (int d = 1; d <= Antal_giv; ++d) {
            Giv& g = Givtabell[d];
            for (int kort = 1; kort <= 52; ++kort) g[static_cast<std::size_t>(kort)] = 3;
            const std::size_t bas = static_cast<std::size_t>(d - 1) * 128;
            for (int hand = 0; hand <= 2; ++hand) {
                for (int k = 1; k <= 13; ++k) {
                    const std::size_t pos = bas + static_cast<std::size_t>(26 * hand + 2 * (k - 1));
                    const char a = innehåll[pos];
                    const char b = innehåll[pos + 1];
                    if (a < '0' || a > '9' || b < '0' || b > '9') return;
                    const int nr = 10 * (a - '0') + (b - '0');
                    if (nr < 1 || nr > 52) return;
                    g[static_cast<std::size_t>(nr)] = static_cast<int16>(hand);
                }
            }
        }
        Giv_inlästa = true;
    });
}
