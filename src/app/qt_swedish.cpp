#include "app/qt_swedish.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/qt/qstring_text.h"
#include "platform/text.h"

namespace app {
namespace {

struct Text {
    const char* kontext;
    const char* källa;
    const char* svenska;
};

// What the Swedish translation of the machine's Qt may lack: the standard
// buttons as this Qt names them (the message boxes and the dialogs' button
// rows), and the colour dialog's newer texts.
constexpr Text egna[] = {  // UTF-8: converted with w() when Qt asks for them
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Save", "Spara"},
    {"QPlatformTheme", "Save All", "Spara alla"},
    {"QPlatformTheme", "Open", "Öppna"},
    {"QPlatformTheme", "&Yes", "&Ja"},
    {"QPlatformTheme", "Yes to &All", "Ja till &alla"},
    {"QPlatformTheme", "&No", "&Nej"},
    {"QPlatformTheme", "N&o to All", "N&ej till alla"},
    {"QPlatformTheme", "Abort", "Avbryt"},
    {"QPlatformTheme", "Retry", "Försök igen"},
    {"QPlatformTheme", "Ignore", "Ignorera"},
    {"QPlatformTheme", "Close", "Stäng"},
    {"QPlatformTheme", "Cancel", "Avbryt"},
    {"QPlatformTheme", "Discard", "Förkasta"},
    {"QPlatformTheme", "Help", "Hjälp"},
    {"QPlatformTheme", "Apply", "Verkställ"},
    {"QPlatformTheme", "Reset", "Återställ"},
    {"QPlatformTheme", "Restore Defaults", "Återställ standardvärden"},
    // The button texts of the GNOME desktop's theme.
    {"QGnomeTheme", "&OK", "&OK"},
    {"QGnomeTheme", "&Save", "&Spara"},
    {"QGnomeTheme", "&Cancel", "&Avbryt"},
    {"QGnomeTheme", "&Close", "&Stäng"},
    {"QGnomeTheme", "Close without Saving", "Stäng utan att spara"},
    {"QColorDialog", "Select Color", "Välj färg"},
    {"QColorDialog", "&HTML:", "&HTML:"},
    {"QColorDialog", "&Pick Screen Color", "&Hämta färg från skärmen"},
    {"QColorDialog", "Cursor at %1, %2\nPress ESC to cancel", "Markören vid %1, %2\nTryck Esc för att avbryta"},
};

// The texts above, and the context menu of the text labels and text fields
// under the name the Swedish translation gives it (Qt 4's QTextControl).
class Tillägg : public QTranslator {
public:
    Tillägg(const QTranslator* qt, QObject* förälder) : QTranslator(förälder), qt_(qt) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* källa, const char* särskiljning, int n) const override {
        if (!kontext || !källa) return {};
        const QByteArray k(kontext);
        if (qt_ && k == "QWidgetTextControl") return qt_->translate("QTextControl", källa, särskiljning, n);
        for (const Text& t : egna)
            if (k == t.kontext && qstrcmp(källa, t.källa) == 0) return platform::qs(platform::w(t.svenska));
        return {};
    }

private:
    const QTranslator* qt_;
};

}  // namespace

bool installera_svenska_qt_texter(QCoreApplication& app) {
    const QString mapp = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* qt = new QTranslator(&app);
    // qt_sv names every module's catalogue (or is the whole translation, as
    // Debian ships it); qtbase_sv is the base module's own.
    const bool hittad = qt->load(QStringLiteral("qt_sv"), mapp) || qt->load(QStringLiteral("qtbase_sv"), mapp);
    // The translator installed last is asked first: Qt's own translation, then
    // what it lacks.
    QCoreApplication::installTranslator(new Tillägg(hittad ? qt : nullptr, &app));
    if (hittad) QCoreApplication::installTranslator(qt);
    return hittad;
}

}  // namespace app
