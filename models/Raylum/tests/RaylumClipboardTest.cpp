// The picture copy, read back from the X clipboard by another program while
// the model runs, in each format it is offered in.
#include "ModelWindowTest.h"
#include "PixelColours.h"

#include <QImage>

class RaylumClipboard : public ModelWindowTest {};

TEST_F(RaylumClipboard, CopiesThePictureOfTheBenchWhileRunning)
{
    QWidget& scene = control<QWidget>("scene");
    click(button("runButton"));
    tick(120);
    click(button("copyButton"));
    const QImage copied = QImage::fromData(readClipboard(QStringLiteral("image/png")), "PNG");
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), scene.size());
    EXPECT_NE(copied.size(), window->size());
    EXPECT_EQ(button("runButton").text(), "Остановить");

    const auto outline = [](QColor c) {
        return c.blue() > c.red() + 20 && c.blue() > c.green() + 20 && c.blue() < 160;
    };
    const auto path = [](QColor c) { return c.red() == c.green() && c.green() == c.blue() && c.red() < 150; };
    EXPECT_GT(countPixels(copied, outline), 100) << "no lens in the picture";
    EXPECT_GT(countPixels(copied, path), 200) << "no rays in the picture";

    // Every format offered, read as the host reads them when the model ends;
    // none may be made on Qt's thread pool (the fixture counts its threads).
    for (const QByteArray& target : readClipboard(QStringLiteral("TARGETS")).split('\n')) {
        if (target.contains('/'))
            EXPECT_FALSE(readClipboard(QString::fromLatin1(target)).isEmpty()) << target.constData();
    }
}
