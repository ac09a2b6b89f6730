#pragma once
// Controls made with an object name, by which tests find them.
//
//   voltageSlider = namedSlider("voltageSlider", 0, 1000, 700);
//   circuitBox = namedCombo("circuitBox", {"<Выберите цепь>", "Конденсатор"});
//   infoLabel = named(new QLabel(text), "infoLabel");

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <Qt>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

template <typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

QSlider* namedSlider(const char* name, int minimum, int maximum, int value,
                     Qt::Orientation orientation = Qt::Horizontal);
QComboBox* namedCombo(const char* name, const QStringList& items, int index = 0);
QPushButton* namedButton(const char* name, const QString& text);
QCheckBox* namedCheckBox(const char* name, const QString& text, bool checked = false);
QLabel* namedLabel(const char* name, const QString& text = QString());
