// The added windows' shared look.
#include "common/added_window_look.h"

#include <QBoxLayout>
#include <QWidget>
#include <utility>

#include "common/form_controls.h"

namespace quorvel {

namespace {
// Gives windows a common appearance through layout spacing, a heading font and legible disabled
// text. SetAddedWindowLook leaves a dynamic property under this name and HasAddedWindowLook reads
// it back, so both depend on the same key.
constexpr char kLookMark[] = "quorvelAddedWindowLook";
}  // namespace

QFont HeadingFont()
{
    return DesignFont(QStringLiteral("MS Sans Serif"), 9.75, true);
}

void SetAddedWindowLook(QWidget *window, QBoxLayout *layout)
{
    layout->setContentsMargins(kAddedWindowMargin, kAddedWindowMargin, kAddedWindowMargin, kAddedWindowMargin);
    layout->setSpacing(kAddedWindowSpacing);
    // Disabled text reads on its ground (3 : 1 and a little more) under every desktop palette.
    QPalette palette = window->palette();
    // Each text colour is checked against the ground it is drawn on, and only the Disabled group
    // changes.
    for (const auto &[text, ground] : {std::pair(QPalette::WindowText, QPalette::Window),
             std::pair(QPalette::Text, QPalette::Base), std::pair(QPalette::ButtonText, QPalette::Button)})
        palette.setColor(QPalette::Disabled, text,
            ReadableOn(palette.color(QPalette::Disabled, text), palette.color(QPalette::Disabled, ground), 3.5));
    window->setPalette(palette);
    window->setProperty(kLookMark, true);
}

bool HasAddedWindowLook(const QWidget *window)
{
    // An unmarked window yields an invalid variant, which converts to false.
    return window->property(kLookMark).toBool();
}

}  // namespace quorvel
