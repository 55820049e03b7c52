/*
 * Tests for reading and writing the frame's settings ini file. Reading is checked one key at a
 * time. Each row parses ini text held in memory against fixed screen defaults, then compares one
 * field turned into text. Writing goes to a temporary folder, and the whole file is compared with
 * its exact expected text. The tests also cover keys that appear only when set, a round trip back
 * through the reader, a byte order mark kept on rewrite, the tile-mode mapping in both directions,
 * and the errors thrown when a folder stands in the file's place.
 */
#include "app/data/FrameSettingsFile.h"
#include "common/EPendulorError.h"
#include "common/TIniFile.h"
#include "unit/doubles/FileBytes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixed screen defaults. Judging by the rows below, the first size is the work area that default
// bounds are centred in, and the second is the largest size a stored one may keep.
const TFrameDefaults Screen{{1200, 900}, {2400, 900}, u"Pendulor"_s};

TFrameSettings FromText(const QString& Text)
{
    // Parses the text as an ini file named x.ini with a default encoding, then reads the settings
    // against Screen. Empty text gives every default.
    return ReadFrameSettings(TIniFile::FromText(u"x.ini"_s, Text, TTextEncoding{}), Screen);
}

// Booleans become "1" and "0", so the table's expected column can stay plain text.
QString B(bool V) { return V ? u"1"_s : u"0"_s; }

// One field as text, so that a table can name what it checks.
QString Field(const TFrameSettings& S, const QString& Name)
{
    // Every field is rendered as text up front. Bounds reads "left,top widthxheight" and clock
    // files are joined by '|', so the order of the files shows in the text.
    const std::pair<const char*, QString> Fields[] = {
        {"Bounds", u"%1,%2 %3x%4"_s.arg(S.Bounds.left()).arg(S.Bounds.top()).arg(S.Bounds.width()).arg(S.Bounds.height())},
        {"ShowTitleBar", B(S.ShowTitleBar)},
        {"ShowMenuBar", B(S.ShowMenuBar)},
        {"ShowTabs", B(S.ShowTabs)},
        {"ShowCloseButton", B(S.ShowCloseButton)},
        {"StayOnTop", B(S.StayOnTop)},
        {"LastTileMode", QString::number(S.LastTileMode)},
        {"AlphaBlendValue", QString::number(S.AlphaBlendValue)},
        {"Caption", S.Caption},
        {"StyleName", S.StyleName},
        {"ShowTimeSlider", B(S.ShowTimeSlider)},
        {"FitLines", B(S.FitLines)},
        {"ClockFiles", S.ClockFiles.join(u'|')},
    };
    for (const auto& [Key, Value] : Fields)
        if (Name == QLatin1String(Key))
            return Value;
    // A misspelt field name yields this marker, which no expected value equals, so the row fails
    // instead of passing against an empty expectation.
    return u"<no such field>"_s;
}

// The expected PROGRAM section, ending in a blank line. %1 takes the file's path, and every other
// value must match ProgramStamp field for field.
const QString Stamp = u"[PROGRAM]\r\nName=Pendulor\r\nPath=/opt/p\r\nVersion=V1.2\r\nIniFile=%1\r\n"
                      u"LastClose=2026/12/10 9:05:07\r\n\r\n"_s;

TProgramStamp ProgramStamp(const QString& IniFile)
{
    // The same five values as Stamp, in the order of its keys.
    return {u"Pendulor"_s, u"/opt/p"_s, u"V1.2"_s, IniFile, u"2026/12/10 9:05:07"_s};
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot of
// the same name.
class TestFrameSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsEachKeyOrItsDefault_data();
    void readsEachKeyOrItsDefault();
    void layoutOfTheSavedTileMode_data();
    void layoutOfTheSavedTileMode();
    void writesTheFileInItsFixedOrder();
    void roundTripKeepsEveryValue();
    void rewriteKeepsTheByteOrderMark();
    void unreadableAndUnwritableFilesThrow();
};

