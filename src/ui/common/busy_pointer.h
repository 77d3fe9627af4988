// The hourglass while the program reads, writes or recolours; the arrow again however the work
// ends (a return, an exception).
#pragma once

#include <QApplication>

namespace vellumo {

class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace vellumo
