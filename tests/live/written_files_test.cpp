// The files the program writes are Windows-1252: an evening with Swedish names
// and texts is played through the Master's window (the copy for Slaves and the
// status file), a pair registers at the keyboard and another is taken out, a
// player pays, a card name is refused (the error report), the settings are
// saved with Swedish texts, and the log follows all of it. No file written may
// hold a UTF-8 sequence, and each one holds Swedish letters as written.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <filesystem>
#include <map>

#include "app/settings_file.h"
#include "checkin/betalning1.h"
#include "checkin/removal_window.h"
#include "evening_core.h"
#include "live/live_window.h"
#include "platform/text.h"
#include "settings/Show_Inst.h"

namespace fs = std::filesystem;
using platform::w;

namespace {

// The first UTF-8 sequence in `bytes` (a lead byte 0xC2..0xF4 followed by the
// continuation bytes it calls for) as its offset, or npos.
std::size_t utf8_sekvens(const std::string& bytes) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = b(i);
        if (c < 0xC2 || c > 0xF4) continue;
        const std::size_t följer = c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        if (i + följer >= bytes.size()) continue;
        bool sekvens = true;
        for (std::size_t k = 1; k <= följer && sekvens; ++k) sekvens = b(i + k) >= 0x80 && b(i + k) <= 0xBF;
        if (sekvens) return i;
    }
    return std::string::npos;
}

TEST(Utf8Sekvens, IsFoundInUtf8AndNotInWindows1252) {
    EXPECT_EQ(utf8_sekvens("Anna Berg"), std::string::npos);
    EXPECT_EQ(utf8_sekvens(w("Åsa Öberg, smörgås och café")), std::string::npos);
    EXPECT_EQ(utf8_sekvens("\xC5sa\xE4\xC4\xD6\xF6"), std::string::npos);
    EXPECT_EQ(utf8_sekvens("Ka\xC3"), std::string::npos);  // a lead byte at the end
    EXPECT_EQ(utf8_sekvens("K\xC3\xA4ll"), 1u);            // "ä" as UTF-8
    EXPECT_EQ(utf8_sekvens("Caf\xC3\xA9"), 3u);
    EXPECT_EQ(utf8_sekvens("x\xE2\x82\xAC"), 1u);  // "€"
    EXPECT_EQ(utf8_sekvens("\xF0\x9F\x82\xA1"), 0u);
}

std::string läs_fixtur(const std::string& namn) { return fixturtext(fs::path("live") / "fixtures" / namn); }

// `text` with each pair of texts replaced.
std::string ersätt(std::string text, const std::vector<std::pair<std::string, std::string>>& byten) {
    for (const auto& [från, till] : byten)
        for (std::size_t p = text.find(från); p != std::string::npos; p = text.find(från, p + till.size()))
            text.replace(p, från.size(), till);
    return text;
}