void TestFrameSettings::readsEachKeyOrItsDefault_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // Work area 1200 x 900: a third is 400 x 300, centred at 400, 300.
    QTest::newRow("empty: a third of the work area, centred") << "" << "Bounds" << "400,300 400x300";
    QTest::newRow("empty: title bar") << "" << "ShowTitleBar" << "1";
    QTest::newRow("empty: menu bar") << "" << "ShowMenuBar" << "1";
    QTest::newRow("empty: no tabs") << "" << "ShowTabs" << "0";
    QTest::newRow("empty: no close buttons") << "" << "ShowCloseButton" << "0";
    QTest::newRow("empty: not on top") << "" << "StayOnTop" << "0";
    QTest::newRow("empty: cascade") << "" << "LastTileMode" << "-1";
    QTest::newRow("empty: opaque") << "" << "AlphaBlendValue" << "255";
    QTest::newRow("empty: caption") << "" << "Caption" << "Pendulor";
    QTest::newRow("empty: style") << "" << "StyleName" << "Windows";
    QTest::newRow("empty: no clocks") << "" << "ClockFiles" << "";
    QTest::newRow("empty: no time slider") << "" << "ShowTimeSlider" << "0";

    QTest::newRow("stored bounds") << "[POSITION]\nLeft=-50\nTop=20\nWidth=640\nHeight=480"
                                   << "Bounds" << "-50,20 640x480";
    // Only the width is stored, so the height stays at the default 300. Left is (1200 - 800) / 2 =
    // 200 and top is (900 - 300) / 2 = 300.
    QTest::newRow("only a width: centred with it")
        << "[POSITION]\nWidth=800" << "Bounds" << "200,300 800x300";
    // Blanks around a value are trimmed, and both 0x and $ mark hex. That gives 512 x 256, centred
    // at (1200 - 512) / 2 = 344 and (900 - 256) / 2 = 322.
    QTest::newRow("hex and blanks") << "[POSITION]\nWidth= 0x200 \nHeight=$100"
                                    << "Bounds" << "344,322 512x256";
    // A width that does not parse falls back to the default, so the bounds are the same as for an
    // empty file.
    QTest::newRow("not a number takes the default") << "[POSITION]\nWidth=abc" << "Bounds" << "400,300 400x300";
    // A width of 3 and a negative height are both raised to the 120 x 60 minimum.
    QTest::newRow("tiny size grows to the minimum") << "[POSITION]\nWidth=3\nHeight=-7\nLeft=0\nTop=0"
                                                    << "Bounds" << "0,0 120x60";
    // Sizes are limited to the second size in Screen, 2400 x 900, not to the 1200 x 900 work area.
    QTest::newRow("huge size shrinks to the desktop") << "[POSITION]\nWidth=99999\nHeight=99999\nLeft=0\nTop=0"
                                                      << "Bounds" << "0,0 2400x900";
    // Positions are held within plus or minus 30000. The size is missing here, so it takes the 400
    // x 300 default.
    QTest::newRow("far positions are limited") << "[POSITION]\nLeft=-99999\nTop=77777"
                                               << "Bounds" << "-30000,30000 400x300";

    QTest::newRow("title bar off") << "[OPTION]\nShowTitleBar=0" << "ShowTitleBar" << "0";
    // Booleans are read as numbers, and any value other than zero counts as true.
    QTest::newRow("any non-zero number is true") << "[OPTION]\nShowTabs=-3" << "ShowTabs" << "1";
    // Text that is not a number leaves the default, which is true for the menu bar.
    QTest::newRow("a bool that is no number: default") << "[OPTION]\nShowMenuBar=no" << "ShowMenuBar" << "1";
    // Both the section name and the key name match whatever their case.
    QTest::newRow("names ignore case") << "[option]\nstayontop=1" << "StayOnTop" << "1";
    QTest::newRow("close buttons") << "[OPTION]\nShowCloseButton=1" << "ShowCloseButton" << "1";
    QTest::newRow("vertical tiling") << "[OPTION]\nLastTileMode=1" << "LastTileMode" << "1";
    // The tile mode is not range-checked on reading. LayoutOfSavedTileMode maps the odd values
    // later.
    QTest::newRow("odd tile mode kept as read") << "[OPTION]\nLastTileMode=7" << "LastTileMode" << "7";
    // Hex 0x1C8 is 456. Its low 8 bits are 456 - 256 = 200.
    QTest::newRow("opacity's low 8 bits") << "[OPTION]\nAlphaBlendValue=0x1C8" << "AlphaBlendValue" << "200";
    // -1 has all bits set, so its low 8 bits give 255.
    QTest::newRow("negative opacity's low 8 bits") << "[OPTION]\nAlphaBlendValue=-1" << "AlphaBlendValue" << "255";
    // A key that is present but empty keeps its empty value instead of falling back to the default
    // caption.
    QTest::newRow("empty caption stays empty") << "[OPTION]\nCaption=" << "Caption" << "";
    // Outer blanks are trimmed, but the doubled blank inside the value stays.
    QTest::newRow("caption") << "[OPTION]\nCaption= World  Clock " << "Caption" << "World  Clock";
    // The stored key is TimeSlider, not the field's name ShowTimeSlider.
    QTest::newRow("time slider") << "[OPTION]\nTimeSlider=1" << "ShowTimeSlider" << "1";
    QTest::newRow("time slider off") << "[OPTION]\nTimeSlider=0" << "ShowTimeSlider" << "0";
    QTest::newRow("empty: lines fit") << "" << "FitLines" << "1";
    QTest::newRow("lines kept as they are") << "[OPTION]\nFitLines=0" << "FitLines" << "0";
    QTest::newRow("unknown style name is kept") << "[OPTION]\nStyleName=Nowhere" << "StyleName" << "Nowhere";
    // Every value in DATAFILE is taken in file order, whatever its key. Here the key FileName1
    // comes before X.
    QTest::newRow("clock files in their order, whatever the keys")
        << "[DATAFILE]\nFileName1=/b.dat\nX=/a.dat" << "ClockFiles" << "/b.dat|/a.dat";
}

