// The game as the player starts it, with a measuring hook; kept apart from the player's
// executable so that nothing of this is in the player's way.
//
//   game_probe first-frame        prints first_frame_ns=<monotonic ns> once the play field
//                                 has painted its first frame, then ends
//   game_probe ticks <s> <file>   plays for <s> seconds after the difficulty banner and
//                                 writes "deadline_ns start_ns" per tick to <file>
//
// It reads its level files and pictures from the working directory, like the game.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "probe_clock.h"
#include "qt/application.h"
#include "qt/game_session.h"
#include "qt/play_field.h"

namespace {
constexpr int kBannerMs = 2000;  // the Easy banner holds play this long
}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: game_probe first-frame | ticks <seconds> <file>\n");
        return 2;
    }
    const bool ticks = std::strcmp(argv[1], "ticks") == 0;
    if (ticks && argc < 4) return 2;

    QApplication app(argc, argv);
    zorblax::qt::prepareApplication(app);
    zorblax::qt::GameSession session;  // the game as main() starts it
    zorblax::qt::GameWindow& window = session.window();

    struct Tick {
        qint64 deadline, start;
    };
    std::vector<Tick> log;
    if (ticks) {
        const int seconds = std::atoi(argv[2]);
        log.reserve(static_cast<std::size_t>(seconds + 4) * 70);
        QObject::connect(&window.ticks(), &zorblax::qt::TickDriver::tickStarting, &window,
                         [&log](qint64 deadline, qint64 start) {
                             log.push_back({deadline, start});
                         });
        QTimer::singleShot(kBannerMs + 500 + seconds * 1000, &app, &QCoreApplication::quit);
    } else {
        QObject::connect(window.playField(), &zorblax::qt::PlayField::framePainted, &app, [] {
            std::printf("first_frame_ns=%lld\n", static_cast<long long>(zorblax::bench::monotonicNs()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

    if (!window.load()) return 1;
    window.show();
    const int rc = QApplication::exec();

    if (ticks) {
        std::FILE* out = std::fopen(argv[3], "w");
        if (!out) return 1;
        for (const Tick& t : log)
            std::fprintf(out, "%lld %lld\n", static_cast<long long>(t.deadline), static_cast<long long>(t.start));
        std::fclose(out);
    }
    return rc;
}
