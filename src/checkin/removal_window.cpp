/*
 * Builds the pair-removal window and the clickable box on the main page that opens it.
 * Tag_Bort_Par disables the main window, creates one Form_Parbort and calls Form_Load, which
 * proposes a number. Command_TagBort_Click reads and confirms that number and reveals the red
 * panel, and Knapp_bort_Click logs and appends the removal line, closing only when the write
 * succeeds. Every close goes through closeEvent to Form_Unload, which re-enables the main window
 * and schedules deletion; its stängd_ flag makes the click handlers do nothing afterwards.
 */
#include "checkin/removal_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <functional>
#include <optional>

#include "app/Ombrasko_visa.h"
#include "checkin/cafe_window.h"
#include "checkin/entry_rules.h"
#include "checkin/removal_rules.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/qt/qstring_text.h"
#include "platform/qt/qt_measure.h"
#include "platform/text.h"

using platform::qs;
using platform::w;

namespace {

// Rounds to the nearest pixel at 15 twips each: 60 gives 67/15 = 4, 7 gives 0, 8 gives 1, and the
// width 3975 gives 265.
int px(int twips) { return (twips + 7) / 15; }
QRect ruta(int vänster, int topp, int bredd, int höjd) { return QRect(px(vänster), px(topp), px(bredd), px(höjd)); }

// The window as drawn, in twips.
constexpr int Bredd = 3975, Höjd = 2445;

// &H00BBGGRR colours of the design.
const QColor Mörkgrön(0, 64, 0);
const QColor Röd(255, 0, 0);

// A background is painted only when one is given, since autofill is switched on just then;
// otherwise the parent shows through.
void färga(QWidget* w, QColor text, std::optional<QColor> bakgrund = std::nullopt) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    if (bakgrund) {
        p.setColor(QPalette::Window, *bakgrund);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// Plain text with word wrap, so pair names from the table are shown literally and long ones wrap
// within the designed box.
QLabel* etikett(QWidget* förälder, const char* namn, QRect r, const platform::Typsnitt& t, Qt::Alignment justering) {
    auto* l = new QLabel(förälder);
    l->setObjectName(namn);
    l->setGeometry(r);
    l->setFont(platform::qfont(t));
    l->setAlignment(justering);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

const platform::Typsnitt Standard{"MS Sans Serif", 8.25, false, false};

}  // namespace

Form_Parbort::Form_Parbort(Ombrasko_visa& h) : QWidget(nullptr), huvud(h) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Ombrasko-Show - Tag bort par");
    setFixedSize(px(Bredd), px(Höjd));

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(ruta(60, 60, 480, 480));
    // When the picture file cannot be loaded the label simply stays empty.
    const QPixmap bild(cafe::Frågefönster::bildmapp() + "/parbort.png");
    if (!bild.isNull())
        Picture1->setPixmap(bild.scaled(Picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    Label1 = etikett(this, "Label1", ruta(0, 60, Bredd, 435), {"Arial", 18, true, false}, Qt::AlignCenter);
    Label1->setText("TAG BORT PAR");
    färga(Label1, Mörkgrön);
    Label2 = etikett(this, "Label2", ruta(600, 510, Bredd - 660, 435), Standard, Qt::AlignCenter);
    Label3 = etikett(this, "Label3", ruta(60, 1020, 2100, 1335), Standard, Qt::AlignLeft | Qt::AlignTop);
    Label3->setText(qs(w("Senaste spelarnumret angivet. Om inte rätt så ändra numret och sedan klicka på knappen "
                         "\"Tag bort\"")));
    färga(Label3, Mörkgrön);

    Text_Parnummer = new QLineEdit(this);
    Text_Parnummer->setObjectName("Text_Parnummer");
    Text_Parnummer->setGeometry(ruta(2280, 1020, 1575, 540));
    Text_Parnummer->setFont(platform::qfont({"MS Sans Serif", 18, false, false}));
    Text_Parnummer->setAlignment(Qt::AlignCenter);
    Text_Parnummer->setToolTip(qs(w("Ange det parnummer Du vill ta bort!")));

    Command_TagBort = new QPushButton("Tag bort", this);
    Command_TagBort->setObjectName("Command_TagBort");
    Command_TagBort->setGeometry(ruta(2280, 1620, 1575, 435));
    Command_TagBort->setFont(platform::qfont({"MS Sans Serif", 12, true, false}));
    Command_TagBort->setToolTip(qs(w("Klicka på denna knapp för att ta bort parnummer!")));
    connect(Command_TagBort, &QPushButton::clicked, this, [this] { Command_TagBort_Click(); });

    Command_Avbryt = new QPushButton("Avbryt", this);
    Command_Avbryt->setObjectName("Command_Avbryt");
    Command_Avbryt->setGeometry(ruta(2280, 2100, 1575, 315));
    Command_Avbryt->setFont(platform::qfont({"MS Sans Serif", 9.75, true, false}));
    connect(Command_Avbryt, &QPushButton::clicked, this, [this] { Command_Avbryt_Click(); });

    // The red panel covers the box and the buttons once the removal is confirmed.
    Frame_sista = new QFrame(this);
    Frame_sista->setObjectName("Frame_sista");
    Frame_sista->setGeometry(ruta(0, 960, Bredd, 1455));
    // White on red for the panel, and again for each of its labels.
    färga(Frame_sista, Qt::white, Röd);
    Label4 = etikett(Frame_sista, "Label4", ruta(0, 30, Bredd, 585), {"Arial", 24, false, false}, Qt::AlignCenter);
    Label4->setText("Tar bort par!");
    färga(Label4, Qt::white, Röd);
    Label_bort = etikett(Frame_sista, "Label_bort", ruta(60, 615, Bredd - 120, 390), {"MS Sans Serif", 8.25, true, false},
                         Qt::AlignCenter);
    färga(Label_bort, Qt::white, Röd);
    Knapp_bort = new QPushButton("Tar bort par", Frame_sista);
    Knapp_bort->setObjectName("Knapp_bort");
    Knapp_bort->setGeometry(ruta(240, 1035, 1650, 360));
    connect(Knapp_bort, &QPushButton::clicked, this, [this] { Knapp_bort_Click(); });
    knapp_avbryt2 = new QPushButton("Avbryt", Frame_sista);
    knapp_avbryt2->setObjectName("knapp_avbryt2");
    knapp_avbryt2->setGeometry(ruta(2085, 1035, 1650, 360));
    connect(knapp_avbryt2, &QPushButton::clicked, this, [this] { knapp_avbryt2_Click(); });
    // Hidden until a removal is confirmed; Form_Load hides it again.
    Frame_sista->hide();

    // Centred on the screen of the main window.
    const QScreen* skärm = huvud.screen() ? huvud.screen() : QGuiApplication::primaryScreen();
    // With no screen at all the window keeps Qt's default position.
    if (skärm) move(skärm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

bool Form_Parbort::par(int16 n, Parpost& ut, const std::string& proc) {
    // The copy runs inside data.steg and its result is returned; callers pass a fresh Parpost, so
    // the names stay empty when the step fails.
    return huvud.data.steg(proc, [&] { ut = huvud.data.Partabell[n]; });
}

void Form_Parbort::Form_Load() {
    const std::string proc = procedur("Form_Load");
    // Resets the panel and the instruction text and colour, so a failed-write message never
    // carries over.
    Frame_sista->hide();
    Label2->setText(qs(w("Skriv parnumret i rutan och klicka på knappen nedan!")));
    färga(Label2, Qt::black);
    huvud.data.steg(proc, [&] {
        const Tävlingsfil& t = huvud.data.tävlingsfil;
        Text_Parnummer->setText(QString::number(parbort::föreslaget_nummer(t.Antal_par, t.Blindpar_nr)));
    });
}

void Form_Parbort::Command_TagBort_Click() {
    const std::string proc = procedur("Command_TagBort_Click");
    // A click that arrives after the window began closing is ignored.
    if (stängd_) return;
    const parbort::Avläsning a =
        parbort::läs_nummer(platform::från_qs(Text_Parnummer->text()), huvud.data.tävlingsfil.Antal_par);
    using Slag = parbort::Avläsning::Slag;
    // An empty box or 0 closes the window without a message.
    if (a.slag == Slag::Ingen) {
        close();
        return;
    }
    if (a.slag == Slag::Utanför) {
        // Also a number no 16-bit integer holds: refused, never taken as the
        // number of an earlier try.
        platform::host().meddelande("Fel angivet parnummer, avbryter!", "Ombrasko_Show - Fel angivet parnummer",
                                    platform::Ikon::Fel, platform::Knappar::Ok);
        close();
        return;
    }
    // Stored before asking, so the panel, log line and removal line use this number even if the
    // box is edited later.
    Parnummer = a.nummer;
    Parpost p;
    // If the table lookup fails the window stays open and nothing is asked.
    if (!par(Parnummer, p, proc)) return;
    const platform::Svar svar =
        platform::host().meddelande(parbort::bekräftelsetext(Parnummer, p), "Ombrasko_Show - Tag bort parnummer",
                                    platform::Ikon::Fråga, platform::Knappar::OkAvbrytStandardAvbryt);
    // stängd_ is checked again after the question returns, so a window closed meanwhile shows no
    // panel.
    if (svar != platform::Svar::Ok || stängd_) return;
    Frame_sista->show();
    Frame_sista->raise();
    Label_bort->setText(qs(parbort::parnamn(p)));
    Label2->setText(qs(w("Sista gången DU kan ändra Dig och INTE ta bort namn!'")));
    färga(Label2, Qt::black);
}

void Form_Parbort::Knapp_bort_Click() {
    const std::string proc = procedur("Knapp_bort_Click");
    if (stängd_) return;
    Data& data = huvud.data;
    // The path is only needed for the log and the error text; skriv_borttagning derives the same
    // path from the same Mode and folder.
    const std::string sökväg = incheckning::registreringsfil(data.Mode, data.Mapp_Dator);
    Parpost p;
    // The result is ignored: on failure the log line simply carries empty names.
    par(Parnummer, p, proc);
    data.steg(proc, [&] { data.Logga(parbort::loggrad(sökväg, Parnummer, p)); });
    if (const int fel = parbort::skriv_borttagning(data.Mode, data.Mapp_Dator, Parnummer)) {
        // Not removed: said here, and the panel stays for another try.
        data.rapportera(proc, fel, platform::filfel(fel, sökväg));
        Label2->setText(qs(w("Kunde inte spara! Paret är INTE borttaget. Försök igen med \"Tar bort par\".")));
        färga(Label2, Röd);
        return;
    }
    // Closes only after a successful write; on failure the panel stays up for another try.
    close();
}

void Form_Parbort::Command_Avbryt_Click() { close(); }

void Form_Parbort::knapp_avbryt2_Click() { close(); }

void Form_Parbort::Form_Unload() {
    // Runs its body once, however many closes arrive.
    if (stängd_) return;
    stängd_ = true;
    huvud.data.steg(procedur("Form_Unload"), [&] { huvud.setEnabled(true); });
    hide();
    // Deleted later rather than at once, because this runs inside the window's own event handling.
    deleteLater();
}

void Form_Parbort::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

// ---- The box on the main page ----------------------------------------------------

namespace {

// A press of the left button on the watched control runs the click.
class Klickfilter : public QObject {
public:
    Klickfilter(QObject* förälder, std::function<void(QObject*)> klick) : QObject(förälder), klick_(std::move(klick)) {}

protected:
    // Swallows every left press on a watched object, even a disabled one, so the label and frame
    // never see it; the click runs only when the widget is enabled, which it is not while the main
    // window is disabled. All other events pass through.
    bool eventFilter(QObject* objekt, QEvent* händelse) override {
        if (händelse->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(händelse)->button() == Qt::LeftButton) {
            auto* w = qobject_cast<QWidget*>(objekt);
            if (w && w->isEnabled()) klick_(objekt);
            return true;
        }
        return false;
    }

private:
    std::function<void(QObject*)> klick_;
};

}  // namespace

void Ombrasko_visa::skapa_parbortruta() {
    const char* texter[3] = {"Blev det fel?", "Tag bort par", "Klicka här!"};  // UTF-8: set through fromUtf8
    const platform::Typsnitt t{"Arial", 12, true, false};
    const QRect ram = Frame_delete->rect();
    // The frame is split into three rows; with a height of 90, rad is 30 and the labels sit at y
    // 2, 31 and 60, each 28 high.
    const int rad = ram.height() / 3;
    // A press on a label passes its index, and any other press, on the frame around the labels,
    // runs the frame's click; both lead to Tag_Bort_Par.
    auto* filter = new Klickfilter(Frame_delete, [this](QObject* o) {
        for (int i = 0; i < 3; ++i)
            if (o == Label_Delete[static_cast<std::size_t>(i)]) return Label_Delete_Click(static_cast<int16>(i));
        Frame_delete_Click();
    });
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(texter[i]), Frame_delete);
        l->setObjectName(QStringLiteral("Label_Delete_%1").arg(i));
        l->setGeometry(2, 2 + i * (rad - 1), ram.width() - 4, rad - 2);
        l->setFont(platform::qfont(t));
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(filter);
        Label_Delete[static_cast<std::size_t>(i)] = l;
    }
    Frame_delete->setCursor(Qt::PointingHandCursor);
    // The frame is filtered too, so a press between or around the labels also opens the window.
    Frame_delete->installEventFilter(filter);
}

void Ombrasko_visa::Label_Delete_Click(int16) { Tag_Bort_Par(); }

void Ombrasko_visa::Frame_delete_Click() { Tag_Bort_Par(); }

void Ombrasko_visa::Tag_Bort_Par() {
    data.steg("Ombrasko_visa:Tag_Bort_Par", [&] {
        // When a removal window is already open it is brought forward, and no second one is made.
        if (Parbortfönster) {
            // Already open: it comes to the front.
            Parbortfönster->raise();
            Parbortfönster->activateWindow();
            return;
        }
        // Disabled before the window is created; only Form_Unload enables it again.
        setEnabled(false);
        auto* f = new Form_Parbort(*this);
        Parbortfönster = f;
        // Form_Load runs before show, so the proposed number is already in the box when the window
        // appears.
        f->Form_Load();
        f->show();
        f->raise();
        f->activateWindow();
    });
}
