/*
 * Checks that every style the style service offers keeps its text readable. Each named style is
 * activated in turn. Pairs of text and background colours are then read from the application
 * palette and from the service's own colour lookup, and each pair must reach a contrast ratio of
 * at least 4.5:1. A first test pins the ratio function to known values, so that this threshold
 * holds its usual meaning.
 */
#include "platform/StyleTable.h"
#include "platform/TStyleService.h"
#include "widgets/doubles/ContrastRatio.h"

#include <QApplication>
#include <QtTest>

#include <cmath>
#include <memory>

// Every style is legible: each text colour reads on the ground it is drawn on.
class TestStyleContrast : public QObject {
    Q_OBJECT

    std::unique_ptr<TStyleService> Styles;

private Q_SLOTS:
    // One service is shared by every data row, and each row switches it to its own style before
    // reading colours.
    void initTestCase() { Styles = std::make_unique<TStyleService>(); }

    void theFormulaMatchesKnownRatios()
    {
        // Ratios are compared at two decimals by scaling by 100 and rounding. Black on white gives
        // 21.00, so 2100, and the two greys sit either side of the 4.5 bar, at 4.48 and 4.54.
        QCOMPARE(qRound(Contrast(Qt::black, Qt::white) * 100), 2100);
        QCOMPARE(qRound(Contrast(QColor(0x77, 0x77, 0x77), Qt::white) * 100), 448); // the usual grey that fails
        QCOMPARE(qRound(Contrast(QColor(0x76, 0x76, 0x76), Qt::white) * 100), 454);
    }

    void everyTextReadsOnItsGround_data()
    {
        QTest::addColumn<QString>("style");
        const QStringList names = Styles->StyleNames();
        // The count is pinned so that adding or dropping a style fails here and is noticed.
        QCOMPARE(names.size(), 67);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextReadsOnItsGround()
    {
        QFETCH(QString, style);
        Styles->ActivateStyle(style);
        const QPalette p = QApplication::palette();
        const auto role = [&p](QPalette::ColorGroup Group, QPalette::ColorRole Role) { return p.color(Group, Role); };
        // Style colours are looked up by a small index with the top byte set to 0xFF, the key form
        // ColorOf is given here.
        const auto system = [this](std::uint32_t Index) { return Styles->ColorOf(0xFF000000u | Index); };
        struct TPair {
            const char* What;
            QColor Text;
            QColor Ground;
        };
        const TPair pairs[] = {
            {"text on window", role(QPalette::Active, QPalette::WindowText), role(QPalette::Active, QPalette::Window)},
            {"text on base", role(QPalette::Active, QPalette::Text), role(QPalette::Active, QPalette::Base)},
            {"text on alternate base", role(QPalette::Active, QPalette::Text), role(QPalette::Active, QPalette::AlternateBase)},
            {"text on button", role(QPalette::Active, QPalette::ButtonText), role(QPalette::Active, QPalette::Button)},
            {"text on highlight", role(QPalette::Active, QPalette::HighlightedText), role(QPalette::Active, QPalette::Highlight)},
            {"text on inactive highlight", role(QPalette::Inactive, QPalette::HighlightedText),
             role(QPalette::Inactive, QPalette::Highlight)},
            {"text on tooltip", role(QPalette::Active, QPalette::ToolTipText), role(QPalette::Active, QPalette::ToolTipBase)},
            {"active caption", system(9), system(2)},
            {"inactive caption", system(19), system(3)},
            // A clock's lines that follow the style, on the clock's button-face background.
            {"clock lines", system(8), system(15)},
            // A chosen moment's time line, as the clock draws it.
            {"moment mark", ReadableOn(system(13), system(15)), system(15)},
        };
        // The first pair under 4.5:1 fails the row, and its message names the pair, both colours
        // and the ratio to two decimals.
        for (const TPair& pair : pairs) {
            const double ratio = Contrast(pair.Text, pair.Ground);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                  .arg(QLatin1String(pair.What), pair.Text.name(), pair.Ground.name())
                                                  .arg(ratio, 0, 'f', 2)));
        }
        // The mark must look unlike a line at now.
        QVERIFY2(ReadableOn(system(13), system(15)) != system(8).toRgb(),
                 qPrintable(QStringLiteral("the moment mark is the lines' own colour %1").arg(system(8).name())));
    }
};

QTEST_MAIN(TestStyleContrast)
#include "TestStyleContrast.moc"
