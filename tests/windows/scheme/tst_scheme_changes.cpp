// The game's colours under a dark colour scheme that a platform theme hands
// Qt (the test theme dark_scheme, or the gtk3 theme with GNOME's dark style
// under X): every window, menu, message box and
// tooltip shows the same pixels as on a light desktop, from the start and
// after the scheme changes during a game.
//
// The program runs twice. With PELLORIC_WRITE_TWINS set it runs without the
// theme and writes its grabs into the folder PELLORIC_TWINS (the light
// twins); otherwise it runs under the dark theme and compares its grabs with
// them. Light twins taken in the dark run itself would keep what Qt holds on
// to from the dark scheme, such as the tooltips' palette.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <QComboBox>
#include <QDir>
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

bool WritingTwins() { return !qEnvironmentVariableIsEmpty("PELLORIC_WRITE_TWINS"); }
QString TwinPath(const QString& name) {
    return QDir(qEnvironmentVariable("PELLORIC_TWINS")).filePath(name + QStringLiteral(".png"));
}

enum class Scheme { Light, Dark };

// How a desktop's theme changes the scheme: every theme tells Qt that the
// theme changed; KDE's also gives the application the scheme's palette.
enum class Change { TellQt, AlsoSetPalette };

void SetScheme(Scheme scheme, Change how) {
    qputenv("PELLORIC_TEST_SCHEME", scheme == Scheme::Light ? "light" : "dark");
    QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
    if (how == Change::AlsoSetPalette) {
        const QPalette* themed = QGuiApplicationPrivate::platformTheme()->palette();
        QApplication::setPalette(themed ? *themed : QApplication::style()->standardPalette());
    }
    QCoreApplication::sendPostedEvents();
}

// Where a grab differs from its light twin, or an empty string.
QString Difference(const QImage& dark, const QImage& light) {
    if (dark.size() != light.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < dark.height(); ++y)
        for (int x = 0; x < dark.width(); ++x)
            if (dark.pixel(x, y) != light.pixel(x, y))
                return QStringLiteral("at (%1, %2) %3 where the light twin shows %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(dark.pixel(x, y)).name(), QColor(light.pixel(x, y)).name());
    return {};
}

// In the light run, writes w's grab as the twin called name. In the dark run,
// compares w's grab under the scheme in force with the twin, then again after
// the scheme has changed to light and back to dark, in both ways.
QString DiffersFromLight(QWidget* w, const QString& name) {
    if (WritingTwins()) {
        if (!w->grab().save(TwinPath(name))) return QStringLiteral("could not write ") + TwinPath(name);
        return {};
    }
    const QImage light(TwinPath(name));
    if (light.isNull()) return QStringLiteral("no light twin ") + TwinPath(name);
    if (QString d = Difference(w->grab().toImage(), light); !d.isEmpty()) return name + QStringLiteral(": ") + d;
    for (Change how : {Change::TellQt, Change::AlsoSetPalette}) {
        SetScheme(Scheme::Light, how);
        SetScheme(Scheme::Dark, how);
        if (QString d = Difference(w->grab().toImage(), light); !d.isEmpty())
            return name + (how == Change::TellQt ? QStringLiteral(" after a change told to Qt: ")
                                                 : QStringLiteral(" after a change with a palette set: ")) +
                   d;
    }
    return {};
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
        QVERIFY(!qEnvironmentVariableIsEmpty("PELLORIC_TWINS"));
        // Each run must be under the scheme it stands for, or the test proves nothing.
        const QColor text = QApplication::palette().color(QPalette::WindowText);
        if (WritingTwins()) {
            QCOMPARE(text, QColor(Qt::black));
            QVERIFY(QDir().mkpath(qEnvironmentVariable("PELLORIC_TWINS")));
        } else {
            QCOMPARE(text, QColor(0xf0, 0xf0, 0xf0));
        }
    }

    // The main window, the options dialog, the board, the menus and the claim
    // button's tooltip: the first grab is taken under the scheme the game
    // started with, the later ones after changes during the game.
    void theGameLooksTheSameUnderADarkScheme() {
        test::Session s(test::SeededRandom(7));
        auto& f = win::App().Form1();
        QString diff = DiffersFromLight(&f, QStringLiteral("main-idle"));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        QString optionsDiff = QStringLiteral("the options dialog never opened");
        test::WhenModal(QStringLiteral("BngOptions"), [&optionsDiff](QWidget* w) {
            test::Find<QComboBox>(w, QStringLiteral("Combo1"))->setCurrentIndex(1);
            test::Find<QComboBox>(w, QStringLiteral("Combo2"))->setCurrentIndex(6);
            optionsDiff = DiffersFromLight(w, QStringLiteral("options"));
            test::Find<QPushButton>(w, QStringLiteral("Command1"))->click();
        });
        test::Action(QStringLiteral("bngPlay"))->trigger();
        QVERIFY2(optionsDiff.isEmpty(), qPrintable(optionsDiff));

        for (int ball = 0; ball < 8; ++ball) {
            test::TickToNextBall();
            test::FinishDrop();
        }
        diff = DiffersFromLight(&f, QStringLiteral("main-game"));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = DiffersFromLight(&win::App().Bingomsg(), QStringLiteral("board-game"));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        for (QMenu* menu : {f.bngfile, f.bngOpt, f.bngOptdot, f.bnghelp}) {
            menu->popup(f.mapToGlobal(QPoint(10, 10)));
            diff = DiffersFromLight(menu, QStringLiteral("menu-") + menu->objectName());
            menu->close();
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }

        QVERIFY(f.Command1->isEnabled());
        QToolTip::showText(f.Command1->mapToGlobal(QPoint(5, 5)), f.Command1->toolTip(), f.Command1);
        QWidget* tip = ShownToolTip();
        QVERIFY(tip);
        diff = DiffersFromLight(tip, QStringLiteral("tooltip"));
        QToolTip::hideText();
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The help window's introduction, its contents with their entries, and a
    // game's page.
    void helpLooksTheSameUnderADarkScheme() {
        test::Session s;
        QString diff = QStringLiteral("the help window never opened");
        QVERIFY(test::InHelp([&diff](win::frmHelp& h) {
            diff = DiffersFromLight(&h, QStringLiteral("help-introduction"));
            if (!diff.isEmpty()) return;
            h.frmHelp_Command1_Click();
            diff = DiffersFromLight(&h, QStringLiteral("help-contents"));
            if (!diff.isEmpty()) return;
            h.frmHelp_lblcontents_Click(3);
            diff = DiffersFromLight(&h, QStringLiteral("help-page"));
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
        QString diff = DiffersFromLight(&win::App().Bingomsg(), QStringLiteral("board-winner"));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QVERIFY(win::App().frmGamestatus.Loaded());
        diff = DiffersFromLight(&win::App().frmGamestatus(), QStringLiteral("end-of-game"));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        QString boxDiff = QStringLiteral("no message box opened");
        test::WhenModal(QStringLiteral("QMessageBox"), [&boxDiff](QWidget* box) {
            boxDiff = DiffersFromLight(box, QStringLiteral("message-box"));
            box->close();
        });
        win::App().frmGamestatus().cmdTryagain->click();
        QVERIFY2(boxDiff.isEmpty(), qPrintable(boxDiff));
    }
};

QTEST_MAIN(SchemeTest)
#include "tst_scheme_changes.moc"
