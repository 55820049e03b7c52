/*
 * Tests for the gettext .mo catalog reader. MoFile builds catalog bytes by hand in either byte
 * order, Write stores them in a temporary folder, and ReadGettextCatalog gathers them through
 * ForEachGettextMessage into a hash. The tests check that both byte orders read alike, that the
 * header entry is skipped, that damaged files yield no messages, and that a missing file or an
 * unknown domain gives nothing.
 */
#include "common/GettextCatalog.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// A .mo file laid out by hand: header, the two tables, then the strings.
QByteArray MoFile(const QList<QPair<QByteArray, QByteArray>>& Messages, bool BigEndian)
{
    // Writes one 32-bit value as four bytes in the chosen byte order, so the header, tables and
    // offsets all use that order.
    const auto Word = [BigEndian](quint32 Value) {
        QByteArray Bytes(4, '\0');
        if (BigEndian)
            qToBigEndian(Value, Bytes.data());
        else
            qToLittleEndian(Value, Bytes.data());
        return Bytes;
    };
    const quint32 Count = quint32(Messages.size());
    // The header is seven words, 28 bytes, and the table of originals follows straight after it.
    const quint32 Originals = 28;
    // Each table entry is two words, a length and an offset, so 8 bytes. With three messages the
    // translations start at 52 and the strings at 76.
    const quint32 Translations = Originals + 8 * Count;
    quint32 At = Translations + 8 * Count;
    // The magic word the reader checks comes first (the "wrong magic" row alters it), then
    // revision 0, the count, the two table offsets, and two zero words for the hash table's size
    // and offset.
    QByteArray Head = Word(0x950412de) + Word(0) + Word(Count) + Word(Originals) + Word(Translations) + Word(0) + Word(0);
    QByteArray Tables[2];
    QByteArray Strings;
    // All originals are laid out first, then all translations. A length leaves out the terminating
    // NUL, but At advances past it.
    for (int Side = 0; Side < 2; ++Side) {
        for (const auto& Message : Messages) {
            const QByteArray& Text = Side == 0 ? Message.first : Message.second;
            Tables[Side] += Word(quint32(Text.size())) + Word(At);
            Strings += Text + '\0';
            At += quint32(Text.size()) + 1;
        }
    }
    return Head + Tables[0] + Tables[1] + Strings;
}

// The whole catalog as a table: message id to translated text.
QHash<QByteArray, QString> ReadGettextCatalog(const QString& Path)
{
    QHash<QByteArray, QString> Result;
    // Called once for each message. The id is copied into the key and the text is decoded as
    // UTF-8.
    ForEachGettextMessage(Path, [&Result](QByteArrayView Id, QByteArrayView Text) {
        Result.insert(Id.toByteArray(), QString::fromUtf8(Text));
    });
    return Result;
}

} // namespace

// Reading libgeonames' translations (a gettext catalog) without the process
// locale.
class TestGettextCatalog : public QObject {
    Q_OBJECT

    QTemporaryDir Folder;

    QString Write(const QByteArray& Bytes)
    {
        // The counter gives each write a new file name in the shared folder, so no row reads
        // another row's file.
        static int Serial = 0;
        const QString Path = Folder.filePath(u"c%1.mo"_s.arg(++Serial));
        QFile File(Path);
        // If the open fails, no file is written, and the reader then sees a missing catalog.
        if (File.open(QIODevice::WriteOnly))
            File.write(Bytes);
        return Path;
    }

private Q_SLOTS:
    void readsBothByteOrders_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("little-endian") << false;
        QTest::newRow("big-endian") << true;
    }

    void readsBothByteOrders()
    {
        QFETCH(bool, bigEndian);
        const QByteArray Bytes = MoFile({{"", "Content-Type: text/plain; charset=UTF-8\n"},
                                         {"1850147", "東京都"},
                                         {"IN.07", "デリー首都圏"}},
                                        bigEndian);
        const QHash<QByteArray, QString> Table = ReadGettextCatalog(Write(Bytes));
        QCOMPARE(Table.size(), 2); // the header entry is no message
        QCOMPARE(Table.value("1850147"), u"東京都"_s);
        QCOMPARE(Table.value("IN.07"), u"デリー首都圏"_s);
    }

    void badFilesGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray Good = MoFile({{"1", "one"}, {"2", "two"}}, false);
        QTest::newRow("empty") << QByteArray();
        // Only the first four bytes, the magic word, are replaced. The rest stays a valid catalog.
        QTest::newRow("wrong magic") << QByteArray("xxxx") + Good.mid(4);
        // 40 bytes hold the 28-byte header but only part of the 16-byte table of originals for two
        // messages.
        QTest::newRow("tables cut off") << Good.left(40);
        QByteArray Outside = Good;
        // Byte 28 + 4 is the offset word of the first original entry. 0x7fffffff points far beyond
        // the end of the file.
        qToLittleEndian<quint32>(0x7fffffff, Outside.data() + 28 + 4); // first string's offset
        QTest::newRow("string outside the file") << Outside;
    }

    void badFilesGiveNothing()
    {
        QFETCH(QByteArray, bytes);
        const QHash<QByteArray, QString> Table = ReadGettextCatalog(Write(bytes));
        // Only the absence of message "1" is checked, so a reader may still stop partway through
        // these files.
        QVERIFY(!Table.contains("1"));
    }

    void missingFileGivesNothing()
    {
        QVERIFY(ReadGettextCatalog(Folder.filePath(u"none.mo"_s)).isEmpty());
        // No catalog path is found for a domain that is not installed.
        QVERIFY(GettextCatalogPaths(u"no-such-domain"_s, u"ja-JP"_s).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGettextCatalog)
#include "TestGettextCatalog.moc"
