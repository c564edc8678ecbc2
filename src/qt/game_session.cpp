#include "qt/game_session.h"

#include "qt/play_field.h"

namespace zorblax::qt {

GameSession::GameSession() : sounds_(output_), game_(platform_), window_(game_, platform_) {
    window_.setSounds(&sounds_);
    // The audio device opens once the first frame is up, beside the difficulty banner: the
    // window never waits for it.
    QObject::connect(
        window_.playField(), &PlayField::framePainted, &window_, [this] { output_.start(); }, Qt::SingleShotConnection);
}

}  // namespace zorblax::qt
