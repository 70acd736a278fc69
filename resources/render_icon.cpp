// Build tool: draws the program's SVG icon into square PNG files for the desktop's icon theme, and
// into raw pixel files (".argb": premultiplied ARGB32, row by row, in the machine's byte order)
// that the windows' icon is made of without any image reader.
// Usage: render_icon <icon.svg> <size> <out.png|out.argb> [<size> <out> ...]
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// Renders the icon at size x size pixels on a transparent ground and writes it as PNG or raw pixels.
// Returns false, after saying why on standard error, when the size is not a sensible icon size
// or the file cannot be written.
bool renderPng(QSvgRenderer &renderer, const QString &sizeText, const QString &outPath)
{
    QTextStream err(stderr);
    bool ok = false;
    const int size = sizeText.toInt(&ok);
    if (!ok || size < 1 || size > 4096) {
        err << "render_icon: not an icon size: " << sizeText << Qt::endl;
        return false;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    bool written = false;
    if (outPath.endsWith(QStringLiteral(".argb"))) {
        QFile out(outPath);
        const auto bytes = reinterpret_cast<const char *>(image.constBits());
        written = out.open(QIODevice::WriteOnly) && out.write(bytes, image.sizeInBytes()) == image.sizeInBytes();
    } else {
        written = image.save(outPath, "PNG");
    }
    if (!written) {
        err << "render_icon: cannot write " << outPath << Qt::endl;
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    // The icon's "$" is text, and text needs the font database of a GUI application; the build
    // has no display, so the application never talks to one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 3 || args.size() % 2 == 0) {
        err << "usage: render_icon <icon.svg> <size> <out.png> [<size> <out.png> ...]" << Qt::endl;
        return 2;
    }
    QSvgRenderer renderer(args.at(0));
    if (!renderer.isValid()) {
        err << "render_icon: cannot read the SVG file " << args.at(0) << Qt::endl;
        return 1;
    }
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (!renderPng(renderer, args.at(i), args.at(i + 1)))
            return 1;
    }
    return 0;
}
