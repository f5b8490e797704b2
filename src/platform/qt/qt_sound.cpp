#include "platform/qt/qt_sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <chrono>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/paths.h"

namespace platform {

Uppspelning QtLjudutgång::spela_wav(std::string_view sökväg) {
    if (!finns_fil(sökväg)) return Uppspelning::Ingen_fil;
    if (QMediaDevices::audioOutputs().isEmpty()) return Uppspelning::Ingen_enhet;
    QSoundEffect ljud;
    ljud.setSource(QUrl::fromLocalFile(QString::fromStdString(native_path(sökväg).string())));
    // Loading and playing run on Qt's side; the caller waits with events running.
    // A sound that never loads, starts or ends (a broken file, a device that went
    // away) holds the caller no longer than these bounds.
    using namespace std::chrono;
    auto vänta = [](auto&& klar, seconds längst) {
        const auto gräns = steady_clock::now() + längst;
        while (!klar() && steady_clock::now() < gräns) {
            host().kör_händelser();
            host().vänta_ms(10);
        }
    };
    vänta([&] { return ljud.status() == QSoundEffect::Ready || ljud.status() == QSoundEffect::Error; },
          seconds(5));
    if (ljud.status() != QSoundEffect::Ready) return Uppspelning::Ingen_fil;
    ljud.play();
    vänta([&] { return ljud.isPlaying(); }, seconds(2));
    vänta([&] { return !ljud.isPlaying(); }, seconds(120));
    return Uppspelning::Spelad;
}

}  // namespace platform
