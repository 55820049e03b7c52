/*
 * Reads GNU gettext .mo catalogs and finds them on disk. ForEachGettextMessage loads the whole
 * file and checks that both tables fit inside it. It then walks the original and translation
 * tables side by side and hands each in-range pair to Visit. The views passed to Visit point into
 * the loaded bytes, which live only for the call, so a visitor copies whatever it keeps.
 */
#include "common/GettextCatalog.h"

#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

namespace {

// A .mo file: magic, revision, count, offset of the original table, offset
// of the translation table; each table holds (length, offset) pairs.
constexpr quint32 MoMagic = 0x950412de;

} // namespace

bool ForEachGettextMessage(const QString& Path,
                           const std::function<void(QByteArrayView Id, QByteArrayView Text)>& Visit)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    const QByteArray Data = File.readAll();
    if (Data.size() < 20)
        return false;
    const auto* Bytes = reinterpret_cast<const uchar*>(Data.constData());
    // Whichever byte order makes the first word equal the magic decides how Word reads every later
    // word.
    const bool Little = qFromLittleEndian<quint32>(Bytes) == MoMagic;
    if (!Little && qFromBigEndian<quint32>(Bytes) != MoMagic)
        return false;
    const auto Word = [&](qsizetype At) -> quint32 {
        return Little ? qFromLittleEndian<quint32>(Bytes + At) : qFromBigEndian<quint32>(Bytes + At);
    };
    const quint32 Count = Word(8);
    const quint64 Originals = Word(12);
    const quint64 Translations = Word(16);
    const quint64 Size = quint64(Data.size());
    // The sums are done in 64 bits, so a large Count cannot wrap. Once both tables end inside the
    // file, every (length, offset) word read below for i < Count lies inside it too.
    if (Originals + 8ull * Count > Size || Translations + 8ull * Count > Size)
        return false;
    // A string of the table at Table, entry i, when it lies inside the file.
    const auto Text = [&](quint64 Table, quint32 i, QByteArrayView& Out) {
        const quint64 Length = Word(qsizetype(Table + 8ull * i));
        const quint64 Offset = Word(qsizetype(Table + 8ull * i + 4));
        // Both values come from 32-bit words, so the 64-bit sum cannot wrap. The view spans
        // exactly Length bytes.
        if (Offset + Length > Size)
            return false;
        Out = QByteArrayView(Data.constData() + Offset, qsizetype(Length));
        return true;
    };
    QByteArrayView Original;
    QByteArrayView Translation;
    for (quint32 i = 0; i < Count; ++i) {
        if (!Text(Originals, i, Original) || !Text(Translations, i, Translation) || Original.isEmpty())
            continue; // the empty id holds the catalog's header
        Visit(Original, Translation);
    }
    return true;
}

QStringList GettextCatalogPaths(const QString& Domain, const QString& Language)
{
    QStringList Names;
    QString Name = Language;
    Name.replace(u'-', u'_');
    if (!Name.isEmpty())
        Names << Name;
    // Language "pt-BR" gives Names "pt_BR" then "pt". For "de" the base equals the name and is not
    // added twice.
    const QString Base = Name.section(u'_', 0, 0);
    if (!Base.isEmpty() && Base != Name)
        Names << Base;
    QStringList Paths;
    for (const QString& Each : std::as_const(Names)) {
        const QString Found = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation,
            QStringLiteral("locale/%1/LC_MESSAGES/%2.mo").arg(Each, Domain));
        if (!Found.isEmpty())
            Paths << Found;
    }
    return Paths;
}
