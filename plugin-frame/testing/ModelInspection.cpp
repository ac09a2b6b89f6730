/*
 * Reads the slots a class declares itself from its meta-object, and a combo box's item texts.
 */
#include "ModelInspection.h"

#include <QComboBox>
#include <QMetaMethod>

QStringList ownSlotSignatures(const QObject& object)
{
    const QMetaObject* meta = object.metaObject();
    QStringList signatures;
    // Starting at methodOffset skips the methods of base classes.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            signatures << QString::fromLatin1(meta->method(i).methodSignature());
    }
    return signatures;
}

QStringList comboItems(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}
