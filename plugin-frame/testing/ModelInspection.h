#pragma once
// What a test reads off a model window's classes and controls.

#include <QStringList>

class QComboBox;
class QObject;

// The signatures of the slots the object's own class declares, in the order
// of its meta-object ("replot()", "setXBox(int)", ...).
QStringList ownSlotSignatures(const QObject& object);
// The texts of the combo box's items, in order.
QStringList comboItems(const QComboBox& box);
