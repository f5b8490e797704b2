#pragma once
// The largest file of each kind that the program reads. The folders it reads
// from are shared with other accounts, so a file at a read name may be of any
// size: a file larger than its kind of file really is (with ample room) is not
// read, but reported once naming it, and the program goes on as with a file it
// cannot read. The alert and status files keep their bounds beside their rules
// (live/alert_rules.h), the heartbeat file beside its reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/errors.h"
#include "platform/files.h"

namespace filgränser {

inline constexpr std::uint64_t KiB = 1024;
inline constexpr std::uint64_t MiB = 1024 * KiB;

// The competition file (.obt) at the largest competition the tables hold: 200
// pairs of some 300 bytes and 200 boards of 100 rows, a row some 20 keys of 20
// bytes (8 MB in all, the demo's 14 pairs and 26 boards 15 KB): 4 times that,
// so that a read of the copy for Slaves at its bound, whatever it holds, costs
// the pass under about a second.
inline constexpr std::uint64_t Största_tävlingsfil = 32 * MiB;
// The copy of the competition for Slave shows (Tvl_Show.obt): the bytes of a
// competition within its bound, each line end made CR LF (at most twice them).
inline constexpr std::uint64_t Största_tävlingskopia = 2 * Största_tävlingsfil;
// The café file: one line of three counts, some 20 bytes (the demo's 8 bytes);
// even a line for every change of an evening is a few KB.
inline constexpr std::uint64_t Största_caféfil = 64 * KiB;
// The deal file (.bri): 128 bytes a deal, 200 deals at most in a competition
// (26 KB); the reader takes no more than 32767 deals (4 MB).
inline constexpr std::uint64_t Största_givfil = 4 * MiB;
// A guide card and its copy guidefil.txt: a line or two for each table of each
// round, 100 rounds of 100 tables of some 40 bytes at most (400 KB; the demo's
// 7 tables 679 bytes).
inline constexpr std::uint64_t Största_guidekort = 4 * MiB;
// The member register and its copy: 32767 members at most (the member number
// is 16 bits), a line of 38 columns some 150 bytes (5 MB), under 1 KB even with
// every column filled (32 MB), which is the bound: a read at it, whatever the
// file holds, costs the start under about a second.
inline constexpr std::uint64_t Största_medlemsregister = 32 * MiB;
// The member lines of a register that are read, whatever its size: the
// members a 16-bit member number reaches (0..32767) and one more, so that a
// register of more members is still said to be too large (its count
// overflows). The lines past them are not read: a file of millions of short
// lines would otherwise cost seconds and gigabytes for members that no member
// number reaches.
inline constexpr std::size_t Största_antal_medlemsrader = 32769;
// The partner history and its copy: 41 bytes a partner (partner, count and
// date lines); a large club's thousands of members with tens of partners each
// is a few MB: four times that and more. (Every member of a full register
// with 40 partners, 54 MB, is no club's.)
inline constexpr std::uint64_t Största_partnerfil = 16 * MiB;
// The partners of one member that are kept: one for each member a partner's
// number reaches (16 bits). The partner lines past them fail as lines past
// the member's list do, so that a file of one member's partner lines cannot
// grow a list of millions.
inline constexpr std::size_t Största_antal_partner = 32768;
// The program's own settings file: some 70 keys of a line each (the demo's
// 941 bytes).
inline constexpr std::uint64_t Största_egna_inställningar = 1 * MiB;
// The scoring program's settings file and its copy: a dozen lines (the demo's
// 208 bytes).
inline constexpr std::uint64_t Största_ombraskoinställningar = 1 * MiB;
// The scoring program's weekly schedule and its copy: the schedule holds 100
// competitions of three lines of some 15 bytes (5 KB).
inline constexpr std::uint64_t Största_tävlingsschema = 1 * MiB;
// The lines a Slave leaves for the scoring program (show\Bridgeenter.txt and
// its claim): the registrations and account lines of a pass, or of all the
// passes a Master missed, some 100 bytes each, a few hundred of an evening
// (tens of KB), even a week of evenings well under a MB.
inline constexpr std::uint64_t Största_vidarebefordran = 4 * MiB;
// The mark beside a claimed file: the target's length as a decimal number
// (at most 20 bytes).
inline constexpr std::uint64_t Största_märke = 4 * KiB;
// A member's account file: a balance line and a few lines a visit, some 150
// bytes, a thousand visits 150 KB.
inline constexpr std::uint64_t Största_kontofil = 4 * MiB;
// A picture (the picture channels' JPEG, GIF and BMP files, the club picture):
// a BMP of a 4K screen (3840 x 2160) at 32 bits is 33 MB, a photo's JPEG a
// few MB (the demo's pictures under 80 KB).
inline constexpr std::uint64_t Största_bild = 64 * MiB;
// The most pixels a picture may have, as its header gives them: 64 x 1024 x
// 1024 (67 million), so that a phone's 50- or 64-megapixel photo (8160 x 6144,
// 9248 x 6936) still shows. A picture beyond it is not decoded: a file of a
// few KB may claim 30000 x 30000 pixels, which the JPEG decoder would take
// seconds and gigabytes to read.
inline constexpr std::uint64_t Största_bildyta = 64ull * 1024 * 1024;
// The most memory the decoding of one picture may take. A JPEG read at the
// size it is shown takes little beyond that size, but a progressive one keeps
// every coefficient of the whole picture while it is read (2 bytes a sample,
// 3 bytes a pixel for a colour photo: 32 million pixels at most), and a GIF
// or BMP is read whole before it is shrunk (4 to 8 bytes a pixel).
inline constexpr std::uint64_t Största_bildavkodning = 96 * MiB;
// A JPEG's frame header lies within its first bytes, after the camera's data
// and colour profile (some KB, a thumbnail of 64 KB at most): a JPEG whose
// header lies further in is not read.
inline constexpr std::uint64_t Största_bildhuvud = 1 * MiB;

// The error a reader takes for what stands at the name where it expects a
// file: 0 a file to read, Fel_fil_saknas nothing there (the file is missing),
// 70 a name refused, 75 a folder, a pipe, a device or anything else that is
// no file to read.
inline int fel_vid_namnet(platform::Vid_namnet v) {
    switch (v) {
        case platform::Vid_namnet::Fil: return 0;
        case platform::Vid_namnet::Inget: return platform::Fel_fil_saknas;
        case platform::Vid_namnet::Vägrad: return platform::Fel_behörighet;
        case platform::Vid_namnet::Mapp:
        case platform::Vid_namnet::Annat: break;
    }
    return platform::Fel_åtkomst;
}
inline int fel_vid_namnet(std::string_view sökväg) { return fel_vid_namnet(platform::vid_namnet(sökväg)); }

}  // namespace filgränser
