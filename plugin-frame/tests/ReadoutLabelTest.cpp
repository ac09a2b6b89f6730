// The read-out label: lines break only between quantities, and its height
// stays whatever the text.
#include "ReadoutLabel.h"
#include "TestApplication.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class ReadoutLabelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testApplication(); }
};

// Every piece of a shown line between tabs and after ", " is whole: a
// caption ending in ":", a quantity "name = number unit", or a prompt word.
void expectWholeQuantities(const QStringList& lines, const QString& text, int width)
{
    static const QRegularExpression whole(QStringLiteral("^(.*:|[^=]+ = -?\\d+(\\.\\d+)? [^=]+)$"));
    for (const QString& line : lines) {
        for (QString piece : line.split(QRegularExpression(QStringLiteral("\\t+|(?<=,) ")), Qt::SkipEmptyParts)) {
            piece = piece.trimmed();
            EXPECT_TRUE(whole.match(piece).hasMatch())
                << "width " << width << ": \"" << piece.toStdString() << "\" of \"" << text.toStdString() << "\"";
        }
    }
}

TEST_F(ReadoutLabelTest, BreaksOnlyBetweenQuantities)
{
    const QString texts[] = {
        QStringLiteral("Координаты курсора:\tx = 0.00 м,\tP = 0.00 Н,\tt = 0.00 с"),
        QStringLiteral(" Br = -0.21 мТл, Bz = 1.12 мТл"),
        QStringLiteral("Левый курсор:\tT = 300.00 градусов К,\tP = 100000 Па,\tt = 0.00 сек\t\t"
                       "Правый курсор:\tP = 0 Па,\tV = 0.0000 мл\t"),
        QStringLiteral("t = 17.219800 с\tV = 6.999999 В\tI = -0.000012 А"),
    };
    ReadoutLabel label;
    const QFontMetrics metrics = label.fontMetrics();
    for (const QString& text : texts) {
        const QString joined = ReadoutLabel::shownLines(text, metrics, 1 << 20).join(QLatin1Char('\n'));
        EXPECT_EQ(joined, text) << "one line where it fits";
        for (int width = 40; width < 900; width += 7) {
            const QStringList lines = ReadoutLabel::shownLines(text, metrics, width);
            expectWholeQuantities(lines, text, width);
            QString all = lines.join(QString());
            all.remove(QRegularExpression(QStringLiteral("\\s")));
            QString original = text;
            original.remove(QRegularExpression(QStringLiteral("\\s")));
            EXPECT_EQ(all, original) << "nothing lost at width " << width;
        }
    }
    // Two groups of the Thermix read-out go on two lines as soon as one is too narrow.
    const int oneLine = metrics.size(Qt::TextExpandTabs, texts[2], 8 * metrics.averageCharWidth()).width();
    const QStringList groups = ReadoutLabel::shownLines(texts[2], metrics, oneLine - 20);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_TRUE(groups[1].startsWith(QStringLiteral("Правый курсор:")));
}

TEST_F(ReadoutLabelTest, PromptBreaksBetweenWordsWhereNothingElseFits)
{
    ReadoutLabel label;
    const QString prompt = QStringLiteral("Кликните по графику для получения координат точки");
    const QStringList lines = ReadoutLabel::shownLines(prompt, label.fontMetrics(), 200);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), prompt);
}

// What lies under the read-out keeps its place, and the read-out claims no
// width, whatever the text.
TEST_F(ReadoutLabelTest, NeighboursStayAsTheTextChanges)
{
    QWidget window;
    auto* label = new ReadoutLabel;
    auto* below = new QWidget;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(below, 1);
    window.resize(150, 300);
    window.show();
    layout->activate();
    EXPECT_EQ(label->height(), 2 * label->fontMetrics().lineSpacing());
    const QRect place = below->geometry();
    for (const QString& text : {QStringLiteral(" Br = 0.00 мТл, Bz = 0.00 мТл"), QStringLiteral("x"), QString(),
                                QStringLiteral(" Br = -1234.56 мТл, Bz = -1234.56 мТл, Bz = -1234.56 мТл")}) {
        label->setText(text);
        layout->activate();
        EXPECT_EQ(below->geometry(), place) << text.toStdString();
        EXPECT_LE(window.minimumSizeHint().width(), 150) << text.toStdString();
    }
}

}  // namespace
