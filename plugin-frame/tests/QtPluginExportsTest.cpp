// The frame's exports and window conventions, driven through real fixture
// plug-ins on the offscreen platform.

#include "PluginHarness.h"
#include "PluginPicture.h"
#include "PooledThreads.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class QtPluginExports : public ::testing::Test {
protected:
    // Any Qt warning still in the log fails the test; tests that expect one take it from the log
    // first.
    void TearDown() override { EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString(); }

    QtMessageLog log;
};

// The plug-in's window after pmInit, shown.
QWidget* shownWindow(const PluginLibrary& plugin)
{
    // Throws instead of asserting, since gtest's ASSERT macros work only in functions that return
    // void.
    if (plugin.init() != 0)
        throw std::runtime_error("pmInit failed");
    QWidget* window = findModelWindow(plugin);
    // Init leaves the window hidden, so tests that send it input show it first.
    window->show();
    return window;
}

TEST_F(QtPluginExports, BeforeInitNothingExistsAndNothingHappens)
{
    PluginLibrary plugin(EMPTY_MODEL);
    // Before init, run and done return 0 and do nothing, getHandle stays -1 and no application
    // object exists.
    EXPECT_EQ(plugin.getHandle(), -1);
    EXPECT_EQ(plugin.done(), 0);
    EXPECT_EQ(plugin.run(0x1234), 0);
    EXPECT_EQ(plugin.getHandle(), -1);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(plugin.done(), 0);
}

TEST_F(QtPluginExports, GetNameWritesTheTitleAndItsByteCount)
{
    PluginLibrary plugin(EMPTY_MODEL);
    EXPECT_EQ(plugin.title(), u"Пустая модель");
    unsigned char buffer[512] = {};
    std::int32_t size = 0;
    ASSERT_EQ(plugin.getName(buffer, &size), 0);
    // 28 bytes: the 13 characters of "Пустая модель" in UTF-16 plus the 2-byte terminator.
    EXPECT_EQ(size, 28);
    EXPECT_EQ(PluginLibrary(CONTROLS_MODEL).title(), u"Модель с элементами");
}

TEST_F(QtPluginExports, InitMakesAHiddenFramelessMaximisedWindowWhoseTimerRuns)
{
    PluginLibrary plugin(EMPTY_MODEL);
    ASSERT_EQ(plugin.init(), 0);
    ASSERT_NE(qApp, nullptr);
    // The application is created with an empty argument list.
    EXPECT_EQ(QApplication::arguments(), QStringList());
    QWidget* window = findModelWindow(plugin);
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->metaObject()->className(), "Widget");
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isVisible());
    // Only the flag bits outside the window-type mask are compared: exactly frameless and
    // stays-on-bottom.
    EXPECT_EQ(window->windowFlags() & ~Qt::WindowType_Mask, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    EXPECT_EQ(window->windowState(), Qt::WindowMaximized);
    EXPECT_EQ(plugin.getHandle(), plugin.getHandle());
    TimerTicks ticks(*window);
    // Three timer ticks show the model's timer runs though the window stays hidden.
    EXPECT_TRUE(ticks.wait(3));

    EXPECT_EQ(plugin.done(), 0);
    // Done destroys the application object, and a second done returns 0 without doing anything.
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(plugin.getHandle(), -1);
    EXPECT_EQ(plugin.done(), 0);
}

TEST_F(QtPluginExports, InitAgainAfterDoneGivesAFreshApplicationAndWindow)
{
    PluginLibrary plugin(CONTROLS_MODEL);
    ASSERT_EQ(plugin.init(), 0);
    // A dynamic property marks the first application, so its absence after the second init shows a
    // new object.
    qApp->setProperty("used", true);
    QWidget* window = findModelWindow(plugin);
    ASSERT_NE(window, nullptr);
    moveSlider(*findControl<QSlider>(*window, "valueSlider"), 70);
    // Index 2 is the third item, so the kind label reads "Третий" below.
    chooseItem(*findControl<QComboBox>(*window, "Первый"), 2);
    TimerTicks(*window).wait(2);
    EXPECT_EQ(findControl<QLabel>(*window, "valueLabel")->text(), "70");
    EXPECT_EQ(findControl<QLabel>(*window, "kindLabel")->text(), "Третий");
    EXPECT_NE(findControl<QLabel>(*window, "ticksLabel")->text(), "0");
    ASSERT_EQ(plugin.done(), 0);

    ASSERT_EQ(plugin.init(), 0);
    EXPECT_FALSE(qApp->property("used").isValid());
    window = findModelWindow(plugin);
    ASSERT_NE(window, nullptr);
    // Every control is back at the model's starting values: slider 10, the first kind, zero ticks,
    // window hidden and maximised.
    EXPECT_EQ(findControl<QSlider>(*window, "valueSlider")->value(), 10);
    EXPECT_EQ(findControl<QLabel>(*window, "valueLabel")->text(), "10");
    EXPECT_EQ(findControl<QLabel>(*window, "kindLabel")->text(), "Первый");
    EXPECT_EQ(findControl<QLabel>(*window, "ticksLabel")->text(), "0");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowState(), Qt::WindowMaximized);
}

