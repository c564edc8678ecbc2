// Dragging a box in the largest level the editor is likely to meet (900 boxes, each with a
// guard, and 100 melons), offscreen: one frame is a mouse move on the canvas (the move
// command, the field rebuilt, the problems checked) and the canvas repainted at once.
// A frame within 16 ms keeps a drag smooth at 60 frames a second.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>

#include "bench_levels.h"
#include "edit/editor_window.h"

namespace {

using zorblax::edit::EditorWindow;
using zorblax::edit::ItemRef;

struct Editor {
    Editor() {
        const std::string text = zorblax::bench::largestLevel();
        QFile file(dir.filePath("lvl2.txt"));
        if (file.open(QIODevice::WriteOnly)) file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        window.resize(1280, 860);
        window.show();
        // a frame is only painted once the window system has shown the window
        for (int i = 0; i < 100 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        window.openFile(dir.filePath("lvl2.txt"));
        window.canvas()->fitLevel();
    }
    QTemporaryDir dir;
    EditorWindow window;
};

// Counts the paint passes the canvas really runs, to show each frame was drawn.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
    long long paints = 0;
};

void mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void drag(benchmark::State& state, bool repaint) {
    Editor editor;
    auto* canvas = editor.window.canvas();
    auto& doc = editor.window.document();
    const ItemRef box{ItemRef::Kind::Box, 450};  // one in the middle of the field
    const QPointF grab = canvas->toWidget(doc.rect(box).center());
    mouse(canvas, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    canvas->repaint();
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    long long frames = 0;
    int step = 0;
    for (auto _ : state) {
        // to and fro across a few grid steps, so that every frame really moves the box
        const double dx = 10.0 * ((step++ % 8) - 4);
        mouse(canvas, QEvent::MouseMove, grab + QPointF(dx, dx / 2), Qt::NoButton, Qt::LeftButton);
        if (repaint) canvas->repaint();
        ++frames;
    }
    canvas->removeEventFilter(&counter);
    state.counters["paints/frame"] = frames ? static_cast<double>(counter.paints) / static_cast<double>(frames) : 0;
    mouse(canvas, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    state.counters["boxes"] = static_cast<double>(doc.level().boxes.size());
    state.counters["melons"] = static_cast<double>(doc.level().melons.size());
    state.counters["undo steps"] = doc.undoStack()->count();
}

// The whole frame, and the same without its paint: what the move itself costs.
void BM_DragBoxInLargestLevel(benchmark::State& state) { drag(state, true); }
void BM_DragBoxInLargestLevelNoPaint(benchmark::State& state) { drag(state, false); }

BENCHMARK(BM_DragBoxInLargestLevel)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DragBoxInLargestLevelNoPaint)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
