#pragma once
// The picture files the models read from "plugins\" in the working
// directory. The folder and file names match without regard to case, and
// either separator is accepted in a name.

#include <QPixmap>
#include <QSize>
#include <QString>

// The longest side of a picture that is read: far above the models' own,
// far below what would cost the program seconds and gigabytes.
constexpr int kLargestPictureSide = 4096;

// The path of "plugins\" + name in the working directory, each component
// matched without regard to case; empty when there is no such file.
QString findPluginPicture(const QString& name);
// The picture "plugins\" + name, scaled down to fit the place where it is
// larger; an empty picture when the file is missing or unreadable, or when
// a side of the picture is longer than kLargestPictureSide (its size is read
// before the picture is).
QPixmap loadPluginPicture(const QString& name, const QSize& place);
