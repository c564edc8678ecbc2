/*
 * Builds a widget for each control of the form's seven panels and ties the two together. State
 * flows one way through mirror(), which copies the form's controls into the widgets paired with
 * them; clicks flow the other way, through dispatch_, to the game's handlers. Text boxes are the
 * exception: they write into the form themselves and only report it through edited_. The
 * constructor has to fill every slot of frames_ and frameControls_, since mirror() follows both
 * without a null check.
 */
#include "qt/panels.h"

#include "qt/game_fonts.h"
#include "ui/ending_buttons.h"
#include "ui/keys.h"
#include "ui/menu.h"

namespace zorblax::qt {

namespace {
// The enum's value is the index into the per-panel arrays, so the kinds used here must lie within
// 0 to kPanelCount - 1.
std::size_t slot(PanelKind k) { return static_cast<std::size_t>(k); }
}  // namespace

// The widgets belong to their Qt parents, but the lists keep plain pointers to the form's
// controls, so the game must outlive this object and its controls must stay at their addresses.
Panels::Panels(Game& game, render::PictureStore& pictures, QWidget* window, Dispatch dispatch, Edited edited)
    : QObject(window),
      form_(game.form),
      dispatch_(std::move(dispatch)),
      edited_(std::move(edited)),
      pictureStore_(pictures) {
    Form1& f = form_;

    ControlFrame* menu = makeFrame(PanelKind::MainMenu, "Main_menu", window);
    addMenuItem(menu, "Label2", f.Label2, Label2_Click);
    addMenuItem(menu, "Label5", f.Label5, Label5_Click);
    addMenuItem(menu, "Label3", f.Label3, Label3_Click);
    addMenuItem(menu, "Label1", f.Label1, Label1_Click);
    addMenuItem(menu, "Label6", f.Label6, Label6_Click);

    ControlFrame* help = makeFrame(PanelKind::HelpCredits, "Help_credits", window);
    addLabel(help, "Label10", f.Label10);
    addMenuItem(help, "Label4", f.Label4, Label4_Click);

    ControlFrame* story = makeFrame(PanelKind::TheWay, "TheWay", window);
    // The story box is in none of the paired lists; mirror() updates it by its own call.
    story_ = new StoryTextBox(story);
    story_->setObjectName("Text1");
    story_->setFont(storyFont());
    addMenuItem(story, "Label7", f.Label7, Label7_Click);

    ControlFrame* entry = makeFrame(PanelKind::Frame2, "Frame2", window);
    addLineBox(entry, "Text2", f.Text2);
    // These two labels take clicks but do not go through addMenuItem, so pressing them runs no
    // menu_label_MouseDown. For that reason they are connected and registered as clickable by
    // hand.
    ControlLabel* load = addLabel(entry, "Label8", f.Label8);
    connect(load, &ControlLabel::clicked, this, [this] { click(Label8_Click); });
    addClickable(entry, load);
    ControlLabel* cancel = addLabel(entry, "Label9", f.Label9);
    connect(cancel, &ControlLabel::clicked, this, [this] { click(Label9_Click); });
    addClickable(entry, cancel);

    ControlFrame* done = makeFrame(PanelKind::ProgressFrame, "progress_frame", window);
    addLabel(done, "Melons_inform", f.Melons_inform);
    addLabel(done, "Time_inform", f.Time_inform);
    addLabel(done, "lived_inform", f.lived_inform);
    addLabel(done, "lvlCode_label", f.lvlCode_label);
    addLineBox(done, "lvlCode_Box", f.lvlCode_Box);
    addButton(done, "Command1", f.Command1, Command1_Click);

    ControlFrame* ending = makeFrame(PanelKind::Ending, "ending_frame", window);
    addLabel(ending, "ending_title", f.ending_title)->setFont(endingTitleFont());
    addPicture(ending, "ending_toast_left", f.ending_toast_left);
    addPicture(ending, "ending_toast_right", f.ending_toast_right);
    addLabel(ending, "ending_text", f.ending_text)->setFont(endingTextFont());
    addLabel(ending, "ending_bonus", f.ending_bonus);
    addLabel(ending, "final_points", f.final_points)->setFont(endingPointsFont());
    addLabel(ending, "lives_left", f.lives_left);
    addButton(ending, "play_again", f.play_again, play_again_Click)->setFont(endingPointsFont());
    addButton(ending, "quit_game", f.quit_game, quit_game_Click)->setFont(endingPointsFont());

    ControlFrame* console = makeFrame(PanelKind::Console, "Console", window);
    addButton(console, "Command2", f.Command2, Command2_Click);
    addButton(console, "Command3", f.Command3, Command3_Click);
    // A text box is not registered as clickable, so the gamepad's mark passes it by.
    addLineBox(console, "cheat_lvl_select", f.cheat_lvl_select);

    // Each control goes into the same slot as its widget in frames_. A further panel needs an
    // entry in both arrays and a larger kPanelCount.
    frameControls_[slot(PanelKind::MainMenu)] = &f.Main_menu;
    frameControls_[slot(PanelKind::HelpCredits)] = &f.Help_credits;
    frameControls_[slot(PanelKind::TheWay)] = &f.TheWay;
    frameControls_[slot(PanelKind::Frame2)] = &f.Frame2;
    frameControls_[slot(PanelKind::ProgressFrame)] = &f.progress_frame;
    frameControls_[slot(PanelKind::Console)] = &f.Console;
    frameControls_[slot(PanelKind::Ending)] = &f.ending_frame;
}

// Has to run before anything is added to the panel, because addClickable() finds the panel's slot
// by looking for this pointer in frames_.
ControlFrame* Panels::makeFrame(PanelKind kind, const char* name, QWidget* window) {
    auto* frame = new ControlFrame(window);
    frame->setObjectName(name);
    frames_[slot(kind)] = frame;
    return frame;
}

ControlLabel* Panels::addLabel(ControlFrame* panel, const char* name, Label& label) {
    auto* w = new ControlLabel(panel);
    w->setObjectName(name);
    labels_.emplace_back(w, &label);
    return w;
}

// A menu item sends up to three separate dispatches: press and release change the label itself,
// and the click runs onClick. Each brings the window up to date, so the pressed look can show
// before the click's handler runs.
void Panels::addMenuItem(ControlFrame* panel, const char* name, Label& label, void (*onClick)(Game&)) {
    ControlLabel* w = addLabel(panel, name, label);
    // The lambdas outlive this call, so they hold the address of the form's label, not of anything
    // local.
    Label* item = &label;
    connect(w, &ControlLabel::pressed, this,
            [this, item] { dispatch_([item](Game&) { menu_label_MouseDown(*item); }); });
    connect(w, &ControlLabel::released, this,
            [this, item] { dispatch_([item](Game&) { menu_label_MouseUp(*item); }); });
    connect(w, &ControlLabel::clicked, this, [this, onClick] { click(onClick); });
    addClickable(panel, w);
}

ControlButton* Panels::addButton(ControlFrame* panel, const char* name, Button& button, void (*onClick)(Game&)) {
    auto* w = new ControlButton(panel);
    w->setObjectName(name);
    buttons_.emplace_back(w, &button);
    connect(w, &QPushButton::clicked, this, [this, onClick] { click(onClick); });
    addClickable(panel, w);
    return w;
}

// A frame that is not in frames_ matches no slot, and the item is then left out without any
// notice.
void Panels::addClickable(ControlFrame* panel, QWidget* item) {
    for (std::size_t i = 0; i < frames_.size(); ++i)
        if (frames_[i] == panel) clickables_[i].push_back(item);
}

// Clicks on menu items, the code entry labels and the buttons all end here. The press and release
// of a menu item go straight to dispatch_, so they emit no itemClicked().
void Panels::click(void (*onClick)(Game&)) {
    emit itemClicked();
    dispatch_(onClick);
}

// The box is passed as non-const because the widget writes the typed text and the focus into it;
// the pair kept for mirror() only reads it.
void Panels::addLineBox(ControlFrame* panel, const char* name, TextBox& box) {
    auto* w = new LineTextBox(box, panel);
    w->setObjectName(name);
    lineBoxes_.emplace_back(w, &box);
    connect(w, &LineTextBox::edited, this, [this] { edited_(); });
}

void Panels::addPicture(ControlFrame* panel, const char* name, const Sprite& sprite) {
    auto* w = new ControlPicture(pictureStore_, panel);
    w->setObjectName(name);
    pictures_.emplace_back(w, &sprite);
}

// Runs after the constructor has paired everything. The lists hold raw widget pointers, so no
// paired widget may be deleted on its own while this can still be called.
void Panels::mirror() {
    for (std::size_t i = 0; i < frames_.size(); ++i) frames_[i]->mirror(*frameControls_[i]);
    for (auto& [w, c] : labels_) w->mirror(*c);
    for (auto& [w, c] : buttons_) w->mirror(*c);
    for (auto& [w, c] : lineBoxes_) w->mirror(*c);
    for (auto& [w, c] : pictures_) w->mirror(*c);
    story_->mirror(form_.Text1);
    restack();
}

void Panels::restack() {
    // Compares the whole order, so a swap counts as a change. Going from {MainMenu, Console} to
    // {Console, MainMenu} raises Console and then MainMenu, which ends in front.
    if (form_.panel_stacking == stackingShown_) return;
    // Raising each panel from the back to the front leaves them in the form's order, all
    // above the play field.
    for (PanelKind k : form_.panel_stacking)
        if (slot(k) < frames_.size()) frames_[slot(k)]->raise();
    // Remembered only after the raising, so the next call with the same order leaves the widgets
    // alone. Raising also puts the panels above the gamepad's ring, which lifts itself again when
    // it is next placed.
    stackingShown_ = form_.panel_stacking;
}

}  // namespace zorblax::qt
