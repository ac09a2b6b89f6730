#pragma once
// The picture files the models read from "plugins\" in the working
// directory. The folder and file names match without regard to case, and
// either separator is accepted in a name.

#include <QPixmap>
#include <QString>

// The path of "plugins\" + name in the working directory, each component
// matched without regard to case; empty when there is no such file.
QString findPluginPicture(const QString& name);
// The picture "plugins\" + name; an empty picture when the file is missing
// or unreadable.
QPixmap loadPluginPicture(const QString& name);
