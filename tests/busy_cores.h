#pragma once

#include <QProcess>

#include <memory>
#include <vector>

// Keeps the machine busy while it lives: `loops` shell loops that spin without end, each a
// process of its own that the scheduler shares the cores with, as a backup or an update running
// beside the till does. Ended, and waited for, when it goes.
class BusyCores {
public:
    explicit BusyCores(int loops);
    ~BusyCores();
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> loops_;
};
