// The added windows' shared look.
#include "common/added_window_look.h"

#include <QBoxLayout>
#include <QWidget>

#include "common/form_controls.h"

namespace quorvel {

namespace {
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
    window->setProperty(kLookMark, true);
}

bool HasAddedWindowLook(const QWidget *window)
{
    return window->property(kLookMark).toBool();
}

}  // namespace quorvel
