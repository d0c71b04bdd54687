// Control 1000 of the main window: a tab bar on a framed container. The
// pages are children of this container (not of a QTabWidget's stack), placed
// at PageRect(), exactly where the dialog framework put them.
#pragma once

#include <QWidget>

class QTabBar;

class CTabCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CTabCtrl(QWidget *parent = nullptr);

    QTabBar *Bar() const { return m_bar; }
    // The client rectangle less 8 px left and right, 20 px at the top (the
    // titles) and 10 px at the bottom.
    QRect PageRect() const { return rect().adjusted(8, 20, -8, -10); }

protected:
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QTabBar *m_bar;
};
