#include "qt/game_fonts.h"

#include <QStringList>

namespace zorblax::qt {

namespace {
// An 8 point interface font is 11 pixels at 96 per inch. The panels' texts were laid out
// for a narrow face: the help text must fit its label and the story's lines its box, which
// the condensed sans that every Debian has does at 10 pixels.
constexpr int kInterfacePixels = 10;
constexpr int kDisplayPixels = 64;  // 48 point at 96 per inch
// Percent of the face's normal width. The condensed face is 87: its longest story line
// needs 304 pixels of the box's 303; at 85 it needs 297, with room for the trailing blank.
constexpr int kStoryStretch = 85;
constexpr int kEndingTitlePixels = 36;  // the ending's headline, clear of the pictures beside it
constexpr int kEndingTextPixels = 14;
constexpr int kEndingPointsPixels = 18;

// Humanist sans faces first, then the common metric clones, then whatever sans is there.
const QStringList& displayFamilies() {
    static const QStringList families{"Trebuchet MS", "Fira Sans",       "Ubuntu", "Open Sans",
                                      "Nimbus Sans",  "Liberation Sans", "Arial",  "DejaVu Sans"};
    return families;
}

const QStringList& interfaceFamilies() {
    static const QStringList families{"DejaVu Sans Condensed", "Liberation Sans Narrow", "Nimbus Sans Narrow",
                                      "Arial Narrow", "DejaVu Sans"};
    return families;
}

QFont withFamilies(const QStringList& families, int pixels) {
    QFont f;
    f.setFamilies(families);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    return f;
}

QFont boldItalic(QFont f) {
    f.setBold(true);
    f.setItalic(true);
    return f;
}
}  // namespace

QFont interfaceFont() { return withFamilies(interfaceFamilies(), kInterfacePixels); }

QFont pauseFont() { return withFamilies(displayFamilies(), kDisplayPixels); }

QFont storyFont() {
    QFont f = interfaceFont();
    f.setStretch(kStoryStretch);
    return f;
}

QFont endingTitleFont() { return boldItalic(withFamilies(displayFamilies(), kEndingTitlePixels)); }

QFont endingTextFont() { return withFamilies(interfaceFamilies(), kEndingTextPixels); }

QFont endingPointsFont() {
    QFont f = withFamilies(interfaceFamilies(), kEndingPointsPixels);
    f.setBold(true);
    return f;
}

QFont bannerFont() { return boldItalic(withFamilies(displayFamilies(), kDisplayPixels)); }

}  // namespace zorblax::qt
