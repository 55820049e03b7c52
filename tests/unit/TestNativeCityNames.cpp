#include "datetime/NativeCityNames.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A city's name in its own country's language, from libgeonames' catalogs
// (the expected names as GeoNames lists them for those languages).
class TestNativeCityNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countryLanguage_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("language");
        QTest::newRow("Germany") << u"DE"_s << u"de-DE"_s;
        QTest::newRow("Austria") << u"AT"_s << u"de-AT"_s;
        QTest::newRow("Japan") << u"JP"_s << u"ja-JP"_s;
        QTest::newRow("Taiwan: Chinese") << u"TW"_s << u"zh-TW"_s;
        QTest::newRow("Pakistan: Urdu") << u"PK"_s << u"ur-PK"_s;
        QTest::newRow("Norway: Bokmål") << u"NO"_s << u"nb-NO"_s;
        QTest::newRow("none") << QString() << QString();
    }

    void countryLanguage()
    {
        QFETCH(QString, country);
        QFETCH(QString, language);
        QCOMPARE(CountryLanguage(country), language);
    }

    void namesInTheirCountrysLanguage()
    {
        const std::vector<TCityOrigin> Cities{
            {2761369, u"AT"_s}, // Vienna
            {2867714, u"DE"_s}, // Munich
            {1850147, u"JP"_s}, // Tokyo
            {524901, u"RU"_s},  // Moscow
            {2267057, u"PT"_s}, // Lisbon
            {5746545, u"US"_s}, // Portland: GeoNames' own names are English
            {0, u"DE"_s},       // no id
            {2761369, u"JP"_s}, // an id the country's catalog does not hold
        };
        const std::atomic<bool> Go{false};
        const std::vector<QString> Names = ReadNativeCityNames(Cities, QString(), Go);
        const std::vector<QString> Expected{u"Wien"_s,   u"München"_s, u"東京都"_s, u"Москва"_s,
                                            u"Lisboa"_s, QString(),    QString(),   QString()};
        QCOMPARE(Names, Expected);
        // The user's own language is read elsewhere.
        QCOMPARE(ReadNativeCityNames({{1850147, u"JP"_s}, {2761369, u"AT"_s}}, u"ja-JP"_s, Go),
                 (std::vector<QString>{QString(), u"Wien"_s}));
    }

    void stopsWhenTold()
    {
        const std::atomic<bool> Stop{true};
        QCOMPARE(ReadNativeCityNames({{2761369, u"AT"_s}}, QString(), Stop), std::vector<QString>{QString()});
    }
};

QTEST_GUILESS_MAIN(TestNativeCityNames)
#include "TestNativeCityNames.moc"
