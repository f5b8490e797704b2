// The start-up sequence reading the scoring program's files into the window and
// the data module: settings, schedule, member register and partner history.
#include <QImage>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "data/file_bounds.h"
#include "platform/file_calls.h"

#include "app/Ombrasko_visa.h"
#include "app/qt_app.h"
#include "app/qt_app.h"
#include "platform/text.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

std::string fixture(const std::string& mapp, const std::string& name) {
    std::ifstream in(fixtures() / mapp / "fixtures" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A club whose show folder holds its own settings, the scoring program's files in
// C:\ombrasko\txt naming the competition folder C:\ombrasko_tvl, which holds the
// register "medlemmar.txt" and the partner history.
class Uppstartsfiler : public ::testing::Test {
protected:
    void SetUp() override {
        qt_app();
        dir.write("ombrasko/show/logg/.keep", "");
        dir.write("ombrasko/show/Ombrasko_Show_inst.txt", "[mode]0\r\n[loggreport]0\r\n[errorreport]0\r\n");
        dir.write("ombrasko/txt/ombrasko_inst.txt", fixture("app", "sibling/ombrasko_inst.txt"));
        dir.write("ombrasko/txt/ombrasko_tvl.txt", fixture("app", "sibling/ombrasko_tvl.txt"));
        dir.write("ombrasko_tvl/medlemmar.txt", fixture("data", "register/obmedlem.txt"));
        dir.write("ombrasko_tvl/obpartner.txt", fixture("data", "register/obpartner.txt"));
        data.Grund_Mapp = "C:\\ombrasko";
        data.Text_Mapp = "C:\\ombrasko\\txt\\";
        data.Show_Mapp = "C:\\ombrasko\\show\\";
    }
    void starta(Ombrasko_visa& visa) {
        visa.Omstartsräknare = 1;
        visa.Timer3_Timer();
    }
    TempDir dir;
    TestHost host;
    Data data;
};

TEST_F(Uppstartsfiler, TheStartUpReadsEveryFileOfTheScoringProgram) {
    Ombrasko_visa visa(data);
    starta(visa);
    EXPECT_EQ(visa.Klubb, w("Bridgeklubben Hjärter"));
    EXPECT_EQ(data.tävlingsfil.Tvl_Mapp, "C:\\ombrasko_tvl");
    EXPECT_EQ(visa.Tävlingsschema[1].Start, 66600);
    EXPECT_EQ(visa.Tävlingsschema[3].Kod, 4);
    EXPECT_EQ(visa.Tävlingsschema[4].Start, 0);
    EXPECT_EQ(data.Antal_medlemmar, 4);
    EXPECT_EQ(data.Medlemsregister[3].Efternamn(), w("Öhman"));
    EXPECT_EQ(visa.Partnerfil_finns, 1);
    EXPECT_EQ(visa.Member, 3);
    EXPECT_EQ(data.Partnerlista[1][1].Antal_gånger, 12);
    // The copies for the Slave shows (the show folder ends in a backslash here).
    for (const char* kopia : {"ombrasko_inst.txt", "ombrasko_tvl.txt", "medlemmar.txt", "obpartner.txt"})
        EXPECT_TRUE(dir.exists(std::string("ombrasko/show/") + kopia)) << kopia;
    EXPECT_EQ(data.Felräknare, 0);
}

TEST_F(Uppstartsfiler, ARestartReadsTheFilesAgain) {
    Ombrasko_visa visa(data);
    starta(visa);
    dir.write("ombrasko/txt/ombrasko_inst.txt", w("[KLUBBNAMN]BK Nytt\r\n[TÄVLINGS_MAPP]C:\\ombrasko_tvl\r\n"));
    dir.write("ombrasko/txt/ombrasko_tvl.txt", "[DAY]2\r\n[STARTTIME]10:00\r\n");
    dir.write("ombrasko_tvl/obmedlem.txt", "0\tx\r\n1\ty\r\n");
    starta(visa);
    EXPECT_EQ(visa.Klubb, "BK Nytt");
    EXPECT_EQ(visa.Tävlingsschema[1].Start, 86400 + 36000);
    EXPECT_EQ(visa.Tävlingsschema[2].Start, 0);
    EXPECT_EQ(data.tävlingsfil.Registernamn, "obmedlem.txt");
    EXPECT_EQ(data.Antal_medlemmar, 2);
    // The partner history stays as the first start left it.
    EXPECT_EQ(visa.Partnerfil_finns, 1);
    EXPECT_EQ(data.Partnerlista[3][1].Partner_kid, 1);
}

TEST_F(Uppstartsfiler, TheClubPictureAndTheWelcomeTexts) {
    QImage bild(160, 90, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    ASSERT_TRUE(bild.save(QString::fromStdString((dir.path() / "ombrasko" / "txt" / "klubb_bild.jpg").string())));
    Ombrasko_visa visa(data);
    starta(visa);
    EXPECT_FALSE(visa.Image5->pixmap().isNull());
    EXPECT_EQ(visa.Image5->pixmap().size(), QSize(160, 90));
    EXPECT_TRUE(dir.exists("ombrasko/show/klubb_bild.jpg"));
    EXPECT_EQ(visa.header->text(), QString::fromUtf8("Välkommen till Bridgeklubben Hjärter"));
    EXPECT_EQ(visa.Headertxt->text(), QString::fromUtf8("Anmälda par som hälsas välkomna till Bridgeklubben Hjärter"));
    EXPECT_EQ(data.Felräknare, 0);

    // A restart after an individual event greets players; a picture that cannot be
    // loaded is reported, still copied, and the start screen keeps the old one.
    data.tävlingsfil.Tävlingstyp = 4;
    dir.write("ombrasko/txt/klubb_bild.jpg", "ingen bild");
    starta(visa);
    EXPECT_EQ(visa.Headertxt->text(),
              QString::fromUtf8("Anmälda spelare som hälsas välkomna till Bridgeklubben Hjärter"));
    EXPECT_EQ(visa.Image5->pixmap().size(), QSize(160, 90));
    EXPECT_EQ(dir.read("ombrasko/show/klubb_bild.jpg"), "ingen bild");
    EXPECT_EQ(data.Felräknare, 1);
}

// The program's own settings file that stands there but cannot be read (a
// pipe, a folder, a file larger than a settings file is) is reported once
// naming it, and the start goes on with the defaults: no box of a missing
// settings file, which is for nothing at the name alone. A line without a key
// is reported naming the file too.
TEST_F(Uppstartsfiler, AnOwnSettingsFileThatCannotBeReadIsReportedNotTakenAsMissing) {
    const std::string stor = [] {
        std::string t;
        while (t.size() <= filgränser::Största_egna_inställningar) t += "[rond]450\r\n";
        return t;
    }();
    struct Fall {
        const char* namn;
        std::function<void(const fs::path&)> ställ_dit;
        const char* fel;
    };
    const Fall fall[] = {
        {"APipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "75 - Path/File access error"},
        {"AFolder", [](const fs::path& f) { fs::create_directory(f); }, "75 - Path/File access error"},
        {"LargerThanASettingsFile", [&](const fs::path& f) { std::ofstream(f, std::ios::binary) << stor; },
         "75 - Path/File access error"},
        {"ALineWithoutAKey", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "ingen nyckel\r\n"; },
         "5 - Invalid procedure call or argument"},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        TempDir egen;
        egen.write("ombrasko/show/logg/.keep", "");
        Data d;
        d.Grund_Mapp = "C:\\ombrasko";
        d.Text_Mapp = "C:\\ombrasko\\txt\\";
        d.Show_Mapp = "C:\\ombrasko\\show";
        d.Felrapportflagga = "1";
        f.ställ_dit(egen.path() / "ombrasko" / "show" / "Ombrasko_Show_inst.txt");
        host.boxar.clear();
        Ombrasko_visa visa(d);
        starta(visa);
        for (const Meddelandebox& b : host.boxar) EXPECT_NE(b.rubrik, w("Ombrasko - Ingen inställningfil"));
        const std::string rapport = egen.read("ombrasko/show/logg/Ombrasko-Show_felrapport.txt");
        EXPECT_NE(rapport.find(std::string(f.fel) + " (C:\\ombrasko\\show\\Ombrasko_Show_inst.txt)"),
                  std::string::npos)
            << rapport;
        fs::remove_all(egen.path() / "ombrasko" / "show" / "Ombrasko_Show_inst.txt");
    }
}

// With the system's protection of hard links off, another account that may
// write a club folder could give a file of this user's a second name there:
// the start says so once in the error report, naming the folder, and a restart
// at the same club root says it no more. With the protection on, or no club
// folder another account may write, nothing is said.
TEST_F(Uppstartsfiler, AClubFolderOthersMayWriteIsSaidOnceWhileTheProtectionOfHardLinksIsOff) {
    struct Fall {
        const char* namn;
        const char* skydd;  // the system's setting
        const char* delad;  // the folder others may write, below drive C:
        mode_t läge;        // ... its rights
        const char* sagt;   // what the report names; nullptr: nothing said
    };
    const Fall fall[] = {
        {"TheShowFolderWritableByAll", "0\n", "ombrasko/show", 0777, "club folder C:\\ombrasko\\show:"},
        {"TheLogFolderWritableByAll", "0\n", "ombrasko/show/logg", 01777, "club folder C:\\ombrasko\\show\\logg:"},
        {"TheTextFolderWritableByTheGroup", "0\n", "ombrasko/txt", 0775, "club folder C:\\ombrasko\\txt:"},
        {"TheRootWritableByTheGroup", "0\n", "ombrasko", 0775, "club folder C:\\ombrasko:"},
        {"TheCompetitionFolderWritableByAll", "0\n", "ombrasko_tvl", 0777, "club folder C:\\ombrasko_tvl:"},
        {"APictureFolderWritableByAll", "0\n", "ombrasko/bilder-rond", 01777,
         "club folder C:\\ombrasko\\bilder-rond:"},
        {"TheCafeFolderWritableByTheGroup", "0\n", "ombrasko/cafe", 0775, "club folder C:\\ombrasko\\cafe:"},
        {"TheGuideCardsWritableByAll", "0\n", "ombrasko/guidekort", 0777, "club folder C:\\ombrasko\\guidekort:"},
        {"TheAccountsOutWritableByAll", "0\n", "ombrasko/redovisning/extern", 0777,
         "club folder C:\\ombrasko\\redovisning\\extern:"},
        // A folder the scoring program's settings name.
        {"TheRegisterFolderOfTheSettingsWritableByAll", "0\n", "ombrasko_reg", 0777, "club folder C:\\ombrasko_reg:"},
        {"NoFolderOthersMayWrite", "0\n", "ombrasko/show", 0755, nullptr},
        {"TheProtectionOn", "1\n", "ombrasko/show", 0777, nullptr},
    };
    const std::string rapportfil = "ombrasko/show/logg/Ombrasko-Show_felrapport.txt";
    dir.write("ombrasko/show/Ombrasko_Show_inst.txt", "[mode]0\r\n[loggreport]0\r\n[errorreport]1\r\n");
    dir.write("ombrasko/txt/ombrasko_inst.txt", "[Register_Mapp]C:\\ombrasko_reg\r\n");
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        for (const char* mapp : {"ombrasko", "ombrasko/show", "ombrasko/show/logg", "ombrasko/txt", "ombrasko_tvl",
                                 "ombrasko/bilder-rond", "ombrasko/cafe", "ombrasko/guidekort",
                                 "ombrasko/redovisning/extern", "ombrasko_reg"}) {
            fs::create_directories(dir.path() / mapp);
            ASSERT_EQ(::chmod((dir.path() / mapp).c_str(), 0755), 0) << mapp;
        }
        ASSERT_EQ(::chmod((dir.path() / f.delad).c_str(), f.läge), 0);
        dir.write("skydd/protected_hardlinks", f.skydd);
        platform::sätt_hårdlänksskyddets_fil((dir.path() / "skydd" / "protected_hardlinks").string());
        fs::remove(dir.path() / rapportfil);
        Data d;
        d.Grund_Mapp = "C:\\ombrasko";
        d.Text_Mapp = "C:\\ombrasko\\txt\\";
        d.Show_Mapp = "C:\\ombrasko\\show\\";
        Ombrasko_visa visa(d);
        auto sägningar = [&] {
            const std::string rapport = dir.read(rapportfil);
            std::vector<std::string> rader;
            for (std::size_t i = rapport.find("protected_hardlinks = 0"); i != std::string::npos;
                 i = rapport.find("protected_hardlinks = 0", i + 1))
                rader.push_back(rapport.substr(rapport.rfind('\n', i) + 1, rapport.find('\r', i) - rapport.rfind('\n', i) - 1));
            return rader;
        };
        starta(visa);
        const std::vector<std::string> sagda = sägningar();
        if (!f.sagt) {
            EXPECT_EQ(sagda, std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(sagda.size(), 1u);
        EXPECT_NE(sagda[0].find(" 70 - The system"), std::string::npos) << sagda[0];
        EXPECT_NE(sagda[0].find(f.sagt), std::string::npos) << sagda[0];
        EXPECT_NE(sagda[0].find("Keep fs.protected_hardlinks = 1"), std::string::npos) << sagda[0];
        starta(visa);
        EXPECT_EQ(sägningar().size(), 1u) << "a restart at the same club root says it again";
    }
}

}  // namespace
