// A platform theme that hands Qt a dark colour scheme, as a dark desktop's
// theme does: for the whole application and for every class of control it
// can name, tooltips included. With PELLORIC_TEST_SCHEME=light in the
// environment it hands none, as a desktop without a colour scheme; a test
// switches between the two while it runs by changing the variable and telling
// Qt that the theme changed.
#include <QtGui/qpa/qplatformtheme.h>
#include <QtGui/qpa/qplatformthemeplugin.h>

#include <QColor>
#include <QPalette>

namespace {

QPalette Dark() {
    const QColor text(0xf0, 0xf0, 0xf0), window(0x32, 0x32, 0x32), base(0x24, 0x24, 0x24);
    QPalette p(text, window, window.lighter(150), window.darker(150), window.darker(120), text, Qt::white, base, window);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x82, 0x82, 0x82));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x82, 0x82, 0x82));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x82, 0x82, 0x82));
    p.setColor(QPalette::ToolTipBase, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::AlternateBase, base.lighter(120));
    p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    return p;
}

bool IsLight() { return qEnvironmentVariable("PELLORIC_TEST_SCHEME") == QLatin1String("light"); }

class DarkScheme final : public QPlatformTheme {
public:
    const QPalette* palette(Palette) const override {
        static const QPalette dark = Dark();
        return IsLight() ? nullptr : &dark;
    }
    // Qt's Fusion style makes its own palette dark when the desktop's is.
    Appearance appearance() const override { return IsLight() ? Appearance::Light : Appearance::Dark; }
};

}  // namespace

class DarkSchemePlugin final : public QPlatformThemePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "dark_scheme.json")
public:
    QPlatformTheme* create(const QString& key, const QStringList&) override {
        return key == QLatin1String("pelloric-dark") ? new DarkScheme : nullptr;
    }
};

#include "dark_scheme.moc"