void TestFrameSettings::readsEachKeyOrItsDefault()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // A row fails only on the one field it names, so each default and each rule is reported on its
    // own.
    QCOMPARE(Field(FromText(text), field), expected);
}

void TestFrameSettings::layoutOfTheSavedTileMode_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<TRememberedLayout>("layout");
    QTest::addColumn<int>("tileMode");
    QTest::addColumn<int>("writtenBack");
    // The columns are the stored value, the layout it means, the frame's current tile mode, and
    // the value written back. A remembered cascade writes -1 whatever the frame's mode is.
    QTest::newRow("cascade") << -1 << TRememberedLayout::Cascade << 1 << -1;
    QTest::newRow("horizontal") << 0 << TRememberedLayout::TileHorizontal << 0 << 0;
    QTest::newRow("vertical") << 1 << TRememberedLayout::TileVertical << 1 << 1;
    // Nothing remembered: the frame's tile mode is written.
    QTest::newRow("two") << 2 << TRememberedLayout::None << 0 << 0;
    QTest::newRow("minus two") << -2 << TRememberedLayout::None << 1 << 1;
}

void TestFrameSettings::layoutOfTheSavedTileMode()
{
    QFETCH(int, saved);
    QFETCH(TRememberedLayout, layout);
    QFETCH(int, tileMode);
    QFETCH(int, writtenBack);
    // Both directions are checked on one row, so a stored value that names a layout survives a
    // write back unchanged.
    QCOMPARE(LayoutOfSavedTileMode(saved), layout);
    QCOMPARE(SavedTileModeOf(layout, tileMode), writtenBack);
}

void TestFrameSettings::writesTheFileInItsFixedOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Pendulor.ini"_s);
    // A hand-added key is in the file before the write. Because the expected text lacks it, the
    // file must be replaced, not merged.
    WriteBytes(path, "[OPTION]\r\nHandAdded=1\r\n"); // replaced, not merged
    TFrameSettings s;
    s.Bounds = QRect(10, -20, 640, 480);
    s.ShowMenuBar = false;
    s.StayOnTop = true;
    s.LastTileMode = 1;
    s.AlphaBlendValue = 128;
    s.Caption = u"World"_s;
    s.StyleName = u"Amethyst Kamri"_s;
    s.ClockFiles = {u"/d/Tokyo.dat"_s, u"/d/(new).dat"_s};
    WriteFrameSettingsFile(path, s, ProgramStamp(path));
    // Sections are separated by CRLF and a blank line. POSITION writes Width, Height, Left, Top in
    // that order. ShowTabs is false, and TimeSlider and FitLines are at their defaults, so none of
    // those keys appears.
    const QString expected = Stamp.arg(path) +
        u"[POSITION]\r\nWidth=640\r\nHeight=480\r\nLeft=10\r\nTop=-20\r\n\r\n"
        u"[OPTION]\r\nShowTitleBar=1\r\nShowMenuBar=0\r\nShowCloseButton=0\r\nStayOnTop=1\r\n"
        u"LastTileMode=1\r\nAlphaBlendValue=128\r\nCaption=World\r\nStyleName=Amethyst Kamri\r\n\r\n"
        u"[DATAFILE]\r\nFileName0=/d/Tokyo.dat\r\nFileName1=/d/(new).dat\r\n\r\n"_s;
    QCOMPARE(QString::fromUtf8(ReadBytes(path)), expected);

    // Tabs on: the key stands between ShowMenuBar and ShowCloseButton. No
    // clocks: no DATAFILE section.
    s.ShowTabs = true;
    // An empty list leaves out the whole DATAFILE section, not just an empty one.
    s.ClockFiles.clear();
    WriteFrameSettingsFile(path, s, ProgramStamp(path));
    const QString text = QString::fromUtf8(ReadBytes(path));
    QVERIFY(text.contains(u"ShowMenuBar=0\r\nShowTabs=1\r\nShowCloseButton=0\r\n"_s));
    QVERIFY(!text.contains(u"DATAFILE"_s));
    QVERIFY(!text.contains(u"TimeSlider"_s));
    QVERIFY(!text.contains(u"FitLines"_s));

    // The time slider shown: its key ends the OPTION section.
    s.ShowTimeSlider = true;
    WriteFrameSettingsFile(path, s, ProgramStamp(path));
    // Once set, TimeSlider=1 is written as the last OPTION key, after StyleName.
    QVERIFY(QString::fromUtf8(ReadBytes(path)).endsWith(u"StyleName=Amethyst Kamri\r\nTimeSlider=1\r\n\r\n"_s));

    // Lines kept at their fonts: written only then, after the slider's key.
    s.FitLines = false;
    WriteFrameSettingsFile(path, s, ProgramStamp(path));
    // FitLines is written only when false, and then after TimeSlider.
    QVERIFY(QString::fromUtf8(ReadBytes(path)).endsWith(u"TimeSlider=1\r\nFitLines=0\r\n\r\n"_s));
}