class Skrivnafiler : public Livefönster, public ::testing::Test {
protected:
    Skrivnafiler() {
        sätt_grundvärden(visa, data);
        data.Loggflagga = "1";
        data.Felrapportflagga = "1";
        data.Monitorstatus = "0";
        visa.Tid_Startupp1 = 0;
        visa.Mapp_Speldator = std::string(Standarddator) + "\\c";
        dir.write("ombrasko/redovisning/extern/.keep", "");
        dir.write("ombrasko/redovisning/kid/.keep", "");
        // The members, with Swedish names, as the register gives them (Windows-1252).
        data.Medlemsregister.skapa(20);
        const char* namn[][2] = {
            {"Gäst", "Klubbens"}, {"Öberg", "Åsa"}, {"Ängström", "Örjan"}, {"Sjöstrand", "Märta"}};
        for (int k = 0; k <= 3; ++k) {
            Medlemspost& m = data.Medlemsregister[k];
            m.sätt_Efternamn(w(namn[k][0]));
            m.sätt_Förnamn(w(namn[k][1]));
            m.sätt_Mid(std::to_string(4700 + k));
            m.sätt_Spärrad(k == 0 ? "Ja" : "Nej");
        }
        data.Partabell.skapa(0);
        visa.Klubb = w("Bridgeklubben Söderåsen");
    }
    ~Skrivnafiler() override {
        if (visa.Inst_tillstånd.fönster) visa.Stäng_Show_Inst();
        delete visa.Betalningsfönster.data();
        delete visa.Parbortfönster.data();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void tryck(int qt) {
        QKeyEvent e(QEvent::KeyPress, qt, Qt::NoModifier, QString());
        QApplication::sendEvent(&visa, &e);
    }
    static void klicka(QWidget* mål) {
        const QPointF p(3, 3);
        QMouseEvent ned(QEvent::MouseButtonPress, p, mål->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(mål, &ned);
    }

    // Every file below the club folder with its bytes.
    std::map<std::string, std::string> filer() const {
        std::map<std::string, std::string> f;
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            if (e.is_regular_file())
                f[fs::relative(e.path(), dir.path()).generic_string()] =
                    dir.read(fs::relative(e.path(), dir.path()));
        return f;
    }
};

TEST_F(Skrivnafiler, EveryFileWrittenIsWindows1252) {
    // The evening: the competition with Swedish names and title, on the card.
    dir.write("ombrasko/guidekort/Tre bord.txt", läs_fixtur("Tre bord.txt"));
    dir.write("kalla/kvall.obt",
              ersätt(läs_fixtur("kvall.obt"), {{"[FORNAME1]Anna", "[FORNAME1]" + w("Åsa")},
                                               {"[LASTNAME1]Berg", "[LASTNAME1]" + w("Öberg")}}));
    kväll::Kväll evening = kväll::läs_kväll("C:\\kalla", "kvall");
    ASSERT_FALSE(evening.rader.empty());
    // Named "Höstkväll" in the alert file (Windows-1252); its files on the disk
    // carry the name as the program looks for it.
    evening.namn = w("Höstkväll");
    const kväll::Klubbmappar mappar{dir.path() / "ombrasko", dir.path() / "ombrasko_tvl"};
    std::string fel;
    ASSERT_TRUE(kväll::skriv_rond(mappar, evening, 1, 1, fel)) << fel;
    fs::rename(mappar.tävlingar / (evening.namn + ".obt"), mappar.tävlingar / "Höstkväll.obt");
    fs::rename(mappar.rot / "cafe" / (evening.namn + ".txt"), mappar.rot / "cafe" / "Höstkväll.txt");
    pass();
    pass();
    ASSERT_EQ(visa.Utbyte.Senaste_räknare, 1);

    // A pair registers at the keyboard: Åsa Öberg (Kid 1) with Örjan Ängström (Kid 2).
    data.tävlingsfil.Tävlingstyp = 3;
    visa.SHOW_Funktion = 4;
    visa.KeyPreview = true;
    for (int k : {Qt::Key_4, Qt::Key_7, Qt::Key_0, Qt::Key_1}) tryck(k);
    tryck(Qt::Key_A);
    ASSERT_EQ(visa.Member1, 1);
    for (int k : {Qt::Key_4, Qt::Key_7, Qt::Key_0, Qt::Key_2}) tryck(k);
    tryck(Qt::Key_A);
    ASSERT_TRUE(dir.exists("ombrasko/txt/bridgeenter.txt"));

    // A pair with Swedish names is taken out.
    data.Partabell.skapa(6);
    data.Partabell[5].Förnamn1 = w("Åsa");
    data.Partabell[5].Efternamn1 = w("Öberg");
    data.Partabell[5].Förnamn2 = w("Örjan");
    data.Partabell[5].Efternamn2 = w("Ängström");
    data.tävlingsfil.Antal_par = 6;
    visa.Frame_Show(1);
    visa.Frame_delete->setVisible(true);
    klicka(visa.Label_Delete[1]);
    ASSERT_TRUE(visa.Parbortfönster);
    visa.Parbortfönster->Text_Parnummer->setText("5");
    host.svar.push_back(platform::Svar::Ok);
    visa.Parbortfönster->Command_TagBort->click();
    visa.Parbortfönster->Knapp_bort->click();
    EXPECT_NE(dir.read("ombrasko/txt/bridgeenter.txt").find("#5\r\n"), std::string::npos);

    // Märta Sjöstrand pays her fee from her account, Örjan Ängström later.
    visa.Member1 = 3;
    visa.Member = 2;
    dir.write("ombrasko/redovisning/kid/3.txt", "[namn]x\r\n[saldo]100\r\n");
    visa.Visa_betalning1();
    visa.setEnabled(false);
    ASSERT_TRUE(visa.Betalningsfönster);
    klicka(visa.Betalningsfönster->bild[1]);
    visa.Betalningsfönster->Knapp_Betala[0]->click();
    EXPECT_NE(dir.read("ombrasko/redovisning/extern/Höstkväll.obt.txt").find(w("3-11000-")),
              std::string::npos);

    // A card name that would lead out of the card folder is refused and reported.
    data.tävlingsfil.Guidenamn = w("..\\Höstkort");
    int16 ingen = 0;
    data.Hämta_Guide(ingen);

    // The settings saved with a Swedish information line and computer name.
    visa.Knapp_Click(0);
    Show_Inst* inst = visa.Inst_tillstånd.fönster;
    ASSERT_NE(inst, nullptr);
    inst->Text_Info->setText(QString::fromUtf8("Välkommen till höstens tävling på Söderåsen!"));
    inst->Option_mode[2]->click();
    inst->Txt_mapp_Dator->setText(QString::fromUtf8("KÅSSA"));
    host.svar.push_back(platform::Svar::Ja);
    inst->Knapp_spara->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(visa.Inst_tillstånd.fönster, nullptr) << "saved and closed";

    // Each writer wrote, Swedish letters included; no file holds UTF-8.
    const std::map<std::string, std::string> alla = filer();
    const std::string dag = host.tid.kort_datum();
    for (const std::string& fil : std::vector<std::string>{
             "ombrasko/show/Tvl_Show.obt", "ombrasko/show/Ombrasko_Show.txt", "ombrasko/txt/bridgeenter.txt",
             "ombrasko/redovisning/extern/Höstkväll.obt.txt",
             "ombrasko/show/logg/Ombrasko-logg_" + dag + ".txt",
             "ombrasko/show/logg/Ombrasko-Show_felrapport.txt", "ombrasko/show/Ombrasko_Show_inst.txt"})
        EXPECT_TRUE(alla.count(fil)) << fil << " was not written";
    for (const auto& [fil, text] :
         {std::pair<std::string, std::string>{"ombrasko/show/Tvl_Show.obt", w("Öberg")},
          {"ombrasko/show/Ombrasko_Show.txt", w("[filename]Höstkväll.obt")},
          {"ombrasko/redovisning/extern/Höstkväll.obt.txt", w("Ängström")},
          {"ombrasko/show/logg/Ombrasko-logg_" + dag + ".txt", w("Öberg")},
          {"ombrasko/show/logg/Ombrasko-Show_felrapport.txt", w("Höstkort")},
          {"ombrasko/show/Ombrasko_Show_inst.txt", w("höstens tävling på Söderåsen")},
          {"ombrasko/show/Ombrasko_Show_inst.txt", w("KÅSSA")}}) {
        const auto f = alla.find(fil);
        if (f != alla.end()) {
            EXPECT_NE(f->second.find(text), std::string::npos) << fil;
        }
    }
    for (const auto& [fil, bytes] : alla) {
        const std::size_t p = utf8_sekvens(bytes);
        EXPECT_EQ(p, std::string::npos)
            << fil << " holds UTF-8 at byte " << p << ": \""
            << bytes.substr(p == std::string::npos ? 0 : (p < 20 ? 0 : p - 20), 60) << "\"";
    }
}

}  // namespace
