// One frame's paint of the play field, offscreen at scale 1: a typical level and the
// largest one, with every sprite, box and label of the level on show. The allocs/frame
// counter counts every operator new during the frames: what Qt's painter needs for itself,
// which must not grow with the number of things drawn.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <new>

#include "bench_levels.h"
#include "game/form.h"
#include "level/loader.h"
#include "qt/application.h"
#include "qt/play_field.h"
#include "qt/qt_platform.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void writeFile(const QString& path, const std::string& text) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text.data(), static_cast<qint64>(text.size()));
}

void writePicture(const QString& path, int size, QRgb colour) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(colour);
    img.save(path, "BMP");
}

// A game on `levelText`, loaded as level 2 (no banner), in a working directory of its own.
struct Scene {
    explicit Scene(const std::string& levelText) {
        QDir::setCurrent(dir.path());
        writeFile(dir.filePath("lvl1.txt"), levelText);
        writeFile(dir.filePath("lvl2.txt"), levelText);
        writePicture(dir.filePath("melon.bmp"), 19, qRgb(40, 160, 40));
        for (const char* name : {"ninja2right.bmp", "ninja2left.bmp", "heroictoastright.BMP", "heroictoastleft.BMP"})
            writePicture(dir.filePath(name), 70, qRgb(200, 150, 90));
        zorblax::Form_Load(game);
        game.form.lvl = 2;
        zorblax::LoadLevel(game);
        game.form.Difficulty_label.Visible = true;  // the banner on top, as at the start
        field.resize(875, 688);
        field.prepare();
    }
    QTemporaryDir dir;
    zorblax::qt::QtPlatform platform;
    zorblax::Game game{platform};
    zorblax::qt::PlayField field{game.form, platform.pictures()};
};

void paint(benchmark::State& state, const std::string& levelText) {
    Scene scene(levelText);
    QImage target(875, 688, QImage::Format_ARGB32_Premultiplied);
    scene.field.render(&target);  // the first frame may set up Qt's caches
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        scene.field.render(&target);
        benchmark::DoNotOptimize(target.constBits());
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["boxes"] = static_cast<double>(scene.game.form.Box.size());
    state.counters["melons"] = static_cast<double>(scene.game.form.Melon.size() - 1);
}

void BM_PaintTypicalLevel(benchmark::State& state) { paint(state, zorblax::bench::typicalLevel()); }
void BM_PaintLargestLevel(benchmark::State& state) { paint(state, zorblax::bench::largestLevel()); }

BENCHMARK(BM_PaintTypicalLevel)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintLargestLevel)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorblax::qt::prepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
