#pragma once
// The host of the running program: Qt's event loop, message boxes and beep.
#include <QObject>
#include <QPointer>

#include "platform/host.h"

namespace platform {

class QtHost : public Host {
public:
    void kör_händelser() override;
    Svar meddelande(const std::string& text, const std::string& rubrik, Ikon ikon,
                    Knappar knappar) override;
    void meddelande_utan_väntan(const std::string& text, const std::string& rubrik, Ikon ikon) override;
    void pip() override;
    [[noreturn]] void avsluta_med_meddelande(const std::string& text, const std::string& rubrik, Ikon ikon,
                                             int kod) override;
};

// While installed on the application, timer ticks and queued calls reach only
// `tillåten` and the objects inside it: the box that ends the program keeps
// working, nothing else of the program runs.
class Tickspärr : public QObject {
public:
    explicit Tickspärr(QObject* tillåten);
    ~Tickspärr() override;
    bool eventFilter(QObject* mottagare, QEvent* händelse) override;

private:
    QPointer<QObject> tillåten_;
};

}  // namespace platform
