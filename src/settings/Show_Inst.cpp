// The settings dialog: its controls, load, size list, colour labels, mode frame
// and folder test, save and close.
#include "settings/Show_Inst.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPixmap>
#include <QPainter>

#include "app/Ombrasko_visa.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/qt/qstring_text.h"
#include "platform/text.h"
#include "settings/Show_Ljud.h"
#include "settings/Show_variabler.h"
#include "settings/own_settings_file.h"

using inst::Klicketikett;
using inst::Kryssruta;
using inst::plats;
using platform::host;
using platform::Körfel;
using platform::qs;

namespace {

// Every caption and tooltip literal in this dialog is UTF-8 and passes through here, so the
// Swedish letters reach Qt intact.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// These names are the step and report names that the save, the connection test and the mode
// handler pass to data.steg and data.rapportera.
constexpr std::string_view kSpara = "Ombrasko_Show_Inst:Knapp_spara_Click";
constexpr std::string_view kProva = "Ombrasko_Show_Inst:Knapp_prova_Click";
constexpr std::string_view kMode = "Ombrasko_Show_Inst:Option_mode_Click";

// Stays in the list's edit field while no entry is chosen. Form_Load sets it again after it fills
// the list, because filling the list could otherwise leave another text there.
const char* const kResolutionPrompt = " Välj skärmupplösning";  // UTF-8: set through u()

// Builds a label and places it with plats. Captions default to left and vertically centred; the
// time and count rows pass right alignment so that their text ends next to their boxes.
QLabel* etikett(QWidget* förälder, const char* text, int l, int t, int w, int h,
                Qt::Alignment j = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* e = new QLabel(u(text), förälder);
    plats(e, l, t, w, h);
    e->setAlignment(j);
    return e;
}

// Boxes created with zero place values are placed afterwards by i_lucka, inside a gap of their
// caption. The text is centred because most boxes hold short numbers.
QLineEdit* ruta(QWidget* förälder, const char* namn, int l, int t, int w, int h = 285) {
    auto* r = new QLineEdit(förälder);
    r->setObjectName(u(namn));
    r->setAlignment(Qt::AlignCenter);
    plats(r, l, t, w, h);
    return r;
}

// A Kryssruta with an object name and a place. The default height of 255 is shorter than a box's
// 285.
Kryssruta* kryss(QWidget* förälder, const char* namn, const char* text, int l, int t, int w, int h = 255) {
    auto* k = new Kryssruta(u(text), förälder);
    k->setObjectName(u(namn));
    plats(k, l, t, w, h);
    return k;
}

// A framed group with its caption on the frame's top line; its controls are
// placed from the group's top left corner.
QWidget* ram(QWidget* förälder, const char* rubrik, int l, int t, int w, int h) {
    auto* g = new QWidget(förälder);
    plats(g, l, t, w, h);
    auto* kant = new QFrame(g);
    kant->setFrameShape(QFrame::Box);
    kant->setFrameShadow(QFrame::Sunken);
    // The border starts 6 pixels down, so the caption placed at the top crosses its top line. The
    // caption's filled background then hides the line behind the words.
    kant->setGeometry(0, 6, g->width(), g->height() - 6);
    auto* r = new QLabel(u(rubrik), g);
    r->setObjectName(QStringLiteral("ramrubrik"));
    r->setAutoFillBackground(true);
    r->setContentsMargins(2, 0, 2, 0);
    r->adjustSize();
    r->move(6, 0);
    return g;
}

// The box's background in the colour of a button face.
void knappyta(QLineEdit* r) { inst::sätt_färg(r, QPalette::Base, r->palette().color(QPalette::Button)); }

// Puts a box into the n-th gap (a run of two or more blanks) of a label's caption.
void i_lucka(QLabel* e, QLineEdit* r, int n) {
    const QString t = e->text();
    const QFontMetrics fm(e->font());
    int funna = 0;
    // Single blanks are skipped: only a run of two or more blanks counts as a gap. For "Visa
    // tiondelar under          tiodels sekunder", gap 0 follows "Visa" and gap 1 follows "under".
    for (int i = 0; i < t.size();) {
        if (t[i] != ' ' || i + 1 >= t.size() || t[i + 1] != ' ') {
            ++i;
            continue;
        }
        int j = i;
        while (j < t.size() && t[j] == ' ') ++j;
        if (funna++ == n) {
            // The box starts 3 pixels into the gap and is 6 pixels narrower than it, but never
            // narrower than 24. It stands 2 pixels above and below the label's text line. A
            // caption with fewer gaps than n leaves the box where it was created.
            const int x = e->x() + fm.horizontalAdvance(t.left(i)) + 3;
            const int bredd = std::max(24, fm.horizontalAdvance(t.mid(i, j - i)) - 6);
            r->setGeometry(x, e->y() - 2, bredd, e->height() + 4);
            r->raise();
            return;
        }
        // Jumping to the end of the run makes a run of blanks count as one gap.
        i = j;
    }
}

// The small picture in the top left corner.
QPixmap hörnbild(int sida) {
    // The picture is drawn at the label's own width, so it fills the square label exactly: a white
    // ring set 6 pixels in, with two lines from its centre, one up and one to the right.
    QPixmap p(sida, sida);
    p.fill(QColor(0, 0, 128));
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(Qt::white, 3));
    m.drawEllipse(QRect(6, 6, sida - 12, sida - 12));
    m.drawLine(sida / 2, sida / 2, sida / 2, 12);
    m.drawLine(sida / 2, sida / 2, sida - 14, sida / 2);
    return p;
}

std::string text_av(const QLineEdit* r) { return platform::från_qs(r->text()); }

}  // namespace

// No parent makes this a window of its own. WA_DeleteOnClose deletes the object after it closes,
// which is why handlers that run events check a QPointer before they touch members. bygg must run
// before Form_Load, which fills the controls bygg creates.
Show_Inst::Show_Inst(Ombrasko_visa& v) : QWidget(nullptr), visa(v), data(v.data) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Show_Inst"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(u("Ombrasko - Inställningar"));
    setFont(inst::dialogfont());
    setFixedSize(630, 511);  // 9450 x 7665 twips
    // Label_Färg_Click asks only through this member and treats an empty chooser as a cancel. A
    // cancelled dialog gives an invalid colour, which becomes nullopt here.
    Färgväljare = [this](const QColor& start) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(start, this);
        if (!c.isValid()) return std::nullopt;
        return c;
    };
    bygg();
    Form_Load();
}

Show_Inst::~Show_Inst() = default;

