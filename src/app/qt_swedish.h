#pragma once
// Qt's own texts in Swedish, whatever the machine's language: the standard
// buttons of the message boxes ("Ja", "Nej", "Avbryt", "OK"), the colour
// dialog, the context menus of the text boxes.
class QCoreApplication;

namespace app {

// Installs Qt's Swedish translation (the machine's Qt translations folder;
// Debian's package qt6-translations-l10n), and after it the texts of this Qt
// that the translation lacks or names otherwise. Returns false when Qt's
// translation is not found: the standard buttons and the colour dialog's title
// are Swedish all the same.
bool installera_svenska_qt_texter(QCoreApplication& app);

}  // namespace app
