#pragma once
// The panels as Qt widgets: the pause menu, help and credits, the story, code entry, the
// completion panel, the ending and the cheat console. Clicks go to the game's handlers; after
// every handled event mirror() shows the form's state again.

#include <QObject>
#include <QWidget>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "game/form.h"
#include "qt/control_button.h"
#include "qt/control_frame.h"
#include "qt/control_label.h"
#include "qt/control_picture.h"
#include "qt/line_text_box.h"
#include "qt/story_text_box.h"

namespace zorblax::qt {

class Panels : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(Game&)>;
    // Runs a game handler and then brings the whole window up to date.
    using Dispatch = std::function<void(const Handler&)>;
    // Called when the player has typed into a text box (the form already holds the text).
    using Edited = std::function<void()>;

    // The panels become children of `window`, above whatever it already holds.
    Panels(Game& game, render::PictureStore& pictures, QWidget* window, Dispatch dispatch, Edited edited);

    void mirror();

    ControlFrame* frame(PanelKind kind) const { return frames_[static_cast<std::size_t>(kind)]; }
    // The buttons and menu items of a panel that a click acts on (for the gamepad).
    const std::vector<QWidget*>& clickables(PanelKind kind) const {
        return clickables_[static_cast<std::size_t>(kind)];
    }

signals:
    // A menu item or a panel's button was clicked; emitted before its handler runs.
    void itemClicked();

private:
    ControlFrame* makeFrame(PanelKind kind, const char* name, QWidget* window);
    ControlLabel* addLabel(ControlFrame* panel, const char* name, Label& label);
    void addMenuItem(ControlFrame* panel, const char* name, Label& label, void (*onClick)(Game&));
    ControlButton* addButton(ControlFrame* panel, const char* name, Button& button, void (*onClick)(Game&));
    void addLineBox(ControlFrame* panel, const char* name, TextBox& box);
    void addPicture(ControlFrame* panel, const char* name, const Sprite& sprite);
    void restack();
    void addClickable(ControlFrame* panel, QWidget* item);
    void click(void (*onClick)(Game&));

    Form1& form_;
    Dispatch dispatch_;
    Edited edited_;
    static constexpr std::size_t kPanelCount = 7;
    std::array<ControlFrame*, kPanelCount> frames_{};
    std::array<const Frame*, kPanelCount> frameControls_{};
    std::array<std::vector<QWidget*>, kPanelCount> clickables_{};
    std::vector<PanelKind> stackingShown_;
    std::vector<std::pair<ControlLabel*, const Label*>> labels_;
    std::vector<std::pair<ControlButton*, const Button*>> buttons_;
    std::vector<std::pair<LineTextBox*, const TextBox*>> lineBoxes_;
    std::vector<std::pair<ControlPicture*, const Sprite*>> pictures_;
    render::PictureStore& pictureStore_;
    StoryTextBox* story_ = nullptr;
};

}  // namespace zorblax::qt
