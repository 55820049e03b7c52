// The form names and queries are compared in.
#include "datetime/TZoneCatalog.h"

#include <algorithm>

namespace {

// Marks that stand for a left-out letter: users type them in any form, or
// not at all (Kazan’, Huai'an, Yegor'yevsk).
bool IsApostrophe(char16_t C)
{
    switch (C) {
    case u'\'': case u'`': case u'\u00B4': case u'\u02B9': case u'\u02BB': case u'\u02BC': case u'\u2018':
    case u'\u2019':
        return true;
    default:
        return false;
    }
}

// Letters with no decomposition, as users without them on their keyboard
// write them (after case folding).
QStringView PlainLetters(char16_t C)
{
    switch (C) {
    case u'\u0131': return u"i"; // ı
    case u'\u0142': return u"l"; // ł
    case u'\u00F8': return u"o"; // ø
    case u'\u0111': return u"d"; // đ
    case u'\u00F0': return u"d"; // ð
    case u'\u0127': return u"h"; // ħ
    case u'\u0167': return u"t"; // ŧ
    case u'\u0140': return u"l"; // ŀ
    case u'\u00DF': return u"ss"; // ß
    case u'\u00E6': return u"ae"; // æ
    case u'\u0153': return u"oe"; // œ
    case u'\u00FE': return u"th"; // þ
    default: return {};
    }
}

} // namespace

QString TZoneCatalog::Folded(QStringView Text)
{
    // Most names are plain ASCII: no decomposition needed.
    const bool Ascii = std::all_of(Text.begin(), Text.end(), [](QChar C) { return C.unicode() < 0x80; });
    if (Ascii) {
        QString Result;
        Result.reserve(Text.size());
        for (const QChar C : Text) {
            if (!IsApostrophe(C.unicode()))
                Result.append(C == u'_' ? QChar(u' ') : C.toLower());
        }
        return Result;
    }
    const QString Decomposed = Text.toString().normalized(QString::NormalizationForm_D);
    QString Stripped;
    Stripped.reserve(Decomposed.size());
    QChar Base;
    for (const QChar C : Decomposed) {
        // Accents of the alphabets (é, ü, ø) go; the voicing marks of kana
        // and other scripts' marks tell words apart and stay.
        if (C.category() == QChar::Mark_NonSpacing && Base.unicode() < 0x0530)
            continue;
        Base = C;
        if (!IsApostrophe(C.unicode()))
            Stripped.append(C == u'_' ? QChar(u' ') : C);
    }
    const QString CaseFolded = Stripped.toCaseFolded();
    QString Result;
    Result.reserve(CaseFolded.size());
    for (const QChar C : CaseFolded) {
        const QStringView Plain = PlainLetters(C.unicode());
        if (Plain.isEmpty())
            Result.append(C);
        else
            Result.append(Plain);
    }
    return Result;
}
