/*
 * Each builder creates one control without a parent, gives it its object name through named() and
 * sets its starting state; the caller places it.
 */
#include "ControlBuilders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

QSlider* namedSlider(const char* name, int minimum, int maximum, int value, Qt::Orientation orientation)
{
    auto* slider = named(new QSlider(orientation), name);
    // The range comes first: against the default range of 0 to 99, a value of 700 would be clamped
    // to 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    return slider;
}

QComboBox* namedCombo(const char* name, const QStringList& items, int index)
{
    auto* box = named(new QComboBox, name);
    box->addItems(items);
    box->setCurrentIndex(index);
    return box;
}

QPushButton* namedButton(const char* name, const QString& text)
{
    return named(new QPushButton(text), name);
}

QCheckBox* namedCheckBox(const char* name, const QString& text, bool checked)
{
    auto* box = named(new QCheckBox(text), name);
    box->setChecked(checked);
    return box;
}

QLabel* namedLabel(const char* name, const QString& text)
{
    return named(new QLabel(text), name);
}
