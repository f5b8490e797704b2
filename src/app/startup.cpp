// The start-up sequence: fixed values and defaults, the own settings file, the
// steps that read the scoring program's files, and the short wait in which the
// operator may open the settings dialog.
#include <QColor>
#include <QRect>
#include <QPalette>

#include "app/Ombrasko_visa.h"
#include "app/club_root.h"
#include "app/version.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"

using platform::host;
using platform::w;

namespace {

constexpr const char* kMånader[13] = {"",     "Januari", "Februari",  "Mars",    "April",    "Maj",     "Juni",
                                      "Juli", "Augusti", "September", "Oktober", "November", "December"};

constexpr const char* kTal[31] = {  // UTF-8: converted with w() into Taltext
    "noll",       "ett",       "två",       "tre",        "fyra",       "fem",       "sex",       "sju",
    "åtta",       "nio",       "tio",       "elva",       "tolv",       "tretton",   "fjorton",   "femton",
    "sexton",     "sjutton",   "artton",    "nitton",     "sjugio",     "sjugioen",  "sjugiotvå", "sjugiotre",
    "sjugiofyra", "sjugiofem", "sjugiosex", "sjugiosju",  "sjugioåtta", "sjugionio", "trettio"};

QString caption(const std::string& mitt) {
    return QString::fromUtf8("Ombrasko Startupmeny ") + QString::fromStdString(mitt) +
           QString::fromUtf8(" - Version ") + QString::fromStdString(app::versionstext());
}

// A colour number as the settings keep it: red in the lowest byte, then green
// and blue.
QColor färg_från_tal(std::int32_t c) {
    const auto u = static_cast<std::uint32_t>(c);
    return QColor(u & 0xFF, (u >> 8) & 0xFF, (u >> 16) & 0xFF);
}

}  // namespace

void Ombrasko_visa::uppstartssteg(int n, const char* text) {
    Label_txt->setText(QString::fromUtf8(text));
    setWindowTitle(caption("(" + std::to_string(n) + " av 8)"));
    if (n == 8) return;
    host().kör_händelser();
    host().vänta_ms(50);
}

