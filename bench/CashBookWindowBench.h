#pragma once
// The whole opening of the cash-book window as the treasurer waits for it: the window built, loaded
// and shown (offscreen), as the main window's button opens it.
#include <QString>

#include <functional>

struct WindowOpenings {
    double firstMs = 0;    // the first opening on a database the window has never opened
    double laterMs = 0;    // median of the later openings
    double floorMs = 0;    // median of the floor timed before each later opening
    double laterRatio = 0; // median of the later openings' ratios to that floor
};

// Times the openings on a copy of the database at `databasePath`, which the cash book must not have
// opened yet, each later one after `floor` (given the copy's path, returning its milliseconds); the
// copy is removed afterwards and the program folder left as it was.
WindowOpenings timeCashBookWindowOpenings(const QString &databasePath, int runs,
                                          const std::function<double(const QString &)> &floor);
