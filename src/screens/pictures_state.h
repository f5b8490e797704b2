#pragma once
// The state of the picture channels, the clock label fit and the information
// ticker: one member of the main window, written only by their handlers.
#include "screens/clock_fit.h"
#include "screens/pictures_rules.h"
#include "screens/ticker_rules.h"

struct Skärmbilder {
    bilder::Bildläge bild;           // channel counters, folder, picture list, draws
    klocka::Klockpassning klocka;    // captions at the last fit of the clock labels
    ticker::Tickerläge ticker;       // the ticker's cycle counter and label model
};