void Show_Inst::bygg() {
    auto* bild = new QLabel(this);
    plats(bild, 60, 60, 672, 672);
    bild->setPixmap(hörnbild(bild->width()));

    // ---- Times column ----
    auto* tider = etikett(this, "Tider ", 840, 150, 2700, 480);
    tider->setFont(inst::rubrikfont());
    struct Tidrad {
        QLineEdit** ruta;
        const char* namn;
        const char* text;
        const char* enhet;
        const char* tips;
    };
    // Each row gets a right-aligned caption, a 600-wide box at 2340 with its tooltip, and a unit
    // label when enhet is set. The box is written back into the member its ruta pointer names, so
    // the rest of the dialog reaches it by that member.
    const Tidrad rader[] = {  // UTF-8: set through u()
        {&Txt_Tid_startupp, "Txt_Tid_startupp", "Startuptid program", "sekunder", "Tid som intro med bild visas "},
        {&Txt_Tid_välkommen, "Txt_Tid_välkommen", "Välkomsttext par", "sekunder", "Tid som par hälsas välkomna"},
        {&Txt_Tid_Starttid, "Txt_Tid_Starttid", "Starttid innan spel", "sekunder",
         "Tid mellan guidekort klara och rondstart (Till bords)"},
        {&Txt_Tid_rond, "Txt_Tid_rond", "Rond (Speltid/bricka)", "sekunder",
         "Rondtid per bricka normalt 450 för 15 minuter vid 2 brickor"},
        {&Txt_Rondshow, "Txt_Rondshow", "Visa rond vid rondstart", "sekunder",
         "Tid som rondnummer visas vid rondens början"},
        {&Txt_Tid_varning, "Txt_Tid_varning", "Varning innan rond slut", "sekunder",
         "Tid när varning börjar visas vid rondslut"},
        {&Txt_Tid_visares, "Txt_Tid_visares", "Visa resultat innan rond slut", "sekunder",
         "Tiden som resultat visas innan rondens slut"},
        {&Txt_Tid_byte, "Txt_Tid_byte", "Byte mellan ronder", "sekunder", "Tiden för byte mellan ronder"},
        {&Txt_Pretime, "Txt_Pretime", "Tid innan cafe som visas", "sekunder",
         "Tid innan kaffetime visas på rond innan kaferast"},
        {&Txt_Tid_paus, "Txt_Tid_paus", "Kafferast", "minuter", "Anger hur många minuter kafferasten skall vara"},
        {&Txt_Tid_Visacafe1, "Txt_Tid_Visacafe1", "Visa halvtidsresultat vid café", "sekunder",
         "Tid när halvtidsresultat visas vid kafferastens början"},
        {&Txt_Tid_Visacafe2, "Txt_Tid_Visacafe2", "Visa halvtidsresultat efter café", "sekunder",
         "Tid när resultat visas innan kafferastens slut"},
        {&Txt_Tid_visasista, "Txt_Tid_visasista", "Visa resultat under sista rond", "sekunder",
         "Tid när resultat visas innan sista rond slut"},
        {&Txt_Pausrond, "Txt_Pausrond", "Paus efter rond", nullptr,
         "Antal ronder innan kaffe (Om auto tas siffran från Ombrasko)"},
    };
    int topp = 900;
    for (const auto& r : rader) {
        auto* e = etikett(this, r.text, 60, topp, 2220, 285, Qt::AlignRight | Qt::AlignVCenter);
        // Only the coffee-break row's caption carries its own tooltip; every other tooltip sits on
        // the box.
        if (r.ruta == &Txt_Tid_paus) e->setToolTip(u("Kafferasten tid"));
        *r.ruta = ruta(this, r.namn, 2340, topp, 600);
        (*r.ruta)->setToolTip(u(r.tips));
        knappyta(*r.ruta);
        if (r.enhet) etikett(this, r.enhet, 3000, topp, 675, 285);
        topp += 300;
    }
    // After the 14 rows topp is 5100, so topp - 300 = 4800 is the Txt_Pausrond row. That row has
    // no unit, so the Auto box takes the unit column there.
    Check_Autopaus = kryss(this, "Check_Autopaus", "Auto", 3000, topp - 300, 720, 285);
    Check_Autopaus->setToolTip(u("Vid 'auto' så räknar programmet ut när det är dax för kafferast. Om udda antal "
                                 "ronder så är det den senare av de två i mitten"));

    // ---- Counts ----
    auto* antal = etikett(this, "Antal", 3840, 60, 1500, 480);
    antal->setFont(inst::rubrikfont());
    struct Antalrad {
        QLineEdit** ruta;
        const char* namn;
        const char* text;
        const char* tips;
    };
    const Antalrad antalrader[] = {  // UTF-8: set through u()
        {&Txt_pair, "Txt_pair", "Antal bord kvar innan byte ", "Rondtid slut om så många par kvar"},
        {&Txt_cafepair, "Txt_cafepair", "Ej klara bord inför kafferast", "Kafferast snabbare när så många kvar"},
        {&Txt_lastpair, "Txt_lastpair", "Ej klara bord inför sista ronden",
         "Ronden slut när det är så många par kvar på sista ronden"},
    };
    // The three count rows stand 285 apart, at 540, 825 and 1110.
    topp = 540;
    for (const auto& r : antalrader) {
        etikett(this, r.text, 3720, topp, 2280, 270, Qt::AlignRight | Qt::AlignVCenter);
        *r.ruta = ruta(this, r.namn, 6060, topp, 540, 270);
        (*r.ruta)->setToolTip(u(r.tips));
        knappyta(*r.ruta);
        topp += 285;
    }

    // ---- Automatic choices ----
    QWidget* auto_ram = ram(this, "Inställningar för automatval", 3840, 1440, 2535, 2820);
    auto* autoval = etikett(auto_ram, "Autoval", 120, 240, 2300, 450);
    autoval->setFont(inst::rubrikfont());
    struct Autorad {
        Kryssruta** ruta;
        const char* namn;
        const char* text;
        const char* tips;
    };
    const Autorad autorader[] = {  // UTF-8: set through u()
        {&Check_Auto_Namn, "Check_Auto_Namn", "Inmatning av namn",
         "Inmatning av namn via Ombrasko-Show (Välj även funktion i Ombrasko under tävlingsinställning"},
        {&Check_Auto_Starttimer, "Check_Auto_Starttimer", "Starta timer",
         "Skall timer startas automatisk? Om ja bocka för."},
        {&Check_Auto_Visatimer, "Check_Auto_Visatimer", "Visa timer efter bordstid", nullptr},
        {&Check_Auto_Rondslut, "Check_Auto_Rondslut", "Rondslut", nullptr},
        {&Check_Auto_Visares, "Check_Auto_Visares", "Visa resultat vid rondslut", nullptr},
        {&Check_Auto_Rondadd, "Check_Auto_Rondadd", "Rondslut addera", "Addera tid till nästa rond om alla klara tidigt."},
        {&Check_Auto_visasista, "Check_Auto_visasista", "Visa resultat under sista rond", nullptr},
        {&Check_Auto_VisaCafe, "Check_Auto_VisaCafe", "Visa resultat vid cafétid", nullptr},
        {&Check_Auto_Parbort, "Check_Auto_Parbort", "Tag bort par-meny", nullptr},
    };
    // Nine boxes 225 apart end at 690 + 8 × 225 = 2490, inside the group's height of 2820.
    topp = 690;
    for (const auto& r : autorader) {
        *r.ruta = kryss(auto_ram, r.namn, r.text, 120, topp, 2385, 225);
        if (r.tips) (*r.ruta)->setToolTip(u(r.tips));
        topp += 225;
    }

    // ---- Mode and folders ----
    auto* mappar = etikett(this, "Mappar", 6840, 0, 2400, 420);
    mappar->setFont(inst::rubrikfont());
    QWidget* mode = ram(this, "Mode", 6720, 396, 2655, 3852);
    mode->setToolTip(u("Här ställer man in i vilken mode 'Ombrasko_Show' skall fungera. Man kan prova om man "
                       "skrivit rätt nätverksnamn!"));
    // The button order is the mode number: Form_Load checks button 0 for Mode "0", 1 for "1" and 2
    // for anything else, and dialogvärden reports the checked button's index.
    const char* const modetexter[3] = {"Master, samma dator (C:)", "Master, dator enl. nedan",
                                       "Slave,   dator enl. nedan"};
    const char* const modetips[3] = {  // UTF-8: set through u()
        "Normalt om Show skall visas på Ombrasko-datorn",
        "Show på annan dator än Ombrasko-datorn. Ställ in i nätverket på den dator som Ombrasko körs på. "
        "T.ex. 'KLUBB'",
        "Följer vad Masterdatorn visar. Ställ in datornamn för 'Master'-datorns namn. T.ex 'VISNINGSDATOR\\C'"};
    for (int i = 0; i < 3; ++i) {
        Option_mode[i] = new QRadioButton(u(modetexter[i]), mode);
        Option_mode[i]->setObjectName(QStringLiteral("Option_mode_%1").arg(i));
        Option_mode[i]->setToolTip(u(modetips[i]));
        plats(Option_mode[i], 120, 240 + 240 * i, 2415, 240);
        // toggled fires both for the button being unchecked and for the one being checked. Acting
        // only on true runs Option_mode_Click once per change, for the new mode.
        connect(Option_mode[i], &QRadioButton::toggled, this, [this, i](bool på) {
            if (på) Option_mode_Click(i);
        });
    }
    etikett(mode, "Datornamn till Master", 240, 960, 2300, 195);
    Txt_mapp_Dator = ruta(mode, "Txt_mapp_Dator", 120, 1140, 2415);
    knappyta(Txt_mapp_Dator);
    auto* hjälp1 = etikett(mode, "Skriv datorns namn t.ex. 'KLUBB'", 120, 1440, 2475, 255);
    inst::sätt_färg(hjälp1, QPalette::WindowText, QColor(0, 128, 0));
    etikett(mode, "Datornamn till Ombrasko (Kassa)", 60, 1800, 2475, 195);
    Txt_mapp_speldator = ruta(mode, "Txt_mapp_speldator", 120, 1980, 2355);
    Txt_mapp_speldator->setToolTip(u("Om den egna datorn skriv \"C:\" om annan skriv sökvägen t.ex. \"KASSADATOR\""));
    knappyta(Txt_mapp_speldator);
    auto* hjälp2 = etikett(mode, "Om egen dator skriv 'C:' annars skriv datorns namn.", 120, 2280, 2475, 390);
    hjälp2->setWordWrap(true);
    inst::sätt_färg(hjälp2, QPalette::WindowText, QColor(0, 128, 0));
    for (int i = 0; i < 2; ++i) {
        Knapp_prova[i] = new QPushButton(u("Prova förbindelse"), mode);
        Knapp_prova[i]->setObjectName(QStringLiteral("Knapp_prova_%1").arg(i));
        Knapp_prova[i]->setToolTip(u("Testar om man kan läsa en mapp på denna dator. Glöm ej att spara!"));
        // Test 0 sits on the left and test 1 on the right. Each button passes its own index, which
        // Knapp_prova_Click uses to choose the folder and the answer label. Option_mode_Click
        // decides which of the two are visible.
        plats(Knapp_prova[i], i == 0 ? 45 : 1350, 2700, 1290, 435);
        connect(Knapp_prova[i], &QPushButton::clicked, this, [this, i] { Knapp_prova_Click(i); });
        Label_svar[i] = new QLabel(u("Svar"), mode);
        Label_svar[i]->setObjectName(QStringLiteral("Label_svar_%1").arg(i));
        Label_svar[i]->setAlignment(Qt::AlignCenter);
        QFont f = Label_svar[i]->font();
        f.setBold(true);
        Label_svar[i]->setFont(f);
        inst::sätt_färg(Label_svar[i], QPalette::WindowText, QColor(0, 0, 128));
        Label_svar[i]->setToolTip(u("Här visas resultat. OK om man hittar mappen på nätverksdatorn eller Err om ej. "
                                    "Numret uppdateras för varje försök."));
        plats(Label_svar[i], i == 0 ? 45 : 1350, i == 0 ? 3192 : 3180, 1290, 255);
    }
    Knapp_Ljud = new QPushButton(u("Ljudinställningar"), mode);
    Knapp_Ljud->setObjectName(QStringLiteral("Knapp_Ljud"));
    Knapp_Ljud->setToolTip(u("Här kan man ställa in olika ljud för olika händelser"));
    plats(Knapp_Ljud, 60, 3480, 1380, 315);
    connect(Knapp_Ljud, &QPushButton::clicked, this, [this] { Knapp_Ljud_Click(); });
    Knapp_variabel = new QPushButton(u("Variablar"), mode);
    Knapp_variabel->setObjectName(QStringLiteral("Knapp_variabel"));
    Knapp_variabel->setToolTip(u("Här visas olika variabler"));
    plats(Knapp_variabel, 1500, 3480, 1095, 315);
    connect(Knapp_variabel, &QPushButton::clicked, this, [this] { Knapp_variabel_Click(); });

    // ---- Info text ----
    QWidget* info = ram(this, "Informationstext   (Markera om information skall visas. Ändra text o spara)", 3840,
                       4260, 5532, 912);
    Check_info = kryss(info, "Check_info", "", 120, 270, 255, 285);
    Check_info->setToolTip(u("Markera denna ruta om Du vill visa texten"));
    Text_Info = ruta(info, "Text_Info", 420, 240, 3360, 315);
    {
        QFont f = Text_Info->font();
        f.setBold(true);
        Text_Info->setFont(f);
    }
    const char* const färgtexter[2] = {"Text", "Bakgrund"};
    for (int i = 0; i < 2; ++i) {
        // Label 0 chooses the text colour and label 1 the background colour. Their click callbacks
        // are set at the end of bygg.
        Label_Färg[i] = new Klicketikett(u(färgtexter[i]), info);
        Label_Färg[i]->setObjectName(QStringLiteral("Label_Färg_%1").arg(i));
        plats(Label_Färg[i], i == 0 ? 3900 : 4620, 240, i == 0 ? 660 : 780, 315);
    }
    auto* infotider = etikett(info, "Visa           tiondelar under          tiodels sekunder", 420, 600, 5000, 255);
    // Placed by i_lucka in the caption's first gap. At most three characters fit the short gap.
    Text_infotid = ruta(info, "Text_infotid", 0, 0, 0);
    Text_infotid->setMaxLength(3);
    Text_infotid->setToolTip(u("Ange hur länge bilden skall visas"));
    Text_Infototal = ruta(info, "Text_Infototal", 0, 0, 0);
    Text_Infototal->setToolTip(u("Antal sekunder innan nästa reklam 0-5 minuter"));
    i_lucka(infotider, Text_infotid, 0);
    i_lucka(infotider, Text_Infototal, 1);

    // ---- Pictures ----
    QWidget* bilder = ram(this, "Information, sponsorbilder", 4260, 5220, 3012, 2412);
    bilder->setToolTip(u("Denna ruta handlar om information och reklam från sponsorer"));
    Check_Reklam = kryss(bilder, "Check_Reklam", "Visa bild mitten över t.ex. resultat", 60, 180, 2900);
    Check_Reklam->setToolTip(u("Show kan visa information eller reklam i form av Jpg eller Gif-filer. Dessa skall "
                               "ligga i mappan \"C:\\ombrasko\\bilder\""));
    auto* kanal1 = etikett(bilder, "Visa          sek              under sekunder", 60, 440, 2900, 255);
    Text_Reklam = ruta(bilder, "Text_Reklam", 0, 0, 0);
    Text_Reklam->setToolTip(u("Antal sekunder per minut. Max 50 sekunder"));
    Text_Reklam_Period = ruta(bilder, "Text_Reklam_Period", 0, 0, 0);
    Text_Reklam_Period->setToolTip(u("Ange intervall till nästa bild"));
    i_lucka(kanal1, Text_Reklam, 0);
    i_lucka(kanal1, Text_Reklam_Period, 1);
    const char* const egentexter[2] = {"Resultatsida", "Egen sida"};
    const char* const egentips[2] = {"Skall bilden visas över resultatsidan", "Skall bilderna visas på egen sida"};  // UTF-8: set through u()
    for (int i = 0; i < 2; ++i) {
        // Option 0, "Resultatsida", is checked by Form_Load when Reklam_Egen is non-zero, and
        // dialogvärden stores its state as Reklam_resultatsida.
        Option_ReklamEgen[i] = new QRadioButton(u(egentexter[i]), bilder);
        Option_ReklamEgen[i]->setObjectName(QStringLiteral("Option_ReklamEgen_%1").arg(i));
        Option_ReklamEgen[i]->setToolTip(u(egentips[i]));
        plats(Option_ReklamEgen[i], i == 0 ? 60 : 1290, 720, i == 0 ? 1230 : 1050, 255);
    }
    // The third colour label sets only a background. On a choice Label_Färg_Click also paints the
    // main window's Frame[3] with it.
    Label_Färg[2] = new Klicketikett(u("Färg"), bilder);
    Label_Färg[2]->setObjectName(QStringLiteral("Label_Färg_2"));
    plats(Label_Färg[2], 2370, 720, 570, 255);
    Check_Reklamstart =
        kryss(bilder, "Check_Reklamstart", "Visa bilder på höger sida vid resultat", 60, 1020, 2900);
    Check_Reklamstart->setToolTip(u("Både jpg och gif tillåtna. Markera om bilderna skall visas på startlista och "
                                    "resultat nere till höger"));
    auto* kanal2 = etikett(bilder, "Visa i            sek Byt bild efter             sek", 60, 1290, 2900, 255);
    Text_ReklamVisa = ruta(bilder, "Text_ReklamVisa", 0, 0, 0);
    Text_ReklamVisa->setMaxLength(3);
    Text_ReklamVisa->setToolTip(u("Ange hur länge bilden skall visas"));
    Text_ReklamStartTid = ruta(bilder, "Text_ReklamStartTid", 0, 0, 0);
    Text_ReklamStartTid->setToolTip(u("Antal sekunder innan nästa reklam 0-5 minuter"));
    i_lucka(kanal2, Text_ReklamVisa, 0);
    i_lucka(kanal2, Text_ReklamStartTid, 1);
    Check_Bildrond = kryss(bilder, "Check_Bildrond", "Visa bilder på höger sida vid  rondtid", 60, 1590, 2900);
    Check_Bildrond->setToolTip(u("Markera denna ruta om Du vill visa bilder under ronden"));
    auto* kanal3 = etikett(bilder, "Visa i            sek Byt bild efter             sek", 60, 1860, 2900, 255);
    Text_Rondvisa = ruta(bilder, "Text_Rondvisa", 0, 0, 0);
    Text_Rondvisa->setToolTip(u("Ange hur länge bilden skall visas"));
    Text_Rondtid = ruta(bilder, "Text_Rondtid", 0, 0, 0);
    Text_Rondtid->setToolTip(u("Ange när bild skall bytas"));
    i_lucka(kanal3, Text_Rondvisa, 0);
    i_lucka(kanal3, Text_Rondtid, 1);

    // ---- Screen size ----
    QWidget* skärm = ram(this, "Skärmstorlek", 60, 5340, 4155, 1632);
    Option_Size[0] = new QRadioButton(u("Välj fast bredd-höjd"), skärm);
    Option_Size[0]->setToolTip(u("Här väljer Du fast inställning på skärmen"));
    plats(Option_Size[0], 60, 240, 1920, 285);
    Option_Size[1] = new QRadioButton(u("Manuell bredd-höjd"), skärm);
    Option_Size[1]->setToolTip(u("Här väljer Du om Du vill finjustera bredd o höjd"));
    plats(Option_Size[1], 60, 555, 1920, 285);
    for (int i = 0; i < 2; ++i) {
        Option_Size[i]->setObjectName(QStringLiteral("Option_Size_%1").arg(i));
        // The same rule as the mode buttons: only the newly checked size button runs
        // Option_Size_Click.
        connect(Option_Size[i], &QRadioButton::toggled, this, [this, i](bool på) {
            if (på) Option_Size_Click(i);
        });
    }
    Combo_Screen = new QComboBox(skärm);
    Combo_Screen->setObjectName(QStringLiteral("Combo_Screen"));
    // Editable with NoInsert and no completer: typed text never becomes an entry and is not
    // completed. The edit field can therefore show the prompt, or any text, that is not in the
    // list.
    Combo_Screen->setEditable(true);
    Combo_Screen->setInsertPolicy(QComboBox::NoInsert);
    Combo_Screen->setCompleter(nullptr);
    // The highest index Form_Load accepts is 23, so as many as 24 entries show without scrolling.
    Combo_Screen->setMaxVisibleItems(24);
    Combo_Screen->setToolTip(u("Välj den upplösning Du har på skärmen"));
    plats(Combo_Screen, 2040, 225, 1995, 315);
    Combo_Screen->setEditText(u(kResolutionPrompt));
    // A key typed at the list comes to the box itself (its text field hands the
    // focus to it), to its text field, or to the open list.
    Combo_Screen->installEventFilter(this);
    Combo_Screen->lineEdit()->installEventFilter(this);
    Combo_Screen->view()->installEventFilter(this);
    Text_Bredd = ruta(skärm, "Text_Bredd", 2040, 555, 840, 285);
    Text_Bredd->setPlaceholderText(u("Ange"));
    Text_Bredd->setToolTip(u("Här kan Du ange exakt antal pixlar på bredden"));
    etikett(skärm, "-", 2910, 555, 150, 285, Qt::AlignCenter);
    Text_Höjd = ruta(skärm, "Text_Höjd", 3090, 555, 840, 285);
    Text_Höjd->setPlaceholderText(u("Ange"));
    Text_Höjd->setToolTip(u("Här kan Du ange exakt antal pixlar på höjden"));
    // This runs after the size buttons are connected, so Option_Size_Click(0) runs now. It enables
    // the list and disables the width and height boxes until Form_Load applies the stored size
    // mode.
    Option_Size[0]->setChecked(true);
    Label_Screen = etikett(skärm, "", 60, 870, 2160, 255);
    Label_Screen->setObjectName(QStringLiteral("Label_Screen"));
    {
        QFont f = Label_Screen->font();
        f.setBold(true);
        Label_Screen->setFont(f);
    }
    inst::sätt_färg(Label_Screen, QPalette::WindowText, QColor(0, 128, 0));
    Label_Screen->setToolTip(u("Detta visar primära skärmens upplösning"));
    Check_Monitor = kryss(skärm, "Check_Monitor", "Aktiv skärmsläckare", 2280, 870, 1800);
    Check_Monitor->setToolTip(u("Markera denna för att skärmen inte skall släckas under spel"));
    Check_Screen2 = kryss(skärm, "Check_Screen2", "Visa på skärm 2", 60, 1140, 1620);
    Check_Screen2->setToolTip(
        u("Om man har flera skärmar t.ex. ljuskanon så markera för att visas på skärm 2"));
    etikett(skärm, "Justering skärm 2", 1740, 1140, 1440, 255, Qt::AlignRight | Qt::AlignVCenter);
    Start_Screen2 = ruta(skärm, "Start_Screen2", 3240, 1125, 690, 285);
    Start_Screen2->setToolTip(u("Om man inte har 100% på skärm 1 så kan man justera antalet pixlar var skärm 2 "
                                "skall börja"));
    Check_Auto_Frispel = kryss(skärm, "Check_Auto_Frispel", "Prisutdelning, släck skärm efter spelet", 60, 1380,
                               3960, 225);
    Check_Auto_Frispel->setToolTip(u("Om man skall dela ut t.ex. frispel så visas EJ resultat när det är 'Ek klara "
                                     "par inför sista ronden' kvar"));

    // ---- Error reporting ----
    QWidget* fel = ram(this, "Felrapportering", 7320, 5232, 2052, 612);
    Check_error = kryss(fel, "Check_error", "Felrapport", 45, 270, 1230);
    Check_error->setToolTip(u("Förklickad om logg av error"));
    // Error reporting and logging start checked. Form_Load then gives them the stored flags.
    Check_error->setCheckState(Qt::Checked);
    Check_logg = kryss(fel, "Check_logg", "Logg", 1290, 270, 720);
    Check_logg->setToolTip(u("Förklickad om logg"));
    Check_logg->setCheckState(Qt::Checked);

    // ---- Remote contact ----
    QWidget* fjärr = ram(this, "Fjärrkontroll", 7320, 5880, 2052, 612);
    fjärr->setToolTip(u("Denna ruta handlar om man har Fjärrkontroll"));
    Check_Fjärr = kryss(fjärr, "Check_Fjärr", "Aktiv", 45, 270, 705);
    Check_Fjärr->setToolTip(u("Skall fjärrkontroll användas"));
    Check_Fjärr_Auto = kryss(fjärr, "Check_Fjärr_Auto", "Auto", 750, 270, 705);
    Check_Fjärr_Auto->setToolTip(u("Skall porten för fjärrkontrollen letas automatiskt vid uppstart, annars skall "
                                   "port anges till höger"));
    // Any change of the box's state runs Check_Fjärr_Auto_Click, including one made while
    // Form_Load sets the stored value. The port box's enabled state then follows the box.
    connect(Check_Fjärr_Auto, &QCheckBox::stateChanged, this, [this](int) { Check_Fjärr_Auto_Click(); });
    etikett(fjärr, "Port", 1455, 270, 300, 255);
    Fjärr_Port = ruta(fjärr, "Fjärr_Port", 1755, 255, 255);
    Fjärr_Port->setToolTip(u("Portnummer sätts manuellt om ej auto, annars visas hittad port"));

    // ---- Bottom row ----
    etikett(this, "Antal fel totalt:", 60, 7035, 1200, 255);
    Text_Antalfel = ruta(this, "Text_Antalfel", 1260, 7020, 900);
    Text_Antalfel->setToolTip(u("Här visas totalt antal fel sen start"));
    auto* showmode = etikett(this, "SHOW-mode:", 60, 7350, 1200, 255);
    showmode->setToolTip(u("Här visas vilken typ av inmatning av namn skall ske"));
    Label_SHOW = etikett(this, "Namninmatning, smörgås och kaffe", 1260, 7350, 2955, 255);
    Label_SHOW->setObjectName(QStringLiteral("Label_SHOW"));
    Label_SHOW->setToolTip(u("Om namn skall matas in, kaffe och smörgås"));
    Knapp_spara = new QPushButton(u("Spara"), this);
    Knapp_spara->setObjectName(QStringLiteral("Knapp_spara"));
    Knapp_spara->setToolTip(u("Klicka här för att spara inställningar"));
    plats(Knapp_spara, 7380, 7140, 972, 492);
    connect(Knapp_spara, &QPushButton::clicked, this, [this] { Knapp_spara_Click(); });
    Knapp_Avsluta = new QPushButton(u("Avsluta"), this);
    Knapp_Avsluta->setObjectName(QStringLiteral("Knapp_Avsluta"));
    Knapp_Avsluta->setToolTip(u("Avsluta inställningar om inget ändrats"));
    plats(Knapp_Avsluta, 8400, 7140, 972, 492);
    connect(Knapp_Avsluta, &QPushButton::clicked, this, [this] { Knapp_Avsluta_Click(); });

    // The colours as designed, until the load gives the stored ones.
    for (int i = 0; i < 3; ++i) {
        Label_Färg[i]->setAutoFillBackground(true);
        Label_Färg[i]->setAlignment(Qt::AlignCenter);
        // Each label's callback carries its own index, which Label_Färg_Click uses to tell text,
        // background and picture colour apart.
        Label_Färg[i]->klick = [this, i] { Label_Färg_Click(i); };
        visa_färger(Label_Färg[i], Etikettfärger[i]);
    }
    visa_färger(Text_Info, Info_färger);
}

