// Pictures from the compiled-in files.
#include "common/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace quorvel {

QPixmap PicturePixmap(const QString &name, QSize size)
{
    // Drawn with as many pixels as the screen shows, so the picture stays sharp at 150 % and 200 %.
    const qreal ratio = qApp->devicePixelRatio();
    QImageReader reader(QStringLiteral(":/pictures/") + name + QStringLiteral(".svg"), "svg");
    reader.setScaledSize(size * ratio);
    QImage image;
    if (!reader.read(&image)) {
        // A picture that cannot be drawn leaves its place empty.
        image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon ProgramIcon()
{
    // The application keeps the one icon for as long as it runs; every window shares it.
    // Its pixels are raw, so no image reader (which would try every image format plugin) runs.
    if (QGuiApplication::windowIcon().isNull()) {
        QIcon icon;
        for (int size : {16, 32, 64, 128}) {
            QFile file(QStringLiteral(":/icons/quorvel-%1.argb").arg(size));
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            if (!file.open(QIODevice::ReadOnly)
                || file.read(reinterpret_cast<char *>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
                continue;
            icon.addPixmap(QPixmap::fromImage(image));
        }
        QGuiApplication::setWindowIcon(icon);
    }
    return QGuiApplication::windowIcon();
}

}  // namespace quorvel