TEST_F(QtPluginExports, OnlyOneApplicationObjectAtATime)
{
    PluginLibrary first(EMPTY_MODEL);
    PluginLibrary second(CONTROLS_MODEL);
    ASSERT_EQ(first.init(), 0);
    // A second init of the same plug-in returns 0 and keeps its window; another plug-in's init
    // returns 1 while an application exists.
    EXPECT_EQ(first.init(), 0);  // already initialised: the same window
    EXPECT_EQ(second.init(), 1);
    EXPECT_EQ(second.getHandle(), -1);
    EXPECT_EQ(second.done(), 0);
    EXPECT_NE(findModelWindow(first), nullptr);
    first.done();
    // Once the first plug-in's done has destroyed the application, the second can initialise.
    EXPECT_EQ(second.init(), 0);
}

// Escape on each combination of the window handlers.
TEST_F(QtPluginExports, EscapeClosesOnlyAWindowThatDoesNotRefuseIt)
{
    struct Case {
        const char* plugin;
        bool visibleAfterEscape;
        bool visibleAfterClose;
    };
    const Case cases[] = {
        {EMPTY_MODEL, true, true},           // both handlers
        {ESCAPE_HIDES_MODEL, false, false},  // key handler only
        {CONTROLS_MODEL, true, false},       // every key dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plugin);
        PluginLibrary plugin(c.plugin);
        ASSERT_EQ(plugin.init(), 0);
        QWidget* window = findModelWindow(plugin);
        window->show();
        // A plain key first: in no case does it hide the window.
        pressKey(*window, Qt::Key_A);
        EXPECT_TRUE(window->isVisible());
        pressKey(*window, Qt::Key_Escape);
        // Pumping lets any close or hide started by the Escape handler take effect before the
        // check.
        pumpEvents(20);
        EXPECT_EQ(window->isVisible(), c.visibleAfterEscape);
        // Shown again so that the close request tests the close handler apart from what Escape
        // did.
        window->show();
        window->close();
        pumpEvents(20);
        EXPECT_EQ(window->isVisible(), c.visibleAfterClose);
    }
}

TEST_F(QtPluginExports, HarnessDrivesButtonsSlidersAndChoicesAsAUserWould)
{
    PluginLibrary plugin(CONTROLS_MODEL);
    QWidget* window = shownWindow(plugin);
    auto* slider = findControl<QSlider>(*window, "valueSlider");
    auto* valueLabel = findControl<QLabel>(*window, "valueLabel");
    ASSERT_NE(slider, nullptr);
    // The move goes through the slider's press, move and release, so the label follows to 42.
    moveSlider(*slider, 42);
    EXPECT_EQ(valueLabel->text(), "42");
    slider->setEnabled(false);
    // A disabled slider ignores the move as it would a user's drag, so the label keeps 42.
    moveSlider(*slider, 5);
    EXPECT_EQ(valueLabel->text(), "42");

    auto* box = findControl<QComboBox>(*window, "Первый");
    ASSERT_NE(box, nullptr);
    chooseItem(*box, 1);
    EXPECT_EQ(findControl<QLabel>(*window, "kindLabel")->text(), "Второй");

    auto* copy = findControl<QPushButton>(*window, "Копировать");
    ASSERT_NE(copy, nullptr);
    // A leading & is ignored in the lookup, so both names find the same button.
    EXPECT_EQ(copy, findControl<QPushButton>(*window, "&Копировать"));
    click(*copy);
    // The copy holds the header and the current row with 42, with no trailing newline.
    EXPECT_EQ(QApplication::clipboard()->text(), "t\tU\n0\t42");
    TimerTicks ticks(*window);
    ASSERT_TRUE(ticks.wait(3));
    EXPECT_EQ(findControl<QLabel>(*window, "ticksLabel")->text().toInt(), ticks.count());
    copy->setEnabled(false);
    QApplication::clipboard()->clear();
    click(*copy);
    // The clipboard was cleared first, so empty text shows the disabled button did nothing.
    EXPECT_EQ(QApplication::clipboard()->text(), "");
    // No control of that name exists, and the lookup returns null for it.
    EXPECT_EQ(findControl<QPushButton>(*window, "Вставить"), nullptr);
}