// A box and a label use different palette roles for the same pair, Text/Base against
// WindowText/Window. One Färger value can therefore colour both the info text box and the colour
// labels.
void Show_Inst::visa_färger(QWidget* w, const Färger& f) {
    const bool ruta = qobject_cast<QLineEdit*>(w) != nullptr;
    inst::sätt_färg(w, ruta ? QPalette::Text : QPalette::WindowText, inst::qfärg(f.text));
    inst::sätt_färg(w, ruta ? QPalette::Base : QPalette::Window, inst::qfärg(f.bakgrund));
}

void Show_Inst::Form_Load() {
    // The logger marks the name as a window start; the step reports begin with it.
    std::string p = "Ombrasko_Show_inst:Form_Load";
    data.Logga(p);
    auto steg = [&](auto&& f) { data.steg(p, f); };

    // The resolution list, with its prompt until an entry is chosen.
    steg([&] {
        // Filled with no entry chosen, so the prompt shows until a stored index or the user picks
        // one.
        for (const auto& r : inst::Upplösningar) Combo_Screen->addItem(u(r.text));
        Combo_Screen->setCurrentIndex(-1);
        Combo_Screen->setEditText(u(kResolutionPrompt));
    });
    bool välj_index = true;
    // Size_screen 24 means manual size: no entry is chosen. If the text is no number, välj_index
    // stays true and strikt_int16 fails in the next step too, so the prompt stays. For example,
    // "5" selects entry 5, "-1" keeps the prompt, and "30" throws Fel_ogiltigt_värde.
    if (!data.steg(p, [&] { välj_index = platform::strikt_double(visa.Size_screen) != 24; })) välj_index = true;
    if (välj_index)
        steg([&] {
            const int16 i = platform::strikt_int16(visa.Size_screen);
            if (i < -1 || i > 23) throw Körfel(platform::Fel_ogiltigt_värde);
            if (i >= 0) Combo_Screen->setCurrentIndex(i);
        });
    steg([&] { Text_Bredd->setText(qs(platform::trim(visa.Size_Width))); });
    steg([&] { Text_Höjd->setText(qs(platform::trim(visa.Size_Height))); });
    bool manuell = true;
    // An unreadable size falls back to manual mode, so the width and height boxes stay open for a
    // value to be typed.
    if (!data.steg(p, [&] { manuell = platform::strikt_double(visa.Size_screen) == 24; })) manuell = true;
    if (manuell) {
        steg([&] { Combo_Screen->setEnabled(false); });
        steg([&] { Option_Size[1]->setChecked(true); });
    } else {
        steg([&] { Text_Bredd->setEnabled(false); });
        steg([&] { Text_Höjd->setEnabled(false); });
    }
    steg([&] {
        Label_Screen->setText(u("Skärmen är ") + QString::number(visa.Screen_Width) + "x" +
                              QString::number(visa.Screen_Height));
    });
    steg([&] { Txt_mapp_Dator->setText(qs(visa.Mapp_Dator)); });
    steg([&] { Txt_mapp_speldator->setText(qs(visa.Mapp_Speldator)); });
    steg([&] {
        // setChecked on a button that is already checked emits no toggled signal, so the mode's
        // enables and test buttons are applied by a direct call instead.
        const int i = visa.Mode == "0" ? 0 : visa.Mode == "1" ? 1 : 2;
        if (Option_mode[i]->isChecked()) Option_mode_Click(i);
        else Option_mode[i]->setChecked(true);
        // This comes after the mode handler, so in mode 0 the computer name box is disabled
        // whatever modeläge allowed.
        if (i == 0) Txt_mapp_Dator->setEnabled(false);
    });

    // A flag text that inställningstal cannot read fails its step and leaves the box as bygg left
    // it: checked for error reporting and logging.
    auto flagga = [&](Kryssruta* k, const std::string& f) { steg([&] { k->sätt_tillstånd(inställningstal(f)); }); };
    flagga(Check_error, data.Felrapportflagga);
    flagga(Check_logg, data.Loggflagga);
    flagga(Check_Monitor, data.Monitorstatus);

    // Numbers are shown as decimal text, so the save reads them back from text like any typed
    // value.
    auto tal = [&](QLineEdit* r, int16 v) { steg([&] { r->setText(QString::number(v)); }); };
    auto kryss_ = [&](Kryssruta* k, int16 v) { steg([&] { k->sätt_tillstånd(v); }); };
    tal(Txt_Tid_startupp, visa.Tid_Startupp);
    tal(Txt_Tid_välkommen, visa.Tid_Välkommen);
    tal(Txt_Tid_Starttid, visa.Tid_Starttid);
    tal(Txt_Tid_rond, visa.Tid_rond);
    tal(Txt_Rondshow, visa.Tid_rondshow);
    tal(Txt_Tid_varning, visa.Tid_Varning);
    tal(Txt_Tid_visares, visa.Tid_Visares);
    tal(Txt_Tid_byte, visa.Tid_byte);
    tal(Txt_Pretime, visa.Tid_Pretime);
    tal(Txt_Tid_paus, visa.Tid_paus);
    tal(Txt_Tid_Visacafe1, visa.Tid_Visacafe1);
    tal(Txt_Tid_Visacafe2, visa.Tid_Visacafe2);
    tal(Txt_Tid_visasista, visa.Tid_Visasista);
    tal(Txt_Pausrond, visa.Paus_rond);
    kryss_(Check_Autopaus, visa.Autopaus);
    tal(Txt_pair, visa.Pair);
    tal(Txt_cafepair, visa.Cafepair);
    tal(Txt_lastpair, visa.Lastpair);
    kryss_(Check_Auto_Namn, visa.Auto_Namn);
    kryss_(Check_Auto_Starttimer, visa.Auto_Starttimer);
    kryss_(Check_Auto_Visatimer, visa.Auto_Visatimer);
    kryss_(Check_Auto_Rondslut, visa.Auto_Rondslut);
    kryss_(Check_Auto_Visares, visa.Auto_Visares);
    kryss_(Check_Auto_Rondadd, visa.Auto_Rondadd);
    kryss_(Check_Auto_visasista, visa.Auto_Visasista);
    kryss_(Check_Auto_VisaCafe, visa.Auto_Visacafe);
    kryss_(Check_Auto_Parbort, visa.Auto_Parbort);
    kryss_(Check_Auto_Frispel, visa.Auto_Frispel);

    kryss_(Check_info, visa.Infoval);
    steg([&] { Text_Info->setText(qs(visa.Infotext)); });
    steg([&] { Text_infotid->setText(qs(visa.Infotext_Tid)); });
    steg([&] { Text_Infototal->setText(qs(visa.Infotext_Total)); });
    // Each colour on its own: a colour that is no number leaves the design colour.
    auto färg = [&](std::int32_t& mål, const std::string& text) { steg([&] { mål = färgtal(text); }); };
    // The text box is coloured once both colours are read. A colour that failed keeps its design
    // value.
    färg(Info_färger.text, visa.Infotext_Forecolor);
    färg(Info_färger.bakgrund, visa.Infotext_Backcolor);
    visa_färger(Text_Info, Info_färger);
    färg(Etikettfärger[2].bakgrund, visa.FrameBild);
    // Labels 0 and 1 both show the info text's own pair, so each label previews the ticker's look.
    // Label 2 shows only the picture frame colour.
    färg(Etikettfärger[0].text, visa.Infotext_Forecolor);
    färg(Etikettfärger[1].text, visa.Infotext_Forecolor);
    färg(Etikettfärger[0].bakgrund, visa.Infotext_Backcolor);
    färg(Etikettfärger[1].bakgrund, visa.Infotext_Backcolor);
    for (int i = 0; i < 3; ++i) visa_färger(Label_Färg[i], Etikettfärger[i]);

    kryss_(Check_Reklam, visa.Reklam);
    kryss_(Check_Reklamstart, visa.ReklamStart);
    // A non-zero Reklam_Egen checks "Resultatsida"; zero checks "Egen sida".
    steg([&] { Option_ReklamEgen[visa.Reklam_Egen != 0 ? 0 : 1]->setChecked(true); });
    steg([&] { Text_Reklam->setText(qs(visa.Reklam_Tid)); });
    steg([&] { Text_Reklam_Period->setText(qs(visa.Reklam_Period)); });
    tal(Text_ReklamVisa, visa.ReklamVisa);
    tal(Text_ReklamStartTid, visa.ReklamStartTid);
    kryss_(Check_Bildrond, visa.Bildrond);
    tal(Text_Rondvisa, visa.Rondvisa);
    tal(Text_Rondtid, visa.Rondtid);

    kryss_(Check_Fjärr, visa.Fjärr_Aktiv);
    kryss_(Check_Fjärr_Auto, visa.Fjärr_Auto);
    tal(Fjärr_Port, visa.Fjärr_Port);

    kryss_(Check_Screen2, visa.Screen2);
    steg([&] { Start_Screen2->setText(qs(visa.Start_Screen2)); });
    steg([&] { Text_Antalfel->setText(qs(visa.Antalfel)); });
    steg([&] { Label_SHOW->setText(qs(inst::show_text(visa.Auto_Namn, visa.SHOW_Funktion))); });
    // The size setting as it was at load. The save passes it to nya_inställningar along with the
    // new values.
    Size_Innan = visa.Size_screen;
    // Long texts show from their start.
    for (QLineEdit* r : findChildren<QLineEdit*>()) r->setCursorPosition(0);
}