void Ombrasko_visa::Timer3_Timer() {
    if (Endast_layout == 1) {
        // "Grundinst": the layout pass alone; its caller's guard reports a failure.
        Endast_layout = 0;
        Layoutpass(true);
        return;
    }
    // The sequence lets events run; a tick of its own timer meanwhile waits.
    if (Timer3_djup_ > 0) return;
    struct Djup {
        int& d;
        explicit Djup(int& x) : d(x) { ++d; }
        ~Djup() { --d; }
    } djup(Timer3_djup_);

    Omstartsräknare -= 1;
    {
        const std::int32_t n = Omstartsräknare;
        const std::int32_t s = n / 10;
        const std::int32_t t = n - 10 * s;
        Label_txt->setText(QString::fromUtf8("Programmet startar om %1.%2 sekunder").arg(s).arg(t));
        if (n > 0) return;
    }

    // The clock as it stands (a restart: the clock does not count while the
    // sequence runs), to be shown again after the layout pass.
    const Klocktexter klockan = klocktexter();

    // Step 1: fixed values and defaults.
    resize((5400 + 7) / 15, (1450 + 7) / 15);
    show();
    move(0, 0);
    uppstartssteg(1, "Skapar fasta värden");
    Timer3.stop();
    for (int i = 1; i <= 12; ++i) Månadsnamn[i] = w(kMånader[i]);
    for (int i = 0; i <= 30; ++i) Taltext[i] = w(kTal[i]);
    Label_version->setText(QString::fromUtf8("Version ") + QString::fromStdString(app::versionstext()));
    sätt_grundvärden(*this, data);
    SHOW_Funktion = 0;

    Uppstart_procedur = "Ombrasko_visa:Form_Load (UPPSTART Timer 3)";
    Label_txt->setText(QString::fromUtf8("Loggar start"));
    const std::string startrad = "Ombrasko_Show **************************** START Program *** Version " +
                                 app::versionstext_start() + " **********";
    data.steg(Uppstart_procedur, [&] { data.Logga(std::string(startrad)); });
    // The reports of the own settings go on under the start-up's name: the start
    // line is a line of the log, not the name of a procedure.
    // At a restart the board progress of the main page's last rebuild stays
    // until the next rebuild: empty counts would tell the round clock that every
    // result of the round is in, and it would end round after round.
    data.steg(Uppstart_procedur, [&] {
        if (Huvudsida_byggd) return;
        Resultat_inne.skapa(100);
        Resultat_kvar.skapa(100);
        for (auto& r : Resultat_inne) r.skapa(100);
        for (auto& r : Resultat_kvar) r.skapa(100);
    });
    data.steg(Uppstart_procedur, [&] { Tidtagare_Mini1->setText(QString()); });

    // Step 2: the own settings file.
    uppstartssteg(2, "Läser inställningfil");
    läs_egen_inställningsfil();
    // The settings say now whether the error report is kept: a fault of the
    // load's lock is said.
    säg_kopielåsets_fel();
    // Steps 3 to 7: the scoring program's files.
    Uppstart_procedur = w("Start_up Letar nätverk **********");
    uppstartssteg(3, "Läser 'Ombrasko' inställningsfil");
    data.steg(Uppstart_procedur, [&] { Läs_Ombraskoinställningar(); });
    // Once for each club root, now that the error report is known to be kept
    // or not and the scoring program's settings name its folders: a club
    // folder another account may write, on a system that lets any account
    // give a file of this user's a second name.
    if (Hårdlänkar_sagda_för != Grund_Mapp) {
        Hårdlänkar_sagda_för = Grund_Mapp;
        data.steg(Uppstart_procedur, [&] {
            const Tävlingsfil& t = data.tävlingsfil;
            const auto mappar = app::klubbmappar(Grund_Mapp, Show_Mapp, Text_Mapp,
                                                 {t.Tvl_Mapp, t.Register_Sökväg, t.Guidekort, t.Guidekort_biblio});
            // Said once for each root and text, whatever the roots a
            // watcher may turn between.
            if (const auto text = app::hårdlänksvarning(mappar))
                if (data.innehåll_ska_sägas(Grund_Mapp, Data::version_av(*text), "the hard-link warning"))
                    data.rapportera(Uppstart_procedur, platform::Fel_behörighet, *text);
        });
    }
    uppstartssteg(4, "Läser 'Ombrasko' tävlingsinställningar");
    data.steg(Uppstart_procedur, [&] { Läs_Tävlingsschema(); });
    uppstartssteg(5, "Läser 'Ombrasko' startuppbild");
    data.steg(Uppstart_procedur, [&] { Läs_Startuppbild(); });
    uppstartssteg(6, "Läser 'Ombrasko' Registernamn");
    {
        // Reading the register drops the board table, which the next competition
        // read fills again. At a restart that read waits for the scoring
        // program's next save, so the competition the screen shows keeps its
        // boards: without them the standings and the round clock's outstanding
        // results would be those of a competition without results.
        Tabell<Tävlingsbricka> brickor;
        if (Utbyte.tävling_läst) brickor = std::move(data.Bricktabell);
        data.steg(Uppstart_procedur, [&] { Läs_Medlemsregister(); });
        if (Utbyte.tävling_läst) data.Bricktabell = std::move(brickor);
    }
    uppstartssteg(7, "Läser 'Ombrasko' Partnerfil");
    data.steg(Uppstart_procedur, [&] { Läs_Partnerfil(); });

    // Step 8: the end, and on the first start a short wait for the settings button.
    data.steg(Uppstart_procedur, [&] { data.Logga("Start-up: End of settings"); });
    uppstartssteg(8, "Uppstart klar, startar program!");
    uppstart_slut();
    data.steg(Uppstart_procedur, [&] { Layoutpass(); });
    // The pass measures the clock labels with its design captions ("88:88",
    // "Rond 1", "28 Mars"); they show the clock again, as it stood before the
    // restart, rather than the design until the main loop's next pass. At the
    // first start the captions before the pass are the design's own.
    data.steg(Uppstart_procedur, [&] {
        Tidtagare->setText(klockan.stora[0]);
        Rondtext->setText(klockan.stora[1]);
        Tidtagare_Mini1->setText(klockan.små[0]);
    });
    // The main page that a restart at a new size finds built is laid out for the
    // size before the window can draw it, as the first start lays it out, its
    // lists beside the list picture as it stands now.
    const QRect listbild = Image2->isHidden() ? QRect() : Image2->geometry();
    Huvudsida_ny_storlek();
    data.steg(Uppstart_procedur, [&] { ställ_avgiftsraden(); });
    // The clock labels have their boxes for this size now, while a caption may
    // still stand at the font of another (a restart at a new size): each is
    // fitted to its caption before the window can draw it, as at the first
    // start, though the caption is the one fitted before.
    Bilder.klocka = {};
    // The results line, laid out by the pass at the layout's size while a
    // caption of the round stands, is fitted to it between its neighbours.
    data.steg(Uppstart_procedur, [&] {
        if (!Text_Antal->text().isEmpty()) passa_resultatraden();
    });
    passa_småklockor(Uppstart_procedur);
    // The pictures that show were fitted to the room of the size before: each
    // is placed for this room before the window can draw it, the list picture
    // under the small clock as just stacked, and the lists and the big clock
    // make room for them as they now stand.
    placera_bilderna_om(Uppstart_procedur);
    if ((Image2->isHidden() ? QRect() : Image2->geometry()) != listbild) Huvudsida_ny_storlek();
    passa_stora_klocktexter(Bilder.klocka, Uppstart_procedur);
}

