/*
 * Shows a non-modal warning that the data table is full, finding an earlier box among the parent's
 * direct children by object name so that repeated calls reuse one box; raise() brings it back in
 * front.
 */
#include "TableFullBox.h"

#include <QMessageBox>

void showTableFullBox(QWidget& parent)
{
    const QString name = QStringLiteral("tableFullBox");
    auto* box = parent.findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Таблица заполнена"),
                              QStringLiteral("Таблица данных заполнена, и опыт остановлен. Всё записанное "
                                             "сохранено: скопируйте таблицу, прежде чем начать новый опыт."),
                              QMessageBox::Ok, &parent);
        box->setObjectName(name);
        box->setWindowModality(Qt::NonModal);
    }
    box->show();
    box->raise();
}
