// The clipboard table: its text as rows are added and copies are made, and
// the copy read back from the X clipboard by another program (xclip) while
// the event loop runs.
#include "ClipboardTable.h"
#include "PluginHarness.h"
#include "TableFullBox.h"
#include "TestApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class ClipboardTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testApplication(); }

    QObject owner;
};

TEST_F(ClipboardTableTest, HeaderRowAloneUntilRowsAreAdded)
{
    ClipboardTable table({"t, с", "x, м"}, 4, &owner);
    EXPECT_EQ(table.text(), "t, с\tx, м\n");
    EXPECT_EQ(table.objectName(), "clipboardTable");
    EXPECT_EQ(table.parent(), &owner);

    ClipboardTable none(&owner);
    EXPECT_EQ(none.text(), "");
    none.setHeader({"a"}, {2});
    EXPECT_EQ(none.text(), "a\n");
}

TEST_F(ClipboardTableTest, RowsInFixedNotationWithTheDecimalsOfEachColumn)
{
    ClipboardTable table({"t", "P", "V"}, QVector<int>{2, 0, 4}, &owner);
    table.appendRow({0.126, 101325.6, -0.00016});
    table.appendRow({12, -3.6, 2.5});
    EXPECT_EQ(table.text(), "t\tP\tV\n0.13\t101326\t-0.0002\n12.00\t-4\t2.5000\n");

    table.reset();
    EXPECT_EQ(table.text(), "t\tP\tV\n");
}

TEST_F(ClipboardTableTest, TrailingTabFormEndsEveryDataCellWithATab)
{
    ClipboardTable table({"a", "b"}, QVector<int>{2, 4}, &owner, ClipboardTable::TabAfterEachCell);
    table.appendRow({-220, 0.5});
    EXPECT_EQ(table.text(), "a\tb\n-220.00\t0.5000\t\n");
}

// Every copy turns the points of the stored text into commas; rows added
// after a copy carry points until the next copy.
TEST_F(ClipboardTableTest, CopiesChangeTheStoredTextToDecimalCommasOnly)
{
    ClipboardTable table({"t, с.", "x"}, 1, &owner);
    table.appendRow({1.26, 2});
    EXPECT_EQ(table.replaceDecimalPointsInStoredText(), "t, с,\tx\n1,3\t2,0\n");
    EXPECT_EQ(table.text(), "t, с,\tx\n1,3\t2,0\n");
    table.appendRow({3.5, -4.76});
    EXPECT_EQ(table.text(), "t, с,\tx\n1,3\t2,0\n3.5\t-4.8\n");
    EXPECT_EQ(table.replaceDecimalPointsInStoredText(), "t, с,\tx\n1,3\t2,0\n3,5\t-4,8\n");
    EXPECT_FALSE(table.text().contains('.'));

    // A new header starts a new table from its own, unchanged, text.
    table.setHeader({"T, гр. К", "V, мл"}, {2, 3});
    EXPECT_EQ(table.text(), "T, гр. К\tV, мл\n");
    table.appendRow({300, 0.5});
    EXPECT_EQ(table.text(), "T, гр. К\tV, мл\n300.00\t0.500\n");
}

TEST_F(ClipboardTableTest, FullAtItsCapacityWithEveryRowKept)
{
    ClipboardTable table({"t"}, 1, &owner);
    EXPECT_EQ(table.capacity(), qlonglong(1) << 29);
    ASSERT_TRUE(table.setProperty("capacity", 10));  // as a test of a model reaches it
    EXPECT_EQ(table.capacity(), 10);
    EXPECT_FALSE(table.isFull());
    table.appendRow({1});  // "t\n1.0\n": 6 characters
    EXPECT_FALSE(table.isFull());
    table.appendRow({2});  // 10 characters
    EXPECT_TRUE(table.isFull());
    table.appendRow({3});
    EXPECT_EQ(table.text(), "t\n1.0\n2.0\n3.0\n");
    table.reset();
    EXPECT_FALSE(table.isFull());
}

TEST_F(ClipboardTableTest, FullBoxIsANamedNonModalWarningOfItsWindow)
{
    QWidget window;
    window.show();
    showTableFullBox(window);
    auto* box = window.findChild<QMessageBox*>("tableFullBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(pumpUntil([&] { return box->isVisible(); }));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_TRUE(box->text().contains("заполнена")) << box->text().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    box->close();
    EXPECT_FALSE(box->isVisible());

    // A second full table shows the same box again.
    showTableFullBox(window);
    EXPECT_EQ(window.findChildren<QMessageBox*>().size(), 1);
    EXPECT_TRUE(box->isVisible());
}

TEST_F(ClipboardTableTest, CopyIsReadBackByAnotherProgram)
{
    ClipboardTable table({"t, секунд", "V, Вольт"}, 4, &owner);
    table.copyToClipboard();
    EXPECT_EQ(readClipboardText(), "t, секунд\tV, Вольт\n");

    table.appendRow({0.02, -7});
    table.copyToClipboard();
    EXPECT_EQ(readClipboardText(), "t, секунд\tV, Вольт\n0,0200\t-7,0000\n");
    table.appendRow({0.04, 7});
    EXPECT_EQ(readClipboardText(), "t, секунд\tV, Вольт\n0,0200\t-7,0000\n");  // until the next copy
    table.copyToClipboard();
    EXPECT_EQ(readClipboardText(), "t, секунд\tV, Вольт\n0,0200\t-7,0000\n0,0400\t7,0000\n");
}

}  // namespace
