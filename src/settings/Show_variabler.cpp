/*
 * Builds the variables view from a table of twelve rows, each a right-aligned caption and a value
 * label beside it, then copies twelve strings from the main window, Data and its competition file
 * into the value labels once. Nothing is read back. Closing logs and enables the settings dialog
 * again.
 */
#include "settings/Show_variabler.h"

#include "app/Ombrasko_visa.h"
#include "platform/qt/qstring_text.h"
#include "settings/dialog_widgets.h"

using inst::plats;

namespace {

// topp is the row's top in twips; the caption and the value share it.
struct Rad {
    int topp;
    const char* rubrik;   // the caption label's name and caption
    const char* rubriknamn;
    const char* värdenamn;  // the value label's name and design caption
    const char* design;
};
// Rows are mostly 360 twips apart; the step from 2040 to 2340 is 300.
constexpr Rad kRader[12] = {  // UTF-8: set through fromUtf8
    {240, "Show_Mapp:", "Label1", "Label_Show_Mapp", "Show_mapp"},
    {600, "Text_Mapp:", "Label2", "Label_Text_mapp", "Label_Text_mapp"},
    {960, "Data.Grund_Mapp:", "Label3", "Label_Grund_Mapp", "Label_Grund_Mapp"},
    {1320, "Frame_akt:", "Label4", "Label_Frame_akt", "Label_Frame_akt"},
    {1680, "Mode:", "Label5", "Label_Mode", "Label_Mode"},
    {2040, "Mapp_dator:", "Label6_0", "Label_Mapp_dator", "Label_Mapp_dator"},
    {2340, "Mapp_speldator:", "Label6_1", "Label_mapp_Speldator", "Label_Mapp_Speldator"},
    {2700, "Data.tävlingsfil.Registernamn:", "Label7", "Registernamn", "Registernamn"},
    {3060, "Data.tävlingsfil.Register_Sökväg:", "Label8", "Register_Sökväg", "Register_Sökväg"},
    {3420, "Data.tävlingsfil.Tvl_Mapp:", "Label9", "Tvl_Mapp_txt", "Tvl_Mapp"},
    {3780, "Data.tävlingsfil.Guidekort:", "Label10", "Guide_Mapp", "Guide_Mapp"},
    {4140, "Data.tävlingsfil.Guidekort_biblio:", "Label11", "Guidekort_Biblio", "Guidekort_Biblio"},
};

}  // namespace

Show_variabler::Show_variabler(Ombrasko_visa& v, QWidget* inst_fönster)
    : Inst_underfönster(v, inst_fönster, "Show_variabler", "Ombrasko-Show Variabler", 370, 327, 4320, 4440) {
    for (int i = 0; i < 12; ++i) {
        // The caption ends at 2415 twips and the value starts at 2520, so the right alignment puts
        // each caption just before its value.
        auto* r = new QLabel(QString::fromUtf8(kRader[i].rubrik), this);
        r->setObjectName(QString::fromUtf8(kRader[i].rubriknamn));
        r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        plats(r, 0, kRader[i].topp, 2415, 255);
        // The design caption is the label's text until Form_Load sets the value.
        Värde[i] = new QLabel(QString::fromUtf8(kRader[i].design), this);
        Värde[i]->setObjectName(QString::fromUtf8(kRader[i].värdenamn));
        // Paths are shown as they are; a "<" or "&" is not read as markup.
        Värde[i]->setTextFormat(Qt::PlainText);
        plats(Värde[i], 2520, kRader[i].topp, 2895, 255);
    }
    visa_framför();
    Form_Load();
}

void Show_variabler::Form_Load() {
    std::string p = "Ombrasko_Show_Variabler:Form_Load";
    data.Logga(p);
    const Tävlingsfil& t = data.tävlingsfil;
    // In the order the values are copied; each into its own label.
    const std::pair<int, const std::string*> värden[12] = {
        {0, &visa.Show_Mapp},      {3, &visa.Frame_akt},      {1, &visa.Text_Mapp},
        {4, &visa.Mode},           {5, &visa.Mapp_Dator},     {6, &visa.Mapp_Speldator},
        {2, &data.Grund_Mapp},     {7, &t.Registernamn},      {8, &t.Register_Sökväg},
        {9, &t.Tvl_Mapp},          {10, &t.Guidekort},        {11, &t.Guidekort_biblio},
    };
    // Each label is set in its own step, all under the same step name p.
    for (const auto& [rad, värde] : värden) data.steg(p, [&] { Värde[rad]->setText(platform::qs(*värde)); });
}

void Show_variabler::Knapp_Avsluta_Click() {
    data.Logga("Ombrasko_Show_Variabler:knapp_avsluta_Click");
    close();
}

void Show_variabler::Form_Unload() {
    data.Loggflagga = "1";
    återaktivera("Ombrasko_Show_Variabler-Form_UnLoad");
    data.Logga("Ombrasko_Show_Variabler-Form_UnLoad");
}
