// The Read Me document, assembled from the application identity, and the layout the help window
// takes while it shows it.
#pragma once

#include <QString>

#include "common/app_identity.h"

namespace quorvel::modVOZORURErazgage {

// The whole Read Me: the identifying lines (title, "Version: 2:0:0", executable name, comments,
// location), the commentary and the note on the software, with CR LF line breaks and ending in
// CR LF CR LF. Takes every identifying value from identity; never throws.
QString BuildReadMeText(const AppIdentity &identity);

// The help window's caption while it shows the Read Me: the title + " Readme Documentation".
QString ReadMeCaption(const AppIdentity &identity);

// Where the help window's text box and OK button go once the window is maximised for the Read Me,
// in twips. The text box keeps its left 120 and top 240.
struct ReadMeLayout {
    int textLeft = 120;
    int textTop = 240;
    int textWidth = 0;
    int textHeight = 0;
    int buttonLeft = 0;
    int buttonTop = 0;
    friend bool operator==(const ReadMeLayout &, const ReadMeLayout &) = default;
};

// Takes the maximised window's outer width and height and its top coordinate (twips); returns the
// text box W − 240 wide and H − 1200 high and the button at left W − 1420, top T + 640, so it sits
// near the top right corner of the text. A window too small for the margins gives an empty text
// box, never a negative size.
ReadMeLayout ReadMeLayoutFor(int outerWidth, int outerHeight, int top);

}  // namespace quorvel::modVOZORURErazgage
