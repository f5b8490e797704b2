/*
 * Builds the sound dialog's four rows from a constant table, each a test button and a "Ljud till"
 * box, then ticks the boxes from the main window's Sound_var. A test click is queued and played in
 * turn, each sound inside data.steg under its row's handler name. On unload the boxes are written
 * back to Sound_var as a four-character text, a reminder to save is shown only if that text
 * changed, and the settings dialog is enabled again.
 */
#include "settings/Show_Ljud.h"

#include <QPointer>

#include "app/Ombrasko_visa.h"
#include "platform/host.h"
#include "platform/text.h"
#include "settings/settings_rules.h"

using inst::plats;

namespace {

// One row of the dialog: the button's object name and caption, the sound name passed to PlaySound,
// and the name used for the step.
struct Ljudrad {
    const char* knapp;   // the button's name and caption
    const char* text;
    const char* ljud;    // the sound it tests
    const char* namn;    // the handler's name in error reports
};
// Row 1 (top) to row 4.
constexpr Ljudrad kRader[4] = {
    {"Knapp_brickakvar", "Bricka kvar", "keyerror", "Ombrasko_Show_Ljud:Knapp_Brickakvar_Click"},
    {"Knapp_Byte_rond", "Byte Rond", "hazard", "Ombrasko_Show_Ljud:Knapp_Byte_rond_Click"},
    {"Knapp_Cafestart", "Cafe start", "hockey", "Ombrasko_Show_Ljud:Knapp_Cafestart_Click"},
    {"Knapp_Cafeend", "Cafe Slut", "intro_orginal", "Ombrasko_Show_Ljud:Knapp_Cafeend_Click"},
};

}  // namespace

Show_Ljud::Show_Ljud(Ombrasko_visa& v, QWidget* inst_fönster)
    : Inst_underfönster(v, inst_fönster, "Show_Ljud", "Ombrasko - Show_Ljud", 312, 206, 3480, 2640) {
    for (int i = 0; i < 4; ++i) {
        // Rows are 600 twips apart from 480, so row 4 sits at 2280; 375-high controls leave a
        // 225-twip gap.
        const int topp = 480 + 600 * i;
        Testknapp[i] = new QPushButton(QString::fromUtf8(kRader[i].text), this);
        Testknapp[i]->setObjectName(QString::fromUtf8(kRader[i].knapp));
        plats(Testknapp[i], 360, topp, 975, 375);
        // The handler counts rows from 1, so index i is passed as i + 1.
        connect(Testknapp[i], &QPushButton::clicked, this, [this, i] { Knapp_test_Click(i + 1); });
        Check[i] = new inst::Kryssruta(QStringLiteral("Ljud till"), this);
        Check[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        plats(Check[i], 1680, topp, 1500, 375);
    }
    visa_framför();
    Form_Load();
}

void Show_Ljud::Form_Load() {
    std::string p = "Ombrasko_Show_Ljud:Form_Load";
    data.Logga(p);
    data.steg(p, [&] {
        // Kept so that the unload can tell whether the boxes changed anything.
        Sound_var_Innan = visa.Sound_var;
        // The last character is row 1: "0101" ticks rows 1 and 3. Boxes are only ticked here,
        // never cleared, as they start clear.
        const auto rutor = inst::ljudrutor(visa.Sound_var);
        for (int i = 0; i < 4; ++i)
            if (rutor[i]) Check[i]->setCheckState(Qt::Checked);
    });
}

void Show_Ljud::Knapp_Avsluta_Click() {
    data.Loggflagga = "1";
    close();
}

void Show_Ljud::Knapp_test_Click(int rad) {
    if (rad < 1 || rad > 4) return;
    data.Loggflagga = "1";
    // A sound plays to its end with events running; a test pressed meanwhile
    // plays after it, never over it.
    väntande_.push_back(rad);
    // PlaySound runs events, so a click during a sound re-enters here; that call only adds its row
    // and returns, and the running loop plays it next.
    if (spelar_) return;
    spelar_ = true;
    // If the window is destroyed while a sound plays, the loop stops and spelar_ is not touched;
    // the lambdas use the local references, not this.
    QPointer<Show_Ljud> själv(this);
    Ombrasko_visa& v = visa;
    Data& d = data;
    while (själv && !väntande_.empty()) {
        const Ljudrad& l = kRader[väntande_.front() - 1];
        väntande_.erase(väntande_.begin());
        d.steg(l.namn, [&] { v.PlaySound(l.ljud); });
    }
    if (själv) spelar_ = false;
}

void Show_Ljud::Form_Unload() {
    // Emptying the queue makes a running test loop stop after its current sound.
    väntande_.clear();
    std::string p = "Ombrasko_Show_Ljud:Form_UnLoad";
    data.Loggflagga = "1";
    std::array<bool, 4> rutor{};
    // A greyed box counts as clear.
    for (int i = 0; i < 4; ++i) rutor[i] = Check[i]->checkState() == Qt::Checked;
    // Row 4 is written first, so rows 1 and 3 ticked give "0101", the same text the load reads.
    const std::string ny = inst::ljudtext(rutor);
    visa.Sound_var = ny;
    if (ny != Sound_var_Innan)
        data.steg(p, [&] {
            platform::host().meddelande(platform::w("            Du har ändrat på något värde,\r\nglöm INTE att "
                                                    "spara när Du avslutar 'Inställningar'."),
                                        platform::w("Ombrasko Ljudändringar, glöm ej spara"),
                                        platform::Ikon::Information, platform::Knappar::Ok);
        });
    återaktivera("Ombrasko_Show_Ljud:Form_UnLoad");
    data.Logga(p);
}
