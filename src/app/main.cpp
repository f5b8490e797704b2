#include <QApplication>
#include <QStringList>
#include <filesystem>

#include "app/Ombrasko_visa.h"
#include "app/qt_swedish.h"
#include "data/Data.h"
#include "platform/paths.h"
#include "platform/qt/fonts.h"
#include "platform/serial.h"
#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt's own buttons, dialogs and context menus speak Swedish, as the
    // program's texts do, whatever the machine's language.
    app::installera_svenska_qt_texter(app);
    platform::QtHost host;
    platform::sätt_host(&host);
    platform::installera_typsnittsersättningar();
    // The program's own folder names the club root (a folder ending in
    // "Ombrasko_Show_<club>" serves C:\ombrasko_<club>): the executable's folder,
    // or the folder given by --program-folder.
    std::filesystem::path programmapp = QCoreApplication::applicationDirPath().toStdString();
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--drive" && args[i + 1].size() > 2 && args[i + 1][1] == '=') {
            platform::sätt_enhet(args[i + 1][0].toLatin1(), args[i + 1].mid(2).toStdString());
        } else if (args[i] == "--network") {
            platform::sätt_nätverksrot(args[i + 1].toStdString());
        } else if (args[i] == "--com" && args[i + 1].contains('=')) {
            // --com 3=/dev/ttyUSB0: the device of COM3
            const int port = args[i + 1].section('=', 0, 0).toInt();
            if (port >= platform::Första_port && port <= platform::Sista_port)
                platform::sätt_serieenhet(port, args[i + 1].section('=', 1).toStdString());
        } else if (args[i] == "--program-folder") {
            programmapp = std::filesystem::absolute(args[i + 1].toStdString()).lexically_normal();
        }
    }
    // Drive C: is there on Windows; its default folder may not be yet (the first
    // start after the install), and the load makes the club's folders on it.
    platform::skapa_standardenhet('C');

    Data data;
    Ombrasko_visa visa(data);
    std::string mapp = platform::windows_path(programmapp);
    while (mapp.size() > 3 && mapp.back() == '\\') mapp.pop_back();
    visa.Programmapp = mapp;
    visa.Form_Load();
    visa.show();
    return app.exec();
}
