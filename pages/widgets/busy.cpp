#include "busy.h"

#include <QApplication>
#include <QCursor>

CBusyScope::CBusyScope()
{
    if (s_depth++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

CBusyScope::~CBusyScope()
{
    if (--s_depth == 0)
        QApplication::restoreOverrideCursor();
}