void Show_Inst::Combo_Screen_KeyUp(int KeyCode, int Shift) {
    // The step name carries the key code and the modifier bits that eventFilter builds. The key
    // itself is not used: only the list's current text matters.
    const std::string p = "Combo_Screen_KeyUp(KeyCode:'" + std::to_string(KeyCode) + "', Shift:'" +
                          std::to_string(Shift) + "')";
    // In manual mode the width and height boxes keep what was typed into them.
    if (!Option_Size[0]->isChecked()) return;
    data.steg(p, [&] {
        // Only a text that holds a size fills the boxes, by the save's own rule:
        // the prompt, or a number alone, leaves the stored size in them.
        const std::string text = platform::från_qs(Combo_Screen->currentText());
        if (!inst::listtext_har_storlek(text)) return;
        const auto [bredd, höjd] = inst::storlek_ur_listtext(text);
        Text_Bredd->setText(qs(bredd));
        Text_Höjd->setText(qs(höjd));
    });
}

void Show_Inst::Option_Size_Click(int Index) {
    const std::string p = "Option_Size_Click(" + std::to_string(Index) + ")";
    // Fixed size enables the list and disables the two boxes; manual size does the reverse. Each
    // step is separate, so one failing does not stop the others.
    const bool fast = Index == 0;
    data.steg(p, [&] { Combo_Screen->setEnabled(fast); });
    data.steg(p, [&] { Text_Bredd->setEnabled(!fast); });
    data.steg(p, [&] { Text_Höjd->setEnabled(!fast); });
}

