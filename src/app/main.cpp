#include <QApplication>
#include <QDir>
#include <iostream>

#include "app/program_start.h"
#include "app/qt_swedish.h"
#include "data/Data.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_sound.h"

int main(int argc, char** argv) {
    // --help, a mistake on the command line and a user without a home are
    // answered before Qt, which needs a display and makes folders, starts.
    if (const auto slut = app::före_qt(argc, argv, std::cout, std::cerr)) return *slut;
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    // Qt's own buttons, dialogs and context menus speak Swedish, as the
    // program's texts do, whatever the machine's language.
    app::installera_svenska_qt_texter(app);
    platform::QtHost host;
    platform::sätt_host(&host);
    platform::installera_typsnittsersättningar();
    platform::ta_bort_kvarlämnade_ljudkopior(QDir::tempPath());
    Data data;
    const app::Start start = app::starta(argc, argv, QCoreApplication::applicationDirPath().toStdString(),
                                         data, std::cout, std::cerr);
    if (!start.visa) return start.slutkod;
    start.visa->show();
    return app.exec();
}
