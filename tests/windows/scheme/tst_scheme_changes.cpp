// The game's colours under a dark colour scheme that a platform theme hands
// Qt (the test theme dark_scheme, which CTest selects): every window, menu,
// message box and tooltip shows the same pixels under the dark scheme as under
// a light one, from the start and when the scheme changes during a game.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

#include "tests/windows/support/game_end.h"
#include "tests/windows/support/harness.h"
#include "tests/windows/support/help.h"
#include "windows/bingomsg.h"
#include "windows/form1.h"
#include "windows/frmgamestatus.h"
#include "windows/frmhelp.h"

using namespace pelloric;

namespace {

enum class Scheme { Light, Dark };

// Changes the desktop's scheme as a platform theme does: Qt is told that the
// theme changed, and the application is given the scheme's palette, as KDE's
// theme also does.
void SetScheme(Scheme scheme) {
    qputenv("PELLORIC_TEST_SCHEME", scheme == Scheme::Light ? "light" : "dark");
    QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
    const QPalette* themed = QGuiApplicationPrivate::platformTheme()->palette();
    QApplication::setPalette(themed ? *themed : QApplication::style()->standardPalette());
}

// Where two grabs differ, or an empty string.
QString Difference(const QImage& dark, const QImage& light) {
    if (dark.size() != light.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < dark.height(); ++y)
        for (int x = 0; x < dark.width(); ++x)
            if (dark.pixel(x, y) != light.pixel(x, y))
                return QStringLiteral("at (%1, %2) %3 where the light scheme shows %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(dark.pixel(x, y)).name(), QColor(light.pixel(x, y)).name());
    return {};
}

// Grabs w under the dark scheme now in force, under the light one, and under
// the dark one again; each dark grab must be the light one.
QString DiffersFromLight(QWidget* w) {
    const QImage dark = w->grab().toImage();
    SetScheme(Scheme::Light);
    const QImage light = w->grab().toImage();
    SetScheme(Scheme::Dark);
    const QImage darkAgain = w->grab().toImage();
    QString diff = Difference(dark, light);
    if (diff.isEmpty()) diff = Difference(darkAgain, light);
    if (!diff.isEmpty()) diff = w->objectName() + QLatin1Char(' ') + w->metaObject()->className() + QStringLiteral(": ") + diff;
    return diff;
}

QWidget* ShownToolTip() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

class SchemeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Without the dark theme this test would prove nothing.
        QCOMPARE(QApplication::palette().color(QPalette::WindowText), QColor(0xf0, 0xf0, 0xf0));
        QVERIFY(QApplication::palette("QMenu").color(QPalette::Window) == QColor(0x32, 0x32, 0x32));
    }

    // The main window, its menus, the options dialog, the board and the claim
    // button's tooltip: the first grabs are taken under the scheme the game
    // started with, the later ones after changes during the game.
    void theGameLooksTheSameUnderADarkScheme() {
        test::Session s(test::SeededRandom(7));
        auto& f = win::App().Form1();
        QString diff = DiffersFromLight(&f);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        for (QMenu* menu : f.menuBar->findChildren<QMenu*>()) {
            menu->popup(f.mapToGlobal(QPoint(10, 10)));
            diff = DiffersFromLight(menu);
            menu->close();
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }

        QString optionsDiff = QStringLiteral("the options dialog never opened");
        test::WhenModal(QStringLiteral("BngOptions"), [&optionsDiff](QWidget* w) {
            test::Find<QComboBox>(w, QStringLiteral("Combo1"))->setCurrentIndex(1);
            test::Find<QComboBox>(w, QStringLiteral("Combo2"))->setCurrentIndex(6);
            optionsDiff = DiffersFromLight(w);
            test::Find<QPushButton>(w, QStringLiteral("Command1"))->click();
        });
        test::Action(QStringLiteral("bngPlay"))->trigger();
        QVERIFY2(optionsDiff.isEmpty(), qPrintable(optionsDiff));

        for (int ball = 0; ball < 8; ++ball) {
            test::TickToNextBall();
            test::FinishDrop();
        }
        diff = DiffersFromLight(&f);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = DiffersFromLight(&win::App().Bingomsg());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        QVERIFY(f.Command1->isEnabled());
        QToolTip::showText(f.Command1->mapToGlobal(QPoint(5, 5)), f.Command1->toolTip(), f.Command1);
        QWidget* tip = ShownToolTip();
        QVERIFY(tip);
        diff = DiffersFromLight(tip);
        QToolTip::hideText();
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The help window's introduction, its contents with their entries, and a
    // game's page.
    void helpLooksTheSameUnderADarkScheme() {
        test::Session s;
        QString diff = QStringLiteral("the help window never opened");
        QVERIFY(test::InHelp([&diff](win::frmHelp& h) {
            diff = DiffersFromLight(&h);
            if (!diff.isEmpty()) return;
            h.frmHelp_Command1_Click();
            diff = DiffersFromLight(&h);
            if (!diff.isEmpty()) return;
            h.frmHelp_lblcontents_Click(3);
            diff = DiffersFromLight(&h);
        }));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // A computer player's win: the board with the winner's card, the
    // end-of-game dialog and the message box of the next game.
    void theEndOfAGameLooksTheSameUnderADarkScheme() {
        test::Session s;
        test::PlayAndStart({1, 0, 0, 2});
        QVERIFY(test::TickToNextBall() > 0);
        win::App().S.Balance = 20;   // enough for the next game, which costs $10
        test::ComputerWins(1);
        QString diff = DiffersFromLight(&win::App().Bingomsg());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QVERIFY(win::App().frmGamestatus.Loaded());
        diff = DiffersFromLight(&win::App().frmGamestatus());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        QString boxDiff = QStringLiteral("no message box opened");
        test::WhenModal(QStringLiteral("QMessageBox"), [&boxDiff](QWidget* box) {
            boxDiff = DiffersFromLight(box);
            box->close();
        });
        win::App().frmGamestatus().cmdTryagain->click();
        QVERIFY2(boxDiff.isEmpty(), qPrintable(boxDiff));
    }
};

QTEST_MAIN(SchemeTest)
#include "tst_scheme_changes.moc"
