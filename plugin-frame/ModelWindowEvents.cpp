/*
 * Accepted keys stop propagating to parent widgets; an ignored close event leaves the window open.
 */
#include "ModelWindowEvents.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWidget>

void refuseClose(QCloseEvent& event)
{
    event.ignore();
}

void closeOnEscape(QWidget& window, QKeyEvent& event)
{
    event.accept();
    if (event.key() == Qt::Key_Escape)
        window.close();
}

void dropKey(QKeyEvent& event)
{
    event.accept();
}
