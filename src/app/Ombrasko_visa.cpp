#include "app/Ombrasko_visa.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <utility>

#include "app/club_root.h"
#include "app/version.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/qt/qstring_text.h"
#include "platform/single_copy.h"
#include "platform/text.h"

using platform::host;
using platform::Körfel;
using platform::w;

namespace {

constexpr int px(int twips) { return (twips + 7) / 15; }

// Makes a folder when neither a folder nor a file of that name exists.
void skapa_om_saknas(const std::string& mapp) {
    if (platform::finns_mapp(mapp) || platform::finns_fil(mapp)) return;
    if (int e = platform::skapa_mapp(mapp)) throw Körfel(e);
}

// The heartbeat file holds the one line the program writes there: a file far
// larger (another account's, in a shared folder) is not read.
constexpr std::uint64_t Största_räknarfil = 16 * 1024;

// Reads the heartbeat file into `innehåll` (empty when the file is missing):
// 0 or the error number of the read.
int läs_räknarfil(const std::string& fil, bool& finns, std::string& innehåll) {
    platform::Läsfil f(fil);
    finns = f.finns();
    return finns ? f.läs_allt(innehåll, Största_räknarfil) : 0;
}

// A heartbeat file that cannot be read or written is reported once, whatever
// the failures of its read and its write and however they change (another
// account switching what stands at its name), until it is read and written
// again. A failure said before the start-up has read whether the error report
// is kept was only counted: it is said again once the report is kept.
void säg_räknarfilens_fel(Data& data, std::string_view proc, const std::string& fil, int fel, bool& Räknarfil_fel,
                          bool& Räknarfil_fel_skrivet) {
    const bool rapport_förs = platform::tal(data.Felrapportflagga) > 0;
    if (Räknarfil_fel && !Räknarfil_fel_skrivet && rapport_förs) data.fil_gick_bra(fil);
    Räknarfil_fel = true;
    if (data.rapportera_fil(proc, fel, fil)) Räknarfil_fel_skrivet = rapport_förs;
}

}  // namespace

