#include "platform/qt/qt_sound.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <chrono>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "platform/qt/qt_files.h"

namespace platform {
namespace {

// The largest sound file played: a sound of the club's is a few seconds long,
// and a WAV file of CD quality takes about 10 MB a minute.
constexpr std::uint64_t Största_ljudfil = 64u << 20;

}  // namespace

Uppspelning QtLjudutgång::spela_wav(std::string_view sökväg) {
    if (!finns_fil(sökväg)) return Uppspelning::Ingen_fil;
    if (QMediaDevices::audioOutputs().isEmpty()) return Uppspelning::Ingen_enhet;
    // The sound is read the program's own way (files.h: through judged links
    // only, a plain file only, without waiting) and played from a copy of this
    // user's own, which Qt's player opens by its name.
    QByteArray wav;
    if (läs_för_qt(sökväg, Största_ljudfil, wav) != 0) return Uppspelning::Ingen_fil;
    QTemporaryFile kopia(QDir::tempPath() + QStringLiteral("/ombrasko-show-XXXXXX.wav"));
    if (!kopia.open() || kopia.write(wav) != wav.size() || !kopia.flush()) return Uppspelning::Ingen_fil;
    QSoundEffect ljud;
    ljud.setSource(QUrl::fromLocalFile(kopia.fileName()));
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
