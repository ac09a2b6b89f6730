/*
 * Sends user input to widgets through Qt's test events; moveSlider alone sets the slider directly,
 * so it checks the enabled state itself.
 */
#include "UserInput.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QTest>

void click(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
}

void moveSlider(QAbstractSlider& slider, int value)
{
    if (!slider.isEnabled())
        return;
    slider.setSliderDown(true);
    slider.setSliderPosition(value);
    slider.setSliderDown(false);
}

void chooseItem(QComboBox& box, int index)
{
    // Home first makes the count of Down presses absolute: index 2 lands on the third item
    // whatever was chosen before.
    QTest::keyClick(&box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(&box, Qt::Key_Down);
}

void pressKey(QWidget& widget, Qt::Key key)
{
    QTest::keyClick(&widget, key);
}
