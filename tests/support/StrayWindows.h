#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <functional>

// The visible top-level windows that `expected` does not accept, each told by its class and title: a
// box or dialog nobody asked for. Tool tips are never stray.
inline QStringList strayWindows(const std::function<bool(const QWidget& window)>& expected) {
    QStringList strays;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() != Qt::ToolTip && !expected(*window)) {
            strays << QString::fromLatin1(window->metaObject()->className()) + QLatin1Char(' ') +
                          window->windowTitle();
        }
    }
    return strays;
}

// The same, for windows expected by their object names.
inline QStringList strayWindows(const QStringList& expectedNames) {
    return strayWindows(
        [&expectedNames](const QWidget& window) { return expectedNames.contains(window.objectName()); });
}
