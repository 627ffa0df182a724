// Window states on a real X server with openbox, changed by the player through
// the window manager: the message board follows the main window only while a
// game shows it, and a state the game sets takes effect at once.
#include <QPushButton>
#include <QtTest>

#include "tests/windows/support/game_end.h"
#include "tests/windows/support/harness.h"
#include "tests/windows/x11/xprops.h"
#include "windows/bingomsg.h"
#include "windows/form1.h"
#include "windows/frmgamestatus.h"

using namespace pelloric;
namespace x11 = test::x11;

namespace {

const QString kBoardTitle = QStringLiteral("Pelloric message board");

// Whether the window manager lists a window with the board's title: it does
// from the moment the window is first mapped, iconified or not.
bool BoardListed() {
    for (uint32_t id : x11::Stacking())
        if (x11::WmTitle(id) == kBoardTitle) return true;
    return false;
}

// The activations that showing or restoring the game's windows sets off (the
// board hands the focus on to the main window) have run their course, as
// they have before a player's next click: the window manager and Qt agree on
// the active window, and it stays.
void Settle() {
    uint32_t before = 0;
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(300);   // whatever the window manager does next
        const uint32_t active = x11::ActiveWindow();
        const QWidget* ours = QApplication::activeWindow();
        if (active != 0 && active == before && ours && uint32_t(ours->winId()) == active) return;
        before = active;
    }
}

// The main window iconified and brought back by the window manager, as the
// player does it from a task bar, twice.
void MinimiseAndRestoreTwice(const std::function<void()>& whileMinimised, const std::function<void()>& afterRestore) {
    auto& f = win::App().Form1();
    for (int round = 0; round < 2; ++round) {
        Settle();
        x11::Iconify(&f);
        QTRY_VERIFY(x11::Iconic(&f));
        QTRY_COMPARE(f.WindowState(), int(forms::vbMinimized));
        whileMinimised();
        x11::Activate(&f);
        QTRY_VERIFY(!x11::Iconic(&f));
        QTRY_COMPARE(f.WindowState(), int(forms::vbNormal));
        Settle();
        afterRestore();
    }
}

// Play and Start with the first entries, and what the main window is right
// after Start, before the window manager has answered anything.
struct AfterStart {
    int state = -1;
    QRect geometry;
};
AfterStart PlayAndStartLooking() {
    AfterStart seen;
    test::WhenModal(QStringLiteral("BngOptions"), [&seen](QWidget* w) {
        test::Find<QPushButton>(w, QStringLiteral("Command1"))->click();
        seen = {win::App().Form1().WindowState(), win::App().Form1().geometry()};
    });
    test::Action(QStringLiteral("bngPlay"))->trigger();
    return seen;
}

}  // namespace

class StatesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(x11::Connection(), "needs the xcb platform on a real X server"); }

    // The board is loaded hidden at start-up and after End Play; minimising
    // and restoring the main window then never puts it on the screen. During
    // a game it goes and comes back with the main window.
    void aHiddenBoardStaysHidden() {
        test::Session s;
        auto& f = win::App().Form1();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto neverShown = [] {
            QVERIFY(win::App().Bingomsg.Loaded());
            QVERIFY(!win::App().Bingomsg().isVisible());
            QVERIFY(!BoardListed());
        };
        MinimiseAndRestoreTwice(neverShown, neverShown);
        QCOMPARE(win::App().Bingomsg().WindowState(), int(forms::vbNormal));

        test::PlayAndStart({});
        auto& board = win::App().Bingomsg();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        MinimiseAndRestoreTwice([&] { QTRY_VERIFY(x11::Iconic(&board)); },
                                [&] {
                                    QTRY_VERIFY(!x11::Iconic(&board));
                                    QVERIFY(board.isVisible());
                                });

        test::Action(QStringLiteral("bngPlay"))->trigger();   // End Play
        QTRY_VERIFY(!BoardListed());
        MinimiseAndRestoreTwice(neverShown, neverShown);
    }

    // Minimising the main window during a game takes every window of the
    // game with it, and they stay so (a window manager that hands the focus
    // to the board as the main window goes must not bring it back); brought
    // back, they all return.
    void aGameMinimisesAndComesBackWhole_data() {
        QTest::addColumn<bool>("gameOver");
        QTest::newRow("calling") << false;
        QTest::newRow("end-of-game dialog open") << true;
    }
    void aGameMinimisesAndComesBackWhole() {
        QFETCH(bool, gameOver);
        test::Session s;
        auto& f = win::App().Form1();
        test::PlayAndStart({});
        auto& board = win::App().Bingomsg();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QList<QWidget*> game{&f, &board};
        if (gameOver) {
            test::ClaimColumnB();
            auto* dialog = win::App().frmGamestatus.IfLoaded();
            QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
            game << dialog;
        }
        for (int round = 0; round < 2; ++round) {
            Settle();
            x11::Iconify(&f);
            for (QWidget* w : game) QTRY_VERIFY2(x11::Iconic(w), qPrintable(w->objectName()));
            QTest::qWait(300);   // whatever the window manager does next
            for (QWidget* w : game) QVERIFY2(x11::Iconic(w), qPrintable(w->objectName()));
            QCOMPARE(f.WindowState(), int(forms::vbMinimized));

            x11::Activate(&f);
            for (QWidget* w : game) QTRY_VERIFY2(!x11::Iconic(w) && w->isVisible(), qPrintable(w->objectName()));
            QTRY_COMPARE(f.WindowState(), int(forms::vbNormal));
            QCOMPARE(board.WindowState(), int(forms::vbNormal));
        }
    }

    // Start sets the main window normal and then its width: a window that
    // the player maximised, or dragged taller, comes back to its own place
    // and height at once, and can always be dragged back to the game's size.
    void aStateSetFromCodeTakesEffectAtOnce() {
        test::Session s;
        auto& f = win::App().Form1();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_VERIFY(f.frameGeometry() != f.geometry());   // placed and framed by the window manager
        // Lower than its place, where no title bar of the board's can reach:
        // the main window's own place then stands for itself.
        const QRect lower = f.geometry().translated(0, 60);
        x11::MoveResize(&f, lower);
        QTRY_COMPARE(f.geometry(), lower);
        const QRect normal = f.geometry();
        const QSize game(forms::Px(9300 - 120), normal.height());

        x11::Maximize(&f);
        QTRY_COMPARE(f.WindowState(), int(forms::vbMaximized));
        QTRY_VERIFY(f.height() > normal.height());
        const AfterStart seen = PlayAndStartLooking();
        QCOMPARE(seen.state, int(forms::vbNormal));
        QCOMPARE(seen.geometry, QRect(normal.topLeft(), game));
        // And so it stays once the window manager has done what it was asked.
        QTRY_COMPARE(f.geometry(), QRect(normal.topLeft(), game));
        QTest::qWait(300);
        QCOMPARE(f.geometry(), QRect(normal.topLeft(), game));
        QCOMPARE(f.WindowState(), int(forms::vbNormal));
        QCOMPARE(x11::SizeHintsOf(&f).least, game);

        // Dragged taller: Start keeps the height the player gave it, and the
        // window can still be dragged back down to the game's size.
        x11::MoveResize(&f, QRect(f.geometry().topLeft(), game + QSize(0, 120)));
        QTRY_COMPARE(f.size(), game + QSize(0, 120));
        test::Action(QStringLiteral("bngPlay"))->trigger();   // End Play
        test::PlayAndStart({});
        QCOMPARE(f.size(), game + QSize(0, 120));
        QCOMPARE(x11::SizeHintsOf(&f).least, game);
        x11::MoveResize(&f, QRect(f.geometry().topLeft(), game));
        QTRY_COMPARE(f.size(), game);
    }
};

QTEST_MAIN(StatesTest)
#include "tst_states.moc"
