/*
 * SetUp moves to the program folder, initialises the plug-in, shows its window and keeps the
 * pool's threads; TearDown checks that the pool stayed unused, calls pmDone, restores the working
 * directory and checks that no warnings were logged.
 */
#include "ModelWindowTest.h"

#include "ModelUnderTest.h"
#include "PooledThreads.h"

// The paths are the ones the build writes for the model under test.
ModelWindowTest::ModelWindowTest() : ModelWindowTest(modelPluginPath(), QString::fromLocal8Bit(modelProgramDir())) {}

ModelWindowTest::ModelWindowTest(const std::string& pluginPath, const QString& programDir)
    : programDir(programDir), plugin(pluginPath)
{
}

void ModelWindowTest::SetUp()
{
    start(programDir);
    // Comes after start, so any thread the pool starts from here on is still there to be counted
    // in TearDown.
    keepPooledThreads();
}

void ModelWindowTest::TearDown()
{
    EXPECT_EQ(pooledThreadCount(), 0) << "an image was converted or scaled on Qt's thread pool";
    // pmDone runs before the warnings check, so messages from shutting down are checked too.
    plugin.done();
    QDir::setCurrent(home);
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString();
}

void ModelWindowTest::start(const QString& workingDirectory)
{
    // A failed ASSERT returns from start only, so window may stay null.
    ASSERT_TRUE(QDir::setCurrent(workingDirectory));
    ASSERT_EQ(plugin.init(), 0);
    window = findModelWindow(plugin);
    ASSERT_NE(window, nullptr);
    window->show();
}

void ModelWindowTest::tick(int ticks)
{
    // Fails the test when the ticks are not handled within 20 seconds.
    ASSERT_TRUE(TimerTicks(*window).wait(ticks, 20000));
}

void ModelWindowTest::saveScreenshot(const QString& name)
{
    const QDir folder(QString::fromLocal8Bit(modelArtefactsDir()));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(window->grab().save(folder.filePath(name + QStringLiteral(".png"))));
}