// An exception that leaves a model's slot or event handler is reported, and
// the model's window goes on working.
TEST_F(QtPluginExports, ExceptionsOfSlotsAndEventHandlersAreReportedAndTheModelGoesOn)
{
    PluginLibrary plugin(THROWING_MODEL);
    QWidget* window = shownWindow(plugin);
    auto* fail = findControl<QPushButton>(*window, "throwButton");
    auto* count = findControl<QPushButton>(*window, "countButton");
    ASSERT_TRUE(fail && count);

    // The slot's exception becomes exactly one warning, taken here so that TearDown does not fail
    // on it.
    click(*fail);
    QStringList reported = log.takeWarnings();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains("the slot failed")) << reported[0].toStdString();
    click(*count);
    click(*fail);
    click(*count);
    // Both count clicks take effect though a failing click came between them, so the label reads
    // 2.
    EXPECT_EQ(findControl<QLabel>(*window, "countLabel")->text(), "2");
    EXPECT_EQ(log.takeWarnings().size(), 1);

    // The key handler's exception is reported the same way, and after pumping the window is still
    // shown.
    pressKey(*window, Qt::Key_T);
    reported = log.takeWarnings();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains("the key handler failed")) << reported[0].toStdString();
    pumpEvents(50);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(plugin.done(), 0);
}

// The picture "plugins\probe.png" of the working directory, found whatever
// the case of its folder and file name, refused when a side is longer than
// the bound, scaled down to fit its place (64 x 48) when it is larger, its
// colours kept whatever the pixel format, and never read on Qt's thread pool.
TEST_F(QtPluginExports, PicturesAreFoundInThePluginFolderWhateverTheirCase)
{
    struct Case {
        const char* file;
        const char* content;  // null: a real picture of the written size
        QSize size;           // 0 x 0: no picture
        // The PNG's size on disk; 7 x 5 is small enough to be shown as it is.
        QSize written = {7, 5};
        QImage::Format format = QImage::Format_RGB32;
        QColor colour = Qt::red;
    };
    // Larger pictures shrink to fit 64 x 48, keeping their aspect: 640 x 100 becomes 64 x 10 and
    // 100 x 200 becomes 24 x 48.
    const Case cases[] = {
        {"plugins/probe.png", nullptr, {7, 5}},
        {"Plugins/PROBE.png", nullptr, {7, 5}},
        {"PLUGINS/Probe.PNG", nullptr, {7, 5}},
        {"Plugins/other.png", nullptr, {0, 0}},
        {"Plugins/probe.png/inner.png", nullptr, {0, 0}},
        {"Plugins/probe.png", "not a picture", {0, 0}},
        {"probe.png", nullptr, {0, 0}},
        {"Plugins/probe.png", nullptr, {64, 48}, {64, 48}},
        {"Plugins/probe.png", nullptr, {64, 10}, {640, 100}},
        {"Plugins/probe.png", nullptr, {24, 48}, {100, 200}},
        {"Plugins/probe.png", nullptr, {64, 1}, {kLargestPictureSide, 48}},
        {"Plugins/probe.png", nullptr, {0, 0}, {kLargestPictureSide + 1, 48}},
        {"Plugins/probe.png", nullptr, {0, 0}, {48, kLargestPictureSide + 1}},
        {"Plugins/probe.png", nullptr, {64, 40}, {640, 400}, QImage::Format_ARGB32, QColor(255, 0, 0, 128)},
        {"Plugins/probe.png", nullptr, {64, 40}, {640, 400}, QImage::Format_Indexed8, Qt::blue},
        {"Plugins/probe.png", nullptr, {7, 5}, {7, 5}, QImage::Format_ARGB32, QColor(0, 0, 255, 64)},
    };
    const QString home = QDir::currentPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.written.width()) + " x " +
                     std::to_string(c.written.height()));
        // Each case gets a fresh folder, made the working directory below, so no picture of an
        // earlier case is left in it.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(c.file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (c.content) {
            file.write(c.content);
        } else {
            QImage picture(c.written, c.format);
            if (c.format == QImage::Format_Indexed8) {
                // An indexed picture gets a one-entry colour table with every pixel at index 0, so
                // it is still one colour.
                picture.setColorTable({c.colour.rgba()});
                picture.fill(0);
            } else {
                picture.fill(c.colour);
            }
            ASSERT_TRUE(picture.save(&file, "PNG"));
        }
        file.close();
        // The plug-in looks in the working directory, so it is switched before init and restored
        // after done.
        ASSERT_TRUE(QDir::setCurrent(folder.path()));

        PluginLibrary plugin(CONTROLS_MODEL);
        ASSERT_EQ(plugin.init(), 0);
        const QPixmap picture =
            findControl<QLabel>(*findModelWindow(plugin), "pictureLabel")->pixmap(Qt::ReturnByValue);
        EXPECT_EQ(picture.size(), c.size);
        // A null pixmap stands for no picture, which the cases write as 0 x 0.
        EXPECT_EQ(picture.isNull(), c.size.isEmpty());
        if (!picture.isNull())
            EXPECT_EQ(picture.toImage().pixelColor(c.size.width() / 2, c.size.height() / 2), c.colour);
        // Loading the picture must leave Qt's global thread pool without a thread.
        EXPECT_EQ(pooledThreadCount(), 0);
        plugin.done();
        // Restored before the temporary folder is removed at the end of the iteration.
        QDir::setCurrent(home);
    }
}

}  // namespace
