// Pictures from the compiled-in SVG files.
#include "common/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace quorvel {

QPixmap PicturePixmap(const QString &name, QSize size)
{
    // Drawn with as many pixels as the screen shows, so the picture stays sharp at 150 % and 200 %.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon ProgramIcon()
{
    // The SVG icon engine draws it at whatever size the desktop asks for.
    return QIcon(QStringLiteral(":/pictures/quorvel.svg"));
}

}  // namespace quorvel
