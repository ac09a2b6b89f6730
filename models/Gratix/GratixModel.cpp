// What the plug-in frame asks of this model: its window and its title.
#include "ModelDefinition.h"
#include "window.h"

QWidget* createModelWindow()
{
    return new window;
}

std::u16string_view modelTitle()
{
    return u"Дифракция на одной щели";
}
