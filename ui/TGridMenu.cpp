/*
 * A menu whose look comes from a private proxy style installed on each instance: the style sizes
 * the items, zeroes the panel's margins and paints each item over a horizontal gradient, while
 * paintEvent fills the whole menu with the same gradient before Qt draws the items on top.
 * Submenus made through AddSubMenu are TGridMenu too, so each gets its own style. An item's text
 * holds the caption and the shortcut split by a tab, which both the sizing and the drawing take
 * apart.
 */
#include "ui/TGridMenu.h"

#include <QAction>
#include <QLinearGradient>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace tallvik {

namespace {

// Item heights: 20 px, 5 px for a separator; the width leaves room for the shortcut.
class TMenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        // A separator is 5 px high; any other item is widened by its shortcut's text width plus 50
        // and given 20 px, e.g. a 100 px base and a 40 px shortcut give 190 x 20.
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuItem) {
            auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            if (item && item->menuItemType == QStyleOptionMenuItem::Separator) {
                return QSize(s.width(), 5);
            }
            // section('\t', 1) is empty when the text has no tab, so an item without a shortcut
            // adds no width.
            int shortcut =
                item ? item->fontMetrics.horizontalAdvance(item->text.section('\t', 1)) : 0;
            return QSize(s.width() + shortcut + 50, 20);
        }
        return s;
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // No panel width or margins, so the item gradients reach the menu's edges and meet the
        // paintEvent fill.
        if (metric == PM_MenuPanelWidth || metric == PM_MenuHMargin || metric == PM_MenuVMargin) {
            return 0;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
        auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Other elements, or an option that is not a menu item, are left to the base style.
        if (element != CE_MenuItem || item == nullptr) {
            QProxyStyle::drawControl(element, option, p, widget);
            return;
        }
        QRect r = item->rect;
        // The gradient spans the menu's width rather than the item's rect, so every row has the
        // same colour at a given x as the background painted in paintEvent.
        QLinearGradient g(r.left(), 0, widget ? widget->width() : r.right(), 0);
        g.setColorAt(0, QColor(0xDA, 0xEA, 0xFD));
        g.setColorAt(1, QColor(0x88, 0xAE, 0xE4));
        p->fillRect(r, g);
        if (item->menuItemType == QStyleOptionMenuItem::Separator) {
            // Two lines at the middle, one in the Button colour and one pixel lower in Light, give
            // the etched separator.
            int y = r.top() + r.height() / 2;
            p->setPen(item->palette.color(QPalette::Button));
            p->drawLine(0, y, r.right(), y);
            p->setPen(item->palette.color(QPalette::Light));
            p->drawLine(0, y + 1, r.right(), y + 1);
            return;
        }
        // Selection shows only as a bold caption and a white shortcut; no highlight is filled
        // behind the item.
        bool selected = item->state & State_Selected;
        QFont font = item->font;
        font.setPointSize(8);
        font.setBold(selected);
        p->setFont(font);
        p->setPen(item->palette.color(QPalette::WindowText));
        QString caption = item->text.section('\t', 0, 0);
        QString shortcut = item->text.section('\t', 1);
        // TextShowMnemonic turns "&x" into an underlined x and "&&" into a single "&", which is
        // why callers double the ampersands in names.
        p->drawText(r.adjusted(15, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                    caption);
        if (!shortcut.isEmpty()) {
            p->setPen(selected ? QColor(Qt::white) : item->palette.color(QPalette::WindowText));
            // The shortcut is right-aligned 15 px from the edge and wrapped in parentheses, e.g.
            // "(Ctrl+R)".
            p->drawText(r.adjusted(0, 3, -15, 0), Qt::AlignRight | Qt::AlignTop,
                        "(" + shortcut + ")");
        }
        if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
            // A submenu item gets a small right-pointing triangle 8 px from the right edge,
            // vertically centred.
            QPointF c(r.right() - 8, r.center().y());
            p->setRenderHint(QPainter::Antialiasing);
            p->setBrush(item->palette.color(QPalette::WindowText));
            p->setPen(Qt::NoPen);
            p->drawPolygon(QPolygonF({c + QPointF(-3, -4), c + QPointF(2, 0), c + QPointF(-3, 4)}));
        }
    }
};

} // namespace

TGridMenu::TGridMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
    // QWidget::setStyle does not take ownership, so the style is parented to the menu and goes
    // when the menu is deleted.
    auto* style = new TMenuStyle();
    style->setParent(this);
    setStyle(style);
}

TGridMenu* TGridMenu::AddSubMenu(const QString& title) {
    // Parented to this menu, so BuildGridMenu's search for direct child menus finds it and deletes
    // it on a rebuild.
    auto* menu = new TGridMenu(title, this);
    addMenu(menu);
    return menu;
}

void TGridMenu::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, QColor(0xDA, 0xEA, 0xFD));
    g.setColorAt(1, QColor(0x88, 0xAE, 0xE4));
    p.fillRect(rect(), g);
    // The painter is ended first because QMenu::paintEvent opens its own painter on the same
    // widget, and one device cannot have two active painters.
    p.end();
    QMenu::paintEvent(event);
}

} // namespace tallvik
