// Pictures from the compiled-in files.
#include "common/pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QResource>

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
    // The application keeps the one icon for as long as it runs; every window shares it. Its
    // pixels are raw and uncompressed, so no image reader (which would try every image format
    // plugin) runs and nothing is unpacked.
    if (QGuiApplication::windowIcon().isNull()) {
        QIcon icon;
        for (int size : {16, 32, 64}) {
            const QResource pixels(QStringLiteral(":/icons/quorvel-%1.argb").arg(size));
            const QImage image(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied);
            if (pixels.isValid() && pixels.compressionAlgorithm() == QResource::NoCompression
                && pixels.size() == image.sizeInBytes())
                icon.addPixmap(QPixmap::fromImage(image));
        }
        QGuiApplication::setWindowIcon(icon);
    }
    return QGuiApplication::windowIcon();
}

}  // namespace quorvel
