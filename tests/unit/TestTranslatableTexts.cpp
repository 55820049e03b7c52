/*
 * Tests that texts from the core which reach the user go through the installed translator.
 * TMarkingTranslator makes each looked-up text come back wrapped in ‹ and ›, so the nesting in the
 * results shows which pieces were translated and how they were put together. ErrorOf turns a
 * thrown EPendulorError into its message so that error texts can be compared the same way.
 */
#include "common/AtomicFile.h"
#include "common/EPendulorError.h"
#include "common/TIniFile.h"
#include "datetime/ChosenMoment.h"
#include "datetime/TZoneCatalog.h"
#include "unit/doubles/TMarkingTranslator.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString ErrorOf(const std::function<void()>& Action)
{
    // Only EPendulorError is caught. Any other exception escapes and fails the test.
    try {
        Action();
    } catch (const EPendulorError& E) {
        return E.Message();
    }
    return u"(no error)"_s;
}

} // namespace

// The core's texts that reach the user are looked up in the installed
// translation, counts with their number so that plural forms can differ.
class TestTranslatableTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void distanceFromNow_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("text");
        // 4 × 1440 + 600 + 15 = 6375 minutes. The expected text shows days and hours but leaves
        // out the 15 minutes.
        QTest::newRow("days and hours") << qint64(4 * 1440 + 10 * 60 + 15) << u"‹in ‹4 d› ‹10 h››"_s;
        QTest::newRow("one of each") << qint64(61) << u"‹in ‹1 h› ‹1 min››"_s;
        // A negative distance changes the outer text from "in …" to "… ago".
        QTest::newRow("past") << qint64(-(3 * 60)) << u"‹‹3 h› ago›"_s;
        QTest::newRow("now") << qint64(0) << u"‹now›"_s;
    }
    void distanceFromNow()
    {
        QFETCH(qint64, minutes);
        QFETCH(QString, text);
        const TMarkingTranslator marking;
        const qint64 now = QDateTime(QDate(2026, 12, 11), QTime(10, 7, 31), Qt::UTC).toMSecsSinceEpoch();
        // The target is now plus the given minutes at 60000 ms each, so the distance is exact.
        QCOMPARE(ChosenMoment::DistanceText(now + minutes * 60000, now), text);
    }

    void fileErrors()
    {
        const TMarkingTranslator marking;
        // Reading a device fails with a reason that is itself a translated text, nested inside the
        // outer message.
        QCOMPARE(ErrorOf([] { ReadWholeFile(u"/dev/zero"_s, 100); }),
                 u"‹Cannot read file \"/dev/zero\". ‹Not a regular file››"_s);

        QTemporaryDir dir;
        const QString odd = dir.filePath(u"odd.ini"_s);
        QFile file(odd);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\xFF\xFE[\0A\0]", 7)); // UTF-16 by its mark, one byte short
        file.close();
        // The mark says UTF-16, but there is an odd byte count, so TIniFile's constructor throws
        // while reading the file.
        QCOMPARE(ErrorOf([&] { TIniFile ini(odd, 1033); }),
                 u"‹Cannot read file \"%1\". ‹The UTF-16 text has an odd number of bytes.››"_s.arg(odd));

        const QString nowhere = dir.filePath(u"missing/x.dat"_s);
        // The folder is missing, so saving fails. Only the start of the message and its closing
        // mark are checked, since the reason in between is left open.
        const QString saving = ErrorOf([&] { WriteFileAtomically(nowhere, "x"); });
        QVERIFY2(saving.startsWith(u"‹Cannot save file \"%1\". "_s.arg(nowhere)) && saving.endsWith(u'›'),
                 qPrintable(saving));
    }

    void zoneRow()
    {
        TZoneCatalog catalog(u"en-US"_s);
        const TMarkingTranslator marking;
        const qint64 january = QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
        const QString row = catalog.RowText(catalog.Find(u"Asia/Kolkata"), january);
        // Only the outer frame is fixed. The zone's name between the offset and the id is not
        // compared.
        QVERIFY2(row.startsWith(u"‹(UTC+05:30) "_s) && row.endsWith(u" — Asia/Kolkata›"_s), qPrintable(row));
    }
};

QTEST_GUILESS_MAIN(TestTranslatableTexts)
#include "TestTranslatableTexts.moc"
