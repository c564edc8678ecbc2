// The yardstick for start-up: a bare Qt window of the game's size, painted plain grey.
// Prints first_frame_ns=<monotonic ns> after its first paint, then ends.

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>

#include "probe_clock.h"

namespace {
class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(192, 192, 192));
        if (painted_) return;
        painted_ = true;
        std::printf("first_frame_ns=%lld\n", static_cast<long long>(zorblax::bench::monotonicNs()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

private:
    bool painted_ = false;
};
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow w;
    w.setFixedSize(875, 688);
    w.show();
    return QApplication::exec();
}
