#include <QApplication>
#include <QStringList>

#include "platform/paths.h"
#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::QtHost host;
    platform::sätt_host(&host);
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--drive" && args[i + 1].size() > 2 && args[i + 1][1] == '=') {
            platform::sätt_enhet(args[i + 1][0].toLatin1(), args[i + 1].mid(2).toStdString());
        } else if (args[i] == "--network") {
            platform::sätt_nätverksrot(args[i + 1].toStdString());
        }
    }
    return 0;
}
