// Pictures from the compiled-in SVG files.
#include "shell/program_icon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quorvel {

QPixmap PicturePixmap(const QString &name, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon ProgramIcon()
{
    // The SVG icon engine draws it at whatever size the desktop asks for.
    return QIcon(QStringLiteral(":/pictures/quorvel.svg"));
}

}  // namespace quorvel