void Ombrasko_visa::läs_egen_inställningsfil() {
    Mapp_Speldator = std::string(Standarddator) + "\\c";
    const std::string fil = Show_Mapp + "\\Ombrasko_Show_inst.txt";
    // Only nothing at the name is a missing settings file: anything else there
    // is read, and reported when it cannot be (refused, a folder, a pipe, larger
    // than a settings file is); the defaults then stay.
    if (platform::vid_namnet(fil) != platform::Vid_namnet::Inget) {
        data.steg(Uppstart_procedur,
                  [&] { data.Logga("Start-up:Open settingsfile " + fil + " for Input"); });
        // A file that cannot be read is reported once; the defaults stay.
        const auto färg = läs_egna_inställningsfilen(fil, *this, data, Uppstart_procedur);
        if (färg) {
            QPalette p = Frame[3]->palette();
            p.setColor(QPalette::Window, färg_från_tal(*färg));
            Frame[3]->setPalette(p);
        }
        return;
    }
    data.steg(Uppstart_procedur,
              [&] { data.Logga("Start-up:No settingsfile " + fil + " (Using default)"); });
    const platform::Svar svar =
        host().meddelande(w("     Hittade ingen inställningfil till 'Ombrasko_Show'.\r\n\n"
                            "Filen skall heta '") +
                              fil + w("'.\r\n\nVill Du fortsätta och använda grundinställningar eller avbryta?"),
                          w("Ombrasko - Ingen inställningfil"), platform::Ikon::Fel, platform::Knappar::OkAvbryt);
    if (svar != platform::Svar::Ok) host().avsluta(0);
}

void Ombrasko_visa::uppstart_slut() {
    if (Uppstart_klar != -1) {
        auto paus = [] {
            host().kör_händelser();
            host().vänta_ms(500);
        };
        paus();
        paus();
        host().kör_händelser();
        Label_txt->setText(QString::fromUtf8("Klicka för inställningar!"));
        host().vänta_ms(500);
        for (int i = 0; i < 4; ++i) paus();
    }
    Uppstart_klar = -1;
    Frame_uppstart->setVisible(false);
    Timer1.start();
    Timer2.start();
    setWindowTitle(caption("Klar"));
}

void Ombrasko_visa::Knapp_uppstart_Click() { Knapp_Click(0); }