void Show_Inst::Label_Färg_Click(int Index) {
    // The chooser opens at the colour last chosen in this dialog, whichever label asked for it.
    const std::optional<QColor> vald = Färgväljare ? Färgväljare(Väljarfärg) : std::nullopt;
    if (!vald || !vald->isValid()) return;  // cancelled: nothing changes
    Väljarfärg = *vald;
    const std::int32_t c = inst::färgnummer(*vald);
    // Choosing red on label 0 sets Etikettfärger[0].text, Etikettfärger[1].text and
    // Info_färger.text all to red. Label 1 does the same for the three backgrounds. Nothing is
    // written to the settings until Spara.
    if (Index == 0 || Index == 1) {
        for (int i = 0; i < 2; ++i) (Index == 0 ? Etikettfärger[i].text : Etikettfärger[i].bakgrund) = c;
        (Index == 0 ? Info_färger.text : Info_färger.bakgrund) = c;
        visa_färger(Label_Färg[0], Etikettfärger[0]);
        visa_färger(Label_Färg[1], Etikettfärger[1]);
        visa_färger(Text_Info, Info_färger);
    } else {
        Etikettfärger[2].bakgrund = c;
        visa_färger(Label_Färg[2], Etikettfärger[2]);
        // The frame's new colour shows on the main window at once, before any save.
        if (visa.Frame[3]) inst::sätt_färg(visa.Frame[3], QPalette::Window, *vald);
    }
    // The ticker takes the info text's colours at once.
    if (visa.Label_Info) {
        // The ticker's palette is repainted here. Its own tick sets the palette only when its text
        // is new.
        visa.Label_Info->setAutoFillBackground(true);
        inst::sätt_färg(visa.Label_Info, QPalette::WindowText, inst::qfärg(Info_färger.text));
        inst::sätt_färg(visa.Label_Info, QPalette::Window, inst::qfärg(Info_färger.bakgrund));
    }
}

