// What the program loads before its first frame, in a process of its own: no image format plugin,
// no SVG library, and one window icon shared by every window.
#include <QFile>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTest>

#include "gui_support.h"
#include "mortgage/mortgage_input_form.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// The libraries and plugins mapped into this process whose path contains one of the parts.
QStringList mappedLibraries(const QStringList &parts)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList found;
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    for (const QByteArray &line : maps.readAll().split('\n'))
        for (const QString &part : parts)
            if (line.contains(part.toLatin1()) && !found.contains(QString::fromLatin1(line.mid(line.indexOf('/')))))
                found << QString::fromLatin1(line.mid(line.indexOf('/')));
    return found;
}

}  // namespace

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void firstFrameLoadsNoPictureMachinery()
    {
        Program p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.home));
        QApplication::processEvents();
        QCOMPARE(mappedLibraries({"/imageformats/", "/iconengines/", "libQt6Svg"}), QStringList());
        QCOMPARE(p.home.windowIcon().availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(64, 64)}));

        // Each child window shows the same icon object, and the menu bar's extension icon still
        // draws once it is needed.
        p.menu("mnuMC(0)");
        auto *input = p.home.findForm<frmVOZORURErazgageInput>();
        QCOMPARE(input->subWindow()->windowIcon().cacheKey(), p.home.windowIcon().cacheKey());
        const QIcon extension = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!extension.pixmap(16, 16).isNull());
    }
};

QTEST_MAIN(TestStartUp)
#include "test_start_up.moc"
