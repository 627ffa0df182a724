/*
 * Records the palette cache keys that each control's style options carry while the style draws it,
 * so a test can list controls drawn with more than one palette. WatchedPalettes installs the
 * recording style for its lifetime.
 */
#include "tests/windows/support/palette_watch.h"

#include <QApplication>
#include <QLabel>
#include <QStyleOption>
#include <QWidget>

namespace pelloric::test {

// RAII nesting counter: each draw override raises it on entry and lowers it on leaving.
struct PaletteWatch::Depth {
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
    int& depth;
};

PaletteWatch::PaletteWatch() = default;

void PaletteWatch::Note(const QStyleOption* o, const QWidget* w) const {
    // At depth 2 or more the style is drawing a part inside another element, so only the outermost
    // call is noted.
    if (depth_ > 1 || !o || !w || qobject_cast<const QLabel*>(w)) return;
    QString name = QLatin1String(w->window()->metaObject()->className()) + QLatin1Char('/') +
                   QLatin1String(w->metaObject()->className());
    if (!w->objectName().isEmpty()) name += QLatin1Char(' ') + w->objectName();
    // A set keeps each key once, so redrawing with the same palette adds nothing.
    keys[name].insert(o->palette.cacheKey());
}

void PaletteWatch::drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const {
    const Depth d(depth_);
    Note(o, w);
    QProxyStyle::drawPrimitive(e, o, p, w);
}

void PaletteWatch::drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const {
    const Depth d(depth_);
    Note(o, w);
    QProxyStyle::drawControl(e, o, p, w);
}

void PaletteWatch::drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p,
                                      const QWidget* w) const {
    const Depth d(depth_);
    Note(o, w);
    QProxyStyle::drawComplexControl(c, o, p, w);
}

QStringList PaletteWatch::Renewed() const {
    QStringList out;
    for (const auto& [control, seen] : keys)
        if (seen.size() > 1) out << QStringLiteral("%1 (%2 palettes)").arg(control).arg(seen.size());
    return out;
}

WatchedPalettes::WatchedPalettes() : style_(new PaletteWatch) { QApplication::setStyle(style_); }

// QApplication::setStyle takes ownership and deletes the previous style, so style_ must not be
// used after this.
WatchedPalettes::~WatchedPalettes() { QApplication::setStyle(new forms::GameStyle); }

}  // namespace pelloric::test
