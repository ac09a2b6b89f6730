// What the plug-in frame asks of this model: its window and its title.
#include "ModelDefinition.h"
#include "widget.h"

QWidget* createModelWindow()
{
    return new widget;
}

std::u16string_view modelTitle()
{
    return u"Динамика";
}
