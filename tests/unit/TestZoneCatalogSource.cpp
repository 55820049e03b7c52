#include "datetime/TZoneCatalogSource.h"

#include <QDateTime>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

// One catalog a run, built at the first search or ahead of it on a thread of
// its own.
class TestZoneCatalogSource : public QObject {
    Q_OBJECT

    struct TAsked {
        int Times = 0;
        QThread* On = nullptr;
    };

    static std::function<QString()> Locale(TAsked& Asked)
    {
        return [&Asked] {
            ++Asked.Times;
            Asked.On = QThread::currentThread();
            return u"en-US"_s;
        };
    }

    static bool FindsTokyo(TZoneCatalog& Catalog)
    {
        const QList<int> Found = Catalog.Search(u"tokyo"_s, QDateTime::currentMSecsSinceEpoch());
        return !Found.isEmpty() && Catalog.Id(Found[0]) == u"Asia/Tokyo"_s;
    }

private Q_SLOTS:
    void builtAtFirstNeed()
    {
        TAsked Asked;
        TZoneCatalogSource Source(Locale(Asked));
        QCOMPARE(Asked.Times, 0);
        TZoneCatalog& First = Source.Catalog();
        QCOMPARE(&Source.Catalog(), &First);
        QCOMPARE(Asked.Times, 1);
        QVERIFY(FindsTokyo(First));
        Source.Prepare(); // built already: nothing more
        QCOMPARE(&Source.Catalog(), &First);
        QCOMPARE(Asked.Times, 1);
    }

    void preparedAhead()
    {
        TAsked Asked;
        TZoneCatalogSource Source(Locale(Asked));
        Source.Prepare();
        Source.Prepare(); // one build only
        // The language is asked on the caller's thread, not the builder's.
        QCOMPARE(Asked.Times, 1);
        QCOMPARE(Asked.On, QThread::currentThread());
        TZoneCatalog& Catalog = Source.Catalog();
        QCOMPARE(&Source.Catalog(), &Catalog);
        QCOMPARE(Asked.Times, 1);
        QVERIFY(FindsTokyo(Catalog));
    }

    void droppedWhileBuilding()
    {
        // Ends cleanly, the builder waited for.
        TAsked Asked;
        auto Source = std::make_unique<TZoneCatalogSource>(Locale(Asked));
        Source->Prepare();
        Source.reset();
        QCOMPARE(Asked.Times, 1);
    }
};

QTEST_GUILESS_MAIN(TestZoneCatalogSource)
#include "TestZoneCatalogSource.moc"
