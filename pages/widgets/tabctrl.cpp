/*
 * Lays a tab bar along the top edge and paints a tab-widget frame below it in the current style.
 */
#include "tabctrl.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

CTabCtrl::CTabCtrl(QWidget *parent) : QWidget(parent), m_bar(new QTabBar(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(true);
}

void CTabCtrl::resizeEvent(QResizeEvent *e)
{
    // No layout manages the bar, so its width must follow the container here.
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
    QWidget::resizeEvent(e);
}

void CTabCtrl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    const int top = m_bar->geometry().bottom() + 1;
    // The frame overlaps the bar's last pixel row: a bar 30 high gives top 30 and a frame starting
    // at 29.
    opt.rect = rect().adjusted(0, top - 1, 0, 0);
    opt.tabBarSize = m_bar->size();
    opt.tabBarRect = m_bar->geometry();
    opt.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}
