// Where the game's windows lie on a real X server with a window manager: at
// their places on the work area of the right monitor, whole on it, and the
// message board clear of the main window whatever the title bars and panels.
//
// Each slot needs its own screen, as the CTest entries set it up: a panel
// (any screen), two monitors with the primary on the right, and a small
// screen at a scale of 1.5.
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "tests/windows/support/harness.h"
#include "tests/windows/x11/xprops.h"
#include "windows/bingomsg.h"
#include "windows/bngoptions.h"
#include "windows/form1.h"

using namespace pelloric;
namespace x11 = test::x11;

namespace {

QString Text(const QRect& r) {
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The work area of the monitor that holds the window.
QRect WorkAreaOf(const QWidget& w) {
    const QScreen* s = QGuiApplication::screenAt(w.frameGeometry().center());
    return s ? s->availableGeometry() : QRect();
}

// Whether the window manager has framed the window.
bool Framed(const QWidget& w) { return w.isVisible() && w.frameGeometry() != w.geometry(); }

// The main window and the board, both framed, lie whole on the work area and
// clear of each other.
bool Settled(QString* why) {
    const QWidget& f = win::App().Form1();
    const QWidget& b = win::App().Bingomsg();
    if (!Framed(f) || !Framed(b)) return *why = QStringLiteral("not framed yet"), false;
    const QRect room = WorkAreaOf(f);
    *why = QStringLiteral("work area %1, main window %2, board %3")
               .arg(Text(room), Text(f.frameGeometry()), Text(b.frameGeometry()));
    return room.contains(f.frameGeometry()) && room.contains(b.frameGeometry()) &&
           !f.frameGeometry().intersects(b.frameGeometry());
}

#define VERIFY_SETTLED()                                      \
    do {                                                      \
        QString why;                                          \
        QTRY_VERIFY2(Settled(&why), qPrintable(why));         \
        QTest::qWait(300); /* whatever the window manager does next */ \
        QVERIFY2(Settled(&why), qPrintable(why));             \
    } while (false)

QPoint PxPoint(int leftTwips, int topTwips) { return {forms::Px(leftTwips), forms::Px(topTwips)}; }

}  // namespace

class PlacesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(x11::Connection(), "needs the xcb platform on a real X server"); }

    // A panel along the top: the places are measured from the work area's
    // corner, so the window manager pushes nothing, and the board stands
    // above the main window, clear of it, with one board and with two.
    void clearOfAPanelAndOfEachOther() {
        x11::AddTopPanel(32);
        QTRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry().top(), 32);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();

        test::Session s;
        auto& f = win::App().Form1();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_VERIFY(Framed(f));
        QCOMPARE(f.frameGeometry().topLeft(), room.topLeft() + PxPoint(1500, 2475));

        for (int boards : {1, 0}) {
            test::PlayAndStart({boards});
            auto& b = win::App().Bingomsg();
            QVERIFY(QTest::qWaitForWindowExposed(&b));
            VERIFY_SETTLED();
            QCOMPARE(b.frameGeometry().topLeft(), room.topLeft() + PxPoint(1500, 60));
            test::Action(QStringLiteral("bngPlay"))->trigger();   // End Play
        }
    }

    // Two monitors, the primary on the right and a shorter one on the left:
    // the game opens on the primary; once the player has taken the main
    // window to the other monitor, the options dialog and the board open
    // there, at their places on its work area.
    void onThePrimaryMonitorAndThenWhereTheMainWindowIs() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QVERIFY2(screens.size() == 2, "needs two monitors");
        QScreen* primary = QGuiApplication::primaryScreen();
        QScreen* other = screens.front() == primary ? screens.back() : screens.front();
        QVERIFY2(other->geometry().right() < primary->geometry().left(), "needs the primary on the right");

        test::Session s;
        auto& f = win::App().Form1();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_VERIFY(Framed(f));
        QTRY_COMPARE(f.frameGeometry().topLeft(), primary->availableGeometry().topLeft() + PxPoint(1500, 2475));

        const QRect room = other->availableGeometry();
        x11::MoveResize(&f, QRect(room.topLeft() + QPoint(40, 60), f.size()));
        QTRY_COMPARE(QGuiApplication::screenAt(f.frameGeometry().center()), other);

        QRect options;
        test::WhenModal(QStringLiteral("BngOptions"), [&options](QWidget* w) {
            QTRY_VERIFY(Framed(*w));
            options = w->frameGeometry();
            test::Find<QPushButton>(w, QStringLiteral("Command1"))->click();
        });
        test::Action(QStringLiteral("bngPlay"))->trigger();
        QVERIFY2(room.contains(options), qPrintable(Text(options)));
        QCOMPARE(options.topLeft(), room.topLeft() + PxPoint(3870, 3375));

        auto& b = win::App().Bingomsg();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        VERIFY_SETTLED();
        QCOMPARE(WorkAreaOf(b), room);
    }

    // However small the screen, "B I N G O" lies whole on it, and the main
    // window whole on the work area; where the board and the main window
    // cannot both fit, the main window comes first.
    void theClaimButtonLiesWholeOnTheScreen() {
        test::Session s;
        auto& f = win::App().Form1();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int boards : {0, 1}) {
            test::PlayAndStart({boards});
            auto& b = win::App().Bingomsg();
            QVERIFY(QTest::qWaitForWindowExposed(&b));
            QTRY_VERIFY(Framed(f) && Framed(b));
            QTest::qWait(300);
            const QRect room = WorkAreaOf(f);
            const QRect claim(f.Command1->mapToGlobal(QPoint()), f.Command1->size());
            QVERIFY2(room.contains(claim), qPrintable(Text(room) + QLatin1String(" / ") + Text(claim)));
            QVERIFY2(room.contains(f.frameGeometry()), qPrintable(Text(f.frameGeometry())));
            QVERIFY2(room.contains(b.frameGeometry()), qPrintable(Text(b.frameGeometry())));
            test::Action(QStringLiteral("bngPlay"))->trigger();   // End Play
        }
    }
};

QTEST_MAIN(PlacesTest)
#include "tst_places.moc"
