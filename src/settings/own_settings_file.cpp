/*
 * Writes the own settings file from the shared key table: each entry picks a value from the
 * display settings or the data settings, optionally trims it, and becomes one "[key]value" line;
 * the content joins the lines with CR LF.
 */
#include "settings/own_settings_file.h"

#include "platform/text.h"

std::string inställningsfilens_sökväg(const std::string& Show_Mapp) {
    return Show_Mapp + "\\Ombrasko_Show_inst.txt";
}

std::vector<std::string> inställningsrader(const Visningsinställningar& s, const Datainställningar& d) {
    std::vector<std::string> rader;
    rader.reserve(Inställningsnycklar.size());
    for (const auto& k : Inställningsnycklar) {
        std::string värde;
        // The member pointer that is set decides the source: an integer member, then a text
        // member, otherwise the data settings' text member.
        if (k.heltal) värde = std::to_string(s.*k.heltal);
        else if (k.text) värde = s.*k.text;
        else värde = d.*k.datatext;
        if (k.form == Skrivform::Trimmad) värde = platform::trim(värde);
        rader.push_back("[" + std::string(k.nyckel) + "]" + värde);
    }
    return rader;
}

std::string inställningsfilens_innehåll(const Visningsinställningar& s, const Datainställningar& d) {
    std::string allt;
    for (const auto& r : inställningsrader(s, d)) {
        allt += r;
        allt += "\r\n";
    }
    return allt;
}
