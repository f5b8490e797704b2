#include "live/status_rules.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace live {

std::vector<std::string> statusrader(const Statusvärden& v) {
    std::vector<std::string> r;
    r.reserve(12);
    r.push_back("[mode]" + std::to_string(v.Klockläge));
    r.push_back("[time]" + platform::trim(v.Tid));
    r.push_back("[rond]" + std::to_string(v.Aktuell_rond));
    r.push_back("[alert]" + std::to_string(v.Larmvärde));
    r.push_back(v.klockram ? "[frame]2" : "[frame]1");
    r.push_back("[filename]" + v.filename);
    r.push_back("[version]" + v.Alert_version);
    r.push_back("[modified]" + v.Alert_ändrad);
    r.push_back("[counter]" + v.Alert_räknare);
    if (v.Antal_kaffe > 0) r.push_back("[coffee]" + std::to_string(v.Antal_kaffe));
    if (v.Antal_smorgas > 0) r.push_back("[smorgas]" + std::to_string(v.Antal_smorgas));
    if (v.Antal_bulle > 0) r.push_back("[bulle]" + std::to_string(v.Antal_bulle));
    return r;
}

std::string räknare_för_slavar(const std::string& Alert_räknare, std::int32_t Kopians_räknare) {
    return platform::tal(Alert_räknare) == Kopians_räknare ? Alert_räknare : std::to_string(Kopians_räknare);
}

namespace {

// A whole number of the status file: the whole text, rounded halves to even;
// none when it does not convert.
std::optional<int16> heltal(const std::string& värde) {
    try {
        return platform::strikt_int16(värde);
    } catch (const platform::Körfel&) {
        return std::nullopt;
    }
}

void ta(std::optional<int16>& mål, const std::string& värde) {
    if (auto n = heltal(värde)) mål = n;
}

}  // namespace

Statusläsning läs_statusrader(const std::vector<std::string>& rader) {
    Statusläsning s;
    for (const std::string& rad : rader) {
        const std::size_t p = rad.find(']');
        if (p == std::string::npos) continue;
        // The first character (normally "[") is passed over whatever it is.
        const std::string nyckel = platform::to_lower(p > 1 ? rad.substr(1, p - 1) : std::string());
        const std::string värde = rad.substr(p + 1);
        if (nyckel == "mode") ta(s.Klockläge, värde);
        else if (nyckel == "time") s.Tid = värde;
        else if (nyckel == "rond") ta(s.Aktuell_rond, värde);
        else if (nyckel == "alert") ta(s.Larmvärde, värde);
        else if (nyckel == "frame") s.Frame_akt = värde;
        else if (nyckel == "filename") s.filename = värde;
        else if (nyckel == "version") s.Alert_version = värde;
        else if (nyckel == "modified") s.Alert_ändrad = värde;
        else if (nyckel == "counter") s.Alert_räknare = värde;
        else if (nyckel == "coffee") ta(s.Antal_kaffe, värde);
        else if (nyckel == "smorgas") ta(s.Antal_smorgas, värde);
        else if (nyckel == "bulle") ta(s.Antal_bulle, värde);
    }
    return s;
}

std::optional<int> Statusläsning::ram() const {
    if (!Frame_akt) return std::nullopt;
    return platform::tal(*Frame_akt) == 2 ? 2 : 1;
}

namespace {

// The order in which Windows lists a folder: names compared letter by letter
// without regard to case, as their capitals stand in the character set.
bool listas_före(const std::string& a, const std::string& b) {
    const std::string A = platform::utf8_from_cp1252(platform::to_upper(a));
    const std::string B = platform::utf8_from_cp1252(platform::to_upper(b));
    return A != B ? A < B : a < b;
}

// The name among `namn` ending in `slut` (and longer) that Windows lists first.
const std::string* först_listad(const std::vector<std::string>& namn, const std::string& slut) {
    const std::string* först = nullptr;
    for (const std::string& n : namn)
        if (n.size() > slut.size() && platform::iends_with(n, slut) && (!först || listas_före(n, *först))) först = &n;
    return först;
}

}  // namespace

std::string nästa_kontofil(const std::vector<std::string>& namn) {
    const std::string slut = ".obt.txt";
    const std::string anspråk = anspråksnamn(slut);  // the claim of a pending file
    if (const std::string* n = först_listad(namn, anspråk)) return n->substr(0, n->size() - (anspråk.size() - slut.size()));
    if (const std::string* n = först_listad(namn, slut)) return *n;
    return {};
}

}  // namespace live
