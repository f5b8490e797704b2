// The beep and the club's sounds.
#include <QCheckBox>

#include "app/Ombrasko_visa.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "platform/text.h"

void Ombrasko_visa::Ljud() {
    if (Check_ljud && Check_ljud->isChecked()) platform::host().pip();
}

void Ombrasko_visa::PlaySound(std::string File) {
    constexpr std::string_view proc = "Ombrasko_visa:PlaySound";
    // The name is joined into a path: only a bare file name is played.
    if (!platform::är_rent_filnamn(File)) {
        data.rapportera(proc, platform::Fel_filnummer, platform::felbeskrivning(platform::Fel_filnummer));
        return;
    }
    const std::string mapp = (Mode == "0" || Mode == "1") ? Grund_Mapp + "\\sound\\" : "C:\\ombrasko\\sound\\";
    const std::string sökväg = mapp + File + ".wav";
    platform::Uppspelning svar = platform::Uppspelning::Ingen_enhet;
    data.steg(proc, [&] { svar = Ljudutgång ? Ljudutgång->spela_wav(sökväg) : platform::Uppspelning::Ingen_enhet; });
    switch (svar) {
        case platform::Uppspelning::Spelad: break;
        // A sound that cannot be played gives the default sound instead.
        case platform::Uppspelning::Ingen_fil: platform::host().pip(); break;
        // Without an audio output (a machine without sound) no sound plays; said
        // once in the log, not at every sound.
        case platform::Uppspelning::Ingen_enhet:
            if (!Ingen_ljudenhet_loggad) {
                Ingen_ljudenhet_loggad = true;
                data.steg(proc, [&] { data.Logga("PlaySound: Ingen ljudenhet, ljuden spelas inte (" + sökväg + ")"); });
            }
            break;
    }
}
