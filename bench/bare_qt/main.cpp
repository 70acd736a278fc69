// The bare Qt program the program's start-up is measured against: a main window holding an MDI
// area, maximised, and nothing else. Like the program it covers the screen where no window
// manager maximises it, so both paint the same area. Built with BARE_QT_WITH_MENUS it also has
// the program's two menus, and with them the first text it draws.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea(&window));
#ifdef BARE_QT_WITH_MENUS
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("About"));
#endif
    if (QScreen *screen = application.primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return application.exec();
}