void Show_Inst::Check_Fjärr_Auto_Click() {
    // The port can be typed only while Auto is unchecked; a partly checked box also disables it.
    data.steg(platform::w("Ombrasko_Show_Inst:Check_Fjärr_Auto_Click"),
              [&] { Fjärr_Port->setEnabled(Check_Fjärr_Auto->checkState() == Qt::Unchecked); });
}

void Show_Inst::Knapp_Avsluta_Click() { close(); }

void Show_Inst::Option_mode_Click(int Index) {
    data.steg(kMode, [&] { Txt_mapp_Dator->setToolTip(qs(inst::datortips(Index))); });
    const inst::Modeläge m = inst::modeläge(Index);
    data.steg(kMode, [&] { Txt_mapp_Dator->setEnabled(m.dator_aktiv); });
    data.steg(kMode, [&] { Txt_mapp_speldator->setEnabled(m.speldator_aktiv); });
    for (int i = 0; i < 2; ++i) data.steg(kMode, [&] { Knapp_prova[i]->setVisible(m.prova_synlig[i]); });
    for (int i = 0; i < 2; ++i) data.steg(kMode, [&] { Label_svar[i]->setVisible(m.prova_synlig[i]); });
}

void Show_Inst::Knapp_prova_Click(int Index) {
    // provar_ makes a click that arrives while events run below return at once. An index outside
    // 0..1 is ignored.
    if (provar_ || Index < 0 || Index > 1) return;  // a click during the test's event pump waits its turn
    provar_ = true;
    const std::string dator = text_av(Txt_mapp_Dator);
    const std::string speldator = text_av(Txt_mapp_speldator);
    const std::optional<std::string> mapp = inst::provmapp(Index, dator, speldator);
    // Running events paints "Vänta!" before the slow listing. The dialog can be closed and deleted
    // during them, so nothing is touched after that unless the QPointer still holds.
    Label_svar[Index]->setText(u("Vänta!"));
    QPointer<Show_Inst> själv(this);
    host().kör_händelser();
    if (!själv) return;
    host().vänta_ms(50);
    // The attempt counter belongs to the main window, so it keeps counting across openings of this
    // dialog. At 32767 the step throws Fel_spill and the counter stays, so the label shows 32767
    // again.
    int16& försök = visa.Inst_tillstånd.Antal_försök;
    data.steg(kProva, [&] {
        if (försök == 32767) throw Körfel(platform::Fel_spill);
        ++försök;
    });
    std::string namn;
    if (mapp) {
        // The listing is cut off after Provgräns_ms. A listing error is reported, and any name
        // found counts as a reachable folder.
        const platform::Mapplistning r = platform::första_namn_inom(*mapp, Provgräns_ms, Mapplistare);
        if (r.fel) data.rapportera(kProva, r.fel, platform::felbeskrivning(r.fel));
        namn = r.namn;
    } else if (!(Index == 0 ? dator : speldator).empty()) {
        // A name that is no computer name is never joined into a path.
        data.rapportera(kProva, platform::Fel_filnummer, platform::felbeskrivning(platform::Fel_filnummer));
    }
    // An empty folder gives no name, so it shows as "Fel" just as an unreachable one does. The
    // number is the attempt count, so two tries in a row read "Ok 7" then "Ok 8".
    Label_svar[Index]->setText((namn.empty() ? u("Fel ") : u("Ok ")) + QString::number(försök));
    provar_ = false;
}

