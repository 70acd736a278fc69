// The frames' own painting.
#include "common/frame_painting.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace quorvel {

namespace {

// The Fusion style's border artwork (in Qt's own resources) and the width of its corners.
constexpr int kCorner = 6;
constexpr int kTopMargin = 3;  // between the caption's line and the border, as in Fusion

const QImage &BorderArt()
{
    static const QImage art
        = QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")).toImage();
    return art;
}

void PaintBorder(QPainter &painter, const QRect &border)
{
    const QImage &art = BorderArt();
    const int w = art.width(), h = art.height(), m = kCorner;
    const int innerWidth = border.width() - 2 * m, innerHeight = border.height() - 2 * m;
    const int left = border.left(), top = border.top(), right = border.right() - m + 1;
    const int bottom = border.bottom() - m + 1;
    // The style stretches its artwork with smooth scaling; the edges are drawn the same way, so
    // their rounding matches.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(left, top), art, QRect(0, 0, m, m));
    painter.drawImage(QPoint(right, top), art, QRect(w - m, 0, m, m));
    painter.drawImage(QPoint(left, bottom), art, QRect(0, h - m, m, m));
    painter.drawImage(QPoint(right, bottom), art, QRect(w - m, h - m, m, m));
    painter.drawImage(QRect(left + m, top, innerWidth, m), art, QRect(m, 0, w - 2 * m, m));
    painter.drawImage(QRect(left + m, bottom, innerWidth, m), art, QRect(m, h - m, w - 2 * m, m));
    painter.drawImage(QRect(left, top + m, m, innerHeight), art, QRect(0, m, m, h - 2 * m));
    painter.drawImage(QRect(right, top + m, m, innerHeight), art, QRect(w - m, m, m, h - 2 * m));
    painter.fillRect(QRect(left + m, top + m, innerWidth, innerHeight), art.pixelColor(w / 2, h / 2));
    painter.restore();
}

// The artwork is the Fusion style's: other styles draw their own frames.
bool DrawsLikeFusion(const QStyle *style)
{
    while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style && style->inherits("QFusionStyle");
}

}  // namespace

void PaintFrame(QPainter &painter, const QGroupBox &frame)
{
    QStyle *style = frame.style();
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.textAlignment = frame.alignment();
    option.subControls
        = QStyle::SC_GroupBoxFrame | (option.text.isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
    const int captionHeight = option.text.isEmpty()
        ? 0
        : std::max(
            style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, &frame), option.fontMetrics.height());
    const QRect border = option.rect.adjusted(0, captionHeight + kTopMargin, 0, 0);
    if (frame.isCheckable() || frame.isFlat() || border.width() < 2 * kCorner || border.height() < 2 * kCorner
        || !DrawsLikeFusion(style)) {
        style->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, &frame);
        return;
    }
    PaintBorder(painter, border);
    if (option.text.isEmpty())
        return;
    const QRect caption = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    int alignment = Qt::TextShowMnemonic | Qt::AlignLeft | int(option.textAlignment);
    if (!style->styleHint(QStyle::SH_UnderlineShortcut, &option, &frame))
        alignment |= Qt::TextHideMnemonic;
    painter.setPen(QPen(option.palette.windowText(), 1));
    style->drawItemText(&painter, caption, alignment, option.palette, frame.isEnabled(), option.text, QPalette::NoRole);
}

}  // namespace quorvel
