#pragma once
// The window's fonts. Sizes are fixed in pixels of the 96-per-inch grid the twips are laid
// out on (15 twips a pixel), so text fits its controls whatever the screen reports.

#include <QFont>

namespace zorblax::qt {

// The small font of every panel, button, text box and score label.
QFont interfaceFont();
// "Paused": Trebuchet MS 48 point regular, or the nearest family this machine has.
QFont pauseFont();
// The difficulty banner: Trebuchet MS 48 point bold italic, or the nearest family.
QFont bannerFont();
// The story: the interface face, drawn a touch narrower so that each of the story's lines,
// broken by hand to fill its box, stays one line.
QFont storyFont();
// The ending's headline: the banner's face, bold italic, sized to the ending panel.
QFont endingTitleFont();
// The ending's congratulation: the interface face, larger.
QFont endingTextFont();
// The ending's final points and buttons: the interface face, larger and bold.
QFont endingPointsFont();

}  // namespace zorblax::qt
