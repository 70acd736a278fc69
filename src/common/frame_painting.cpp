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

// One edge of the artwork: the part between the corners, which the style stretches along the
// border with smooth scaling. Stretched, it is the same row (or column) of pixels all along, and
// that line is a little different from the artwork's own, which shows only where the edge keeps
// its length; laying that one line side by side gives the same pixels at a fraction of the cost.
struct Edge {
    QImage own;
    QPixmap stretched;

    Edge(const QImage &art, const QRect &part, Qt::Orientation along)
        : own(art.copy(part))
    {
        const int length = along == Qt::Horizontal ? part.width() : part.height();
        const QSize longer = along == Qt::Horizontal ? part.size() + QSize(1, 0) : part.size() + QSize(0, 1);
        QImage drawn(longer, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), longer), art, part);
        painter.end();
        stretched = QPixmap::fromImage(along == Qt::Horizontal ? drawn.copy(length / 2, 0, 1, part.height())
                                                               : drawn.copy(0, length / 2, part.width(), 1));
    }

    void paint(QPainter &painter, const QRect &place) const
    {
        if (place.size() == own.size())
            painter.drawImage(place.topLeft(), own);
        else
            painter.drawTiledPixmap(place, stretched);
    }
};

// The artwork in pieces: its corners, its edges and its middle colour.
struct BorderPieces {
    QImage topLeft, topRight, bottomLeft, bottomRight;
    Edge top, bottom, left, right;
    QColor middle;
};

const BorderPieces &Pieces()
{
    static const BorderPieces pieces = [] {
        const QImage art = QImage(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int w = art.width(), h = art.height(), m = kCorner;
        return BorderPieces {art.copy(0, 0, m, m), art.copy(w - m, 0, m, m), art.copy(0, h - m, m, m),
            art.copy(w - m, h - m, m, m), Edge(art, QRect(m, 0, w - 2 * m, m), Qt::Horizontal),
            Edge(art, QRect(m, h - m, w - 2 * m, m), Qt::Horizontal),
            Edge(art, QRect(0, m, m, h - 2 * m), Qt::Vertical), Edge(art, QRect(w - m, m, m, h - 2 * m), Qt::Vertical),
            art.pixelColor(w / 2, h / 2)};
    }();
    return pieces;
}

void PaintBorder(QPainter &painter, const QRect &border)
{
    const BorderPieces &art = Pieces();
    const int m = kCorner;
    const int innerWidth = border.width() - 2 * m, innerHeight = border.height() - 2 * m;
    const int left = border.left(), top = border.top(), right = border.right() - m + 1;
    const int bottom = border.bottom() - m + 1;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(left, top), art.topLeft);
    painter.drawImage(QPoint(right, top), art.topRight);
    painter.drawImage(QPoint(left, bottom), art.bottomLeft);
    painter.drawImage(QPoint(right, bottom), art.bottomRight);
    art.top.paint(painter, QRect(left + m, top, innerWidth, m));
    art.bottom.paint(painter, QRect(left + m, bottom, innerWidth, m));
    art.left.paint(painter, QRect(left, top + m, m, innerHeight));
    art.right.paint(painter, QRect(right, top + m, m, innerHeight));
    painter.fillRect(QRect(left + m, top + m, innerWidth, innerHeight), art.middle);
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
