// One palette per set of colours for everything the style draws.
#include "shell/shared_palette_style.h"

#include <QStyleOption>
#include <algorithm>

namespace quorvel {

namespace {

constexpr qsizetype kSeenLimit = 1024;

// Runs draw with the option's palette replaced by the shared one, and puts the option's own back.
// The options are the callers' own copies, made for this one drawing.
template <typename Draw> void DrawShared(const SharedPaletteStyle &style, const QStyleOption *option, Draw draw)
{
    if (!option) {
        draw();
        return;
    }
    auto *changed = const_cast<QStyleOption *>(option);
    const QPalette own = changed->palette;
    changed->palette = style.shared(own);
    changed->palette.setCurrentColorGroup(own.currentColorGroup());  // not part of the comparison
    draw();
    changed->palette = own;
}

}  // namespace

SharedPaletteStyle::SharedPaletteStyle(QStyle *style)
    : QProxyStyle(style)
{
}

const QPalette &SharedPaletteStyle::shared(const QPalette &palette) const
{
    if (const auto known = seen_.constFind(palette.cacheKey()); known != seen_.constEnd())
        return store_[*known];
    auto same = std::find_if(store_.begin(), store_.end(), [&](const QPalette &kept) { return kept == palette; });
    if (same == store_.end()) {
        store_.push_back(palette);
        same = store_.end() - 1;
    }
    if (seen_.size() >= kSeenLimit)
        seen_.clear();
    const size_t index = size_t(same - store_.begin());
    seen_.insert(palette.cacheKey(), index);
    return store_[index];
}

void SharedPaletteStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    DrawShared(*this, option, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

void SharedPaletteStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    DrawShared(*this, option, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
}

void SharedPaletteStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    DrawShared(*this, option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

}  // namespace quorvel
