/*
 * Replaces the two toolbar extension arrows with icons whose real picture is fetched from the base
 * style only when first painted, sized or queried; every other standard icon goes to the proxy's
 * base unchanged. The deferred engine records the style, which arrow and the layout direction at
 * request time, then keeps the real icon in an optional once it is first needed.
 */
#include "platform_widgets/FrecciaMenuDifferita.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <optional>

namespace {

// Stands for one of the style's standard icons until the icon is first used.
class IconaDifferita : public QIconEngine {
public:
    IconaDifferita(QStyle* stile, QStyle::StandardPixmap quale, Qt::LayoutDirection verso)
        : stile_(stile), quale_(quale), verso_(verso) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State stato) override {
        vera().paint(p, r, Qt::AlignCenter, modo, stato);
    }
    QPixmap pixmap(const QSize& misura, QIcon::Mode modo, QIcon::State stato) override {
        return vera().pixmap(misura, modo, stato);
    }
    QPixmap scaledPixmap(const QSize& misura, QIcon::Mode modo, QIcon::State stato,
                         qreal scala) override {
        return vera().pixmap(misura, scala, modo, stato);
    }
    QSize actualSize(const QSize& misura, QIcon::Mode modo, QIcon::State stato) override {
        return vera().actualSize(misura, modo, stato);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State stato) override {
        return vera().availableSizes(modo, stato);
    }
    bool isNull() override { return vera().isNull(); }
    QString key() const override { return QStringLiteral("IconaDifferita"); }
    // A clone copies the cached icon too, when it was already fetched, so it does not ask the
    // style again.
    QIconEngine* clone() const override { return new IconaDifferita(*this); }

private:
    // stile_ is a QPointer: if the base style is gone by the first use, an empty icon is cached
    // instead, and isNull then reports true.
    const QIcon& vera() {
        if (!vera_) {
            // The direction of the moment it was asked for, as the style would have used it.
            QStyleOption opzione;
            opzione.direction = verso_;
            vera_ = stile_ ? stile_->standardIcon(quale_, &opzione) : QIcon();
        }
        return *vera_;
    }

    QPointer<QStyle> stile_;
    QStyle::StandardPixmap quale_;
    Qt::LayoutDirection verso_;
    std::optional<QIcon> vera_;
};

} // namespace

StileFrecciaDifferita::StileFrecciaDifferita(QStyle* base) : QProxyStyle(base) {}

QIcon StileFrecciaDifferita::standardIcon(StandardPixmap quale, const QStyleOption* opzione,
                                          const QWidget* widget) const {
    if (quale != SP_ToolBarHorizontalExtensionButton && quale != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(quale, opzione, widget);
    // The direction comes from the option first, then the widget, then the application; for
    // example, with no option and no widget under a right-to-left application it is RightToLeft.
    const Qt::LayoutDirection verso = opzione  ? opzione->direction
                                      : widget ? widget->layoutDirection()
                                               : QGuiApplication::layoutDirection();
    // baseStyle() is passed rather than this proxy, so the deferred request does not come back
    // here and wrap itself in another deferred icon.
    return QIcon(new IconaDifferita(baseStyle(), quale, verso));
}

void differisciFrecciaMenu() {
    // QApplication::setStyle takes ownership of the style; with no base given, QProxyStyle works
    // over the application's default style.
    QApplication::setStyle(new StileFrecciaDifferita);
}