Ombrasko_visa::Ombrasko_visa(Data& d, QWidget* parent)
    : QWidget(parent),
      data(d),
      Grund_Mapp(d.Grund_Mapp),
      Show_Mapp(d.Show_Mapp),
      Text_Mapp(d.Text_Mapp),
      Mode(d.Mode),
      Mapp_Dator(d.Mapp_Dator) {
    // The window as designed: large, with its four frames stacked on each other;
    // the layout pass fits it to the chosen size.
    resize(px(12000), px(9000));
    for (int i = 0; i < 4; ++i) {
        Frame[i] = new QFrame(this);
        Frame[i]->setObjectName(QStringLiteral("Frame_%1").arg(i));
        Frame[i]->setGeometry(0, 0, px(12000), px(9000));
        Frame[i]->setAutoFillBackground(true);
        Frame[i]->setVisible(i == 0);
    }
    {
        QPalette p = Frame[3]->palette();
        p.setColor(QPalette::Window, Qt::black);
        Frame[3]->setPalette(p);
    }
    // While a check-in question or the payment window has the window disabled,
    // the room still reads the big screen: disabled widgets draw in the colours
    // of enabled ones instead of greying out.
    {
        QPalette p = palette();
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto roll = static_cast<QPalette::ColorRole>(r);
            p.setColor(QPalette::Disabled, roll, p.color(QPalette::Active, roll));
        }
        setPalette(p);
    }

    // The start-up box fills the small start-up window of 5400 x 1450 twips.
    Frame_uppstart = new QFrame(Frame[0]);
    Frame_uppstart->setObjectName("Frame_uppstart");
    Frame_uppstart->setFrameShape(QFrame::Box);
    Frame_uppstart->setGeometry(0, 0, px(5400), px(1450));
    Label_txt = new QLabel(Frame_uppstart);
    Label_txt->setObjectName("Label_txt");
    Label_txt->setGeometry(px(120), px(90), px(5160), px(480));
    QFont f = Label_txt->font();
    f.setBold(true);
    f.setPointSize(11);
    Label_txt->setFont(f);
    Label_version = new QLabel(Frame_uppstart);
    Label_version->setObjectName("Label_version");
    Label_version->setGeometry(px(120), px(900), px(3000), px(330));
    Knapp_uppstart = new QPushButton(QString::fromUtf8("Inställningar"), Frame_uppstart);
    Knapp_uppstart->setObjectName("Knapp_uppstart");
    Knapp_uppstart->setGeometry(px(3600), px(840), px(1620), px(420));
    connect(Knapp_uppstart, &QPushButton::clicked, this, [this] { Knapp_uppstart_Click(); });

    Tidtagare_Mini1 = new QLabel(Frame[1]);
    Tidtagare_Mini1->setObjectName("Tidtagare_Mini1");
    skapa_layoutkontroller();
    skapa_bildkontroller();
    skapa_listetiketter();

    // Intervals at creation. The main loop ticks every 100 ms until its first
    // pass sets 1000 ms; the picture scheduler's first tick comes after 200 ms
    // and each tick sets its one second.
    Timer1.setInterval(100);
    Timer2.setInterval(3000);  // the blink's first tick; each tick then sets 300 ms
    Timer3.setInterval(100);
    Timer4.setInterval(200);
    Timer5.setInterval(100);
    Timer6.setInterval(200);
    Timer7.setInterval(500);
    Timer8.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(&Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
    connect(&Timer4, &QTimer::timeout, this, [this] { Timer4_Timer(); });
    connect(&Timer5, &QTimer::timeout, this, [this] { Timer5_Timer(); });
    connect(&Timer6, &QTimer::timeout, this, [this] { Timer6_Timer(); });
    connect(&Timer7, &QTimer::timeout, this, [this] { Timer7_Timer(); });
    connect(&Timer8, &QTimer::timeout, this, [this] { Timer8_Timer(); });
    // Running from the creation of the window: heartbeat, remote contact, club root.
    Timer4.start();
    Timer5.start();
    Timer7.start();

    Resultat_inne.skapa(100);
    Resultat_kvar.skapa(100);
    for (auto& r : Resultat_inne) r.skapa(100);
    for (auto& r : Resultat_kvar) r.skapa(100);
    skapa_förslagsramar();
    skapa_parbortruta();
}

Ombrasko_visa::~Ombrasko_visa() = default;

