// The table on the real X clipboard, and the plots dialog as a window of the
// program's top level, under a private X server.
#include "FluxaTestWindow.h"
#include "ModelUnderTest.h"

namespace {

const QString defaultHeader = QStringLiteral(
    "point a\tBr_vert(r=0,00, z=a), mT\tBz_vert(r=0,00, z=a), mT\tBr_horiz(r=a,0,00), mT\tBz_horiz(r=a,0,00), mT");

QStringList lines(const QString& table)
{
    QStringList all = table.split(QLatin1Char('\n'));
    if (!all.isEmpty() && all.last().isEmpty())
        all.removeLast();
    return all;
}

QString copiedTable(QPushButton& copyButton)
{
    click(copyButton);
    return readClipboardText();
}

}  // namespace

TEST_F(FluxaWindowTest, TableOnTheClipboardWithDecimalCommas)
{
    tick();
    QStringList table = lines(copiedTable(button("copyButton")));
    ASSERT_GE(table.size(), 4);
    EXPECT_EQ(table[0], defaultHeader);
    EXPECT_TRUE(table[1].startsWith(QStringLiteral("-220,00\t"))) << table[1].toStdString();
    for (const QString& row : table.mid(1)) {
        EXPECT_FALSE(row.contains(QLatin1Char('.'))) << row.toStdString();
        ASSERT_TRUE(row.endsWith(QLatin1Char('\t'))) << row.toStdString();
        const QStringList cells = row.split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), 6);
        EXPECT_EQ(cells[0].section(QLatin1Char(','), 1).size(), 2);
        for (int cell = 1; cell <= 4; ++cell)
            EXPECT_EQ(cells[cell].section(QLatin1Char(','), 1).size(), 4) << row.toStdString();
    }

    completeProfiles();
    tick(3);
    const QString complete = copiedTable(button("copyButton"));
    table = lines(complete);
    ASSERT_EQ(table.size(), 353);
    EXPECT_TRUE(table.last().startsWith(QStringLiteral("218,75\t")));
    // At the centre of the axis, 1.12 mT (the fifth column).
    // The positions accumulate in single precision: the centre is just above zero.
    EXPECT_TRUE(table[177].startsWith(QStringLiteral("0,00\t"))) << table[177].toStdString();
    EXPECT_NEAR(table[177].split(QLatin1Char('\t'))[4].replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 1.12,
                0.005);

    // Until the next tick a copy still holds the previous profiles; right
    // after it, the new header and three rows.
    moveSlider(slider("rPlotSlider"), 300);
    EXPECT_EQ(copiedTable(button("copyButton")), complete);
    moveSlider(slider("rPlotSlider"), 125);
    tick();
    table = lines(copiedTable(button("copyButton")));
    ASSERT_EQ(table.size(), 4);
    EXPECT_EQ(table[0], QStringLiteral("point a\tBr_vert(r=0,13, z=a), mT\tBz_vert(r=0,13, z=a), mT\t"
                                       "Br_horiz(r=a,0,00), mT\tBz_horiz(r=a,0,00), mT"));
}

TEST(FluxaEmbedded, PlotsDialogIsTransientForTheProgramWindowAndGoesWithTheModel)
{
    PluginLibrary plugin(modelPluginPath());
    ASSERT_EQ(plugin.init(), 0);
    X11Panel panel(804, 604);
    plugin.run(panel.id());
    QWidget* window = findModelWindow(plugin);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return panel.isViewable(plugin.getHandle()); }));

    click(*findControl<QPushButton>(*window, QStringLiteral("showPlotsButton")));
    QWidget* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("dialog"))
            dialog = widget;
    }
    ASSERT_NE(dialog, nullptr);
    const auto dialogWindow = std::intptr_t(dialog->winId());
    ASSERT_TRUE(pumpUntil([&] { return panel.isViewable(dialogWindow); }));
    EXPECT_EQ(panel.transientFor(dialogWindow), panel.id());
    // Not a child of the panel: a top-level window of its own.
    EXPECT_NE(panel.parentOf(dialogWindow), panel.id());

    plugin.done();
    EXPECT_TRUE(panel.geometry(dialogWindow).isEmpty());
}
