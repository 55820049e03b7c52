/*
 * Holds the fixed lists that the clock properties dialog offers: 68 date format patterns, 26 time
 * format patterns and 99 locale rows. The locale rows are kept three ways, all from one source
 * table. LocaleRowSources holds the UTF-8 source texts marked for translation. LocaleRows holds
 * untranslated views of them, built through ToStrings and then ToViews. ShownLocaleRow gives the
 * translated text of a row by index. RowLocaleID reads the locale number after a row's comma, so
 * the number stays readable in every language.
 */
#include "dialogs/Form3Lists.h"

#include <QCoreApplication>
#include <QString>

namespace Form3Lists {
// Lines 0 and 1 are placeholders; every build puts the locale's own formats there.
const std::array<QStringView, 68> DateFormats = {
    u"(ShortFormat)",
    u"(LongFormat)",
    u"m/d",
    u"m/d(aaa)",
    u"m/d aaaa",
    u"m/d ddd",
    u"m/d dddd",
    u"mm/dd",
    u"mm/dd ddd",
    u"mm/dd(ddd)",
    u"mm/dd dddd",
    u"mmm/dd",
    u"mmm/dd ddd",
    u"mmm/dd(ddd)",
    u"mmm/dd dddd",
    u"yy/mm/dd",
    u"yy/mm/dd ddd",
    u"yy/mm/dd(ddd)",
    u"yy/mm/dd dddd",
    u"yy/mmm/dd",
    u"yy/mmm/dd ddd",
    u"yy/mmm/dd(ddd)",
    u"yy/mmm/dd dddd",
    u"yy/mmmm/dd",
    u"yy/mmmm/dd ddd",
    u"yy/mmmm/dd(ddd)",
    u"yy/mmmm/dd dddd",
    u"yyyy/mm/dd",
    u"yyyy/mm/dd ddd",
    u"yyyy/mm/dd(ddd)",
    u"yyyy/mm/dd dddd",
    u"yyyy/mmm/dd",
    u"yyyy/mmm/dd ddd",
    u"yyyy/mmm/dd(ddd)",
    u"yyyy/mmm/dd dddd",
    u"yyyy/mmmm/dd",
    u"yyyy/mmmm/dd ddd",
    u"yyyy/mmmm/dd(ddd)",
    u"yyyy/mmmm/dd dddd",
    u"yyyymmdd",
    u"yyyy-mm-dd",
    u"mm-dd-yyyy",
    u"dd-mm-yyyy",
    u"yyyy.mm.dd",
    u"mm.dd.yyyy",
    u"dd.mm.yyyy",
    u"yyyy.mmm.d",
    u"d.mmm.yyyy",
    u"mmm.d.yyyy",
    u"yyyy mmm d",
    u"d mmm yyyy",
    u"mmm d yyyy",
    u"ddd, mmm d yyyy",
    u"dddd, mmm d yyyy",
    u"ddd, mmmm d yyyy",
    u"dddd, mmmm d yyyy",
    u"m月d日",
    u"m月d日(aaa)",
    u"m月d日 aaaa",
    u"e年m月d日",
    u"e年m月d日(aaa)",
    u"e年m月d日 aaaa",
    u"ge年m月d日",
    u"ge年m月d日(aaa)",
    u"ge年m月d日 aaaa",
    u"gge年m月d日",
    u"gge年m月d日(aaa)",
    u"gge年m月d日 aaaa",
};

// Lines 0 and 1 are placeholders, as for the dates.
const std::array<QStringView, 26> TimeFormats = {
    u"(ShortFormat)",
    u"(LongFormat)",
    u"h:nn",
    u"hh:nn",
    u"h:nn:ss",
    u"hh:nn:ss",
    u"AM/PM h:nn",
    u"AM/PM h:nn:ss",
    u"AM/PM hh:nn",
    u"AM/PM hh:nn:ss",
    u"ampm h:nn",
    u"ampm h:nn:ss",
    u"ampm hh:nn",
    u"ampm hh:nn:ss",
    u"AM/PM h時nn分",
    u"AM/PM h時nn分ss秒",
    u"AM/PM hh時nn分",
    u"AM/PM hh時nn分ss秒",
    u"ampm h時nn分",
    u"ampm h時nn分ss秒",
    u"ampm hh時nn分",
    u"ampm hh時nn分ss秒",
    u"h時nn分",
    u"h時nn分ss秒",
    u"hh時nn分",
    u"hh時nn分ss秒",
};

/* TRANSLATOR Form3Lists

   The rows of the clock properties dialog's locale list and their group
   headers in square brackets. The Japanese interface shows them verbatim, as
   they are here. A row ends in "," and the locale's number: keep that ending
   in every language (the number tells rows of one language apart).
*/

namespace {

// Group headers in square brackets carry no id. The rows are shown as they
// have always read, duplicate ids and spellings included: stored clocks and
// users' habits rely on them.
const char* const LocaleRowSources[] = {
    QT_TRANSLATE_NOOP("Form3Lists", "[北米 NorthAmerica]"),
    QT_TRANSLATE_NOOP("Form3Lists", "英語English (米国USA),1033"),
    QT_TRANSLATE_NOOP("Form3Lists", "チェロキー語Cherokee (米国USA),1116"),
    QT_TRANSLATE_NOOP("Form3Lists", "フランス語French (カナダCanada),3084"),
    QT_TRANSLATE_NOOP("Form3Lists", "[中南米 MiddleSouthAmerica]"),
    QT_TRANSLATE_NOOP("Form3Lists", "ポルトガル語Portuguese (ブラジルBrazil),1046"),
    QT_TRANSLATE_NOOP("Form3Lists", "スペイン語Spahish (メキシコMexico),2058"),
    QT_TRANSLATE_NOOP("Form3Lists", "スペイン語Spahish (アルゼンチンArgentina ウルグアイUruguay),2058"),
    QT_TRANSLATE_NOOP("Form3Lists", "ケチュア語Quechua (ペルーPeru),3179"),
    QT_TRANSLATE_NOOP("Form3Lists", "[北欧 NorthEurope]"),
    QT_TRANSLATE_NOOP("Form3Lists", "フィンランド語Finnish (フィンランドFinland),1035"),
    QT_TRANSLATE_NOOP("Form3Lists", "アイスランド語Icelandic (アイスランドIceland),1039"),
    QT_TRANSLATE_NOOP("Form3Lists", "ノルウェー語Norwegian ブークモールbokmall (ノルウェーNorway),1044"),
    QT_TRANSLATE_NOOP("Form3Lists", "スウェーデン語Swedish (スウェーデンSweden),1053"),
    QT_TRANSLATE_NOOP("Form3Lists", "ノルウェー語Norwegian ニーノシュクNynorsk (ノルウェーNorway),2068"),
    QT_TRANSLATE_NOOP("Form3Lists", "[西欧 WestEurope]"),
    QT_TRANSLATE_NOOP("Form3Lists", "カタロニア語Catalan (スペインSpain),1027"),
    QT_TRANSLATE_NOOP("Form3Lists", "デンマーク語Danish (デンマークDenmark),1030"),
    QT_TRANSLATE_NOOP("Form3Lists", "ドイツ語German (ドイツGermany),1031"),
    QT_TRANSLATE_NOOP("Form3Lists", "フランス語French (フランスFrance),1036"),
    QT_TRANSLATE_NOOP("Form3Lists", "イタリア語Italian (イタリアItaly),1040"),
    QT_TRANSLATE_NOOP("Form3Lists", "オランダ語Dutch (オランダNetherland),1043"),
    QT_TRANSLATE_NOOP("Form3Lists", "バスク語Basque (バスクBasque),1069"),
    QT_TRANSLATE_NOOP("Form3Lists", "マルタ語Ingliż (マルタMalta),1082"),
    QT_TRANSLATE_NOOP("Form3Lists", "ウェールズ語Welsh (英国UK),1106"),
    QT_TRANSLATE_NOOP("Form3Lists", "ガリシア語Galician (スペインSpain),1110"),
    QT_TRANSLATE_NOOP("Form3Lists", "ルクセンブルク語Luxembourg (ルクセンブルクLuxembourg),1134"),
    QT_TRANSLATE_NOOP("Form3Lists", "ゲール語Gaelic (スコットランドScotland),1169"),
    QT_TRANSLATE_NOOP("Form3Lists", "バレンシア語Valencian (スペインSpain),2051"),
    QT_TRANSLATE_NOOP("Form3Lists", "英語English (英国UK),2057"),
    QT_TRANSLATE_NOOP("Form3Lists", "ポルトガル語Portuguese (ポルトガルPortugal),2070"),
    QT_TRANSLATE_NOOP("Form3Lists", "アイルランド語Irish (アイルランドIreland),2108"),
    QT_TRANSLATE_NOOP("Form3Lists", "スペイン語Spanish (スペインSpain),3082"),
    QT_TRANSLATE_NOOP("Form3Lists", "セルビア語Serbian (セルビアSerbia),9242"),
    QT_TRANSLATE_NOOP("Form3Lists", "[東欧 EastEurope]"),
    QT_TRANSLATE_NOOP("Form3Lists", "ブルガリア語Bulgarian (ブルガリアBulgaria),1026"),
    QT_TRANSLATE_NOOP("Form3Lists", "チェコ語Czech (チェコCzechia),1029"),
    QT_TRANSLATE_NOOP("Form3Lists", "ギリシャ語Greek (ギリシャGreece),1032"),
    QT_TRANSLATE_NOOP("Form3Lists", "ハンガリー語Hungarian (ハンガリーHungary),1038"),
    QT_TRANSLATE_NOOP("Form3Lists", "ポーランド語Polish (ポーランドPoland),1045"),
    QT_TRANSLATE_NOOP("Form3Lists", "ルーマニア語Romanian (ルーマニアRomania),1048"),
    QT_TRANSLATE_NOOP("Form3Lists", "ロシア語Russian (ロシアRussia),1049"),
    QT_TRANSLATE_NOOP("Form3Lists", "クロアチア語Croatian (クロアチアCroatia),1050"),
    QT_TRANSLATE_NOOP("Form3Lists", "スロバキア語Slovak (スロバキアSlovakia),1051"),
    QT_TRANSLATE_NOOP("Form3Lists", "アルバニア語Albanian (アルバニアAlbania),1052"),
    QT_TRANSLATE_NOOP("Form3Lists", "ウクライナ語Ukrainian (ウクライナUkraine),1058"),
    QT_TRANSLATE_NOOP("Form3Lists", "ベラルーシ語Belarusian (ベラルーシBelarus),1059"),
    QT_TRANSLATE_NOOP("Form3Lists", "スロベニア語Slovenian (スロベニアSlovenia),1060"),
    QT_TRANSLATE_NOOP("Form3Lists", "エストニア語Estonian (エストニアEstonia),1061"),
    QT_TRANSLATE_NOOP("Form3Lists", "ラトビア語Latvian (ラトビアLatvia),1062"),
    QT_TRANSLATE_NOOP("Form3Lists", "リトアニア語Lithuanian (リトアニアLithuania),1063"),
    QT_TRANSLATE_NOOP("Form3Lists", "アルメニア語Armenian (アルメニアArmenia),1067"),
    QT_TRANSLATE_NOOP("Form3Lists", "アゼルバイジャン語Azerbaijani (アゼルバイジャンAzerbaijan),1068"),
    QT_TRANSLATE_NOOP("Form3Lists", "マケドニア語Macedonian (マケドニアMacedonia),1071"),
    QT_TRANSLATE_NOOP("Form3Lists", "ジョージア語Georgian (ジョージアGeorgia),1079"),
    QT_TRANSLATE_NOOP("Form3Lists", "カザフ語Kazakh (カザフスタンKazakhstan),1087"),
    QT_TRANSLATE_NOOP("Form3Lists", "タタール語Tatar (タタールTatar),1092"),
    QT_TRANSLATE_NOOP("Form3Lists", "ボスニア語Bosnian (BosniaHerzegovina),5146"),
    QT_TRANSLATE_NOOP("Form3Lists", "セルビア語Serbian (キリルCyrillic ボスニアヘルツェゴビナBosniaHerzegovina),7194"),
    QT_TRANSLATE_NOOP("Form3Lists", "セルビア語Serbian (キリルCyrillic セルビアSerbia),10266"),
    QT_TRANSLATE_NOOP("Form3Lists", "[東アジア EastAsia]"),
    QT_TRANSLATE_NOOP("Form3Lists", "中国語Chinese (繁体字 台湾Taiwan),1028"),
    QT_TRANSLATE_NOOP("Form3Lists", "日本語Japanese (日本Japan),1041"),
    QT_TRANSLATE_NOOP("Form3Lists", "韓国語Korean (韓国Korea),1042"),
    QT_TRANSLATE_NOOP("Form3Lists", "タイ語Thai (タイThai),1054"),
    QT_TRANSLATE_NOOP("Form3Lists", "インドネシア語Indonesian (インドネシアIndonesia),1057"),
    QT_TRANSLATE_NOOP("Form3Lists", "ベトナム語Vietnamese (ベトナムVietnam),1066"),
    QT_TRANSLATE_NOOP("Form3Lists", "マレー語Malay (マレーシアMalaysia ブルネイBrunei シンガポールSingapore),1086"),
    QT_TRANSLATE_NOOP("Form3Lists", "クメール語Khmer (カンボジアCambodia),1107"),
    QT_TRANSLATE_NOOP("Form3Lists", "ラオス語Lao (ラオスLaos),1108"),
    QT_TRANSLATE_NOOP("Form3Lists", "フィリピノ語Filipino (フィリピンPhilippines),1124"),
    QT_TRANSLATE_NOOP("Form3Lists", "ウイグル語Uyghur,1152"),
    QT_TRANSLATE_NOOP("Form3Lists", "中国語Chinease (簡体字 中国China),2052"),
    QT_TRANSLATE_NOOP("Form3Lists", "[西アジア WestAsia]"),
    QT_TRANSLATE_NOOP("Form3Lists", "アラビア語Arabic (サウジアラビアSaudiArabia),1025"),
    QT_TRANSLATE_NOOP("Form3Lists", "ヘブライ語Hebrew (イスラエルIsrael),1037"),
    QT_TRANSLATE_NOOP("Form3Lists", "トルコ語Turkish (トルコTurkey),1055"),
    QT_TRANSLATE_NOOP("Form3Lists", "ウルドゥ語Urdu (パキスタンPakistan),1056"),
    QT_TRANSLATE_NOOP("Form3Lists", "ペルシャ語Persian (ペルシャPersia イランIran),1065"),
    QT_TRANSLATE_NOOP("Form3Lists", "ヒンディー語Hindi (インドIndia),1081"),
    QT_TRANSLATE_NOOP("Form3Lists", "ウズベク語Uzbek (ウズベキスタンUzbekistan),1091"),
    QT_TRANSLATE_NOOP("Form3Lists", "ベンガル語Bengali (インドIndia),1093"),
    QT_TRANSLATE_NOOP("Form3Lists", "パンジャーブ語Punjabi (インドIndia),1094"),
    QT_TRANSLATE_NOOP("Form3Lists", "グジャラート語Gujarati (インドIndia),1095"),
    QT_TRANSLATE_NOOP("Form3Lists", "オディア語Odia (インドIndia),1096"),
    QT_TRANSLATE_NOOP("Form3Lists", "タミール語Tamil (インドIndia),1097"),
    QT_TRANSLATE_NOOP("Form3Lists", "テルグ語Telugu (インドIndia),1098"),
    QT_TRANSLATE_NOOP("Form3Lists", "カンナダ語Kannada (インドIndia),1099"),
    QT_TRANSLATE_NOOP("Form3Lists", "アッサム語Assamese (インドIndia),1101"),
    QT_TRANSLATE_NOOP("Form3Lists", "マラヤーラム語Malayalam (インドIndia),1100"),
    QT_TRANSLATE_NOOP("Form3Lists", "マラーティー語Marathi (インドIndia),1102"),
    QT_TRANSLATE_NOOP("Form3Lists", "コーンクニー語Konkani (インドIndia),1111"),
    QT_TRANSLATE_NOOP("Form3Lists", "ネパール語Nepali (ネパールNepal),1121"),
    QT_TRANSLATE_NOOP("Form3Lists", "[アフリカ Africa]"),
    QT_TRANSLATE_NOOP("Form3Lists", "アラビア語Arabic (エジプトEgypt),1025"),
    QT_TRANSLATE_NOOP("Form3Lists", "アフリカーンス語Afrikaans (南アフリカSouthAfrica),1078"),
    QT_TRANSLATE_NOOP("Form3Lists", "アムハラ語Amharic  (エチオピアEthiopia),1118"),
    QT_TRANSLATE_NOOP("Form3Lists", "[オセアニア Oceania]"),
    QT_TRANSLATE_NOOP("Form3Lists", "マオリ語Maori (ニュージーランドNewZealand),1153"),
};

// The parameter is a reference to an array of exactly 99 pointers. The source table must therefore
// hold 99 entries, and adding or dropping a row stops the build until every 99 in this file
// changes with it.
std::array<QString, 99> ToStrings(const char* const (&Sources)[99])
{
    std::array<QString, 99> Strings;
    // The sources are UTF-8 literals, so fromUtf8 keeps their Japanese text intact.
    for (std::size_t i = 0; i < Strings.size(); ++i)
        Strings[i] = QString::fromUtf8(Sources[i]);
    return Strings;
}

// The views point into Strings and copy nothing, so Strings must outlive them and must not change.
// LocaleRowStrings is const and lives for the whole run, which keeps both conditions.
std::array<QStringView, 99> ToViews(const std::array<QString, 99>& Strings)
{
    std::array<QStringView, 99> Views;
    for (std::size_t i = 0; i < Views.size(); ++i)
        Views[i] = Strings[i];
    return Views;
}

// Made before the views into it (same unit, defined first).
const std::array<QString, 99> LocaleRowStrings = ToStrings(LocaleRowSources);

} // namespace

// Initialized after LocaleRowStrings because both are defined in this unit in that order. These
// views hold the source texts, not the translations; use ShownLocaleRow for the text the user
// reads.
const std::array<QStringView, 99> LocaleRows = ToViews(LocaleRowStrings);

// Row must be below 99, since it indexes the source table directly. The source text is also the
// translation key in the context "Form3Lists", and where no translation is loaded the source text
// itself is returned.
QString ShownLocaleRow(std::size_t Row)
{
    return QCoreApplication::translate("Form3Lists", LocaleRowSources[Row]);
}

std::optional<int> RowLocaleID(QStringView Row)
{
    // Only the first comma counts. For a header row in square brackets, indexOf gives -1, so Comma
    // + 1 is 0 and the whole row is parsed as a number.
    const qsizetype Comma = Row.indexOf(u',');
    bool Ok = false;
    // The text after the comma must be a base-10 number and nothing else. "英語English (米国USA),1033"
    // gives 1033, while a header row fails to parse.
    const int Id = Row.mid(Comma + 1).toString().toInt(&Ok, 10);
    // A header row, or any row without a number after its first comma, gives no id instead of 0,
    // so callers can tell headers from locale rows.
    if (!Ok)
        return std::nullopt;
    // Rows can share an id, since the table keeps its duplicates. The id alone does not pick out
    // one row, and callers that need one row should keep its index.
    return Id;
}

} // namespace Form3Lists
