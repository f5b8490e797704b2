/*
 * Holds the rules behind the settings dialog's save and its helpers: the resolution list and how a
 * list text yields width and height, the mode-to-flags table, the folder test's path, the checks
 * that refuse a save, the building of new settings from the dialog's values, the copy of saved
 * values, the show text and the sound boxes' text. nya_inställningar starts from copies of the
 * current settings, converts each box inside a step of the save, and decides the screen size
 * fields last. sparkontroll is separate and returns the first failing check only.
 */
#include "settings/settings_rules.h"

#include "data/Data.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

using platform::w;

namespace inst {

// The chosen entry's zero-based index is stored as Size_screen; a free size stores "24", one past
// the last index.
const std::array<Upplösning, 24> Upplösningar = {{
    {"1: 800 x 600", 800, 600},         {"2: 832 x 624", 832, 624},
    {"3: 1024 x 768", 1024, 768},       {"4: 1152 x 772", 1152, 772},
    {"5: 1280 x 600", 1280, 600},       {"6: 1280 x 720", 1280, 720},
    {"7: 1280 x 768", 1280, 768},       {"8: 1280 x 800", 1280, 800},
    {"9: 1280 x 960", 1280, 960},       {"10: 1280 x 1024", 1280, 1024},
    {"11: 1366 x 768", 1366, 768},      {"12: 1400 x 1050", 1400, 1050},
    {"13: 1440 x 900", 1440, 900},      {"14: 1600 x 900", 1600, 900},
    {"15: 1600 x 1200", 1600, 1200},    {"16: 1680 x 1050", 1680, 1050},
    {"17: 1920 x 1080 HDMI", 1920, 1080}, {"18: 1920 x 1200", 1920, 1200},
    {"19: 2048 x 1536", 2048, 1536},    {"20: 2560 x 1440", 2560, 1440},
    {"21: 3200 x 1800", 3200, 1800},    {"22: 3840 x 1620", 3840, 1620},
    {"23: 3840 x 2160", 3840, 2160},    {"24: 4096 x 2160", 4096, 2160},
}};

namespace {

// The leading number of the text after the first `tecken` (the whole text when
// it has none).
double tal_efter(std::string_view text, char tecken) {
    // "3: 1024 x 768" gives 1024 after ':' and 768 after 'x'.
    const std::size_t p = text.find(tecken);
    return platform::tal(p == std::string_view::npos ? text : text.substr(p + 1));
}

constexpr std::string_view kSpara = "Ombrasko_Show_Inst:Knapp_spara_Click";

}  // namespace

std::pair<std::string, std::string> storlek_ur_listtext(std::string_view text) {
    // The two numbers come back as text, width first.
    return {platform::text_tal(tal_efter(text, ':')), platform::text_tal(tal_efter(text, 'x'))};
}

bool listtext_har_storlek(std::string_view text) {
    // An 'x' and two positive numbers are needed: "17: 1920 x 1080 HDMI" passes, a text without
    // 'x' does not.
    return text.find('x') != std::string_view::npos && tal_efter(text, ':') > 0 && tal_efter(text, 'x') > 0;
}

Modeläge modeläge(int option) {
    switch (option) {
        // Option 0 clears every flag, 1 sets the first flag and the first of the pair, and any
        // other value, negative ones included, sets all.
        case 0: return {false, false, {false, false}};
        case 1: return {true, false, {true, false}};
        default: return {true, true, {true, true}};
    }
}

std::string datortips(int option) {
    if (option == 0)
        return w("Det är valt 'Master' ovan från EGEN dator. Då behöver man inte ange något datornamn, "
                 "tävlingen hämtas från mappen 'C:\\ombrasko_tvl' och inställningar från mappen 'C:\\ombrasko'.");
    if (option == 1)
        return w("Valt 'Master' ovan med nätverk. Då skall Du ange vad Master-datorn heter d.v.s. där "
                 "programmet 'Ombrasko' körs. T.ex. 'KLUBB\\c eller KLUBB2'. Allt data hämtas då "
                 "från denna dators mapp '\\ombrasko\\show'");
    return w("Valt 'Slave' ovan i nätverk. Ange från vilken dator programmet 'Ombrasko_Show' körs. T.ex. "
             "'VISNINGSDATOR' så programmet vet var data finns. Allt data hämtas då från denna dators mapp "
             "'\\ombrasko\\show'");
}

std::optional<std::string> provmapp(int knapp, std::string_view dator, std::string_view speldator) {
    // For the second button, "C:" in any case is the own computer and gives a local path keeping
    // the typed case, e.g. "c:\ombrasko\redovisning\".
    if (knapp != 0 && platform::to_upper(speldator) == "C:")
        return std::string(speldator) + "\\ombrasko\\redovisning\\";
    const std::string_view namn = knapp == 0 ? dator : speldator;
    if (!är_datornamn(namn)) return std::nullopt;
    // A network path: "KLUBB" on the first button gives "\\KLUBB\ombrasko\"; any other button adds
    // "redovisning\".
    return "\\\\" + std::string(namn) + (knapp == 0 ? "\\ombrasko\\" : "\\ombrasko\\redovisning\\");
}

std::optional<Sparfel> sparkontroll(const Dialogvärden& v) {
    struct Tidskontroll {
        int grind;
        const std::string& ruta;
        double gräns;
        const char* rubrik;
        const char* text;
    };
    // Checked in this order and the first failure is returned; rubrik and text are UTF-8 and only
    // converted when that failure is built.
    const Tidskontroll tider[] = {  // UTF-8: converted with w() when said
        {v.Check_Reklam, v.Text_Reklam, 50, "Ombrasko - Fel värde på rekalm tid",
         "Fel värde på tiden för reklam, skall ligga mellan 0 - 50"},
        {v.Check_Reklam, v.Text_Reklam_Period, 360, "Ombrasko - Fel värde på rekalm tid",
         "Fel värde på tiden för reklam, skall ligga mellan 0 - 360"},
        {v.Check_Reklamstart, v.Text_ReklamStartTid, 360, "Ombrasko - Fel värde på reklam tid",
         "Fel värde på tiden för reklam, skall ligga mellan 0 - 360"},
        {v.Check_Reklamstart, v.Text_ReklamVisa, 360, "Ombrasko - Fel värde på reklam tid",
         "Fel värde på tiden för reklam, skall ligga mellan 0 - 360"},
        {v.Check_Bildrond, v.Text_Rondvisa, 360, "Ombrasko - Fel värde på rond tid",
         "Fel värde på tiden för rondtid, skall ligga mellan 0 - 360"},
        {v.Check_Bildrond, v.Text_Rondtid, 360, "Ombrasko - Fel värde på rondtid total tid",
         "Fel värde på tiden för rondtid total, skall ligga mellan 0 - 360"},
    };
    for (const auto& k : tider) {
        // A clear box skips its times; a ticked or greyed one (state 1 or 2) checks them.
        if (k.grind <= 0) continue;
        const double t = platform::tal(k.ruta);
        // The range is inclusive: with Check_Reklam ticked, "50" passes and "60" fails the first
        // row.
        if (t < 0 || t > k.gräns) return Sparfel{w(k.rubrik), w(k.text)};
    }

    // Both computer names go into the file whatever the mode, and the start-up
    // joins them into network paths: a name that the start-up would refuse to
    // read is not saved (an empty one names no computer, and the folder test
    // answers "Fel" for it).
    const std::string rubrik = w("Ombrasko - Fel datornamn");
    if (oanvändbart_datornamn("mapp", v.Txt_mapp_Dator))
        return Sparfel{rubrik, w("Datornamnet till Master '") + v.Txt_mapp_Dator +
                                   w("' går inte att använda.\r\nSkriv bara datorns namn, t.ex. 'KLUBB' "
                                     "eller 'KLUBB\\c'.")};
    if (oanvändbart_datornamn("spelmapp", v.Txt_mapp_speldator))
        return Sparfel{rubrik, w("Datornamnet till Ombrasko (Kassa) '") + v.Txt_mapp_speldator +
                                   w("' går inte att använda.\r\nOm egen dator skriv 'C:' annars skriv "
                                     "datorns namn.")};

    // Width and height are checked only for a free size; a size from the list takes its numbers
    // from the list text.
    if (!v.Fast_storlek && (platform::tal(v.Text_Bredd) <= 0 || platform::tal(v.Text_Höjd) <= 0))
        return Sparfel{w("Ombrasko - Ange bredd och höjd"), w("OBS! Bredd eller höjd måste anges större än 0")};
    return std::nullopt;
}

bool omstart_behövs(const std::string& Size_screen, const std::string& Size_Innan,
                    const std::string& Size_Width, const std::string& Size_Height, std::string_view Text_Bredd,
                    std::string_view Text_Höjd) {
    // The stored width and height are read strictly, while the boxes are read by their leading
    // number.
    const double bredd = platform::strikt_double(Size_Width);
    const double höjd = platform::strikt_double(Size_Height);
    // A restart is needed when the list text changed or either number differs; "800" stored
    // against "800" typed needs none.
    return !(Size_screen == Size_Innan && bredd == platform::tal(Text_Bredd) && höjd == platform::tal(Text_Höjd));
}

Sparresultat nya_inställningar(const Dialogvärden& v, const Visningsinställningar& nu,
                               const Datainställningar& nu_data, const std::string& Size_Innan, Data& d) {
    // Starts from copies of the current settings, so fields the dialog does not hold keep their
    // values.
    Sparresultat r{nu, nu_data, false};
    Visningsinställningar& n = r.inställningar;
    // The whole leading number of a box; the whole number of its text.
    auto ledande = [&](const std::string& t, int16& m) {
        // The leading number of the box, e.g. "30 s" gives 30, narrowed to int16.
        d.steg(kSpara, [&] { m = platform::till_int16(platform::tal(t)); });
    };
    auto heltal = [&](const std::string& t, int16& m) { d.steg(kSpara, [&] { m = inställningstal(t); }); };
    // A check box state (0, 1 or 2) is stored as it is.
    auto tillstånd = [](int s, int16& m) { m = static_cast<int16>(s); };

    ledande(v.Txt_Tid_startupp, n.Tid_Startupp);
    ledande(v.Txt_Tid_välkommen, n.Tid_Välkommen);
    ledande(v.Txt_Tid_Starttid, n.Tid_Starttid);
    ledande(v.Txt_Tid_rond, n.Tid_rond);
    ledande(v.Txt_Rondshow, n.Tid_rondshow);
    ledande(v.Txt_Tid_varning, n.Tid_Varning);
    ledande(v.Txt_Tid_visares, n.Tid_Visares);
    ledande(v.Txt_Tid_byte, n.Tid_byte);
    ledande(v.Txt_Pretime, n.Tid_Pretime);
    ledande(v.Txt_Tid_paus, n.Tid_paus);
    ledande(v.Txt_Tid_Visacafe1, n.Tid_Visacafe1);
    ledande(v.Txt_Tid_Visacafe2, n.Tid_Visacafe2);
    ledande(v.Txt_Tid_visasista, n.Tid_Visasista);
    ledande(v.Txt_Pausrond, n.Paus_rond);
    tillstånd(v.Check_Autopaus, n.Autopaus);
    ledande(v.Txt_pair, n.Pair);
    ledande(v.Txt_cafepair, n.Cafepair);
    ledande(v.Txt_lastpair, n.Lastpair);
    tillstånd(v.Check_Auto_Namn, n.Auto_Namn);
    tillstånd(v.Check_Auto_Starttimer, n.Auto_Starttimer);
    tillstånd(v.Check_Auto_Visatimer, n.Auto_Visatimer);
    tillstånd(v.Check_Auto_Rondslut, n.Auto_Rondslut);
    tillstånd(v.Check_Auto_Visares, n.Auto_Visares);
    tillstånd(v.Check_Auto_Rondadd, n.Auto_Rondadd);
    tillstånd(v.Check_Auto_visasista, n.Auto_Visasista);
    tillstånd(v.Check_Auto_VisaCafe, n.Auto_Visacafe);
    tillstånd(v.Check_Auto_Parbort, n.Auto_Parbort);
    tillstånd(v.Check_Auto_Frispel, n.Auto_Frispel);
    tillstånd(v.Check_info, n.Infoval);
    n.Infotext = v.Text_Info;
    n.Infotext_Tid = v.Text_infotid;
    n.Infotext_Total = v.Text_Infototal;
    n.Infotext_Forecolor = std::to_string(v.Info_textfärg);
    n.Infotext_Backcolor = std::to_string(v.Info_bakgrund);
    n.FrameBild = std::to_string(v.Bildfärg);
    tillstånd(v.Check_Reklam, n.Reklam);
    tillstånd(v.Check_Reklamstart, n.ReklamStart);
    n.Reklam_Egen = v.Reklam_resultatsida ? 1 : 0;
    n.Reklam_Tid = v.Text_Reklam;
    n.Reklam_Period = v.Text_Reklam_Period;
    heltal(v.Text_ReklamVisa, n.ReklamVisa);
    heltal(v.Text_ReklamStartTid, n.ReklamStartTid);
    tillstånd(v.Check_Bildrond, n.Bildrond);
    heltal(v.Text_Rondvisa, n.Rondvisa);
    heltal(v.Text_Rondtid, n.Rondtid);
    tillstånd(v.Check_Fjärr, n.Fjärr_Aktiv);
    tillstånd(v.Check_Fjärr_Auto, n.Fjärr_Auto);
    heltal(v.Fjärr_Port, n.Fjärr_Port);
    tillstånd(v.Check_Screen2, n.Screen2);
    n.Start_Screen2 = v.Start_Screen2;
    n.Antalfel = v.Text_Antalfel;
    // The Master computer's name goes into the data settings, the other name into the display
    // settings.
    r.data.Mapp_Dator = v.Txt_mapp_Dator;
    n.Mapp_Speldator = v.Txt_mapp_speldator;

    // The mode in use before the save, kept before Mode may change below.
    n.Mode_Innan = nu_data.Mode;
    // An option outside 0 to 2, such as -1 when none is chosen, leaves the mode as it was.
    if (v.Option_mode >= 0 && v.Option_mode <= 2) r.data.Mode = std::to_string(v.Option_mode);

    r.data.Felrapportflagga = std::to_string(v.Check_error);
    r.data.Loggflagga = std::to_string(v.Check_logg);
    r.data.Monitorstatus = std::to_string(v.Check_Monitor);

    if (!d.steg(kSpara, [&] {
            r.omstart = omstart_behövs(nu.Size_screen, Size_Innan, nu.Size_Width, nu.Size_Height, v.Text_Bredd,
                                       v.Text_Höjd);
        }))
        r.omstart = false;

    if (v.Fast_storlek) {
        int index = -1;
        for (std::size_t i = 0; i < Upplösningar.size(); ++i)
            if (v.Combo_text == Upplösningar[i].text) index = static_cast<int>(i);
        n.Size_screen = std::to_string(index);
        // "6: 1280 x 720" gives Size_screen "5", width "1280" and height "720"; a text without a
        // size takes the boxes' trimmed values.
        if (listtext_har_storlek(v.Combo_text)) {
            std::tie(n.Size_Width, n.Size_Height) = storlek_ur_listtext(v.Combo_text);
        } else {
            n.Size_Width = platform::trim(v.Text_Bredd);
            n.Size_Height = platform::trim(v.Text_Höjd);
        }
    } else {
        n.Size_screen = "24";
        n.Size_Width = platform::trim(v.Text_Bredd);
        n.Size_Height = platform::trim(v.Text_Höjd);
    }
    return r;
}

void sätt_sparade(Visningsinställningar& mål, const Visningsinställningar& ny) {
    // Only keys backed by a display setting member are copied; keys read from the data settings
    // are skipped.
    for (const auto& k : Inställningsnycklar) {
        if (k.heltal) mål.*k.heltal = ny.*k.heltal;
        else if (k.text) mål.*k.text = ny.*k.text;
    }
    mål.Mode_Innan = ny.Mode_Innan;
}

std::string show_text(int16 Auto_Namn, int16 SHOW_Funktion) {
    // UTF-8: converted with w() on return.
    static const char* const texter[] = {"Namninmatning, smörgås och kaffe", "Endast namninmatning",
                                         "Namninmatning och smörgås", "Namninmatning och kaffe",
                                         "Ingen namninmatning"};
    // A clear name box (Auto_Namn 0 or less) always gives "Ingen namninmatning".
    int kod = 4;
    if (Auto_Namn > 0) {
        switch (SHOW_Funktion) {
            // Functions 0 and 3 give the same text.
            case 0: kod = 0; break;  // sandwiches and coffee
            case 1: kod = 2; break;  // sandwiches only
            case 2: kod = 3; break;  // coffee only
            case 3: kod = 0; break;  // paid for in the payment window
            case 4: kod = 4; break;  // no registration at the display
            // Any other function, 5 or a negative one, gives "Endast namninmatning"; e.g.
            // Auto_Namn 1 with function 1 gives "Namninmatning och smörgås".
            default: kod = 1; break;  // names without questions
        }
    }
    return w(texter[kod]);
}

std::array<bool, 4> ljudrutor(std::string_view Sound_var) {
    std::array<bool, 4> r{};
    // A shorter text sets fewer rows: "1" ticks only row 1, an empty text none.
    for (std::size_t i = 0; i < 4 && i < Sound_var.size(); ++i) r[i] = Sound_var[Sound_var.size() - 1 - i] == '1';
    return r;
}

std::string ljudtext(const std::array<bool, 4>& rutor) {
    std::string s;
    // Always four characters, row 4 first, so ljudrutor reads the text back to the same boxes.
    for (int i = 3; i >= 0; --i) s += rutor[i] ? '1' : '0';
    return s;
}

}  // namespace inst