// Every field gets a value away from its default, so a field lost or changed in the round trip
// breaks the comparison of the whole struct.
void TestFrameSettings::roundTripKeepsEveryValue()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"p.ini"_s);
    TFrameSettings s;
    s.Bounds = QRect(-300, 5, 333, 222);
    s.ShowTitleBar = false;
    s.ShowTabs = true;
    s.ShowCloseButton = true;
    s.LastTileMode = 0;
    s.AlphaBlendValue = 0;
    s.Caption = QString(); // an empty caption survives: the key exists
    // A non-ASCII style name has to survive the encoding of the write and the read.
    s.StyleName = u"日本語 Style"_s;
    s.ShowTimeSlider = true;
    s.FitLines = false;
    // An '=' inside a value must not split it on reading.
    s.ClockFiles = {u"/d/a=b.dat"_s};
    WriteFrameSettingsFile(path, s, ProgramStamp(path));
    QCOMPARE(ReadFrameSettingsFile(path, Screen), s);
    // A missing file throws nothing. It reads as empty text would, giving all defaults.
    QCOMPARE(ReadFrameSettingsFile(dir.filePath(u"absent.ini"_s), Screen), FromText(QString()));
}

void TestFrameSettings::rewriteKeepsTheByteOrderMark()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"p.ini"_s);
    // The file starts with a byte order mark, followed by a caption in UTF-8 bytes.
    WriteBytes(path, "\xEF\xBB\xBF[OPTION]\r\nCaption=\xE6\x99\x82\xE8\xA8\x88\r\n");
    TFrameSettings s = ReadFrameSettingsFile(path, Screen);
    QCOMPARE(s.Caption, u"時計"_s);
    WriteFrameSettingsFile(path, s, ProgramStamp(path));
    const QByteArray bytes = ReadBytes(path);
    // The mark is written again ahead of the regenerated PROGRAM section, and the caption comes
    // out as the same bytes.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF[PROGRAM]\r\n"));
    QVERIFY(bytes.contains("Caption=\xE6\x99\x82\xE8\xA8\x88\r\n"));
}

void TestFrameSettings::unreadableAndUnwritableFilesThrow()
{
    QTemporaryDir dir;
    // A folder where the file should be can be neither read nor replaced.
    const QString path = dir.filePath(u"folder.ini"_s);
    // A directory at the file's path makes both reading and replacing fail.
    QVERIFY(QDir().mkpath(path));
    QVERIFY_THROWS_EXCEPTION(EPendulorError, ReadFrameSettingsFile(path, Screen));
    QVERIFY_THROWS_EXCEPTION(EPendulorError, WriteFrameSettingsFile(path, TFrameSettings{}, ProgramStamp(path)));
    // The failed write must leave the directory in place.
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_APPLESS_MAIN(TestFrameSettings)
#include "TestFrameSettings.moc"
