#pragma once
// Lets timers tick as they would while real time passes, without waiting: each
// running timer fires at its interval, in the order of the times they fall due,
// with pending events processed after every tick and the test host's clock moved
// along. Timers started meanwhile join in; stopped ones drop out; an interval
// changed by a tick counts from that tick. A test host's box that runs this
// shows what a real box's event loop would let happen behind it.
#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

#include "support/test_host.h"

// Returns the number of ticks that ran.
inline int låt_timrar_gå(const std::vector<QTimer*>& timrar, long long ms, TestHost* host = nullptr,
                         int högst = 100000) {
    std::map<QTimer*, long long> nästa;
    long long nu = 0;
    int tick = 0;
    auto ordna = [&] {
        for (QTimer* t : timrar) {
            if (!t->isActive()) nästa.erase(t);
            else if (!nästa.count(t)) nästa[t] = nu + std::max(1, t->interval());
        }
    };
    ordna();
    while (tick < högst) {
        auto först = std::min_element(nästa.begin(), nästa.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
        if (först == nästa.end() || först->second > ms) break;
        QTimer* t = först->first;
        if (host) host->gå_fram_ms(först->second - nu);
        nu = först->second;
        nästa.erase(t);  // it counts again from this tick, with the interval it leaves
        QMetaObject::invokeMethod(t, "timeout");
        ++tick;
        QCoreApplication::processEvents();
        ordna();
    }
    if (host && ms > nu) host->gå_fram_ms(ms - nu);
    return tick;
}
