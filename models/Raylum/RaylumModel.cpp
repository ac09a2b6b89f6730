// What the plug-in frame asks of this model: its window and its title.
#include "ModelDefinition.h"
#include "Widget.h"

QWidget* createModelWindow()
{
    return new Widget;
}

std::u16string_view modelTitle()
{
    return u"Фокусное расстояние линзы";
}