// Copies every control into plain values, so the save's checks and rules work on text and numbers
// only. Option_mode is -1 when no mode button is checked.
inst::Dialogvärden Show_Inst::dialogvärden() const {
    inst::Dialogvärden v;
    v.Txt_Tid_startupp = text_av(Txt_Tid_startupp);
    v.Txt_Tid_välkommen = text_av(Txt_Tid_välkommen);
    v.Txt_Tid_Starttid = text_av(Txt_Tid_Starttid);
    v.Txt_Tid_rond = text_av(Txt_Tid_rond);
    v.Txt_Rondshow = text_av(Txt_Rondshow);
    v.Txt_Tid_varning = text_av(Txt_Tid_varning);
    v.Txt_Tid_visares = text_av(Txt_Tid_visares);
    v.Txt_Tid_byte = text_av(Txt_Tid_byte);
    v.Txt_Pretime = text_av(Txt_Pretime);
    v.Txt_Tid_paus = text_av(Txt_Tid_paus);
    v.Txt_Tid_Visacafe1 = text_av(Txt_Tid_Visacafe1);
    v.Txt_Tid_Visacafe2 = text_av(Txt_Tid_Visacafe2);
    v.Txt_Tid_visasista = text_av(Txt_Tid_visasista);
    v.Txt_Pausrond = text_av(Txt_Pausrond);
    v.Check_Autopaus = Check_Autopaus->tillstånd();
    v.Txt_pair = text_av(Txt_pair);
    v.Txt_cafepair = text_av(Txt_cafepair);
    v.Txt_lastpair = text_av(Txt_lastpair);
    v.Check_Auto_Namn = Check_Auto_Namn->tillstånd();
    v.Check_Auto_Starttimer = Check_Auto_Starttimer->tillstånd();
    v.Check_Auto_Visatimer = Check_Auto_Visatimer->tillstånd();
    v.Check_Auto_Rondslut = Check_Auto_Rondslut->tillstånd();
    v.Check_Auto_Visares = Check_Auto_Visares->tillstånd();
    v.Check_Auto_Rondadd = Check_Auto_Rondadd->tillstånd();
    v.Check_Auto_visasista = Check_Auto_visasista->tillstånd();
    v.Check_Auto_VisaCafe = Check_Auto_VisaCafe->tillstånd();
    v.Check_Auto_Parbort = Check_Auto_Parbort->tillstånd();
    v.Check_Auto_Frispel = Check_Auto_Frispel->tillstånd();
    v.Check_info = Check_info->tillstånd();
    v.Text_Info = text_av(Text_Info);
    v.Text_infotid = text_av(Text_infotid);
    v.Text_Infototal = text_av(Text_Infototal);
    v.Info_textfärg = Info_färger.text;
    v.Info_bakgrund = Info_färger.bakgrund;
    v.Bildfärg = Etikettfärger[2].bakgrund;
    v.Check_Reklam = Check_Reklam->tillstånd();
    v.Check_Reklamstart = Check_Reklamstart->tillstånd();
    v.Reklam_resultatsida = Option_ReklamEgen[0]->isChecked();
    v.Text_Reklam = text_av(Text_Reklam);
    v.Text_Reklam_Period = text_av(Text_Reklam_Period);
    v.Text_ReklamVisa = text_av(Text_ReklamVisa);
    v.Text_ReklamStartTid = text_av(Text_ReklamStartTid);
    v.Check_Bildrond = Check_Bildrond->tillstånd();
    v.Text_Rondvisa = text_av(Text_Rondvisa);
    v.Text_Rondtid = text_av(Text_Rondtid);
    v.Check_Fjärr = Check_Fjärr->tillstånd();
    v.Check_Fjärr_Auto = Check_Fjärr_Auto->tillstånd();
    v.Fjärr_Port = text_av(Fjärr_Port);
    v.Check_Screen2 = Check_Screen2->tillstånd();
    v.Start_Screen2 = text_av(Start_Screen2);
    v.Text_Antalfel = text_av(Text_Antalfel);
    v.Txt_mapp_Dator = text_av(Txt_mapp_Dator);
    v.Txt_mapp_speldator = text_av(Txt_mapp_speldator);
    v.Option_mode = -1;
    for (int i = 0; i < 3; ++i)
        if (Option_mode[i]->isChecked()) v.Option_mode = i;
    v.Check_error = Check_error->tillstånd();
    v.Check_logg = Check_logg->tillstånd();
    v.Check_Monitor = Check_Monitor->tillstånd();
    v.Fast_storlek = Option_Size[0]->isChecked();
    // Taken as it stands, so it may be the prompt or a typed text that is no list entry.
    v.Combo_text = platform::från_qs(Combo_Screen->currentText());
    v.Text_Bredd = text_av(Text_Bredd);
    v.Text_Höjd = text_av(Text_Höjd);
    return v;
}

