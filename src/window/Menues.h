// Menus from a table: one row per menu, entry or separator, each with its object name, its
// caption and what a click does. A menu's rows follow it up to its end row.
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

class QMainWindow;

struct Menuezeile {
    enum class Art {
        Menue,         // a drop-down menu of the menu bar
        Kontextmenue,  // a menu of the window that the menu bar never shows
        Untermenue,    // a menu inside the current one
        Ende,          // ends the current menu
        Eintrag,
        Haken,  // an entry with a check mark
        Trenner,
    };
    Art art;
    QString name;  // object name of the menu, entry or separator
    QString text;
    std::function<void()> klick = {};
};

class QObject;

// Builds the rows into the window's menu bar; context menus become children of the window.
// Returns what was built by its name (a submenu by the name of its menu).
QHash<QString, QObject*> MenuesBauen(QMainWindow* fenster, const std::vector<Menuezeile>& zeilen);