void Ombrasko_visa::Form_Load() {
    constexpr std::string_view proc = "Ombrasko_visa:Form_Load";
    Mappkoll_startad = 0;
    data.steg(proc, [&] {
        Timer1.stop();
        Timer2.stop();
        Timer3.stop();
        Timer6.stop();
        Timer8.stop();
    });
    data.steg(proc, [&] {
        const QScreen* s = QGuiApplication::primaryScreen();
        if (!s) throw Körfel(platform::Fel_ogiltigt_anrop);
        // The screen's size in twips divided by 15: its size in pixels.
        Screen_Width = platform::till_int16(s->geometry().width());
        Screen_Height = platform::till_int16(s->geometry().height());
    });
    data.steg(proc, [&] { Frame_uppstart->setVisible(true); });
    // The prices until a competition gives its own; at a restart the
    // competition's stay, since it is read again only at its next save, and a
    // payment meanwhile is charged at its prices.
    if (!Utbyte.tävling_läst) {
        Spelavgift_belopp = "30";
        Kaffe_Belopp = "10";
        Smorgas_Belopp = "15";
        Bulle_Belopp = "5";
    }
    data.steg(proc, [&] {
        Frame[0]->setVisible(true);
        Frame[1]->setVisible(false);
        Frame[2]->setVisible(false);
        Frame[0]->move(0, 0);
    });
    data.Programidentitet = 1;
    Autobekräftelse = 1;
    Omstartsräknare = 1;
    data.steg(proc, [&] { skapa_om_saknas("C:\\ombrasko"); });
    data.steg(proc, [&] { skapa_om_saknas("C:\\ombrasko\\show"); });

    const app::Förstarot rot = app::förstarot(Programmapp);
    Grund_Mapp = rot.Grund_Mapp;
    if (rot.från_mappnamn && !platform::finns_mapp(Grund_Mapp) && !platform::finns_fil(Grund_Mapp)) {
        Avsluta_med_meddelande(w("Ombraskomappen '") + Grund_Mapp + w("' finns INTE för att det skall fungera!\r\n"
                                                                   "Mapparna skall ha samma slutnamn t.ex. '") +
                                   Grund_Mapp + "' och '" + Programmapp + "'\r\n\n" +
                                   w("Kontrollera stavningen, programmet avslutas!"),
                               w("Ombrasko_Show olika ändelser på mapparna!"));
    }
    Show_Mapp = Grund_Mapp + "\\show";
    Text_Mapp = Grund_Mapp + "\\txt\\";
    data.steg(proc, [&] { skapa_om_saknas(Text_Mapp); });
    // A club root's own show folder is made too: without it neither the log nor
    // the heartbeat file could be written.
    data.steg(proc, [&] { skapa_om_saknas(Show_Mapp); });
    data.steg(proc, [&] { skapa_om_saknas(Show_Mapp + "\\logg"); });
    Räknarfil = Show_Mapp + "\\Ombrasko_Show_Counter.txt";

    // A running copy on this show folder holds its lock for its whole life,
    // whatever it is doing; a load of this copy keeps its own lock, and one on
    // another show folder takes that folder's. The heartbeat test below still
    // runs, also when the lock cannot be taken.
    platform::Kopielåssvar lås;
    if (data.steg(proc, [&] { lås = platform::ta_kopielåset(Show_Mapp); })) {
        if (lås.läge == platform::Kopielåsläge::Annan_kopia)
            Avsluta_med_meddelande(w("Det finns redan ett Ombrasko SHOW-program igång!"),
                                   "Ombrasko Show programkontroll");
        if (lås.läge == platform::Kopielåsläge::Hållet) {
            Kopielås_fel = {};
        } else if (!Kopielås_fel.upptaget) {
            Kopielås_fel = {true, lås.fel, platform::kopielåsets_fel(lås)};
        }
        säg_kopielåsets_fel();
    }

    // Only another copy can change the heartbeat file while this one sleeps.
    data.steg(proc, [&] {
        bool finns = false;
        std::string innehåll;
        if (int e = läs_räknarfil(Räknarfil, finns, innehåll))
            säg_räknarfilens_fel(data, proc, Räknarfil, e, Räknarfil_fel, Räknarfil_fel_skrivet);
        else if (finns) Räknarvärde = app::sista_fält(innehåll, Räknarvärde);
    });
    host().vänta_ms(300);
    bool annan_kopia = false;
    data.steg(proc, [&] {
        bool finns = false;
        std::string innehåll;
        if (int e = läs_räknarfil(Räknarfil, finns, innehåll)) {
            säg_räknarfilens_fel(data, proc, Räknarfil, e, Räknarfil_fel, Räknarfil_fel_skrivet);
            return;
        }
        if (!finns) return;
        const std::string nu = app::sista_fält(innehåll, "");
        annan_kopia = platform::tal(Räknarvärde) != platform::tal(nu);
    });
    if (annan_kopia)
        Avsluta_med_meddelande(w("Det finns redan ett Ombrasko SHOW-program igång!"), "Ombrasko Show programkontroll");
}

void Ombrasko_visa::säg_kopielåsets_fel() {
    if (Kopielås_fel.text.empty() || platform::tal(data.Felrapportflagga) <= 0) return;
    const std::string text = std::exchange(Kopielås_fel.text, {});
    data.rapportera("Ombrasko_visa:Form_Load", Kopielås_fel.nummer, text);
}

void Ombrasko_visa::Avsluta_med_meddelande(const std::string& text, const std::string& rubrik) {
    for (QTimer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer8}) t->stop();
    host().avsluta_med_meddelande(text, rubrik, platform::Ikon::Fel);
    std::_Exit(0);  // a host's avsluta_med_meddelande never returns
}

