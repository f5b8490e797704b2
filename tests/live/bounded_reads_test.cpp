// Files at the names the program reads, put there by another account of the
// shared folders: a file far larger than any real one of its kind (sparse, so
// that it takes no room on the disk), and things that are no file at all (a
// pipe, a folder, a link to a pipe). Each is not read, is reported once naming
// it, and the program goes on as with a file it cannot read; only nothing at
// the name is a missing file, as before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <string>
#include <vector>

#include "app/sibling_files.h"
#include "checkin/payment_rules.h"
#include "data/register_reader.h"
#include "live/live_window.h"
#include "screens/pictures_rules.h"
#include "support/child_process.h"

namespace fs = std::filesystem;

namespace {




// A file of two gigabytes that takes no room on the disk.
bool gles_fil(const fs::path& fil) {
    fs::create_directories(fil.parent_path());
    const int fd = ::open(fil.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool gjord = ::ftruncate(fd, off_t{2} << 30) == 0;
    ::close(fd);
    return gjord;
}

// What stands at a read name instead of a file.
enum class Sak { Stor_fil, Rör, Mapp, Länk_till_rör };

const char* saknamn(Sak s) {
    switch (s) {
        case Sak::Stor_fil: return "AHugeSparseFile";
        case Sak::Rör: return "APipe";
        case Sak::Mapp: return "AFolder";
        case Sak::Länk_till_rör: return "ALinkToAPipe";
    }
    return "";
}

bool ställ_dit(Sak s, const fs::path& fil) {
    fs::create_directories(fil.parent_path());
    switch (s) {
        case Sak::Stor_fil: return gles_fil(fil);
        case Sak::Rör: return ::mkfifo(fil.c_str(), 0644) == 0;
        case Sak::Mapp: return fs::create_directory(fil);
        case Sak::Länk_till_rör: {
            const fs::path rör = fil.parent_path() / "rör";
            if (::mkfifo(rör.c_str(), 0644) != 0) return false;
            fs::create_symlink(rör, fil);
            return true;
        }
    }
    return false;
}

class Läsfönster : public Livefönster {
public:
    Läsfönster() {
        data.Medlemsregister.skapa(10);
        data.tävlingsfil.Registernamn = "obmedlem.txt";
    }
    std::string rapport() const { return dir.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt"); }
    // The report's lines that name the file.
    std::vector<std::string> rader_om(const std::string& väg) const {
        std::vector<std::string> ut;
        std::istringstream in(rapport());
        for (std::string rad; std::getline(in, rad);)
            if (rad.find(väg) != std::string::npos) ut.push_back(rad);
        return ut;
    }
    void passer(int n) {
        for (int i = 0; i < n; ++i) pass();
    }
    void larm(const std::string& namn, int räknare) {
        dir.write("ombrasko/txt/ombrasko-alert.txt",
                  "[FILENAME]" + namn + "\r\n[COUNTER]" + std::to_string(räknare) + "\r\n");
    }
};

// One read name and the reader that reads it. `läs` runs the reader (a few
// times where it runs at every pass) and returns the answer of a reader that
// answers rather than reports (0 for one that reports).
struct Läsfall {
    const char* namn;
    const char* fil;   // under the club's folders
    const char* väg;   // as the program names it
    std::function<void(Läsfönster&)> förbered;
    std::function<int(Läsfönster&)> läs;
    bool rapporterar = true;  // else it answers with the error
};

const std::string Liten_tävling = "[HEADER]Kv\xE4llen\r\n[END]\r\n";

std::vector<Läsfall> läsfall() {
    return {
        {"CompetitionFile", "ombrasko_tvl/kvall.obt", "C:\\ombrasko_tvl\\kvall.obt",
         [](Läsfönster& f) { f.larm("kvall.obt", 1); },
         [](Läsfönster& f) {
             f.passer(3);
             return 0;
         }},
        {"CopyForSlavesReadByTheMaster", "ombrasko/show/Tvl_Show.obt", "C:\\ombrasko\\show\\Tvl_Show.obt",
         [](Läsfönster&) {},
         [](Läsfönster& f) {
             f.visa.Utbyte.kopian_känd = false;  // the first pass of a run
             f.passer(3);
             return 0;
         }},
        {"CopyReadByASlave", "network/KASSA/ombrasko/show/Tvl_Show.obt", "\\\\KASSA\\ombrasko\\show\\Tvl_Show.obt",
         [](Läsfönster& f) {
             f.data.Mode = "2";
             f.data.Mapp_Dator = "KASSA";
         },
         [](Läsfönster& f) {
             for (int i = 0; i < 3; ++i) {
                 f.visa.Utbyte.Alert_räknare = "5";
                 f.visa.Läs_Filer();
             }
             return 0;
         }},
        {"CafeFile", "ombrasko/cafe/kvall.txt", "C:\\ombrasko\\cafe\\kvall.txt",
         [](Läsfönster& f) { f.dir.write("ombrasko_tvl/kvall.obt", Liten_tävling); },
         [](Läsfönster& f) {
             f.data.Töm_före_läsning();
             f.data.Tävlingsnamn = "kvall";
             f.data.Hämta_tävling();
             return 0;
         }},
        {"DealFile", "ombrasko_tvl/kvall.bri", "c:\\ombrasko_tvl\\kvall.bri", [](Läsfönster&) {},
         [](Läsfönster& f) {
             f.data.Tävlingsnamn = "kvall";
             int16 val = 0;
             f.data.Brifil_läs(val);
             return 0;
         }},
        {"GuideCard", "ombrasko/guidekort/Kort.txt", "C:\\ombrasko\\guidekort\\Kort.txt", [](Läsfönster&) {},
         [](Läsfönster& f) {
             f.data.tävlingsfil.Guidenamn = "Kort";
             int16 val = 0;
             f.data.Hämta_Guide(val);
             return 0;
         }},
        {"MemberRegister", "ombrasko_tvl/obmedlem.txt", "C:\\ombrasko_tvl\\obmedlem.txt", [](Läsfönster&) {},
         [](Läsfönster& f) {
             Läs_medlemsregister(f.data, "Test");
             return 0;
         }},
        {"PartnerHistory", "ombrasko_tvl/obpartner.txt", "C:\\ombrasko_tvl\\obpartner.txt", [](Läsfönster&) {},
         [](Läsfönster& f) {
             int16 member = 0, finns = 0;
             Läs_partnerfil(f.data, "Test", member, finns);
             return 0;
         }},
        {"ScoringProgramsSettings", "ombrasko/txt/ombrasko_inst.txt", "C:\\ombrasko\\txt\\ombrasko_inst.txt",
         [](Läsfönster&) {},
         [](Läsfönster& f) {
             std::string klubb;
             Läs_ombraskoinställningar(f.data, "Test", klubb);
             return 0;
         }},
        {"ScoringProgramsSchedule", "ombrasko/txt/ombrasko_tvl.txt", "C:\\ombrasko\\txt\\ombrasko_tvl.txt",
         [](Läsfönster&) {},
         [](Läsfönster& f) {
             Läs_tävlingsschema(f.data, "Test", f.visa.Tävlingsschema);
             return 0;
         }},
        {"ClubPicture", "ombrasko/txt/klubb_bild.jpg", "C:\\ombrasko\\txt\\klubb_bild.jpg", [](Läsfönster&) {},
         [](Läsfönster& f) {
             f.visa.Läs_Startuppbild();
             return 0;
         }},
        {"Picture", "ombrasko/bilder-info/stor.jpg", "C:\\ombrasko\\bilder-info\\stor.jpg", [](Läsfönster&) {},
         [](Läsfönster& f) {
             f.visa.Bilder.bild.Bildmapp = "C:\\ombrasko\\bilder-info\\";
             f.visa.Get_Reklambild(bilder::Info_egen_sida);
             return 0;
         }},
        {"StagedLinesOfASlave", "ombrasko/show/Bridgeenter.txt", "C:\\ombrasko\\show\\Bridgeenter.txt",
         [](Läsfönster&) {},
         [](Läsfönster& f) {
             f.passer(3);
             return 0;
         }},
        {"ClaimedLines", "ombrasko/show/Bridgeenter.txt.vidare", "C:\\ombrasko\\show\\Bridgeenter.txt.vidare",
         [](Läsfönster&) {},
         [](Läsfönster& f) {
             f.passer(3);
             return 0;
         }},
        {"MarkOfAClaim", "ombrasko/show/Bridgeenter.txt.vidare.skickas",
         "C:\\ombrasko\\show\\Bridgeenter.txt.vidare.skickas", [](Läsfönster&) {},
         [](Läsfönster& f) {
             f.dir.write("ombrasko/show/Bridgeenter.txt.vidare", "1\t2\r\n");
             f.passer(3);
             return 0;
         }},
        {"AlertFile", "ombrasko/txt/ombrasko-alert.txt", "C:\\ombrasko\\txt\\ombrasko-alert.txt",
         [](Läsfönster&) {},
         [](Läsfönster& f) {
             f.passer(3);
             return 0;
         }},
        {"StatusFileReadByASlave", "network/KASSA/ombrasko/show/Ombrasko_Show.txt",
         "\\\\KASSA\\ombrasko\\show\\Ombrasko_Show.txt",
         [](Läsfönster& f) {
             f.data.Mode = "2";
             f.data.Mapp_Dator = "KASSA";
         },
         [](Läsfönster& f) {
             for (int i = 0; i < 3; ++i) f.visa.Statusfil_läs();
             return 0;
         }},
        {"AccountFile", "ombrasko/redovisning/kid/7.txt", "C:\\ombrasko\\redovisning\\kid\\7.txt", [](Läsfönster&) {},
         [](Läsfönster&) { return betalning::läs_konto("C:\\ombrasko\\redovisning\\kid\\7.txt").fel; }, false},
    };
}

// Each reader with a file of two gigabytes at its name, in a child process
// whose address space has room for some hundred megabytes more: the reader
// runs once with nothing at the name (so that the memory it takes anyway is
// taken), then the huge file is put there and the reader runs again. It does
// not read it: it reports it once, naming it (or answers 75), the program
// goes on, and the memory grows by less than a few megabytes.
TEST(BegränsadeLäsningar, AHugeFileAtAReadNameIsNotReadAndIsReportedOnce) {
    struct Utfall {
        long växt;
        int svar;
    };
    auto* ut = static_cast<Utfall*>(
        ::mmap(nullptr, sizeof(Utfall), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(ut, MAP_FAILED);
    for (const Läsfall& f : läsfall()) {
        SCOPED_TRACE(f.namn);
        Läsfönster fönster;
        f.förbered(fönster);
        *ut = {-1, -1};
        const int kod = i_barnprocess([&] {
            if (!begränsa_minnet(rlim_t{256} << 20)) return 120;
            f.läs(fönster);
            if (!gles_fil(fönster.dir.path() / f.fil)) return 119;
            const long innan = högsta_minne();
            ut->svar = f.läs(fönster);
            ut->växt = högsta_minne() - innan;
            return 0;
        });
        EXPECT_EQ(kod, 0) << "the reader did not end with its answer\n" << fönster.rapport();
        if (kod != 0) continue;
        EXPECT_GE(ut->växt, 0);
        // The address sanitizer's own bookkeeping of each allocation takes
        // some megabytes more; a file read whole would take two gigabytes.
        EXPECT_LT(ut->växt, (Adresskontroll ? 16L : 4L) << 10) << "kilobytes the reader took";
        // Left where it is, whole.
        std::error_code ec;
        EXPECT_EQ(fs::file_size(fönster.dir.path() / f.fil, ec), std::uintmax_t{2} << 30) << ec.message();
        if (f.rapporterar) {
            EXPECT_EQ(ut->svar, 0);
            const std::vector<std::string> rader = fönster.rader_om(f.väg);
            EXPECT_EQ(rader.size(), 1u) << fönster.rapport();
            if (rader.size() != 1) continue;
            EXPECT_NE(rader[0].find("75 - Path/File access error"), std::string::npos) << rader[0];
        } else {
            EXPECT_EQ(ut->svar, platform::Fel_åtkomst);
        }
    }
    ::munmap(ut, sizeof(Utfall));
}

// A pipe, a folder, or a link to a pipe at a read name: reported once naming
// it (each reader as with a file it cannot read), never taken as missing, and
// never waited on. Nothing at the name is a missing file as before: no report.
TEST(BegränsadeLäsningar, AnOddThingAtAReadNameIsReportedNotTakenAsMissing) {
    for (const Läsfall& f : läsfall()) {
        const std::string fall = f.namn;
        for (Sak s : {Sak::Rör, Sak::Mapp, Sak::Länk_till_rör}) {
            // The picture channels draw from the files of their folder: a
            // folder there is none of them.
            if (fall == "Picture" && s == Sak::Mapp) continue;
            SCOPED_TRACE(fall + " " + saknamn(s));
            Läsfönster fönster;
            f.förbered(fönster);
            int svar = -1;
            const int kod = i_barnprocess([&] {
                f.läs(fönster);
                if (!fönster.rader_om(f.väg).empty()) return 118;  // nothing there: no report
                if (!ställ_dit(s, fönster.dir.path() / f.fil)) return 119;
                svar = f.läs(fönster);
                if (f.rapporterar) return svar == 0 ? 0 : 117;
                return svar;
            });
            (void)svar;
            const std::vector<std::string> rader = fönster.rader_om(f.väg);
            if (f.rapporterar) {
                EXPECT_EQ(kod, 0) << fönster.rapport();
                EXPECT_EQ(rader.size(), 1u) << fönster.rapport();
                if (kod != 0 || rader.size() != 1) continue;
                const bool känt_fel = rader[0].find("75 - Path/File access error") != std::string::npos ||
                                      rader[0].find("70 - Permission denied") != std::string::npos;
                EXPECT_TRUE(känt_fel) << rader[0];
            } else {
                EXPECT_TRUE(kod == platform::Fel_åtkomst || kod == platform::Fel_behörighet) << kod;
            }
        }
    }
}

}  // namespace