void Show_Inst::Knapp_spara_Click() {
    QPointer<Show_Inst> själv(this);
    const platform::Svar svar = host().meddelande(platform::w("     Vill Du spara ändrade värden?"),
                                                  platform::w("Spara ändrade värden!"), platform::Ikon::Ingen,
                                                  platform::Knappar::JaNej);
    // The box runs events: the dialog may have been closed meanwhile.
    if (!själv || stängd_ || svar != platform::Svar::Ja) return;

    // Every check before anything changes.
    const inst::Dialogvärden v = dialogvärden();
    // An error found here is shown in a box and the save stops, with no file or member changed.
    if (const auto fel = inst::sparkontroll(v)) {
        host().meddelande(fel->text, fel->rubrik, platform::Ikon::Fel, platform::Knappar::Ok);
        return;
    }
    // Builds both the window's new settings and the data layer's settings from the values, the
    // current members and Size_Innan. The result also says whether a restart is needed.
    const inst::Sparresultat ny = inst::nya_inställningar(v, visa, datainställningar(data), Size_Innan, data);

    // The file is written whole before the members take the new settings; a
    // file that cannot be written leaves the old file and the members as they were.
    const std::string fil = inställningsfilens_sökväg(visa.Show_Mapp);
    // Non-zero is the error code of the whole-file replace.
    const int e = platform::ersätt_fil(fil, inställningsfilens_innehåll(ny.inställningar, ny.data));
    if (e) {
        data.rapportera(kSpara, e, platform::filfel(e, fil));
        host().meddelande(platform::w("Inställningarna kunde inte sparas i '") + fil +
                              platform::w("'.\r\nInget är ändrat. Kontrollera mappen och spara igen."),
                          platform::w("Ombrasko - Inställningar ej sparade"), platform::Ikon::Fel,
                          platform::Knappar::Ok);
        return;
    }
    // The members and the data settings are changed only after the file is on disk. Omstart tells
    // the main window whether the new settings need a restart.
    inst::sätt_sparade(visa, ny.inställningar);
    sätt_datainställningar(data, ny.data);
    visa.Omstart = ny.omstart;
    // Closing runs closeEvent and so Form_Unload, which hands control back to the main window.
    close();
}

void Show_Inst::Knapp_Ljud_Click() {
    data.steg("Ombrasko_Show_Inst:Knapp_Ljud_Click", [&] {
        // Only one sound or variables window is open at a time. A second click while one shows
        // does nothing, and this dialog stays disabled while it shows.
        if (Underfönster && Underfönster->isVisible()) return;
        setEnabled(false);
        auto* f = new Show_Ljud(visa, this);
        Underfönster = f;
        f->show();
    });
}

void Show_Inst::Knapp_variabel_Click() {
    data.steg("Ombrasko_Show_Inst:Knapp_Variabl_Click", [&] {
        if (Underfönster && Underfönster->isVisible()) return;
        setEnabled(false);
        auto* f = new Show_variabler(visa, this);
        Underfönster = f;
        f->show();
    });
}

bool Show_Inst::eventFilter(QObject* o, QEvent* e) {
    // Key releases from any of the list's three parts are passed on. Modifier bits are 1 for
    // Shift, 2 for Ctrl and 4 for Alt, so Ctrl+Shift gives 3.
    const bool i_listan = o == Combo_Screen || o == Combo_Screen->lineEdit() || o == Combo_Screen->view();
    if (i_listan && e->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<QKeyEvent*>(e);
        int shift = 0;
        if (k->modifiers() & Qt::ShiftModifier) shift |= 1;
        if (k->modifiers() & Qt::ControlModifier) shift |= 2;
        if (k->modifiers() & Qt::AltModifier) shift |= 4;
        Combo_Screen_KeyUp(k->key(), shift);
    }
    // The event always goes on to the base filter, so the key still reaches the list.
    return QWidget::eventFilter(o, e);
}

void Show_Inst::closeEvent(QCloseEvent* e) {
    // Closing is never refused: the unload runs first, then the event is accepted.
    Form_Unload();
    e->accept();
}

void Show_Inst::Form_Unload() {
    // Runs once. stängd_ also tells Knapp_spara_Click that the dialog closed while its question
    // was open.
    if (stängd_) return;
    stängd_ = true;
    // A sound or variables window still open closes first (its own close steps run).
    if (Underfönster) Underfönster->close();
    std::string p = "Ombrasko_Show_Inst:Form_UnLoad";
    auto steg = [&](auto&& f) { data.steg(p, f); };
    // The main window is marked as having no settings dialog, then re-enabled, shown and
    // activated. Its first button gets back its enabled state, its caption and the focus.
    visa.Visa_Inst = 0;
    steg([&] { visa.Knapp[0]->setEnabled(true); });
    steg([&] {
        visa.setEnabled(true);
        visa.show();
        visa.activateWindow();
    });
    steg([&] { visa.Knapp[0]->setText(u("Inställningar")); });
    data.Logga(p);
    steg([&] { visa.Knapp[0]->setFocus(); });
    // Cleared only if it still points at this dialog, so a newer dialog recorded there is left
    // alone.
    if (visa.Inst_tillstånd.fönster == this) visa.Inst_tillstånd.fönster = nullptr;
}
