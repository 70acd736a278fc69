// DeferredIconStyle: the application's style, with its standard icons read when first drawn.
#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace quorvel {

// The menu bar asks the style for its extension button's icon as it is built; reading that icon
// makes the toolkit try every image format plugin (and the SVG library with them) before the
// first frame, for a button that shows only when the menus do not fit. With this style the
// extension buttons' icons are read from the style it wraps the first time they are drawn or
// measured; every other standard icon is read once and kept; everything else is the wrapped
// style's.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps a new instance of the application's current style.
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;

private:
    // The icons read, by icon and writing direction.
    mutable QHash<int, QIcon> icons_;
};

// Makes DeferredIconStyle the application's style, unless it is already. Call before the first
// window is built.
void DeferStandardIcons();

}  // namespace quorvel
