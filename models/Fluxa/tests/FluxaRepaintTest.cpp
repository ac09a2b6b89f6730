// The window repaints every tick from what it keeps between ticks: the cut
// view's scene, the field at the pressed point and the dialog's plot. Each
// thing they are drawn from shows in the next paint, and going back to it
// brings back the first picture.
#include "FluxaTestWindow.h"

#include "PixelColours.h"

TEST_F(FluxaWindowTest, EveryChangeShowsInTheCutViewAndGoingBackRestoresIt)
{
    pressView(viewPixel(0.3, 0.3));
    tick(2);
    const QImage first = grabbedImage(view());
    const QString firstReadOut = label("infoLabel").text();

    struct Case {
        const char* slider;
        int value;
        bool readOutChanges;
    };
    for (const Case& c :
         {Case{"radiusSlider", 900, true}, Case{"lengthSlider", 1500, true}, Case{"densitySlider", 9000, true},
          Case{"currentSlider", 1000, true}, Case{"rPlotSlider", 400, false}, Case{"zPlotSlider", -300, false}}) {
        QSlider& control = slider(c.slider);
        const int start = control.value();
        moveSlider(control, c.value);
        tick(2);
        EXPECT_NE(grabbedImage(view()), first) << c.slider;
        EXPECT_EQ(label("infoLabel").text() != firstReadOut, c.readOutChanges) << c.slider;
        moveSlider(control, start);
        tick(2);
        EXPECT_EQ(grabbedImage(view()), first) << c.slider;
        EXPECT_EQ(label("infoLabel").text(), firstReadOut) << c.slider;
    }

    // The cut lines' colours follow the dialog's axis button.
    click(dialogButton("axisButton"));
    tick(2);
    EXPECT_NE(grabbedImage(view()), first);
    click(dialogButton("axisButton"));
    tick(2);
    EXPECT_EQ(grabbedImage(view()), first);

    // A larger view is painted to its new edges.
    const QSize size = view().size();
    window->resize(window->size() + QSize(160, 120));
    ASSERT_TRUE(pumpUntil([&] { return view().width() > size.width() && view().height() > size.height(); }, 30000));
    tick(2);
    const QImage larger = grabbedImage(view());
    const QColor ground = view().palette().color(QPalette::Window);
    const QRect farCorner(larger.width() - 20, larger.height() - 20, 20, 20);
    EXPECT_EQ(countPixels(
                  larger, [&](QColor c) { return c == ground; }, farCorner),
              0);
    EXPECT_GT(countPixels(
                  larger, [](QColor c) { return c == Qt::white; }, farCorner),
              100);
}

TEST_F(FluxaWindowTest, CompleteProfilesStillShowTheOtherAxisInTheDialog)
{
    click(button("showPlotsButton"));
    completeProfiles();
    tick(2);
    const QImage horizontal = grabbedImage(plot());
    click(dialogButton("axisButton"));
    tick(2);
    EXPECT_NE(grabbedImage(plot()), horizontal);
    click(dialogButton("axisButton"));
    tick(2);
    EXPECT_EQ(grabbedImage(plot()), horizontal);
}
