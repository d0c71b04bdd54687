// Where the secondary windows were: each keeps its last position and size
// in the application's QSettings under its own key, and takes them back
// when it opens again, as long as they still lie on a screen.
#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QLatin1String>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QString>
#include <QWidget>

// The settings key of a window's place: "windows/<name>".
inline QString WindowPlaceKey(const char *name) { return QStringLiteral("windows/") + QLatin1String(name); }

// Saves the window's position and size.
inline void RememberWindowPlace(const QWidget *w, const char *name)
{
    QSettings().setValue(WindowPlaceKey(name), w->saveGeometry());
}

// Puts the window where it was last time; false (the window unchanged)
// when nothing is kept or the place kept lies on no screen now.
inline bool RestoreWindowPlace(QWidget *w, const char *name)
{
    const QByteArray kept = QSettings().value(WindowPlaceKey(name)).toByteArray();
    if (kept.isEmpty())
        return false;
    const QRect before = w->geometry();
    if (!w->restoreGeometry(kept))
        return false;
    // A screen that was there may be gone: the window must stay reachable.
    const QRect now = w->frameGeometry();
    for (const QScreen *s : QGuiApplication::screens())
        if (s->availableGeometry().intersects(now))
            return true;
    w->setGeometry(before);
    return false;
}
