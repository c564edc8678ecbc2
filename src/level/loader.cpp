#include "level/loader.h"

#include <algorithm>
#include <string>
#include <variant>

#include "game/butter_time.h"
#include "game/level_code.h"
#include "game/lives.h"
#include "game/platform.h"
#include "game/random.h"
#include "level/level_file.h"

namespace zorblax {

namespace {

constexpr Integer kStartLives = 2;  // the first load adds one more
constexpr const char* kTooLongMessage = "This file is longer than 32Kb";

struct Banner {
    Integer level;
    const char* caption;
};
constexpr Banner kBanners[] = {
    {1, "Difficulty level: Easy :)"},
    {25, "Difficulty level: Hard :o"},
    {50, "Difficulty level: Insane! =>:("},
    {75, "Difficulty level: Give up now :'("},
};

// The banner holds the game paused until difficulty_timer ends it.
void show_banner(Form1& f) {
    const auto banner =
        std::find_if(std::begin(kBanners), std::end(kBanners), [&](const Banner& b) { return b.level == f.lvl; });
    if (banner == std::end(kBanners)) return;
    Label& label = f.Difficulty_label;
    label.Caption = banner->caption;
    label.Left = f.Width / 2 - label.Width / 2;
    label.Top = f.Height / 2 - label.Height / 2;
    label.Visible = true;
    f.paused = true;
    f.difficulty_timer.Enabled = true;
}

// Elements above 0 go; their places in the drawing order go with them.
void remove_added_elements(Form1& f) {
    f.Box.resize(1);
    f.Melon.resize(1);
    f.enemy.resize(1);
    std::erase_if(f.stacking, [](const SurfaceItem& item) {
        return item.index > 0 &&
               (item.kind == SurfaceKind::Box || item.kind == SurfaceKind::Melon || item.kind == SurfaceKind::Enemy);
    });
}

// New boxes and melons are drawn together, just in front of element 0 of their array.
void stack_added_elements(std::vector<SurfaceItem>& stacking, SurfaceKind kind, std::size_t count) {
    auto first = std::find(stacking.begin(), stacking.end(), SurfaceItem{kind, 0});
    if (first != stacking.end()) ++first;
    std::vector<SurfaceItem> added;
    added.reserve(count);
    for (std::size_t i = 1; i < count; ++i) added.push_back({kind, static_cast<std::int32_t>(i)});
    stacking.insert(first, added.begin(), added.end());
}

Rect rounded_rect(const Control& c) { return {rounded(c.Left), rounded(c.Top), rounded(c.Width), rounded(c.Height)}; }

void build_boxes(Form1& f, const LevelData& level) {
    f.box_count = static_cast<Integer>(level.boxes.size());
    f.Box.reserve(level.boxes.size());
    for (std::size_t i = 0; i < level.boxes.size(); ++i) {
        if (i > 0) {
            Shape box = f.Box[0];
            box.FillColor = kBlack;
            box.Visible = true;
            f.Box.push_back(box);
        }
        Shape& box = f.Box[i];
        box.Left = level.boxes[i].left;
        box.Top = level.boxes[i].top;
        box.Width = level.boxes[i].width;
        box.Height = level.boxes[i].height;
    }
    stack_added_elements(f.stacking, SurfaceKind::Box, f.Box.size());
    f.box_rects.assign(f.Box.size(), Rect{});
    for (std::size_t i = 0; i < f.Box.size(); ++i) f.box_rects[i] = rounded_rect(f.Box[i]);
}

void build_melons(Form1& f, const LevelData& level) {
    f.melon_count = static_cast<Integer>(level.melons.size());
    f.melon_rects.assign(level.melons.size() + 1, Rect{});
    f.Melon[0].Visible = false;
    f.Melon.reserve(level.melons.size() + 1);
    for (std::size_t i = 1; i <= level.melons.size(); ++i) {
        Sprite melon = f.Melon[0];
        melon.Visible = true;
        melon.ToolTipText = std::to_string(i);
        melon.Left = level.melons[i - 1].left;
        melon.Top = level.melons[i - 1].top;
        f.Melon.push_back(melon);
        f.melon_rects[i] = rounded_rect(melon);
    }
    stack_added_elements(f.stacking, SurfaceKind::Melon, f.Melon.size());
}

void build_guards(Game& game, const LevelData& level) {
    Form1& f = game.form;
    f.enemy_heading_right.assign(level.guards.size(), false);
    f.enemy.reserve(level.guards.size());
    for (std::size_t i = 0; i < level.guards.size(); ++i) {
        if (i > 0) {
            Sprite guard = f.enemy[0];
            guard.Visible = false;
            f.enemy.push_back(guard);
            f.stacking.push_back({SurfaceKind::Enemy, static_cast<std::int32_t>(i)});  // to the front
        }
        Sprite& guard = f.enemy[i];
        if (level.guards[i]) {
            guard.Visible = true;
            f.enemy_heading_right[i] = RandomBetween(game.random, *game.platform, Integer{0}, Integer{1}) == 1;
        } else {
            guard.Visible = false;
        }
        // every guard, seen or not, stands with its left edge at the middle of its box
        const Shape& box = f.Box[i];
        guard.Left = box.Left + box.Width / 2;
        guard.Top = box.Top - guard.Height;
    }
}

// The whole file, read and checked; nothing of the game changes before this succeeds.
std::variant<LevelData, std::string> read_level(Game& game, Integer level) {
    const std::string name = level_file_name(level);
    FileText file = game.platform->readTextFile(name, kLevelFileLimit);
    switch (file.status) {
        case FileText::Status::TooLong:
            return std::string(kTooLongMessage);
        case FileText::Status::Missing:
            return "Level " + std::to_string(level) + " cannot be loaded: the file " + name +
                   " is missing or cannot be read.";
        case FileText::Status::Ok:
            break;
    }
    auto parsed = parse_level(file.text);
    if (auto* problem = std::get_if<LevelProblem>(&parsed))
        return "Level " + std::to_string(level) + " cannot be loaded from " + name + ": " + problem->what + ".";
    return std::get<LevelData>(std::move(parsed));
}

}  // namespace

void build_level(Game& game, const LevelData& level) {
    Form1& f = game.form;
    remove_added_elements(f);
    f.start_x = level.start_x;
    f.start_y = level.start_y;
    build_boxes(f, level);
    build_melons(f, level);
    build_guards(game, level);
}

bool LoadLevel(Game& game, CodeBox code_box) {
    // A load clicked while another is still reading its code would pull the rest of
    // that code out from under it; the first load goes on and this one is dropped.
    if (game.decoding) return false;
    Form1& f = game.form;
    const std::string code_before = f.lvlCode_Box.Text;
    Integer level = f.lvl;
    if (code_box == CodeBox::Decode) decode_level_code(game, level);

    auto read = read_level(game, level);
    if (auto* message = std::get_if<std::string>(&read)) {
        // the game stands as it was: the level on screen stays, and so does its number
        f.lvl = game.loaded_level;
        f.lvlCode_Box.Text = code_before;
        game.platform->showMessage(*message);
        return false;
    }
    const LevelData& data = std::get<LevelData>(read);

    f.lvl = level;
    show_banner(f);
    build_level(game, data);
    f.pos_x = f.start_x;
    f.pos_y = f.start_y;
    f.died_in_level = false;
    f.melons_got = 0;
    f.lives = add(f.lives, 1);
    write_lives_label(f);
    f.butter_time = kFullButterTime;
    game.loaded_level = level;
    return true;
}

bool Form_Load(Game& game) { return start_game(game, 1); }

bool start_game(Game& game, Integer level) {
    Form1& f = game.form;
    f.butter_time = kFullButterTime;
    f.lives = kStartLives;
    f.lvl = level;
    if (!LoadLevel(game)) return false;
    // melons made by later loads copy Melon(0), so it gets the picture too
    if (game.platform->loadPicture(pictures::kMelon))
        for (Sprite& melon : f.Melon) melon.Picture = pictures::kMelon;
    f.pos_x = f.start_x;
    f.pos_y = f.start_y;
    write_lives_label(f);
    return true;
}

void difficulty_timer_Timer(Game& game) {
    Form1& f = game.form;
    f.Difficulty_label.Visible = false;
    f.paused = false;
    f.difficulty_timer.Enabled = false;
    f.Timer.Enabled = true;
}

}  // namespace zorblax