void Ombrasko_visa::Timer4_Timer() {
    constexpr std::string_view proc = "Ombrasko_visa:Timer4_Timer";
    // A heartbeat file that cannot be read or written stays so for a while (a
    // missing folder, a full or read-only disk, something another account put
    // at its name): its failure is reported once, at the tick it begins, and
    // its end at the tick the file is read and written again, not five times a
    // second in between. When the read and the write fail for one cause, or for
    // two, one report says it.
    int fel = 0;
    {
        bool finns = false;
        std::string innehåll;
        fel = läs_räknarfil(Räknarfil, finns, innehåll);
        if (fel == 0 && finns) Räknarvärde = app::sista_rad(innehåll, Räknarvärde);
    }
    Räknarvärde = app::nästa_räknarvärde(Räknarvärde);
    if (const int e = platform::skriv_rader(Räknarfil, {Räknarvärde}); e != 0 && fel == 0) fel = e;
    if (fel != 0) {
        säg_räknarfilens_fel(data, proc, Räknarfil, fel, Räknarfil_fel, Räknarfil_fel_skrivet);
    } else if (Räknarfil_fel) {
        Räknarfil_fel = false;
        data.fil_gick_bra(Räknarfil);
        if (data.filfel_sades(Räknarfil)) {
            std::string text = std::string(proc) + " - 0 - Heartbeat file " + Räknarfil + " written again";
            data.Felrapport(text, "2");
        }
    }
}

void Ombrasko_visa::Timer7_Timer() {
    Timer7.setInterval(20000);
    // The start-up sequence lets events run at each step and may wait for an
    // answer to a box; a restart in the middle of it would reset what it is
    // building. The watcher looks again at its next pass.
    if (Timer3_djup_ > 0) return;
    const std::string gammal = Grund_Mapp;
    const std::vector<std::string> kandidater = app::kandidatrötter();
    const auto vinnare = app::välj_rot(kandidater);
    // No candidate with an alert file (a fresh install, or the file deleted while
    // running): the root stays, as the load set it or the watcher chose it last.
    const std::string vald = vinnare ? kandidater[*vinnare] : Mappkoll_startad == 0 ? gammal : Vald_rot;

    if (Mappkoll_startad == 0) {
        Grund_Mapp = vald;
        Text_Mapp = Grund_Mapp + "\\txt\\";
        Show_Mapp = Grund_Mapp + "\\show\\";
        Vald_rot = vald;
        Mappkoll_startad = -1;
        Timer3.start();
        return;
    }
    if (Mode > "0") {
        // The start-up has put the scoring computer's network folders in place;
        // they stay. Only a change of this computer's own choice restarts.
        if (vald != Vald_rot) {
            Vald_rot = vald;
            Form_Load();
        }
        return;
    }
    Grund_Mapp = vald;
    Text_Mapp = Grund_Mapp + "\\txt\\";
    Show_Mapp = Grund_Mapp + "\\show\\";
    Vald_rot = vald;
    if (Grund_Mapp != gammal) Form_Load();
}

void Ombrasko_visa::Form_Unload(int16& Cancel) {
    constexpr std::string_view proc = "Ombrasko_visa:Form_Unload";
    data.Loggflagga = "1";
    std::string slutrad = "Ombrasko_Show ****************************   END Program *** Version " +
                          app::versionstext_slut() + " **********";
    platform::Svar svar = platform::Svar::Nej;
    data.steg(proc, [&] {
        svar = host().meddelande("Skall Ombrasko_Show avslutas!", "Ombrasko - Avslut program",
                                 platform::Ikon::Fel, platform::Knappar::JaNejStandardNej);
    });
    if (svar != platform::Svar::Ja) {
        Cancel = 1;
        return;
    }
    data.steg(proc, [&] { data.Logga(slutrad); });
    host().avsluta(0);
}

void Ombrasko_visa::closeEvent(QCloseEvent* e) {
    int16 Cancel = 0;
    Form_Unload(Cancel);
    if (Cancel) e->ignore();
    else e->accept();
}
